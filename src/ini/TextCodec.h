// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <optional>

// The 8-bit form in which a caller hands texts to the INI layer and reads them back. SystemAnsi is the Windows
// system's ANSI code page (elsewhere the locale's encoding).
enum class EightBit { Utf8, Windows1252, SystemAnsi };

// The game's code page: the one 8-bit encoding, on this platform, of everything the game reads or writes as text (its
// settings files, skin description files and log) and of the launch line as the game receives it. Windows-1252, the
// code page Wine gives the game; on Windows the system's ANSI code page, with which the game reads its files.
EightBit gameCodePage();
QString gameCodePageName();
QString fromGameBytes(QByteArrayView bytes);
QByteArray toGameBytes(QStringView text);

// Windows-1252 is decoded losslessly: the five byte values the code page leaves undefined map to the C1 control
// characters of the same number, so every byte survives a decode followed by an encode.
QString decodeWindows1252(QByteArrayView bytes);
QByteArray encodeWindows1252(QStringView text);

QString decode8(QByteArrayView bytes, EightBit form);
QByteArray encode8(QStringView text, EightBit form);

// Decodes every byte or nothing: a leading UTF-8 byte-order mark is kept (as U+FEFF, where decode8 drops it) and
// bytes that are not valid UTF-8 give no text instead of U+FFFD. Every Windows-1252 byte decodes.
std::optional<QString> decode8Exact(QByteArrayView bytes, EightBit form);
