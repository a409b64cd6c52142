// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FilePick.h"

#include "gamesettings/SkinDescription.h"
#include "ini/files/FileSystem.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QSignalBlocker>

std::optional<QString> pickGameFile(Prompts& prompts, const QString& gameFolder, const QString& subfolder,
                                    const QString& title, const QString& pattern, Prompts::FileMode mode,
                                    const QString& proposedName, bool confirmOverwrite)
{
    // The dialog is told where to start and the process's own folder stays put: an empty game folder names the folder
    // Tolvo started in, and a pick must not move the game away from under it.
    const QString base = gameFolder.isEmpty() ? QDir::currentPath() : gameFolder;
    QString start = resolveNoCase(base, subfolder);
    if (!QFileInfo(start).isDir())
        start = QFileInfo(base).isDir() ? base : QDir::homePath();
    Prompts::FileRequest request;
    request.title = title;
    request.folder = QDir::toNativeSeparators(QDir::cleanPath(QFileInfo(start).absoluteFilePath()));
    request.pattern = pattern;
    request.mode = mode;
    request.proposedName = proposedName;
    request.confirmOverwrite = confirmOverwrite;
    return prompts.pickFile(request);
}

QString nameCut(const QString& path)
{
    if (path.isEmpty())
        return {};
    const QFileInfo info(path);
    if (!info.exists() || info.isDir())
        return {};
    // The name as stored: a dialog may hand back the name in the letter case the user typed.
    const QString stored = findNoCase(info.absolutePath(), info.fileName());
    return QFileInfo(stored.isEmpty() ? path : stored).fileName();
}

std::optional<QString> pathBelow(const QString& folder, const QString& path)
{
    if (folder.isEmpty() || path.isEmpty())
        return std::nullopt;
    const QString base = QDir::cleanPath(QDir::fromNativeSeparators(QFileInfo(folder).absoluteFilePath()));
    const QString full = QDir::cleanPath(QDir::fromNativeSeparators(QFileInfo(path).absoluteFilePath()));
    const QString prefix = base.endsWith(u'/') ? base : base + u'/';
    if (full.size() <= prefix.size() || !full.startsWith(prefix, Qt::CaseInsensitive))
        return std::nullopt;
    return QDir::toNativeSeparators(full.sliced(prefix.size()));
}

void fillSkinList(QComboBox& list, const QString& gameFolder, const QString& package)
{
    list.clear();
    list.setEditText(QString());
    const QStringList skins = readSkinList(gameFolder, package);
    if (skins.isEmpty())
        return;
    list.addItems(skins);
    list.setCurrentIndex(0);
}

void refillSkinListKeepingText(QComboBox& list, const QString& gameFolder, const QString& package)
{
    const QSignalBlocker quiet(list);
    const QString text = list.currentText();
    list.clear();
    if (!package.isEmpty())
        list.addItems(readSkinList(gameFolder, package));
    list.setCurrentIndex(-1); // adding to an empty list would choose its first item
    list.setEditText(text);
}
