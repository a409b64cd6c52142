#include "ui/QtPrompts.h"

#include "app/AppInfo.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>

std::optional<QString> QtPrompts::pickFile(const FileRequest& request)
{
    QFileDialog dialog(m_parent, request.title, request.folder);
    dialog.setAcceptMode(request.mode == FileMode::Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(request.mode == FileMode::Save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // The pattern limits the listing, as a pattern typed into the name field does.
    if (!request.pattern.isEmpty())
        dialog.setNameFilter(request.pattern);
    if (!request.proposedName.isEmpty())
        dialog.selectFile(request.proposedName);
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
