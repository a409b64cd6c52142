// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class PendingPreferenceWrites;
class Prompts;
class QMainWindow;

// Keeps the window responsive while another program holds the preference file's lock: the window's preference writes
// go through a PendingPreferenceWrites, the status bar says while the file is busy, and closing the window makes a
// last attempt (with the usual wait) and says so when the changes still cannot be stored.
class PreferenceBusyNotice : public QObject {
    Q_OBJECT
public:
    PreferenceBusyNotice(QMainWindow& window, Prompts& prompts);

    PendingPreferenceWrites& writes() const { return *m_writes; }
    // The window is closing: store what is kept, or tell the user that it is lost.
    void closing();

private:
    void showBusy(bool busy);

    QMainWindow& m_window;
    Prompts& m_prompts;
    PendingPreferenceWrites* m_writes;
    int m_extraHeight = 0; // what the status bar adds to the window's fixed height while shown
};
