// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QSet>
#include <QString>

class PendingPreferenceWrites;
class Prompts;
class QLabel;
class QMainWindow;

// The window's one failure channel for the preference file. Every preference write of the window goes through a
// PendingPreferenceWrites; what it could not store yet (the file held by another program, or refused by the file
// system) is said by a lasting notice in the status bar, and a failure also in a message, once per reason. The
// notice never changes the window's size, and the status bar's own messages go on showing beside it. Closing the
// window with changes still kept asks what to do with them.
class PreferenceBusyNotice : public QObject {
    Q_OBJECT
public:
    PreferenceBusyNotice(QMainWindow& window, Prompts& prompts);

    PendingPreferenceWrites& writes() const { return *m_writes; }
    QLabel* label() const { return m_label; }
    // The window is closing: stores what is kept, or asks whether to wait, to close without it or to go back. False:
    // the user chose to go back to the window.
    bool closing();

private:
    void showState();
    void tellFailure(const QString& reason);

    QMainWindow& m_window;
    Prompts& m_prompts;
    PendingPreferenceWrites* m_writes;
    QLabel* m_label;
    QSet<QString> m_told; // the failure reasons already told in a message
    bool m_closing = false;
};
