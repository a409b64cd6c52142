// SPDX-License-Identifier: GPL-3.0-or-later
// tolvo-icons: writes the program's icon for the desktop's icon theme: OUTDIR/scalable/apps/ID.svg and
// OUTDIR/NxN/apps/ID.png, drawn by the same code as the window icon; and OUTDIR/tolvo.ico, the Windows programs' icon
// (packaging/windows/tolvo.ico is made with it: a cross build cannot run this program).

#include "app/AppInfo.h"
#include "ui/AppIcon.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <cstdio>

namespace {

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return QDir().mkpath(QFileInfo(path).absolutePath()) && file.open(QIODevice::WriteOnly) &&
           file.write(bytes) == bytes.size();
}

// A Windows icon file whose images are PNGs (read so since Windows Vista): a header, one 16-byte entry per image,
// then the images.
QByteArray icoFile(const QList<int>& sizes)
{
    QList<QByteArray> images;
    for (const int size : sizes) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        appIconImage(size).save(&buffer, "PNG");
        images.append(png);
    }
    auto le16 = [](QByteArray& out, quint16 v) {
        char bytes[2];
        qToLittleEndian(v, bytes);
        out.append(bytes, 2);
    };
    auto le32 = [](QByteArray& out, quint32 v) {
        char bytes[4];
        qToLittleEndian(v, bytes);
        out.append(bytes, 4);
    };
    QByteArray ico;
    le16(ico, 0);
    le16(ico, 1); // an icon, not a cursor
    le16(ico, static_cast<quint16>(sizes.size()));
    quint32 offset = 6 + 16 * static_cast<quint32>(sizes.size());
    for (qsizetype i = 0; i < sizes.size(); ++i) {
        ico.append(static_cast<char>(sizes[i] >= 256 ? 0 : sizes[i])); // 0 stands for 256
        ico.append(static_cast<char>(sizes[i] >= 256 ? 0 : sizes[i]));
        ico.append('\0'); // no palette
        ico.append('\0');
        le16(ico, 1);  // planes
        le16(ico, 32); // bits per pixel
        le32(ico, static_cast<quint32>(images[i].size()));
        le32(ico, offset);
        offset += static_cast<quint32>(images[i].size());
    }
    for (const QByteArray& image : images)
        ico += image;
    return ico;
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
    if (!writeFile(out.filePath(QStringLiteral("tolvo.ico")), icoFile({16, 20, 24, 32, 40, 48, 64, 256}))) {
        std::fputs("tolvo-icons: cannot write the Windows icon\n", stderr);
        return 1;
    }
    return 0;
}
