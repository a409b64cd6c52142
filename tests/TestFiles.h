// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTest>

#include <functional>

// The bytes of a file, or "<missing>" when it cannot be read.
inline QByteArray readBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

inline void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

// Points the program's configuration base folder at `dir` ($XDG_CONFIG_HOME; %APPDATA% on Windows); an empty `dir`
// puts it back where the test run pointed it.
inline void setConfigBase(const QString& dir)
{
#ifdef Q_OS_WIN
    static const QByteArray original = qgetenv("APPDATA");
    qputenv("APPDATA", dir.isEmpty() ? original : QDir::toNativeSeparators(dir).toLocal8Bit());
#else
    if (dir.isEmpty())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir));
#endif
}

// Lines of a program's output, compared without regard to the platform's line ends.
inline QByteArray unixLineEnds(QByteArray text)
{
    return text.replace("\r\n", "\n");
}

// A UTF-16LE file's bytes: the byte order mark, then each UTF-16 unit low byte first.
inline QByteArray utf16le(const QString& text)
{
    QByteArray out("\xFF\xFE", 2);
    for (QChar c : text) {
        out.append(char(c.unicode() & 0xFF));
        out.append(char(c.unicode() >> 8));
    }
    return out;
}

inline QByteArray utf16le(const QByteArray& latin1)
{
    return utf16le(QString::fromLatin1(latin1));
}

// The small game folder of tests/data: executable stand-in, settings file, maps, skin packages.
inline QString fixtureGame()
{
    return QStringLiteral(TOLVO_TEST_DATA "/game");
}

// Copies the fixture game into `folder` (made as needed), so that a test may change it; false when a file failed.
inline bool copyFixtureGame(const QString& folder)
{
    const QDir source(fixtureGame());
    QDirIterator it(source.path(), QDir::Files, QDirIterator::Subdirectories);
    bool ok = true;
    while (it.hasNext()) {
        const QString from = it.next();
        const QString to = QDir(folder).filePath(source.relativeFilePath(from));
        ok = QDir().mkpath(QFileInfo(to).absolutePath()) && QFile::copy(from, to) && ok;
    }
    return ok;
}

// A finished run of a program: its exit code (-1 when it crashed or was stopped), its output and its errors.
struct ProcessRun {
    int exitCode;
    QByteArray out;
    QByteArray err;
};

// Runs `program` with `args`, feeding it `input`; `setup` may set the environment, the working folder or a child
// modifier first. A run that hangs is stopped after 30 s and says "timed out".
inline ProcessRun runProcess(const QString& program, const QStringList& args, const QByteArray& input = {},
                             const std::function<void(QProcess&)>& setup = {})
{
    QProcess p;
    if (setup)
        setup(p);
    p.start(program, args);
    p.write(input);
    p.closeWriteChannel();
    if (!p.waitForFinished(30000)) {
        p.kill();
        p.waitForFinished();
        return {-1, {}, "timed out"};
    }
    // Lines are compared, not line ends: Windows ends them with CR LF.
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, unixLineEnds(p.readAllStandardOutput()),
            unixLineEnds(p.readAllStandardError())};
}

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>

// While it lives, no file of this process may grow past `bytes`: a write beyond fails with EFBIG (the signal that
// would end the process is ignored), as a full disk would make it fail. Works for root too, unlike permissions.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit limit = m_old;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    struct rlimit m_old {};
    void (*m_oldHandler)(int) = SIG_DFL;
};
#endif

#ifdef Q_OS_UNIX
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QStringList>

// A stand-in for wine, a wrapper or the game: a shell script that records how it was started into the folder
// PROGRAM.rec (its working folder, environment, arguments and pid; the folder appears whole or not at all), then
// runs `tail` (a wrapper passes on with exec "$@"; a failing game sleeps, writes to stderr and exits).
inline QByteArray standInScript(const QByteArray& tail = {})
{
    return "#!/bin/sh\n"
           "r=\"$0.rec\"\n"
           "rm -rf \"$r.tmp\" && mkdir \"$r.tmp\" || exit 99\n"
           "pwd -P > \"$r.tmp/cwd\"\n"
           "env > \"$r.tmp/env\"\n"
           "printf '%s\\0' \"$@\" > \"$r.tmp/args\"\n"
           "echo $$ > \"$r.tmp/pid\"\n"
           "rm -rf \"$r\" && mv \"$r.tmp\" \"$r\"\n" +
           tail;
}

inline void makeStandIn(const QString& path, const QByteArray& tail = {})
{
    writeBytes(path, standInScript(tail));
    QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner | QFileDevice::ExeGroup |
                                    QFileDevice::ExeOther);
}

struct StandInRun {
    QString cwd;
    QHash<QString, QString> env;
    QStringList args;
    qint64 pid = 0;
    bool ran = false;

    QString var(const QString& name) const { return env.value(name, QStringLiteral("<unset>")); }
};

inline StandInRun standInRun(const QString& program)
{
    const QString rec = program + QStringLiteral(".rec/");
    StandInRun run;
    run.ran = QFileInfo::exists(rec + QStringLiteral("pid"));
    if (!run.ran)
        return run;
    run.cwd = QString::fromUtf8(readBytes(rec + QStringLiteral("cwd"))).trimmed();
    for (const QString& line : QString::fromUtf8(readBytes(rec + QStringLiteral("env"))).split(u'\n')) {
        const qsizetype equals = line.indexOf(u'=');
        if (equals > 0)
            run.env.insert(line.left(equals), line.mid(equals + 1));
    }
    run.args = QString::fromUtf8(readBytes(rec + QStringLiteral("args"))).split(QChar(0));
    if (!run.args.isEmpty() && run.args.last().isEmpty())
        run.args.removeLast();
    run.pid = readBytes(rec + QStringLiteral("pid")).trimmed().toLongLong();
    return run;
}
#endif

#ifdef Q_OS_WIN
#include <windows.h>

#include <wincred.h> // after windows.h, which it needs

// While it lives, this process holds `path` open as an editor or a virus scanner does: others may read and write it
// but not delete or replace it, so a save that renames a new file over it fails.
class FileHeldOpen {
public:
    explicit FileHeldOpen(const QString& path)
        : m_handle(::CreateFileW(reinterpret_cast<const wchar_t*>(path.utf16()), GENERIC_READ,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                                 nullptr))
    {
    }
    ~FileHeldOpen()
    {
        if (m_handle != INVALID_HANDLE_VALUE)
            ::CloseHandle(m_handle);
    }
    bool isOpen() const { return m_handle != INVALID_HANDLE_VALUE; }
    FileHeldOpen(const FileHeldOpen&) = delete;
    FileHeldOpen& operator=(const FileHeldOpen&) = delete;

private:
    HANDLE m_handle;
};

// Sets or clears a file's read-only attribute, the Windows form of a file without write permission.
inline bool setReadOnlyAttribute(const QString& path, bool readOnly)
{
    const auto* name = reinterpret_cast<const wchar_t*>(path.utf16());
    const DWORD attributes = ::GetFileAttributesW(name);
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return false;
    const DWORD wanted = readOnly ? attributes | FILE_ATTRIBUTE_READONLY : attributes & ~DWORD(FILE_ATTRIBUTE_READONLY);
    return ::SetFileAttributesW(name, wanted) != 0;
}

// The credential store is the Windows user's, not the test's: what one test stored, the next would read. Under the
// test runner (tests/windows/run-tests.sh, with a Wine prefix of its own) the program's entries are removed; never
// elsewhere, where they would be a real user's.
inline void forgetStoredPasswords()
{
    if (qEnvironmentVariableIsEmpty("TOLVO_TEST_OWN_CREDENTIALS"))
        return;
    DWORD count = 0;
    PCREDENTIALW* credentials = nullptr;
    if (!::CredEnumerateW(nullptr, 0, &count, &credentials))
        return;
    for (DWORD i = 0; i < count; ++i) {
        const QString target = QString::fromWCharArray(credentials[i]->TargetName);
        if (target.contains(QStringLiteral("Tolvo"), Qt::CaseInsensitive))
            ::CredDeleteW(credentials[i]->TargetName, credentials[i]->Type, 0);
    }
    ::CredFree(credentials);
}

inline bool hasReadOnlyAttribute(const QString& path)
{
    const DWORD attributes = ::GetFileAttributesW(reinterpret_cast<const wchar_t*>(path.utf16()));
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY);
}
#endif
