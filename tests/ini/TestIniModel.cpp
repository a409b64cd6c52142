// SPDX-License-Identifier: GPL-3.0-or-later
// Holds the INI engine against a deliberately simple model of the same rules (a list of lines, searched from the
// top on every call) on many generated files and edits.

#include "TestFiles.h"
#include "ini/IniFile.h"
#include "ini/IniModel.h"

#include <QList>
#include <QRandomGenerator>
#include <QTest>

namespace {

using inimodel::Model;

// Names with blanks other than spaces at their ends mean the same name as without them.
const QList<QByteArray> kNames = {"a", "A", "sec", " Sec ", "s2", "b", "Key", "key", "\tkey", "B\v", "\x1Asec\f"};
// Values cover the parser's edge cases: empty, padded, quoted, containing '=', brackets or ';',
// and a boolean-looking word. Writes trim them first (see the write branch), so only reads meet
// the padded form.
const QList<QByteArray> kValues = {"", "1", "v", " spaced ", "\"q\"", "'x", "a=b", "[x]", ";c", "True"};
// Each line picks its own break, so one file can mix CRLF, LF and lone CR.
const QList<QByteArray> kEols = {"\r\n", "\n", "\r"};

// Picks an element by a uniform random index. The cast suits the int overload of bounded, which
// qsizetype would not match.
template <class T> const T& pick(QRandomGenerator& rng, const QList<T>& list)
{
    return list[rng.bounded(static_cast<int>(list.size()))];
}

// Builds a file of 0 to 13 lines, since bounded(14) yields 0..13, so an empty file is possible. Of
// the seven cases, two give section headers, two give entries, and one each gives a comment, a
// blank (or padding-only) line and a bare name.
QByteArray randomFile(QRandomGenerator& rng)
{
    QByteArray out;
    const int lines = rng.bounded(14);
    for (int i = 0; i < lines; ++i) {
        // One line in four gets a space and a tab. In an entry the same padding also goes before
        // the '=', which checks that blanks at the key's end are ignored.
        const QByteArray pad = rng.bounded(4) == 0 ? QByteArray(" \t") : QByteArray();
        switch (rng.bounded(7)) {
        case 0:
        case 1:
            // A third of the headers get "junk]" after the closing bracket, giving a header with
            // trailing text and a second ']'.
            out += pad + '[' + pick(rng, kNames) + ']' + (rng.bounded(3) == 0 ? "junk]" : "");
            break;
        case 2:
            // A comment shaped like an entry: a reader that ignored ';' would find a key here.
            out += pad + ';' + pick(rng, kNames) + "=c";
            break;
        case 3:
            out += pad;
            break;
        case 4:
            out += pad + pick(rng, kNames); // an entry without "="
            break;
        default:
            out += pad + pick(rng, kNames) + pad + '=' + pick(rng, kValues);
            break;
        }
        // Every line but the last gets a break; the last gets one half the time, so files with and
        // without a final line break both occur.
        if (i + 1 < lines || rng.bounded(2))
            out += pick(rng, kEols);
    }
    return out;
}

} // namespace

class TestIniModel : public QObject {
    Q_OBJECT

private slots:
    void matchesModel();
};

// Each of the 3000 rounds makes a new file and runs 1 to 7 random reads or writes on both the
// engine and the model. After every write the whole serialized file must match, not just the
// value.
void TestIniModel::matchesModel()
{
    // A fixed seed makes every failure reproducible; the failure messages print the starting
    // content percent-encoded so it can be rebuilt.
    QRandomGenerator rng(20261213);
    for (int round = 0; round < 3000; ++round) {
        const QByteArray content = randomFile(rng);
        // Every tenth file goes through the UTF-16 form of the same text.
        const bool wide = round % 10 == 0;
        // The model always works on 8-bit text. For a wide round the expected output is the
        // model's bytes passed through utf16le, so the engine must keep the file's encoding when
        // it writes.
        auto encoded = [wide](const QByteArray& bytes) { return wide ? utf16le(bytes) : bytes; };
        IniFile file = IniFile::fromBytes(encoded(content));
        Model model(content);
        // bounded(1, 8) yields 1 to 7 operations.
        const int ops = rng.bounded(1, 8);
        for (int op = 0; op < ops; ++op) {
            const QByteArray section = pick(rng, kNames);
            const QByteArray key = pick(rng, kNames);
            if (rng.bounded(2)) {
                const QByteArray got = file.value(section, key);
                QVERIFY2(got == model.value(section, key),
                         qPrintable(QStringLiteral("read %1/%2 of %3")
                                        .arg(QString::fromLatin1(section), QString::fromLatin1(key),
                                             QString::fromLatin1(content.toPercentEncoding()))));
            } else {
                const QByteArray value = pick(rng, kValues).trimmed();
                // Every name in kNames, including those with tabs and control characters, must be
                // accepted for writing.
                QVERIFY(file.setValue(section, key, value).ok());
                model.setValue(section, key, value);
                // Comparing the whole byte stream pins where new sections and keys are placed and
                // which line breaks are kept or added.
                QVERIFY2(
                    file.toBytes() == encoded(model.bytes()),
                    qPrintable(QStringLiteral("write %1/%2=%3 into %4 gave %5, expected %6")
                                   .arg(QString::fromLatin1(section), QString::fromLatin1(key),
                                        QString::fromLatin1(value), QString::fromLatin1(content.toPercentEncoding()),
                                        QString::fromLatin1(file.toBytes().toPercentEncoding()),
                                        QString::fromLatin1(model.bytes().toPercentEncoding()))));
            }
        }
    }
}

QTEST_GUILESS_MAIN(TestIniModel)
#include "TestIniModel.moc"
