// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PreferenceBusyNotice.h"

#include "app/Prompts.h"
#include "options/PendingPreferenceWrites.h"

#include <QAccessible>
#include <QLabel>
#include <QMainWindow>
#include <QPainter>
#include <QScopeGuard>
#include <QStatusBar>
#include <QStyle>

namespace {

// The notice holds a whole path and may be far wider than the window: it takes what room there is, shortened with
// an ellipsis, and never widens the window. The full text is in its tooltip and accessible name.
class ShortenedLabel : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

    QSize sizeHint() const override
    {
        // Room for the status bar's passing messages is left beside it.
        QSize hint = QLabel::sizeHint();
        hint.setWidth(qMin(hint.width(), fontMetrics().averageCharWidth() * 60));
        return hint;
    }
    QSize minimumSizeHint() const override
    {
        QSize hint = QLabel::minimumSizeHint();
        hint.setWidth(fontMetrics().horizontalAdvance(QStringLiteral("…")) * 4);
        return hint;
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QRect room = contentsRect();
        style()->drawItemText(&painter, room, QStyle::visualAlignment(layoutDirection(), alignment()), palette(),
                              isEnabled(), fontMetrics().elidedText(text(), Qt::ElideRight, room.width()),
                              foregroundRole());
    }
};

} // namespace

PreferenceBusyNotice::PreferenceBusyNotice(QMainWindow& window, Prompts& prompts)
    : QObject(&window), m_window(window), m_prompts(prompts), m_writes(new PendingPreferenceWrites(this)),
      m_label(new ShortenedLabel(&window))
{
    m_writes->activate();
    m_label->setObjectName(QStringLiteral("PreferenceNotice"));
    m_label->setWordWrap(false);
    m_label->setTextFormat(Qt::PlainText);
    m_label->setFocusPolicy(Qt::TabFocus); // keyboard users can reach it and hear it again
    m_label->hide();
    // A permanent widget: the bar's passing messages ("Saved the game settings…") show beside it, not over it.
    window.statusBar()->addPermanentWidget(m_label);
    connect(m_writes, &PendingPreferenceWrites::stateChanged, this, &PreferenceBusyNotice::showState);
    connect(m_writes, &PendingPreferenceWrites::failed, this, &PreferenceBusyNotice::tellFailure);
}

void PreferenceBusyNotice::showState()
{
    const bool wasShown = !m_label->isHidden();
    switch (m_writes->state()) {
    case PendingPreferenceWrites::State::Stored:
        m_label->clear();
        m_label->hide();
        return;
    case PendingPreferenceWrites::State::Busy:
        m_label->setText(tr("The preference file is busy (held by another program); your changes are kept and saved "
                            "when it is free."));
        break;
    case PendingPreferenceWrites::State::Failed:
        m_label->setText(tr("Your changes to the preferences are not saved (%1); they are tried again with your "
                            "next change.")
                             .arg(m_writes->reason()));
        break;
    }
    m_label->setToolTip(m_label->text());
    m_label->setAccessibleName(m_label->text());
    m_label->show();
    // Screen readers announce it as it appears, as they would a message box.
    QAccessibleEvent alert(m_label, wasShown ? QAccessible::NameChanged : QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

void PreferenceBusyNotice::tellFailure(const QString& reason)
{
    showState();
    // The notice stays; the message comes once per reason, not at every key typed.
    if (m_closing || m_told.contains(reason))
        return;
    m_told.insert(reason);
    const QStringList names = m_writes->keptNames();
    // Nothing kept: the file cannot hold the value at all, and no retry would help.
    if (names.isEmpty()) {
        m_prompts.critical(tr("Your change to the preferences could not be saved: %1").arg(reason));
        return;
    }
    m_prompts.critical(tr("Your changes to the preferences (%1) could not be saved: %2\n\nThey stay in the window "
                          "and are tried again with your next change.")
                           .arg(names.join(u", "), reason));
}

bool PreferenceBusyNotice::closing()
{
    if (!m_writes->hasKept())
        return true;
    m_closing = true;
    const auto reset = qScopeGuard([this] { m_closing = false; });
    QString error;
    if (m_writes->flush(&error, 0))
        return true;
    if (m_writes->isBusy()) {
        const int answer = m_prompts.ask(
            Prompts::Icon::Warning,
            tr("The preference file is busy (held by another program), and some of your changes are not saved yet.\n\n"
               "Wait until it is free, close without them, or go back to the window?\n\n%1")
                .arg(error),
            {tr("&Wait"), tr("&Close Without Them"), tr("Go &Back")});
        if (answer == 1) {
            m_writes->discard();
            return true;
        }
        if (answer != 0)
            return false;
        const bool done = m_prompts.wait(tr("Waiting for the preference file to be free to save your changes…"),
                                         [this] { return m_writes->flush(nullptr, 0) || !m_writes->isBusy(); });
        if (!done)
            return false;
        if (!m_writes->hasKept())
            return true;
        error = m_writes->reason();
    }
    // Refused by the file system: say what is lost before it is.
    const int answer = m_prompts.ask(Prompts::Icon::Warning,
                                     tr("Your changes to the preferences could not be saved: %1\n\nClose without "
                                        "them, or go back to the window?")
                                         .arg(error),
                                     {tr("&Close Without Them"), tr("Go &Back")});
    if (answer != 0)
        return false;
    m_writes->discard();
    return true;
}

#include "PreferenceBusyNotice.moc"
