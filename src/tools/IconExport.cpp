// SPDX-License-Identifier: GPL-3.0-or-later
// tolvo-icons: writes the program's icon for the desktop's icon theme: OUTDIR/scalable/apps/ID.svg and
// OUTDIR/NxN/apps/ID.png, drawn by the same code as the window icon.

#include "app/AppInfo.h"
#include "ui/AppIcon.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace {

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return QDir().mkpath(QFileInfo(path).absolutePath()) && file.open(QIODevice::WriteOnly) &&
           file.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fputs("usage: tolvo-icons OUTDIR\n", stderr);
        return 2;
    }
    const QDir out(QFile::decodeName(argv[1]));
    const QString name = AppInfo::applicationId();
    if (!writeFile(out.filePath(QStringLiteral("scalable/apps/%1.svg").arg(name)), appIconSvg().toUtf8())) {
        std::fputs("tolvo-icons: cannot write the SVG icon\n", stderr);
        return 1;
    }
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString path = out.filePath(QStringLiteral("%1x%1/apps/%2.png").arg(size).arg(name));
        if (!QDir().mkpath(QFileInfo(path).absolutePath()) || !appIconImage(size).save(path, "PNG")) {
            std::fprintf(stderr, "tolvo-icons: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
