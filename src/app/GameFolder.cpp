// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/GameFolder.h"

#include <QDir>

namespace {

QString withSeparator(const QString& folder)
{
    // cleanPath drops doubled separators and a trailing one, and the result turns native, so on
    // Windows C:/Varnok/ and C:\Varnok both become C:\Varnok\.
    const QString clean = QDir::toNativeSeparators(QDir::cleanPath(folder));
    return clean.endsWith(QDir::separator()) ? clean : clean + QDir::separator();
}

} // namespace

QStringList usualGameFolders(const QString& programFolder)
{
    QStringList folders;
    auto add = [&](const QString& folder) {
        // Skipped before normalising, which would turn an empty string into a lone separator; a
        // duplicate keeps its first, better place.
        if (folder.isEmpty())
            return;
        const QString f = withSeparator(folder);
        if (!folders.contains(f))
            folders.append(f);
    };
    add(programFolder);
    add(QDir::currentPath());
    for (const QString& folder : installFolders())
        add(folder);
    return folders;
}
