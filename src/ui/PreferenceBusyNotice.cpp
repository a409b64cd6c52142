// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PreferenceBusyNotice.h"

#include "app/Prompts.h"
#include "options/PendingPreferenceWrites.h"

#include <QMainWindow>
#include <QStatusBar>

PreferenceBusyNotice::PreferenceBusyNotice(QMainWindow& window, Prompts& prompts)
    : QObject(&window), m_window(window), m_prompts(prompts), m_writes(new PendingPreferenceWrites(this))
{
    m_writes->activate();
    connect(m_writes, &PendingPreferenceWrites::busyChanged, this, &PreferenceBusyNotice::showBusy);
    connect(m_writes, &PendingPreferenceWrites::failed, this, [this](const QString& reason) {
        m_prompts.critical(tr("Your changes to the preferences could not be saved: %1").arg(reason));
    });
}

void PreferenceBusyNotice::closing()
{
    if (!m_writes->isBusy())
        return;
    QString error;
    if (!m_writes->flush(&error, m_writes->lastWait())) {
        m_prompts.critical(tr("Your changes to the preferences could not be saved: %1").arg(error));
        // Told once: the program must not wait for the lock a second time on its way out.
        m_writes->discard();
    }
}

void PreferenceBusyNotice::showBusy(bool busy)
{
    // The window has a fixed size that its tabs fill: the bar is shown only while it has something to say, and the
    // window grows by its height meanwhile.
    QStatusBar* bar = m_window.statusBar();
    if (busy) {
        bar->showMessage(tr("The preference file is busy (held by another program); your changes are kept and saved "
                            "when it is free."));
        if (m_extraHeight == 0) {
            m_extraHeight = bar->sizeHint().height();
            bar->show();
            m_window.setFixedHeight(m_window.height() + m_extraHeight);
        }
    } else {
        bar->clearMessage();
        if (m_extraHeight != 0) {
            bar->hide();
            m_window.setFixedHeight(m_window.height() - m_extraHeight);
            m_extraHeight = 0;
        }
    }
}
