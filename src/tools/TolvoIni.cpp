// SPDX-License-Identifier: GPL-3.0-or-later
// tolvo-ini: reads and writes INI keys the way Tolvo does, for scripts and headless servers.

#include "host/Host.h"
#include "ini/IniAccess.h"

#include <QByteArray>
#include <QFile>
#include <QList>

#include <cstdio>

namespace {

constexpr char kUsage[] = "usage: tolvo-ini FILE get SECTION KEY\n"
                          "       tolvo-ini FILE set SECTION KEY VALUE\n"
                          "       tolvo-ini FILE --batch   (lines from standard input: get<TAB>SECTION<TAB>KEY or\n"
                          "                                 set<TAB>SECTION<TAB>KEY<TAB>VALUE)\n"
                          "A bare FILE name such as win.ini names the file in Tolvo's configuration folder.\n"
                          "Exit status: 0 success (a missing file or key prints an empty line), 1 a refused or\n"
                          "failed write or a file that cannot be read, 2 bad usage.\n";

int usage(const char* why = nullptr)
{
    if (why)
        std::fprintf(stderr, "tolvo-ini: %s\n", why);
    std::fputs(kUsage, stderr);
    return 2;
}

void printLine(const QByteArray& bytes)
{
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stdout);
    std::fputc('\n', stdout);
}

int fail(const IniResult& result)
{
    std::fprintf(stderr, "tolvo-ini: %s\n", result.message.toLocal8Bit().constData());
    return 1;
}

int runBatch(const QString& file)
{
    QFile in;
    readStandardInputAsBytes();
    if (!in.open(stdin, QIODevice::ReadOnly))
        return usage("cannot read standard input");
    const QByteArray input = in.readAll();
    struct Op {
        bool set;
        QList<QByteArray> fields;
    };
    QList<Op> ops;
    int lineNumber = 0;
    for (QByteArray line : input.split('\n')) {
        ++lineNumber;
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.isEmpty())
            continue;
        const qsizetype tab = line.indexOf('\t');
        const QByteArray verb = line.left(tab);
        // The value is the rest of a set line and may hold tabs of its own.
        if (verb == "get" && tab > 0 && line.count('\t') == 2) {
            ops.append({false, line.mid(tab + 1).split('\t')});
        } else if (verb == "set" && tab > 0 && line.count('\t') >= 3) {
            const QList<QByteArray> parts = line.mid(tab + 1).split('\t');
            ops.append({true, {parts[0], parts[1], line.mid(tab + 1 + parts[0].size() + 1 + parts[1].size() + 1)}});
        } else {
            std::fprintf(stderr, "tolvo-ini: line %d of standard input is not a get or set line\n", lineNumber);
            return 2;
        }
    }
    // Nothing is written unless every line can be applied; a file that is there but cannot be read answers no get.
    IniBatch batch(file);
    if (batch.loadFailed())
        return fail(IniResult::failed(batch.loadError()));
    for (const Op& op : ops) {
        if (!op.set) {
            printLine(batch.read(op.fields[0], op.fields[1]));
            continue;
        }
        const IniResult result = batch.write(op.fields[0], op.fields[1], op.fields[2]);
        if (!result.ok())
            return fail(result);
    }
    const IniResult saved = batch.commit();
    return saved.ok() ? 0 : fail(saved);
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 3)
        return usage();
    const QString file = QFile::decodeName(argv[1]);
    const QByteArray verb = argv[2];
    if (file.isEmpty())
        return usage("FILE is empty");
    // A name that does not survive decoding would read and write another file than the one given.
    if (QFile::encodeName(file) != QByteArray(argv[1]))
        return usage("FILE is not a valid UTF-8 name");
    if (verb == "--batch" && argc == 3)
        return runBatch(file);
    if (verb == "get" && argc == 5) {
        // A missing file or key prints an empty line, as Windows answers; a file that cannot be read is a failure.
        QString error;
        const QByteArray value = ReadIniValue(argv[3], argv[4], file, EightBit::Utf8, &error);
        if (!error.isEmpty())
            return fail(IniResult::failed(error));
        printLine(value);
        return 0;
    }
    if (verb == "set" && argc == 6) {
        const IniResult result = WriteIniValue(argv[3], argv[4], argv[5], file);
        return result.ok() ? 0 : fail(result);
    }
    return usage();
}
