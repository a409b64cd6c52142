// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QLabel>
#include <QUrl>

// A label drawn as a link: red, underlined, a hand pointer; a click asks the desktop to open its target.
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    LinkLabel(const QString& text, QUrl target, QWidget* parent);
    const QUrl& target() const { return m_target; }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QUrl m_target;
};

// The About box: modeless, kept while hidden, discarded by OK (or Enter, Escape, the close button).
class AboutBox : public QDialog {
    Q_OBJECT
public:
    AboutBox(QWidget* owner, double twipScale);

    void showCentered();

private:
    void load();
};
