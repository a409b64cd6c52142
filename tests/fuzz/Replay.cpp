// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the fuzz target over files and folders of inputs (the seed corpus, a crash file), built with the normal
// compiler: the checks hold in every build, not only under libFuzzer. A failed check aborts with the case.

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int argc, char* argv[])
{
    QStringList files;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QFile::decodeName(argv[i]);
        if (QFileInfo(arg).isDir()) {
            QDirIterator it(arg, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
            while (it.hasNext())
                files.append(it.next());
        } else {
            files.append(arg);
        }
    }
    files.sort();
    if (files.isEmpty()) {
        std::fprintf(stderr, "ini-fuzz-replay: no inputs (usage: ini-fuzz-replay FILE-OR-FOLDER...)\n");
        return 2;
    }
    for (const QString& name : std::as_const(files)) {
        QFile file(name);
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "ini-fuzz-replay: cannot read %s\n", qPrintable(name));
            return 1;
        }
        const QByteArray data = file.readAll();
        std::fprintf(stderr, "%s\n", qPrintable(name));
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(data.constData()),
                               static_cast<std::size_t>(data.size()));
    }
    std::printf("ini-fuzz-replay: %lld inputs passed\n", static_cast<long long>(files.size()));
    return 0;
}
