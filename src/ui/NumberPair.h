#pragma once

#include <QObject>

class MainWindow;
class QLineEdit;
class QScrollBar;

// A numeric text box and the scroll bar beside it. The box is the field of record; typing moves the bar, moving the
// bar rewrites the box. The exchange ends because both report only real changes.
class NumberPair : public QObject {
    Q_OBJECT
public:
    // `scale`: bar positions per unit of the box's value (100 for the bot skills).
    NumberPair(QLineEdit* box, QScrollBar* bar, int scale, QObject* parent);

    // Pairs every scroll bar of the settings tabs with the text box in front of it.
    static void connectAll(MainWindow& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void textToBar();
    void barToText(int position);

    QLineEdit* m_box;
    QScrollBar* m_bar;
    int m_scale;
    bool m_keepText = false; // the box holds a value beyond the bar's ends: the bar shows the end, the text stays
};
