// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/QtPrompts.h"

#include "app/AppInfo.h"

#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>

// Save mode accepts any name and open mode only an existing file. The result uses the platform's
// separators, or is nothing when the dialog is cancelled or returns no file.
std::optional<QString> QtPrompts::pickFile(const FileRequest& request)
{
    QFileDialog dialog(m_parent, request.title, request.folder);
    dialog.setAcceptMode(request.mode == FileMode::Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(request.mode == FileMode::Save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (request.showHidden)
        dialog.setFilter(dialog.filter() | QDir::Hidden);
    // When the caller asks about replacing a file itself, the dialog's own overwrite question is
    // switched off so the user is not asked twice.
    if (!request.confirmOverwrite)
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // The pattern limits the listing, as a pattern typed into the name field does.
    if (!request.pattern.isEmpty())
        dialog.setNameFilter(request.pattern);
    // The pattern stands in the name field too, as the user would type it there to list only those files.
    dialog.selectFile(request.proposedName.isEmpty() ? request.pattern : request.proposedName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return QDir::toNativeSeparators(dialog.selectedFiles().constFirst());
}

void QtPrompts::information(const QString& text)
{
    QMessageBox::information(m_parent, AppInfo::title(), text, QMessageBox::Ok);
}

void QtPrompts::critical(const QString& text)
{
    QMessageBox::critical(m_parent, AppInfo::title(), text, QMessageBox::Ok);
}

int QtPrompts::ask(Icon icon, const QString& text, const QStringList& buttons)
{
    // Indexed by the numeric value of Icon, so this order must follow the order of Icon's
    // enumerators.
    static constexpr QMessageBox::Icon icons[] = {QMessageBox::Information, QMessageBox::Question, QMessageBox::Warning,
                                                  QMessageBox::Critical};
    QMessageBox box(icons[static_cast<int>(icon)], AppInfo::title(), text, QMessageBox::NoButton, m_parent);
    QList<QPushButton*> added;
    for (const QString& caption : buttons)
        added.append(box.addButton(caption, QMessageBox::ActionRole));
    // With no captions given, a lone OK button still lets the box be closed.
    if (added.isEmpty())
        added.append(box.addButton(QMessageBox::Ok));
    // Enter picks the first caption and Escape the last; for {"&Save", "&Discard", "Cancel"},
    // Enter answers 0 and Escape answers 2.
    box.setDefaultButton(added.constFirst());
    box.setEscapeButton(added.constLast());
    box.exec();
    const qsizetype index = added.indexOf(qobject_cast<QPushButton*>(box.clickedButton()));
    // A button not among the added ones (for example the box closed from its title bar) counts as
    // the last one, the same answer as Escape.
    return index < 0 ? static_cast<int>(added.size() - 1) : static_cast<int>(index);
}

std::optional<QString> QtPrompts::askText(const QString& title, const QString& label, const QString& text)
{
    bool ok = false;
    const QString entered = QInputDialog::getText(m_parent, title, label, QLineEdit::Normal, text, &ok);
    // Cancel gives nothing, while OK on an empty field gives an empty string, so callers can tell
    // the two apart.
    if (!ok)
        return std::nullopt;
    return entered;
}

bool QtPrompts::wait(const QString& text, const std::function<bool()>& done)
{
    // Already done: no dialog flashes up.
    if (done())
        return true;
    // No range: the dialog shows that it works, not how far, since nobody knows when the other program lets go.
    QProgressDialog dialog(text, tr("&Stop Waiting"), 0, 0, m_parent);
    dialog.setWindowTitle(AppInfo::title());
    dialog.setWindowModality(Qt::WindowModal);
    // Zero shows the dialog at once instead of after QProgressDialog's default delay.
    dialog.setMinimumDuration(0);
    QTimer poll;
    poll.setInterval(250);
    bool finished = false;
    // Polls done() every 250 ms; once it holds, the dialog closes with finished set, while "&Stop
    // Waiting" closes it with finished still false.
    QObject::connect(&poll, &QTimer::timeout, &dialog, [&] {
        if (done()) {
            finished = true;
            dialog.reset();
            dialog.accept();
        }
    });
    poll.start();
    dialog.exec();
    return finished;
}
