// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <QScrollBar>

struct Controls;
class QLineEdit;
class QScrollBar;

// The scroll bar beside a number field: larger values stand higher, so that its upper arrow, the groove above the
// thumb and the Up key raise the value, as on a spin box. Only the drawing and the arrows turn; the bar's values are
// those it always had.
class RaisingScrollBar : public QScrollBar {
    Q_OBJECT
public:
    explicit RaisingScrollBar(QWidget* parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_repeating = false;
};

// A numeric text box and the scroll bar beside it. The box is the field of record; typing moves the bar, moving the
// bar rewrites the box. The exchange ends because both report only real changes.
class NumberPair : public QObject {
    Q_OBJECT
public:
    // `scale`: bar positions per unit of the box's value (100 for the bot skills).
    NumberPair(QLineEdit* box, QScrollBar* bar, int scale, QObject* parent);

    // Pairs every scroll bar of the settings tabs with the text box in front of it.
    // Pairs every box and bar made so far that is not paired yet.
    static void connectAll(const Controls& controls, QObject* parent);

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
