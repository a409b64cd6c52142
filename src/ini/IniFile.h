// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ini/TextCodec.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <memory>

// Outcome of a write. Reads never fail: a missing file, section or key reads as the empty text.
// Every caller must look at the result: a write that did not happen is told, never taken for success.
struct [[nodiscard]] IniResult {
    // Busy: another program held the file's lock for longer than the write would wait; nothing was written, and the
    // same write may succeed later.
    enum Status { Written, Unchanged, Refused, Failed, Busy };
    Status status = Unchanged;
    QString message; // one line for the user or a log; empty on success

    bool ok() const { return status == Written || status == Unchanged; }
    static IniResult refused(QString why) { return {Refused, std::move(why)}; }
    static IniResult failed(QString why) { return {Failed, std::move(why)}; }
    static IniResult busy(QString why) { return {Busy, std::move(why)}; }
};

// A parsed INI file that keeps every line byte for byte and edits it the way the Windows profile functions do:
// a write replaces, inserts or appends single lines and leaves every other byte alone.
//
// Texts go in and come out as bytes. For an 8-bit file they are the file's own bytes; for a UTF-16LE file they are
// converted to and from the caller's 8-bit form, as the "A" profile functions do with the ANSI code page; a write of
// a text that is not valid in that form (bytes that are not UTF-8) is refused rather than stored as U+FFFD.
//
// Section and key arguments are trimmed of the same blanks as the file's lines (space, tab, vertical tab, form feed,
// Ctrl-Z), on reads and writes alike.
class IniFile {
public:
    explicit IniFile(EightBit form = EightBit::Utf8); // an empty (new) file
    static IniFile fromBytes(const QByteArray& content, EightBit form = EightBit::Utf8);
    ~IniFile();
    IniFile(IniFile&&) noexcept;
    IniFile& operator=(IniFile&&) noexcept;

    QByteArray value(QByteArrayView section, QByteArrayView key) const;
    IniResult setValue(QByteArrayView section, QByteArrayView key, QByteArrayView value);
    // Removes the first section of that name, its header and all its lines up to the next header (comments and
    // blank lines included), as WritePrivateProfileString does with a null key; every other byte stays. A later
    // section of the same name becomes the one read. Unchanged when there is no such section.
    IniResult removeSection(QByteArrayView section);

    // The section names in file order, each once; the keys of a section's entries in file order, each once, spelled
    // as in the file.
    QList<QByteArray> sectionNames() const;
    QList<QByteArray> keys(QByteArrayView section) const;

    QByteArray toBytes() const;
    bool isModified() const;

    // Why a write of these arguments would be refused (it would inject or hide lines), or an empty text.
    static QString refusalReason(QByteArrayView section, QByteArrayView key, QByteArrayView value);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};
