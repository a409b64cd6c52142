// SPDX-License-Identifier: GPL-3.0-or-later
#include "ini/TextCodec.h"

#include "host/Host.h"

#include <QCoreApplication>
#include <QStringDecoder>
#include <QStringEncoder>

#include <array>

namespace {

// 0x80..0x9F of Windows-1252; undefined positions keep their own code point.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

} // namespace

QString decodeWindows1252(QByteArrayView bytes)
{
    // All-ASCII text reads the same as Latin-1, so it is decoded in one step. The per-byte loop
    // runs only when some byte has its high bit set.
    bool ascii = true;
    for (char c : bytes)
        ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    if (ascii)
        return QString::fromLatin1(bytes);
    QString out(bytes.size(), Qt::Uninitialized);
    QChar* dst = out.data();
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        *dst++ = (b >= 0x80 && b < 0xA0) ? QChar(kHigh[b - 0x80]) : QChar(char16_t(b));
    }
    return out;
}

QByteArray encodeWindows1252(QStringView text)
{
    QByteArray out(text.size(), Qt::Uninitialized);
    char* dst = out.data();
    for (QChar ch : text) {
        const char16_t u = ch.unicode();
        char b = '?';
        // Code points below 0x80 and from 0xA0 to 0xFF are their own byte. Others are searched in
        // the table, and a code point not found there is written as '?'.
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            b = static_cast<char>(u);
        } else {
            // A linear search of the 32 entries. Because undefined positions keep their own code
            // point, those code points map back to their own byte.
            for (std::size_t i = 0; i < kHigh.size(); ++i) {
                if (kHigh[i] == u) {
                    b = static_cast<char>(0x80 + i);
                    break;
                }
            }
        }
        *dst++ = b;
    }
    return out;
}

EightBit gameCodePage()
{
    // On Windows the game's bytes follow the system's ANSI code page; on other hosts they are
    // taken as Windows-1252.
    return hostPlatform() == Host::Windows ? EightBit::SystemAnsi : EightBit::Windows1252;
}

QString gameCodePageName()
{
    return gameCodePage() == EightBit::Windows1252
               ? QStringLiteral("Windows-1252")
               : QCoreApplication::translate("TextCodec", "the system's ANSI code page");
}

QString fromGameBytes(QByteArrayView bytes)
{
    return decode8(bytes, gameCodePage());
}

QByteArray toGameBytes(QStringView text)
{
    return encode8(text, gameCodePage());
}

QString decode8(QByteArrayView bytes, EightBit form)
{
    // Unlike decode8Exact, this never reports bad input; fromUtf8, for one, puts U+FFFD in place
    // of invalid bytes.
    switch (form) {
    case EightBit::Utf8:
        return QString::fromUtf8(bytes);
    case EightBit::Windows1252:
        return decodeWindows1252(bytes);
    case EightBit::SystemAnsi:
        break;
    }
    return QStringDecoder(QStringConverter::System).decode(bytes);
}

QByteArray encode8(QStringView text, EightBit form)
{
    switch (form) {
    case EightBit::Utf8:
        return text.toUtf8();
    case EightBit::Windows1252:
        return encodeWindows1252(text);
    case EightBit::SystemAnsi:
        break;
    }
    return toAnsiCodePage(text);
}

std::optional<QString> decode8Exact(QByteArrayView bytes, EightBit form)
{
    // Every byte has a character in this mapping, so this form never fails.
    if (form == EightBit::Windows1252)
        return decodeWindows1252(bytes);
    if (form == EightBit::SystemAnsi) {
        // Stateless keeps nothing between calls, so a sequence cut off at the end counts as an
        // error rather than waiting for more bytes.
        QStringDecoder decoder(QStringConverter::System, QStringConverter::Flag::Stateless);
        QString text = decoder(bytes);
        if (decoder.hasError())
            return std::nullopt;
        return text;
    }
    // ConvertInitialBom keeps a leading byte order mark in the text as U+FEFF instead of dropping
    // it.
    QStringDecoder decoder(QStringConverter::Utf8,
                           QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    QString text = decoder(bytes);
    // Invalid UTF-8 gives no result rather than a text holding U+FFFD.
    if (decoder.hasError())
        return std::nullopt;
    return text;
}
