// SPDX-License-Identifier: GPL-3.0-or-later
// A writer for the concurrency test: prints "ready" once loaded, waits for the end of its standard input (the start
// signal, given to two writers at once), then writes one key of a file.
//
//   ini-writer FILE set|batch|unlocked SECTION KEY VALUE
//
// set: WriteIniValue; batch: an IniBatch of one write; unlocked: the same read-modify-write without the lock, the
// way the engine wrote before it had one (the test's control: two of these at once do lose updates).

#include "ini/IniAccess.h"
#include "ini/IniFile.h"
#include "ini/files/FileSystem.h"

#include <QByteArray>
#include <QFile>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 6)
        return 2;
    const QString file = QFile::decodeName(argv[1]);
    const QByteArray mode = argv[2];
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
    IniResult result;
    if (mode == "set") {
        result = WriteIniValue(argv[3], argv[4], argv[5], file);
    } else if (mode == "batch") {
        IniBatch batch(file);
        result = batch.write(argv[3], argv[4], argv[5]);
        if (result.ok())
            result = batch.commit();
    } else if (mode == "unlocked") {
        QByteArray content;
        QString error;
        if (readWholeFile(file, &content, &error) == ReadStatus::Failed)
            result = IniResult::failed(error);
        IniFile ini = IniFile::fromBytes(content);
        if (result.ok())
            result = ini.setValue(argv[3], argv[4], argv[5]);
        if (result.ok() && !writeFileAtomically(file, ini.toBytes(), &error))
            result = IniResult::failed(error);
    } else {
        return 2;
    }
    if (!result.ok()) {
        std::fprintf(stderr, "ini-writer: %s\n", result.message.toLocal8Bit().constData());
        return 1;
    }
    return 0;
}
