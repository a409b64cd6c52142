// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamesettings/SkinDescription.h"

#include "ini/TextCodec.h"
#include "ini/files/FileSystem.h"

namespace {

// Characters cut from the start and the end of each skin line; a line shorter than a cut keeps
// those characters.
constexpr qsizetype kHead = 13;
constexpr qsizetype kTail = 15;

} // namespace

std::optional<QString> skinDescriptionFileName(QStringView package)
{
    // chopped(3) needs at least three characters; a name of exactly three gives just "int".
    if (package.size() < 3)
        return std::nullopt;
    return package.chopped(3).toString() + QStringLiteral("int");
}

QStringList parseSkinDescription(QByteArrayView content)
{
    const QString text = fromGameBytes(content);
    QStringList skins;
    qsizetype pos = 0;
    while (pos < text.size()) {
        qsizetype end = text.indexOf(u'\r', pos);
        qsizetype next = end + 1;
        // No CR left: the rest of the text is the last line. A text ending in CR yields no empty
        // line after it, since pos then reaches the end.
        if (end < 0) {
            end = text.size();
            next = end;
        } else if (next < text.size() && text.at(next) == u'\n') {
            ++next;
        }
        QStringView line = QStringView(text).sliced(pos, end - pos);
        pos = next;
        if (line == u"[public]")
            continue;
        // Each cut is tested on what the previous one left, so a 20-character line loses 13 and
        // keeps 7, too short for the second cut.
        if (line.size() >= kHead)
            line = line.sliced(kHead);
        if (line.size() >= kTail)
            line = line.chopped(kTail);
        // A file with LF-only line ends is one long line; its LFs must not reach a skin name and from there the
        // command line.
        skins.append(line.toString().remove(u'\n'));
    }
    return skins;
}

QStringList readSkinList(const QString& gameFolder, QStringView package)
{
    const std::optional<QString> name = skinDescriptionFileName(package);
    if (!name)
        return {};
    const QString path = resolveNoCase(gameFolder, QStringLiteral("System/") + *name);
    QByteArray content;
    // Any status other than Ok, a missing file included, gives an empty list.
    if (readWholeFile(path, &content) != ReadStatus::Ok)
        return {};
    return parseSkinDescription(content);
}
