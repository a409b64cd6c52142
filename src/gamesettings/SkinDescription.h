// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

// The description file of a skin package: the package name with its last three characters replaced by "int"
// (Female1Red.vtx -> Female1Red.int). A name shorter than three characters has none.
std::optional<QString> skinDescriptionFileName(QStringView package);

// The skin names of a description file (text in the game's code page). Lines end at CR, a LF right after it belongs to
// the line end; "[public]" lines are skipped; every other line loses its first 13 and then its last 15 characters, each
// cut only where the text is long enough, and then every LF left inside it. Order and duplicates are kept.
QStringList parseSkinDescription(QByteArrayView content);

// The skins of a package, read from the game's System folder (names matched without regard to case). A missing or
// unreadable description file gives no skins.
QStringList readSkinList(const QString& gameFolder, QStringView package);
