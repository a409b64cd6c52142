// SPDX-License-Identifier: GPL-3.0-or-later
// The faults found in the INI engine by trying tolvo-ini as a user would (issue 6), each held by its reproducer:
// full disks, shared folders, owners and modes, files that are not regular files, blanks at the ends of names, line
// ends that join, read failures, links to files not created yet, values that UTF-16 cannot hold, and two writers at
// once. Parts that need another user run the tool as nobody (65534) when the test runs as root and are skipped
// otherwise.

#include "ini/IniAccess.h"
#include "ini/IniFile.h"
#include "ini/files/FileSystem.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "TestFiles.h"

#include <functional>
#include <optional>
#include <tuple>

#ifdef Q_OS_UNIX
#include <csignal>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/time.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>
#endif

namespace {

#ifdef Q_OS_UNIX
constexpr uid_t kNobody = 65534;
constexpr gid_t kNogroup = 65534;

#endif

using Run = ProcessRun;

#ifdef Q_OS_UNIX
using Modifier = std::function<void()>;
#else
using Modifier = std::function<void(QProcess::CreateProcessArguments*)>;
#endif

// A built program where another user can run it. The build may lie below a folder only its owner may enter (a
// checkout in /root or in a folder made by mktemp -d), so root, whose runs become nobody, runs a copy in a folder that
// everyone may enter. The programs link the INI engine statically and need nothing else beside them.
QString reachable(const char* built)
{
    const QString program = QString::fromUtf8(built);
#ifdef Q_OS_UNIX
    if (::geteuid() != 0)
        return program;
#else
    return program; // no other users to run it as
#endif
    static QTemporaryDir folder;
    const auto everyone = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                          QFile::ReadOther | QFile::ExeOther;
    const QString copy = folder.filePath(QFileInfo(program).fileName());
    if (!QFile::exists(copy) && (!QFile::copy(program, copy) || !QFile::setPermissions(copy, everyone) ||
                                 !QFile::setPermissions(folder.path(), everyone)))
        qFatal("cannot copy %s to %s", built, qPrintable(folder.path()));
    return copy;
}

void setModifier(QProcess& process, const Modifier& modifier)
{
    if (!modifier)
        return;
#ifdef Q_OS_UNIX
    process.setChildProcessModifier(modifier);
#else
    process.setCreateProcessArgumentsModifier(modifier);
#endif
}

QString toolPath()
{
    return reachable(TOLVO_INI_TOOL);
}

Run runTool(const QStringList& args, const QByteArray& input = {}, const Modifier& modifier = {},
            const QString& workingDir = {})
{
    return runProcess(toolPath(), args, input, [&](QProcess& p) {
        setModifier(p, modifier);
        if (!workingDir.isEmpty())
            p.setWorkingDirectory(workingDir);
    });
}

#ifdef Q_OS_UNIX
bool isRoot()
{
    return ::geteuid() == 0;
}

// Runs the child as nobody:nogroup with no other groups (root only; the child gives up when it cannot).
void becomeNobody()
{
    if (::setgroups(0, nullptr) != 0 || ::setgid(kNogroup) != 0 || ::setuid(kNobody) != 0)
        ::_exit(127);
}

// Whether root can become nobody here: a user namespace that maps root alone (some containers) has no other user.
bool otherUserExists()
{
    static const bool exists = [] {
        const pid_t pid = ::fork();
        if (pid == 0) {
            becomeNobody();
            ::_exit(0);
        }
        int status = 0;
        return pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }();
    return exists;
}

constexpr char kNoOtherUser[] = "root cannot become nobody (65534) here: no other user to run the tool as";

// Root passes every file and folder mode, so what the modes forbid is tried as nobody when the test runs as root,
// with the folders in `open` made enterable for nobody first. The modifier to run the tool with (none for any other
// user, whom the modes bind already), or nothing when root cannot become nobody here: the test then skips with
// kNoOtherUser.
std::optional<Modifier> userBoundByModes(const QStringList& open = {})
{
    if (!isRoot())
        return Modifier();
    for (const QString& folder : open) {
        if (::chmod(QFile::encodeName(folder).constData(), 0755) != 0)
            qFatal("cannot open %s to other users", qPrintable(folder));
    }
    if (!otherUserExists())
        return std::nullopt;
    return Modifier(becomeNobody);
}

// The size of files the child may write: writing beyond it fails with EFBIG ("File too large"), as a full disk fails
// with ENOSPC, without the need of a full disk or root. SIGXFSZ would kill the child instead.
Modifier fileSizeLimit(rlim_t bytes)
{
    return [bytes] {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, bytes};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
            ::_exit(127);
    };
}

// Runs `body` in a forked child and returns what it wrote to the pipe: for the API under limits that must not touch
// the test process itself.
QByteArray inChild(const std::function<QByteArray()>& body, const Modifier& setup)
{
    int fds[2];
    if (::pipe(fds) != 0)
        return "<pipe failed>";
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        setup();
        const QByteArray out = body();
        qsizetype done = 0;
        while (done < out.size()) {
            const ssize_t n = ::write(fds[1], out.constData() + done, static_cast<size_t>(out.size() - done));
            if (n <= 0)
                break;
            done += n;
        }
        ::_exit(0);
    }
    ::close(fds[1]);
    QByteArray out;
    char buf[4096];
    ssize_t n;
    while ((n = ::read(fds[0], buf, sizeof buf)) > 0)
        out.append(buf, n);
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return "<child failed>";
    return out;
}

QString nativeError(int err)
{
    return qt_error_string(err);
}

struct stat statOf(const QString& path)
{
    struct stat st {};
    ::stat(QFile::encodeName(path).constData(), &st);
    return st;
}

#endif

// The entries of a folder, to see that no temporary or lock file is left behind.
QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

#ifdef Q_OS_UNIX
// For names that are not UTF-8, which a QString cannot carry.
QByteArray readRaw(const QByteArray& name)
{
    QByteArray out;
    const int fd = ::open(name.constData(), O_RDONLY);
    if (fd < 0)
        return "<missing>";
    char buf[4096];
    ssize_t n;
    while ((n = ::read(fd, buf, sizeof buf)) > 0)
        out.append(buf, n);
    ::close(fd);
    return out;
}

int rawEntries(const QByteArray& folder)
{
    DIR* d = ::opendir(folder.constData());
    if (!d)
        return -1;
    int count = 0;
    while (const dirent* e = ::readdir(d))
        count += std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0;
    ::closedir(d);
    return count;
}

#endif

// About 12 KB of settings, larger than the limit the full-disk tests set.
QByteArray largeFile()
{
    QByteArray out("[s]\r\n");
    for (int i = 0; out.size() < 11995 - 40; ++i)
        out += "key" + QByteArray::number(i) + "=a value of some length, " + QByteArray::number(i * 7) + "\r\n";
    return out;
}

} // namespace

class TestIniFaults : public QObject {
    Q_OBJECT

private slots:
    void fullDiskLeavesOldFileWhole_data();
    void fullDiskLeavesOldFileWhole();
    void fullDiskThroughTheApi();
    void writableFileInUnwritableFolder();
    void newFileInUnwritableFolderFails();
    void keepsModeAndSetIdBits_data();
    void keepsModeAndSetIdBits();
    void keepsOwnerAndGroupAsRoot();
    void readOnlyFileStaysReadOnlyForRoot();
    void anotherUsersFileKeepsItsOwner();
    void backupInFolderWithoutCreateRights();
    void hardLinksAllSeeTheChange();
    void keepsExtendedAttributes();
    void fileMountedOverAnother();
    void notRegularFilesAreRefused();
    void deviceIsNeverReplaced();
    void blanksAtTheEndsOfNames_data();
    void blanksAtTheEndsOfNames();
    void blankNamesThroughTheTool();
    void newLineEndNeverJoinsTheNext();
    void getReportsReadFailures_data();
    void getReportsReadFailures();
    void readFailureThroughTheApi();
    void linkToFileNotCreatedYet();
    void linkIntoMissingFolderFails();
    void longNames_data();
    void longNames();
    void linkToNameNotUtf8_data();
    void linkToNameNotUtf8();
    void utf16RefusesWhatItCannotHold();
    void batchAppliesItsWritesToNewerContent();
    void batchKeepsItsWritesAfterAFailedCommit();
    void staleLockIsTakenOver();
    void heldLockTimesOut();
    void readersWaitForAWriter();
    void concurrentWritersLoseNothing();
    void writersThroughTwoHardLinks();
    void writersWithoutALockFile();
    void heldFileLockTimesOut();
    void staleTemporaryFilesAreRemoved();
    void staleTemporaryFilesOfLongNames();
    void untrustedLinkInASharedFolder();
    void secretNeverTakesAWiderMode_data();
    void secretNeverTakesAWiderMode();
#ifdef Q_OS_WIN
    void readOnlyAttributeIsKept();
    void busyFileKeepsItsContent();
#endif
};

void TestIniFaults::fullDiskLeavesOldFileWhole_data()
{
#ifdef Q_OS_UNIX
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<int>("limit");
    // The reported cases: a disk with no room at all emptied the file; one with 8 KiB free cut it mid-line.
    QTest::newRow("no room") << QByteArray("[s]\r\nk=v\r\n") << 0;
    QTest::newRow("8 KiB of room, 12 KB file") << largeFile() << 8192;
#else
    QSKIP("a full disk is simulated with a file size limit (setrlimit), which Windows lacks");
#endif
}

void TestIniFaults::fullDiskLeavesOldFileWhole()
{
#ifdef Q_OS_UNIX
    QFETCH(QByteArray, before);
    QFETCH(int, limit);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("a.ini"));
    writeBytes(file, before);
    for (const QStringList& args :
         {QStringList{file, QStringLiteral("set"), QStringLiteral("s"), QStringLiteral("k"), QStringLiteral("w")},
          QStringList{file, QStringLiteral("--batch")}}) {
        const Run r = runTool(args, "set\ts\tnew\tw\n", fileSizeLimit(static_cast<rlim_t>(limit)));
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.contains(nativeError(EFBIG).toUtf8()), r.err.constData());
        QCOMPARE(readBytes(file), before);
        QCOMPARE(entries(dir.path()), QStringList{QStringLiteral("a.ini")});
    }
#else
    QSKIP("a full disk is simulated with a file size limit (setrlimit), which Windows lacks");
#endif
}

void TestIniFaults::fullDiskThroughTheApi()
{
#ifdef Q_OS_UNIX
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("a.ini"));
    const QString linked = dir.filePath(QStringLiteral("b.ini"));
    const QString second = dir.filePath(QStringLiteral("b2.ini"));
    const QByteArray before = largeFile();
    writeBytes(file, before);
    writeBytes(linked, before);
    QVERIFY(::link(QFile::encodeName(linked).constData(), QFile::encodeName(second).constData()) == 0);
    const QByteArray messages = inChild(
        [&] {
            QByteArray out;
            out += WriteIniValue("s", "k", "w", file).message.toUtf8() + '\n';
            IniBatch batch(file);
            (void)batch.write("s", "key1", "changed");
            out += batch.commit().message.toUtf8() + '\n';
            QString error;
            const bool written = writeFileAtomically(file, before + before, &error);
            out += QByteArray::number(written) + error.toUtf8() + '\n';
            // A file with two hard links is written in place: the room is reserved before the first byte changes.
            out += WriteIniValue("s", "k", QByteArray(9000, 'x'), linked).message.toUtf8() + '\n';
            return out;
        },
        fileSizeLimit(8192));
    const QList<QByteArray> lines = messages.split('\n');
    QVERIFY2(lines.size() == 5, messages.constData());
    for (int i = 0; i < 4; ++i)
        QVERIFY2(lines[i].contains(nativeError(EFBIG).toUtf8()), lines[i].constData());
    QVERIFY(lines[2].startsWith('0'));
    QCOMPARE(readBytes(file), before);
    QCOMPARE(readBytes(linked), before);
#else
    QSKIP("a full disk is simulated with a file size limit (setrlimit), which Windows lacks");
#endif
}

void TestIniFaults::writableFileInUnwritableFolder()
{
#ifdef Q_OS_UNIX
    // A shared game installation: the folder belongs to someone else (or is read-only), the file may be written.
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("game"));
    QVERIFY(QDir().mkdir(folder));
    const QString file = folder + QStringLiteral("/g.ini");
    writeBytes(file, "[s]\nk=v\n");
    QVERIFY(::chmod(QFile::encodeName(file).constData(), 0666) == 0);
    const std::optional<Modifier> as = userBoundByModes({dir.path()});
    if (!as)
        QSKIP(kNoOtherUser);
    QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0555) == 0);
    const ino_t inode = statOf(file).st_ino;
    Run r =
        runTool({file, QStringLiteral("set"), QStringLiteral("s"), QStringLiteral("k"), QStringLiteral("w")}, {}, *as);
    QVERIFY2(r.exitCode == 0, r.err.constData());
    r = runTool({file, QStringLiteral("--batch")}, "set\ts\tk2\tx\n", *as);
    QVERIFY2(r.exitCode == 0, r.err.constData());
    QCOMPARE(readBytes(file), QByteArray("[s]\nk=w\nk2=x\n"));
    QCOMPARE(statOf(file).st_ino, inode); // written in place
    QCOMPARE(statOf(file).st_mode & 07777, mode_t(0666));
    QCOMPARE(entries(folder), QStringList{QStringLiteral("g.ini")});
    ::chmod(QFile::encodeName(folder).constData(), 0755);
#else
    QSKIP("folder modes and other users are POSIX");
#endif
}

void TestIniFaults::newFileInUnwritableFolderFails()
{
#ifdef Q_OS_UNIX
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("game"));
    QVERIFY(QDir().mkdir(folder));
    const std::optional<Modifier> as = userBoundByModes({dir.path()});
    if (!as)
        QSKIP(kNoOtherUser);
    QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0555) == 0);
    const QString file = folder + QStringLiteral("/new.ini");
    const Run r =
        runTool({file, QStringLiteral("set"), QStringLiteral("s"), QStringLiteral("k"), QStringLiteral("v")}, {}, *as);
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.err.contains(nativeError(EACCES).toUtf8()), r.err.constData());
    QVERIFY(entries(folder).isEmpty());
    ::chmod(QFile::encodeName(folder).constData(), 0755);
#else
    QSKIP("folder modes and other users are POSIX");
#endif
}

void TestIniFaults::keepsModeAndSetIdBits_data()
{
#ifdef Q_OS_UNIX
    QTest::addColumn<int>("mode");
    QTest::newRow("0640") << 0640;
    QTest::newRow("0604") << 0604;
    QTest::newRow("0600") << 0600;
    QTest::newRow("set-user-ID 04640") << 04640;
    QTest::newRow("set-group-ID 02660") << 02660;
    QTest::newRow("sticky 01644") << 01644;
#else
    QSKIP("file modes and set-id bits are POSIX");
#endif
}

void TestIniFaults::keepsModeAndSetIdBits()
{
#ifdef Q_OS_UNIX
    QFETCH(int, mode);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("m.ini"));
    writeBytes(file, "[s]\r\nk=v\r\n");
    QVERIFY(::chmod(QFile::encodeName(file).constData(), static_cast<mode_t>(mode)) == 0);
    QVERIFY(WriteIniValue("s", "k", "w", file).ok());
    QCOMPARE(readBytes(file), QByteArray("[s]\r\nk=w\r\n"));
    QCOMPARE(int(statOf(file).st_mode & 07777), mode);
    IniBatch batch(file);
    QVERIFY(batch.write("s", "k2", "x").ok());
    QVERIFY(batch.commit().ok());
    QCOMPARE(int(statOf(file).st_mode & 07777), mode);
#else
    QSKIP("file modes and set-id bits are POSIX");
#endif
}

void TestIniFaults::keepsOwnerAndGroupAsRoot()
{
#ifdef Q_OS_UNIX
    if (!isRoot())
        QSKIP("changing a file's owner needs root");
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("o.ini"));
    writeBytes(file, "[s]\r\nk=v\r\n");
    const QByteArray name = QFile::encodeName(file);
    QVERIFY(::chown(name.constData(), kNobody, kNogroup) == 0);
    QVERIFY(::chmod(name.constData(), 06640) == 0);
    QVERIFY(WriteIniValue("s", "k", "w", file).ok());
    const struct stat st = statOf(file);
    QCOMPARE(st.st_uid, kNobody);
    QCOMPARE(st.st_gid, kNogroup);
    QCOMPARE(st.st_mode & 07777, mode_t(06640));
    QCOMPARE(readBytes(file), QByteArray("[s]\r\nk=w\r\n"));
    // Its owner can still read it.
    const std::optional<Modifier> nobody = userBoundByModes({dir.path()});
    if (!nobody)
        QSKIP(kNoOtherUser);
    const Run r = runTool({file, QStringLiteral("get"), QStringLiteral("s"), QStringLiteral("k")}, {}, *nobody);
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.out, QByteArray("w\n"));
#else
    QSKIP("owners and groups are POSIX");
#endif
}

void TestIniFaults::readOnlyFileStaysReadOnlyForRoot()
{
#ifdef Q_OS_UNIX
    if (!isRoot())
        QSKIP("only root may write a read-only file");
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("r.ini"));
    writeBytes(file, "[s]\r\nk=v\r\n");
    QVERIFY(::chmod(QFile::encodeName(file).constData(), 0444) == 0);
    QVERIFY(WriteIniValue("s", "k", "w", file).ok());
    QCOMPARE(readBytes(file), QByteArray("[s]\r\nk=w\r\n"));
    QCOMPARE(statOf(file).st_mode & 07777, mode_t(0444));
#else
    QSKIP("modes are POSIX; Windows counterpart: readOnlyAttributeIsKept");
#endif
}

void TestIniFaults::anotherUsersFileKeepsItsOwner()
{
#ifdef Q_OS_UNIX
    if (!isRoot())
        QSKIP("needs a file of another user: run as root");
    const std::optional<Modifier> nobody = userBoundByModes();
    if (!nobody)
        QSKIP(kNoOtherUser);
    // nobody may write root's file, and create files in the folder, but a replacement would be nobody's.
    for (const mode_t folderMode : {mode_t(0777), mode_t(01777)}) {
        QTemporaryDir dir;
        QVERIFY(::chmod(QFile::encodeName(dir.path()).constData(), folderMode) == 0);
        const QString file = dir.filePath(QStringLiteral("shared.ini"));
        writeBytes(file, "[s]\r\nk=v\r\n");
        QVERIFY(::chmod(QFile::encodeName(file).constData(), 0666) == 0);
        const Run r = runTool(
            {file, QStringLiteral("set"), QStringLiteral("s"), QStringLiteral("k"), QStringLiteral("w")}, {}, *nobody);
        QVERIFY2(r.exitCode == 0, r.err.constData());
        QCOMPARE(readBytes(file), QByteArray("[s]\r\nk=w\r\n"));
        const struct stat st = statOf(file);
        QCOMPARE(st.st_uid, uid_t(0));
        QCOMPARE(st.st_gid, gid_t(0));
        QCOMPARE(st.st_mode & 07777, mode_t(0666));
        QCOMPARE(entries(dir.path()), QStringList{QStringLiteral("shared.ini")});
    }
#else
    QSKIP("other users are POSIX");
#endif
}

void TestIniFaults::backupInFolderWithoutCreateRights()
{
    // A shared game folder where the user owns the settings file and its backup but may create nothing: the backup
    // used to be refused there, as no temporary file can be made beside it. Root ignores folder modes: run as nobody.
#ifdef Q_OS_UNIX
    if (!isRoot())
        QSKIP("needs a folder whose modes bind its user: run as root, which runs the write as nobody");
    const std::optional<Modifier> nobody = userBoundByModes();
    if (!nobody)
        QSKIP(kNoOtherUser);
    QTemporaryDir dir;
    const QByteArray folder = QFile::encodeName(dir.path());
    const QString file = dir.filePath(QStringLiteral("Varnok.ini"));
    const QString backup = file + QStringLiteral(".bak");
    const QString planted = dir.filePath(QStringLiteral("planted.ini.bak"));
    const QString victim = dir.filePath(QStringLiteral("victim"));
    writeBytes(file, "[s]\r\nk=new\r\n");
    writeBytes(backup, "[s]\r\nk=old backup\r\n");
    writeBytes(victim, "victim\n");
    QVERIFY(::symlink("victim", QFile::encodeName(planted).constData()) == 0);
    for (const QString& name : {file, backup, victim}) {
        QVERIFY(::chown(QFile::encodeName(name).constData(), kNobody, kNogroup) == 0);
        QVERIFY(::chmod(QFile::encodeName(name).constData(), 0644) == 0);
    }
    QVERIFY(::chmod(QFile::encodeName(file).constData(), 0640) == 0);
    QVERIFY(::chown(folder.constData(), kNobody, kNogroup) == 0);
    QVERIFY(::chmod(folder.constData(), 0555) == 0);
    const QByteArray result = inChild(
        [&] {
            QString error;
            QByteArray out = writeOwnFile(backup, "[s]\r\nk=new\r\n", file, &error) ? "ok" : error.toUtf8();
            out += '|';
            error.clear();
            out += writeOwnFile(planted, "secret", file, &error) ? QByteArray("ok") : QByteArray("refused");
            return out;
        },
        *nobody);
    QVERIFY(::chmod(folder.constData(), 0700) == 0);
    QCOMPARE(result, QByteArray("ok|refused"));
    QCOMPARE(readBytes(backup), QByteArray("[s]\r\nk=new\r\n"));
    QCOMPARE(statOf(backup).st_mode & 07777, mode_t(0640)); // the file's own mode, narrowed before the first byte
    QCOMPARE(readBytes(victim), QByteArray("victim\n"));    // a planted link is never followed
    QVERIFY(QFileInfo(planted).isSymLink());
#else
    QSKIP("folder modes and other users are POSIX");
#endif
}

void TestIniFaults::hardLinksAllSeeTheChange()
{
#ifdef Q_OS_UNIX
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("h.ini"));
    const QString other = dir.filePath(QStringLiteral("other-name.ini"));
    writeBytes(file, "[s]\r\nk=a long old value\r\nx=1\r\n");
    QVERIFY(::link(QFile::encodeName(file).constData(), QFile::encodeName(other).constData()) == 0);
    QVERIFY(WriteIniValue("s", "k", "short", file).ok()); // shrinks
    QCOMPARE(readBytes(other), QByteArray("[s]\r\nk=short\r\nx=1\r\n"));
    IniBatch batch(other);
    QVERIFY(batch.write("t", "y", QByteArray(5000, 'y')).ok()); // grows
    QVERIFY(batch.commit().ok());
    QCOMPARE(readBytes(file), readBytes(other));
    QCOMPARE(statOf(file).st_ino, statOf(other).st_ino);
    QCOMPARE(statOf(file).st_nlink, nlink_t(2));
    QCOMPARE(ReadIniValue("t", "y", file), QByteArray(5000, 'y'));
#else
    QSKIP("hard links through link(2) are POSIX");
#endif
}

void TestIniFaults::keepsExtendedAttributes()
{
#ifdef Q_OS_UNIX
    // Extended attributes carry access control lists and labels; a replacement used to drop them all.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("x.ini"));
    writeBytes(file, "[s]\r\nk=v\r\n");
    const QByteArray name = QFile::encodeName(file);
    if (::setxattr(name.constData(), "user.note", "keep", 4, 0) != 0)
        QSKIP("no extended attributes here");
    QVERIFY(WriteIniValue("s", "k", "w", file).ok());
    IniBatch batch(file);
    QVERIFY(batch.write("s", "k2", "x").ok());
    QVERIFY(batch.commit().ok());
    QCOMPARE(readBytes(file), QByteArray("[s]\r\nk=w\r\nk2=x\r\n"));
    char value[16] = {};
    QCOMPARE(::getxattr(name.constData(), "user.note", value, sizeof value), ssize_t(4));
    QCOMPARE(QByteArray(value), QByteArray("keep"));
    QCOMPARE(entries(dir.path()), QStringList{QStringLiteral("x.ini")});
#else
    QSKIP("extended attributes are Linux");
#endif
}

void TestIniFaults::fileMountedOverAnother()
{
#ifdef Q_OS_UNIX
    if (!isRoot())
        QSKIP("a bind mount needs root");
    // A game server in a container gets its settings file bind-mounted from the host: it cannot be renamed over.
    QTemporaryDir dir;
    const QString host = dir.filePath(QStringLiteral("host.ini"));
    const QString mounted = dir.filePath(QStringLiteral("server.ini"));
    writeBytes(host, "[s]\r\nk=v\r\n");
    writeBytes(mounted, "");
    const QByteArray mountedName = QFile::encodeName(mounted);
    if (::mount(QFile::encodeName(host).constData(), mountedName.constData(), nullptr, MS_BIND, nullptr) != 0)
        QSKIP("no bind mounts here");
    const IniResult single = WriteIniValue("s", "k", "w", mounted);
    IniBatch batch(mounted);
    (void)batch.write("s", "k2", "x");
    const IniResult committed = batch.commit();
    ::umount(mountedName.constData());
    QVERIFY2(single.ok(), qPrintable(single.message));
    QVERIFY2(committed.ok(), qPrintable(committed.message));
    QCOMPARE(readBytes(host), QByteArray("[s]\r\nk=w\r\nk2=x\r\n"));
    QCOMPARE(entries(dir.path()), (QStringList{QStringLiteral("host.ini"), QStringLiteral("server.ini")}));
#else
    QSKIP("bind mounts are Linux");
#endif
}

void TestIniFaults::notRegularFilesAreRefused()
{
#ifdef Q_OS_UNIX
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("fifo.ini"));
    QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0644) == 0);
    const QString linkToFifo = dir.filePath(QStringLiteral("link.ini"));
    QVERIFY(QFile::link(fifo, linkToFifo));
    const QString folder = dir.filePath(QStringLiteral("folder.ini"));
    QVERIFY(QDir().mkdir(folder));
    const QList<std::pair<QString, QByteArray>> cases = {
        {fifo, "FIFO"}, {linkToFifo, "FIFO"}, {folder, "folder"}, {QStringLiteral("/dev/zero"), "character device"}};
    for (const auto& [path, kind] : cases) {
        // A FIFO used to hang both: runTool gives up after 20 s and reports -1.
        Run r = runTool({path, QStringLiteral("get"), QStringLiteral("s"), QStringLiteral("k")});
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.contains(kind), r.err.constData());
        QVERIFY(r.out.isEmpty());
        if (path != QStringLiteral("/dev/zero")) {
            r = runTool({path, QStringLiteral("set"), QStringLiteral("s"), QStringLiteral("k"), QStringLiteral("v")});
            QCOMPARE(r.exitCode, 1);
            QVERIFY2(r.err.contains(kind), r.err.constData());
            r = runTool({path, QStringLiteral("--batch")}, "get\ts\tk\n");
            QCOMPARE(r.exitCode, 1);
            QVERIFY(r.out.isEmpty());
        }
        QByteArray content;
        QString error;
        QCOMPARE(readWholeFile(path, &content, &error), ReadStatus::Failed);
        QVERIFY(error.contains(QString::fromUtf8(kind)));
        if (path != QStringLiteral("/dev/zero")) { // never risk a device of the system
            QCOMPARE(writeFileAtomically(path, "x", &error), false);
            QVERIFY(error.contains(QString::fromUtf8(kind)));
        }
    }
    QVERIFY(S_ISFIFO(statOf(fifo).st_mode));
    QVERIFY(QFileInfo(folder).isDir());
#else
    QSKIP("FIFOs and sockets are POSIX");
#endif
}

void TestIniFaults::deviceIsNeverReplaced()
{
#ifdef Q_OS_UNIX
    if (!isRoot())
        QSKIP("making a device node needs root");
    QTemporaryDir dir;
    const QString device = dir.filePath(QStringLiteral("null.ini"));
    if (::mknod(QFile::encodeName(device).constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
        QSKIP("no device nodes here");
    const Run r =
        runTool({device, QStringLiteral("set"), QStringLiteral("s"), QStringLiteral("k"), QStringLiteral("v")});
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.err.contains("character device"), r.err.constData());
    QVERIFY(S_ISCHR(statOf(device).st_mode));
    QCOMPARE(WriteIniValue("s", "k", "v", device).status, IniResult::Failed);
    QVERIFY(S_ISCHR(statOf(device).st_mode));
#else
    QSKIP("device nodes are POSIX");
#endif
}

void TestIniFaults::blanksAtTheEndsOfNames_data()
{
    QTest::addColumn<QByteArray>("section");
    QTest::addColumn<QByteArray>("key");
    QTest::newRow("tab") << QByteArray("\ts") << QByteArray("k\t");
    QTest::newRow("vertical tab") << QByteArray("s\v") << QByteArray("\vk");
    QTest::newRow("form feed") << QByteArray("\fs\f") << QByteArray("k\f");
    QTest::newRow("Ctrl-Z") << QByteArray("s\x1A") << QByteArray("\x1Ak");
    QTest::newRow("mixed with spaces") << QByteArray(" \t s \v") << QByteArray("\f k \x1A ");
}

void TestIniFaults::blanksAtTheEndsOfNames()
{
    QFETCH(QByteArray, section);
    QFETCH(QByteArray, key);
    QTemporaryDir dir;
    const QString one = dir.filePath(QStringLiteral("one.ini"));
    const QString many = dir.filePath(QStringLiteral("many.ini"));
    const QByteArray before("[s]\r\nk=old\r\n");
    writeBytes(one, before);
    writeBytes(many, before);
    // The name means the key k of section s: the same set twice rewrites that one line.
    QCOMPARE(WriteIniValue(section, key, "x", one).status, IniResult::Written);
    QCOMPARE(WriteIniValue(section, key, "x", one).status, IniResult::Unchanged);
    QCOMPARE(readBytes(one), QByteArray("[s]\r\nk=x\r\n"));
    QCOMPARE(ReadIniValue(section, key, one), QByteArray("x"));
    QCOMPARE(ReadIniValue("s", "k", one), QByteArray("x"));
    // A new key and a new section are written without the blanks.
    QVERIFY(WriteIniValue(section, key + "2", "y", one).ok());
    QVERIFY(WriteIniValue("n" + section, key, "z", one).ok());
    QCOMPARE(ReadIniValue(section, key + "2", one), QByteArray("y"));
    QCOMPARE(ReadIniValue("n" + section, key, one), QByteArray("z"));
    // One batch gives the same file as the calls one at a time.
    IniBatch batch(many);
    QCOMPARE(batch.write(section, key, "x").status, IniResult::Written);
    QCOMPARE(batch.write(section, key, "x").status, IniResult::Unchanged);
    QCOMPARE(batch.read(section, key), QByteArray("x"));
    QVERIFY(batch.write(section, key + "2", "y").ok());
    QVERIFY(batch.write("n" + section, key, "z").ok());
    QVERIFY(batch.commit().ok());
    QCOMPARE(readBytes(many), readBytes(one));
}

void TestIniFaults::blankNamesThroughTheTool()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("t.ini"));
    writeBytes(file, "[s]\r\nk=old\r\n");
    Run r;
#ifndef Q_OS_WIN
    // (Under Wine an argument that ends in a vertical tab does not arrive whole; the batch below covers Windows.)
    // set s $'k\v' x: key k, not a second key that reads as k.
    r = runTool({file, QStringLiteral("set"), QStringLiteral("s"), QStringLiteral("k\v"), QStringLiteral("x")});
    QCOMPARE(r.exitCode, 0);
    r = runTool({file, QStringLiteral("set"), QStringLiteral("s"), QStringLiteral("k\v"), QStringLiteral("x")});
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(readBytes(file), QByteArray("[s]\r\nk=x\r\n"));
    r = runTool({file, QStringLiteral("get"), QStringLiteral("s\t"), QStringLiteral("k\v")});
    QCOMPARE(r.out, QByteArray("x\n"));
#endif
    r = runTool({file, QStringLiteral("--batch")}, "set\t\vs\t\x1Ak\ty\nget\ts\tk\n");
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.out, QByteArray("y\n"));
    QCOMPARE(readBytes(file), QByteArray("[s]\r\nk=y\r\n"));
}

void TestIniFaults::newLineEndNeverJoinsTheNext()
{
    // A file whose first line ends in CR takes CR for new lines; before an empty line that ends in LF, a lone CR
    // would read as CRLF and the empty line would be lost.
    const QByteArray before("[s]\rk=v\n\n[t]\r");
    const QByteArray expected("[s]\rk=v\na=1\r\nb=2\r\n\n[t]\rc=3\r");
    QTemporaryDir dir;
    const QString one = dir.filePath(QStringLiteral("one.ini"));
    const QString many = dir.filePath(QStringLiteral("many.ini"));
    writeBytes(one, before);
    writeBytes(many, before);
    QVERIFY(WriteIniValue("s", "a", "1", one).ok());
    QCOMPARE(readBytes(one), QByteArray("[s]\rk=v\na=1\r\n\n[t]\r"));
    QVERIFY(WriteIniValue("s", "b", "2", one).ok());
    QVERIFY(WriteIniValue("t", "c", "3", one).ok());
    QCOMPARE(readBytes(one), expected);
    IniBatch batch(many);
    QVERIFY(batch.write("s", "a", "1").ok());
    QVERIFY(batch.write("s", "b", "2").ok());
    QVERIFY(batch.write("t", "c", "3").ok());
    QVERIFY(batch.commit().ok());
    QCOMPARE(readBytes(many), expected);
    // The same in a UTF-16 file.
    const QString wide = dir.filePath(QStringLiteral("wide.ini"));
    writeBytes(wide, utf16le(QString::fromLatin1(before)));
    QVERIFY(WriteIniValue("s", "a", "1", wide).ok());
    QVERIFY(WriteIniValue("s", "b", "2", wide).ok());
    QVERIFY(WriteIniValue("t", "c", "3", wide).ok());
    QCOMPARE(readBytes(wide), utf16le(QString::fromLatin1(expected)));
}

void TestIniFaults::getReportsReadFailures_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("reason");
    QTest::newRow("missing file") << QStringLiteral("missing") << 0 << QByteArray();
    QTest::newRow("missing key") << QStringLiteral("no key") << 0 << QByteArray();
    QTest::newRow("folder") << QStringLiteral("folder") << 1 << QByteArray("it is a folder");
#ifdef Q_OS_UNIX
    // Links need a privilege on Windows, and modes do not stop reading there.
    QTest::newRow("dangling link") << QStringLiteral("dangling") << 0 << QByteArray();
    QTest::newRow("unreadable file") << QStringLiteral("unreadable") << 1 << nativeError(EACCES).toUtf8();
    QTest::newRow("link loop") << QStringLiteral("loop") << 1 << nativeError(ELOOP).toUtf8();
#endif
}

void TestIniFaults::getReportsReadFailures()
{
    QFETCH(QString, kind);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, reason);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("f.ini"));
    Modifier as;
    if (kind == u"no key") {
        writeBytes(file, "[s]\r\nother=1\r\n");
    } else if (kind == u"folder") {
        QVERIFY(QDir().mkdir(file));
    }
#ifdef Q_OS_UNIX
    QVERIFY(::chmod(QFile::encodeName(dir.path()).constData(), 0755) == 0);
    if (kind == u"dangling") {
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("nowhere.ini")), file));
    } else if (kind == u"unreadable") {
        writeBytes(file, "[s]\r\nk=secret\r\n");
        QVERIFY(::chmod(QFile::encodeName(file).constData(), 0) == 0);
        const std::optional<Modifier> user = userBoundByModes();
        if (!user)
            QSKIP(kNoOtherUser);
        as = *user;
    } else if (kind == u"loop") {
        const QString other = dir.filePath(QStringLiteral("g.ini"));
        QVERIFY(QFile::link(other, file));
        QVERIFY(QFile::link(file, other));
    }
#endif
    Run r = runTool({file, QStringLiteral("get"), QStringLiteral("s"), QStringLiteral("k")}, {}, as);
    QCOMPARE(r.exitCode, exitCode);
    QCOMPARE(r.out, exitCode == 0 ? QByteArray("\n") : QByteArray());
    QVERIFY2(reason.isEmpty() ? r.err.isEmpty() : r.err.contains(reason), r.err.constData());
    r = runTool({file, QStringLiteral("--batch")}, "get\ts\tk\nget\ts\tother\n", as);
    QCOMPARE(r.exitCode, exitCode);
    if (exitCode == 0)
        QCOMPARE(r.out, kind == u"no key" ? QByteArray("\n1\n") : QByteArray("\n\n"));
    else
        QVERIFY(r.out.isEmpty());
    QVERIFY2(reason.isEmpty() ? r.err.isEmpty() : r.err.contains(reason), r.err.constData());
    // Reading never creates a file, not even the target of a dangling link.
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("nowhere.ini"))));
}

void TestIniFaults::readFailureThroughTheApi()
{
    QTemporaryDir dir;
    QString error = QStringLiteral("stale");
    QCOMPARE(ReadIniValue("s", "k", dir.filePath(QStringLiteral("none.ini")), EightBit::Utf8, &error), QByteArray());
    QVERIFY(error.isEmpty());
    QCOMPARE(ReadIniValue("s", "k", dir.path(), EightBit::Utf8, &error), QByteArray());
    QVERIFY(error.contains(QStringLiteral("it is a folder")));
    QCOMPARE(ReadIniValue("s", "k", dir.path()), QByteArray()); // the plain form stays silent
    IniBatch batch(dir.path());
    QVERIFY(batch.loadFailed());
    QVERIFY(batch.loadError().contains(QStringLiteral("it is a folder")));
}

void TestIniFaults::linkToFileNotCreatedYet()
{
#ifdef Q_OS_UNIX
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("real")));
    // ln -s real/new.ini d.ini, and a chain: e.ini -> d.ini -> real/new.ini
    QVERIFY(::symlink("real/new.ini", QFile::encodeName(dir.filePath(QStringLiteral("d.ini"))).constData()) == 0);
    QVERIFY(::symlink("d.ini", QFile::encodeName(dir.filePath(QStringLiteral("e.ini"))).constData()) == 0);
    Run r = runTool({QStringLiteral("./d.ini"), QStringLiteral("get"), QStringLiteral("s"), QStringLiteral("k")}, {},
                    {}, dir.path());
    QCOMPARE(r.exitCode, 0);
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("real/new.ini"))));
    r = runTool({QStringLiteral("./d.ini"), QStringLiteral("set"), QStringLiteral("s"), QStringLiteral("k"),
                 QStringLiteral("v")},
                {}, {}, dir.path());
    QVERIFY2(r.exitCode == 0, r.err.constData());
    QCOMPARE(readBytes(dir.filePath(QStringLiteral("real/new.ini"))), QByteArray("[s]\r\nk=v\r\n"));
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("d.ini"))).isSymLink());
    QVERIFY(WriteIniValue("s", "k2", "w", dir.filePath(QStringLiteral("e.ini"))).ok());
    QCOMPARE(readBytes(dir.filePath(QStringLiteral("real/new.ini"))), QByteArray("[s]\r\nk=v\r\nk2=w\r\n"));
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("e.ini"))).isSymLink());
    QCOMPARE(entries(dir.filePath(QStringLiteral("real"))), QStringList{QStringLiteral("new.ini")});
#else
    QSKIP("symbolic links need a privilege on Windows");
#endif
}

void TestIniFaults::linkIntoMissingFolderFails()
{
#ifdef Q_OS_UNIX
    QTemporaryDir dir;
    const QString link = dir.filePath(QStringLiteral("d.ini"));
    QVERIFY(::symlink("nofolder/new.ini", QFile::encodeName(link).constData()) == 0);
    const IniResult result = WriteIniValue("s", "k", "v", link);
    QCOMPARE(result.status, IniResult::Failed);
    QVERIFY2(result.message.contains(nativeError(ENOENT)), qPrintable(result.message));
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("nofolder"))));
#else
    QSKIP("symbolic links need a privilege on Windows");
#endif
}

void TestIniFaults::longNames_data()
{
    QTest::addColumn<QString>("name");
    // Names up to the file system's 255 bytes; three-byte characters used to make the temporary name too long.
    QTest::newRow("250 ASCII") << QString(246, u'a') + QStringLiteral(".ini");
    QTest::newRow("83 CJK") << QString(83, QChar(0x8A2D)) + QStringLiteral(".ini");
    QTest::newRow("62 four-byte") << QString::fromUcs4(std::u32string(62, U'\U0001F3AE').data(), 62) +
                                         QStringLiteral(".ini");
}

void TestIniFaults::longNames()
{
    QFETCH(QString, name);
    QVERIFY(QFile::encodeName(name).size() <= 255);
    QTemporaryDir dir;
    const QString file = dir.filePath(name);
    writeBytes(file, "[s]\r\nk=v\r\n");
    const IniResult result = WriteIniValue("s", "k", "w", file);
    QVERIFY2(result.ok(), qPrintable(result.message));
    QCOMPARE(readBytes(file), QByteArray("[s]\r\nk=w\r\n"));
    QCOMPARE(entries(dir.path()), QStringList{name});
}

void TestIniFaults::linkToNameNotUtf8_data()
{
#ifdef Q_OS_UNIX
    QTest::addColumn<QByteArray>("target");
    // Latin-1 names, as an old archive or another system leaves them; the link is followed, not decoded.
    QTest::newRow("relative") << QByteArray("r\xe9glages.ini");
    QTest::newRow("in a folder of that name") << QByteArray("d\xe9j\xe0/g.ini");
#else
    QSKIP("file names that are not UTF-8 exist only on POSIX");
#endif
}

void TestIniFaults::linkToNameNotUtf8()
{
#ifdef Q_OS_UNIX
    QFETCH(QByteArray, target);
    QTemporaryDir dir;
    const QByteArray base = QFile::encodeName(dir.path()) + '/';
    if (target.contains('/'))
        QVERIFY(::mkdir((base + target.left(target.indexOf('/'))).constData(), 0755) == 0);
    const QByteArray real = base + target;
    const int fd = ::open(real.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    QVERIFY(fd >= 0);
    QCOMPARE(::write(fd, "[s]\r\nk=v\r\n", 10), ssize_t(10));
    ::close(fd);
    const QString link = dir.filePath(QStringLiteral("l.ini"));
    QVERIFY(::symlink(target.constData(), QFile::encodeName(link).constData()) == 0);
    QCOMPARE(WriteIniValue("s", "k", "w", link).status, IniResult::Written);
    IniBatch batch(link);
    QVERIFY(batch.write("s", "k2", "x").ok());
    QVERIFY(batch.commit().ok());
    // The file the link names holds both writes, and no other file was made beside it.
    QCOMPARE(readRaw(real), QByteArray("[s]\r\nk=w\r\nk2=x\r\n"));
    QCOMPARE(ReadIniValue("s", "k", link), QByteArray("w"));
    const QByteArray folder = real.left(real.lastIndexOf('/'));
    QCOMPARE(rawEntries(folder), target.contains('/') ? 1 : 2);
    // Named directly to the tool, such a file is refused rather than taken for another one.
    for (const QByteArray& verb : {QByteArray("get"), QByteArray("set")}) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(STDERR_FILENO);
            ::execl(TOLVO_INI_TOOL, TOLVO_INI_TOOL, real.constData(), verb.constData(), "s", "k",
                    verb == "set" ? "z" : nullptr, nullptr);
            ::_exit(127);
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 2);
    }
    QCOMPARE(readRaw(real), QByteArray("[s]\r\nk=w\r\nk2=x\r\n"));
    QCOMPARE(rawEntries(folder), target.contains('/') ? 1 : 2);
    // QTemporaryDir cannot remove what it cannot name.
    ::unlink(real.constData());
    ::rmdir(folder.constData());
#else
    QSKIP("file names that are not UTF-8 exist only on POSIX");
#endif
}

void TestIniFaults::utf16RefusesWhatItCannotHold()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("u.ini"));
    const QByteArray before = utf16le(QStringLiteral("[s]\r\nk=v\r\n"));
    writeBytes(file, before);
    // tolvo-ini ./u.ini set s k $'\xe9': not UTF-8, so no text to store. (Standard input carries the byte as it is;
    // QProcess would re-encode an argument.)
    const Run r = runTool({file, QStringLiteral("--batch")}, "set\ts\tk\t\xe9\n");
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.err.contains("UTF-8"), r.err.constData());
    QCOMPARE(readBytes(file), before);
    for (const auto& [section, key, value] : {std::tuple<QByteArray, QByteArray, QByteArray>{"s", "k", "\xe9"},
                                              {"s\xff", "k", "v"},
                                              {"s", "\xc3", "v"},
                                              {"s", "k", "\xed\xa0\x80"}}) {
        const IniResult result = WriteIniValue(section, key, value, file);
        QCOMPARE(result.status, IniResult::Refused);
        QVERIFY(!result.message.isEmpty());
        IniBatch batch(file);
        QCOMPARE(batch.write(section, key, value).status, IniResult::Refused);
        QCOMPARE(readBytes(file), before);
    }
    // What the form can hold is written: Windows-1252 E9 is é, and a UTF-8 byte-order mark inside a value is kept.
    QVERIFY(WriteIniValue("s", "k", "\xe9", file, EightBit::Windows1252).ok());
    QVERIFY(WriteIniValue("s", "b", "\xEF\xBB\xBFx", file).ok());
    QCOMPARE(readBytes(file), utf16le(QStringLiteral("[s]\r\nk=\u00e9\r\nb=\ufeffx\r\n")));
    QCOMPARE(ReadIniValue("s", "b", file), QByteArray("\xEF\xBB\xBFx"));
    // An 8-bit file takes any bytes.
    const QString narrow = dir.filePath(QStringLiteral("n.ini"));
    QVERIFY(WriteIniValue("s", "k", "\xe9", narrow).ok());
    QCOMPARE(readBytes(narrow), QByteArray("[s]\r\nk=\xe9\r\n"));
}

void TestIniFaults::batchAppliesItsWritesToNewerContent()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("c.ini"));
    writeBytes(file, "[s]\r\na=1\r\n");
    IniBatch batch(file);
    QVERIFY(batch.write("s", "b", "2").ok());
    QVERIFY(batch.write("t", "c", "3").ok());
    // Another program writes meanwhile.
    QVERIFY(WriteIniValue("s", "other", "x", file).ok());
    QVERIFY(batch.commit().ok());
    QCOMPARE(readBytes(file), QByteArray("[s]\r\na=1\r\nother=x\r\nb=2\r\n[t]\r\nc=3\r\n"));
    // Further writes of the same batch go onto what is on disk now.
    QVERIFY(WriteIniValue("s", "a", "9", file).ok());
    QVERIFY(batch.write("s", "b", "5").ok());
    QVERIFY(batch.commit().ok());
    QCOMPARE(readBytes(file), QByteArray("[s]\r\na=9\r\nother=x\r\nb=5\r\n[t]\r\nc=3\r\n"));
    // A file that appeared after a batch found none.
    const QString late = dir.filePath(QStringLiteral("late.ini"));
    IniBatch first(late);
    QVERIFY(first.write("s", "k", "v").ok());
    writeBytes(late, "; made by someone else\r\n[s]\r\nk=old\r\n");
    QVERIFY(first.commit().ok());
    QCOMPARE(readBytes(late), QByteArray("; made by someone else\r\n[s]\r\nk=v\r\n"));
}

void TestIniFaults::batchKeepsItsWritesAfterAFailedCommit()
{
    // The first commit finds another program's change and then cannot save (a full disk); the second finds a further
    // change. The batch's write must still reach the file.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("c.ini"));
    writeBytes(file, "[s]\r\na=1\r\n");
    IniBatch batch(file);
    QVERIFY(batch.write("s", "b", QByteArray(100, 'b')).ok());
    QVERIFY(WriteIniValue("s", "other", "x", file).ok());
    {
#ifdef Q_OS_UNIX
        const FileSizeLimit full(16);
#else
        const FileHeldOpen busy(file);
        QVERIFY(busy.isOpen());
#endif
        QCOMPARE(batch.commit().status, IniResult::Failed);
    }
    QCOMPARE(readBytes(file), QByteArray("[s]\r\na=1\r\nother=x\r\n"));
    QVERIFY(WriteIniValue("s", "more", "y", file).ok());
    QCOMPARE(batch.commit().status, IniResult::Written);
    QCOMPARE(readBytes(file), "[s]\r\na=1\r\nother=x\r\nmore=y\r\nb=" + QByteArray(100, 'b') + "\r\n");
}

void TestIniFaults::staleLockIsTakenOver()
{
#ifdef Q_OS_UNIX
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("s.ini"));
    writeBytes(file, "[s]\r\nk=v\r\n");
    // A writer that died holding the lock.
    const pid_t pid = ::fork();
    if (pid == 0) {
        FileWriteLock lock(file);
        QString error;
        ::_exit(lock.acquire(&error) && lock.isLocked() ? 0 : 1); // no destructor: the lock file stays
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    QVERIFY(QFileInfo::exists(file + QStringLiteral(".lock")));
    // Not taken over, the lock would make the write wait and then fail.
    QVERIFY(WriteIniValue("s", "k", "w", file).ok());
    QCOMPARE(readBytes(file), QByteArray("[s]\r\nk=w\r\n"));
    QCOMPARE(entries(dir.path()), QStringList{QStringLiteral("s.ini")});
#else
    QSKIP("the writer that dies holding the lock is made with fork(), which is POSIX");
#endif
}

void TestIniFaults::heldLockTimesOut()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("s.ini"));
    FileWriteLock holder(file);
    QString error;
    QVERIFY(holder.acquire(&error));
    QVERIFY(holder.isLocked());
    FileWriteLock waiter(file);
    QVERIFY(!waiter.acquire(&error, 200));
    QVERIFY(error.contains(QStringLiteral("another program")));
    // Where no lock file can be made, the write goes ahead without one.
    FileWriteLock nowhere(dir.filePath(QStringLiteral("no/such/folder.ini")));
    QVERIFY(nowhere.acquire(&error, 200));
    QVERIFY(!nowhere.isLocked());
}

void TestIniFaults::readersWaitForAWriter()
{
    // A writer in the middle of an in-place write holds the file's lock: a plain read used to go ahead and could see
    // the file half written. It waits, and when the writer does not finish, says so instead of reading.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("s.ini"));
    writeBytes(file, "[s]\r\nk=v\r\n");
    {
        FileWriteLock holder(file);
        QString error;
        QVERIFY(holder.acquire(&error));
        QVERIFY(holder.isLocked());
        QCOMPARE(ReadIniValue("s", "k", file, EightBit::Utf8, &error), QByteArray());
        QVERIFY2(error.contains(QStringLiteral("another program is still writing it")), qPrintable(error));
        const Run r = runTool({file, QStringLiteral("get"), QStringLiteral("s"), QStringLiteral("k")});
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.contains("another program is still writing it"), r.err.constData());
        QCOMPARE(r.out, QByteArray());
        // The holder's own read does not wait for itself.
        QByteArray content;
        QCOMPARE(readWholeFile(file, &content, &error, ReadLock::HeldByCaller), ReadStatus::Ok);
        QCOMPARE(content, QByteArray("[s]\r\nk=v\r\n"));
    }
    QString error;
    QCOMPARE(ReadIniValue("s", "k", file, EightBit::Utf8, &error), QByteArray("v"));
    QVERIFY(error.isEmpty());
}

namespace {

// One round: two writers of different keys, loaded and waiting, are released at once (the second through `fileB`
// when given, another name of the file). False when either update is missing afterwards; the writers' own failures
// fail the test.
bool overlappingRound(const QString& file, int round, const QByteArray& modeA, const QByteArray& modeB,
                      const QString& fileB = {}, const Modifier& as = {})
{
    const QByteArray keyA = "a" + QByteArray::number(round);
    const QByteArray keyB = "b" + QByteArray::number(round);
    // A writer that is slow to start (a loaded machine, Wine) has written nothing yet: the round is run again rather
    // than counted as a lost update. Three tries at most.
    for (int attempt = 0; attempt < 3; ++attempt) {
        QProcess a;
        QProcess b;
        auto start = [&](QProcess& p, const QString& name, const QByteArray& mode, const QByteArray& key) {
            setModifier(p, as);
            p.start(reachable(TOLVO_INI_WRITER), {name, QString::fromLatin1(mode), QStringLiteral("s"),
                                                  QString::fromLatin1(key), QStringLiteral("v")});
        };
        start(a, file, modeA, keyA);
        start(b, fileB.isEmpty() ? file : fileB, modeB, keyB);
        auto ready = [](QProcess& p) {
            while (!p.canReadLine()) {
                if (!p.waitForReadyRead(20000))
                    return false;
            }
            return p.readLine().trimmed() == "ready";
        };
        if (!ready(a) || !ready(b)) {
            qWarning("a writer did not start; the round runs again");
            a.kill();
            b.kill();
            a.waitForFinished(5000);
            b.waitForFinished(5000);
            continue;
        }
        a.closeWriteChannel();
        b.closeWriteChannel();
        const bool finished = a.waitForFinished(20000) && b.waitForFinished(20000);
        if (!finished || a.exitCode() != 0 || b.exitCode() != 0) {
            qWarning("a writer failed: %s%s", a.readAllStandardError().constData(),
                     b.readAllStandardError().constData());
            return false;
        }
        const IniFile now = IniFile::fromBytes(readBytes(file));
        return now.value("s", keyA) == "v" && now.value("s", keyB) == "v";
    }
    return false;
}

} // namespace

void TestIniFaults::concurrentWritersLoseNothing()
{
    // Two writers of different keys of one file at once (two windows, a window and a script): before the lock, one
    // update was lost in almost every overlapping round. Bounded: 500 rounds, each writer 20 s, all of it 5 minutes.
#ifdef Q_OS_WIN
    // Each process takes a good part of a second to start under Wine: fewer rounds, still overlapping for certain.
    constexpr int kRounds = 30;
    constexpr int kControlRounds = 30;
#else
    constexpr int kRounds = 500;
    constexpr int kControlRounds = 200;
#endif
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("shared.ini"));
    const QDeadlineTimer budget(5 * 60 * 1000);

    // The control shows that the rounds do overlap: without the lock, updates are lost.
    writeBytes(file, "[s]\r\nstart=1\r\n");
    int lostUnlocked = 0;
    int control = 0;
    for (; control < kControlRounds && lostUnlocked < 3 && !budget.hasExpired(); ++control)
        lostUnlocked += overlappingRound(file, control, "unlocked", "unlocked") ? 0 : 1;
    qInfo("without the lock: %d of %d rounds lost an update", lostUnlocked, control);
    QVERIFY2(lostUnlocked > 0, "the writers never overlapped, so this test shows nothing");

    // Single calls and batches, in every pairing.
    const QList<std::pair<QByteArray, QByteArray>> pairings = {{"set", "set"}, {"set", "batch"}, {"batch", "batch"}};
    writeBytes(file, "[s]\r\nstart=1\r\n");
    int lost = 0;
    int round = 0;
    for (; round < kRounds && !budget.hasExpired(); ++round) {
        const auto& [modeA, modeB] = pairings[round % pairings.size()];
        lost += overlappingRound(file, round, modeA, modeB) ? 0 : 1;
    }
    QVERIFY2(!budget.hasExpired(), "the rounds took longer than 5 minutes");
    QCOMPARE(round, kRounds);
    QCOMPARE(lost, 0);
    const IniFile last = IniFile::fromBytes(readBytes(file));
    for (int i = 0; i < kRounds; ++i) {
        QCOMPARE(last.value("s", "a" + QByteArray::number(i)), QByteArray("v"));
        QCOMPARE(last.value("s", "b" + QByteArray::number(i)), QByteArray("v"));
    }
    QCOMPARE(last.value("s", "start"), QByteArray("1"));
    QCOMPARE(entries(dir.path()), QStringList{QStringLiteral("shared.ini")});
}

void TestIniFaults::writersThroughTwoHardLinks()
{
#ifdef Q_OS_UNIX
    // Two names of one file: each has its own lock file, so only a lock on the file itself keeps the writers apart.
    // Before it, most overlapping rounds lost an update.
    constexpr int kRounds = 150;
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("one.ini"));
    const QString other = dir.filePath(QStringLiteral("two.ini"));
    writeBytes(file, "[s]\r\nstart=1\r\n");
    QVERIFY(::link(QFile::encodeName(file).constData(), QFile::encodeName(other).constData()) == 0);
    const QList<std::pair<QByteArray, QByteArray>> pairings = {{"set", "set"}, {"set", "batch"}, {"batch", "batch"}};
    int lost = 0;
    for (int round = 0; round < kRounds; ++round) {
        const auto& [modeA, modeB] = pairings[round % pairings.size()];
        lost += overlappingRound(file, round, modeA, modeB, other) ? 0 : 1;
    }
    QCOMPARE(lost, 0);
    QCOMPARE(statOf(file).st_ino, statOf(other).st_ino);
    QCOMPARE(statOf(file).st_nlink, nlink_t(2));
    const IniFile last = IniFile::fromBytes(readBytes(other));
    QCOMPARE(last.value("s", "start"), QByteArray("1"));
    QCOMPARE(entries(dir.path()), (QStringList{QStringLiteral("one.ini"), QStringLiteral("two.ini")}));
#else
    QSKIP("hard links through link(2) are POSIX");
#endif
}

void TestIniFaults::writersWithoutALockFile()
{
#ifdef Q_OS_UNIX
    // A writable file in a folder where the writers may not create files: no lock file, written in place. Before the
    // file itself was locked, overlapping writers lost updates and tore the file.
    constexpr int kRounds = 150;
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("game"));
    QVERIFY(QDir().mkdir(folder));
    const QString file = folder + QStringLiteral("/g.ini");
    writeBytes(file, "[s]\r\nstart=1\r\n");
    QVERIFY(::chmod(QFile::encodeName(file).constData(), 0666) == 0);
    const std::optional<Modifier> as = userBoundByModes({dir.path()});
    if (!as)
        QSKIP(kNoOtherUser);
    QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0555) == 0);
    const ino_t inode = statOf(file).st_ino;
    int lost = 0;
    for (int round = 0; round < kRounds; ++round)
        lost += overlappingRound(file, round, round % 2 ? "batch" : "set", "set", {}, *as) ? 0 : 1;
    ::chmod(QFile::encodeName(folder).constData(), 0755);
    QCOMPARE(lost, 0);
    QCOMPARE(statOf(file).st_ino, inode); // written in place throughout
    QVERIFY(!readBytes(file).contains('\0'));
    QCOMPARE(entries(folder), QStringList{QStringLiteral("g.ini")});
#else
    QSKIP("folder modes and other users are POSIX");
#endif
}

void TestIniFaults::heldFileLockTimesOut()
{
#ifdef Q_OS_UNIX
    // A writer that holds the file itself (another name of it, or a folder without a lock file) holds the others off;
    // the reason names the file.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("s.ini"));
    writeBytes(file, "[s]\r\nk=v\r\n");
    const int fd = ::open(QFile::encodeName(file).constData(), O_RDONLY);
    QVERIFY(fd >= 0);
    QVERIFY(::flock(fd, LOCK_EX | LOCK_NB) == 0);
    FileWriteLock waiter(file);
    QString error;
    QVERIFY(!waiter.acquire(&error, 200));
    QVERIFY(!waiter.isLocked());
    QVERIFY2(error.contains(QStringLiteral("another program")) && error.contains(file), qPrintable(error));
    // The lock file it had taken is given back: another writer of the name is not held off by it.
    QCOMPARE(entries(dir.path()), QStringList{QStringLiteral("s.ini")});
    ::close(fd);
    QVERIFY(waiter.acquire(&error, 200));
    QVERIFY(waiter.isLocked());
#else
    QSKIP("the lock on the file itself is flock(2), which is POSIX");
#endif
}

void TestIniFaults::staleTemporaryFilesOfLongNames()
{
#ifdef Q_OS_UNIX
    // A name over 100 bytes is cut in its temporary files' names, so those used to stay for ever. They go once they
    // are old and no other file of the folder shares the cut name (whose own save may be under way).
    QTemporaryDir dir;
    const QString base = QString(100, u'n');
    const QString file = dir.filePath(base + QStringLiteral("-settings.ini"));
    writeBytes(file, "[s]\r\nk=v\r\n");
    const QString oldTemp = dir.filePath(u'.' + base + QStringLiteral(".tolvo-1x9zq"));
    const QString youngTemp = dir.filePath(u'.' + base + QStringLiteral(".tolvo-2abc"));
    writeBytes(oldTemp, "[s]\r\nk=old copy\r\n");
    writeBytes(youngTemp, "[s]\r\nk=being written\r\n");
    const struct timeval hourAgo[2] = {{::time(nullptr) - 3600, 0}, {::time(nullptr) - 3600, 0}};
    QVERIFY(::utimes(QFile::encodeName(oldTemp).constData(), hourAgo) == 0);
    QVERIFY(WriteIniValue("s", "k", "w", file).ok());
    QVERIFY(!QFileInfo::exists(oldTemp));
    QVERIFY(QFileInfo::exists(youngTemp)); // it may be a save under way

    // Another file shares the cut name: its old temporary file may be its own, and stays.
    writeBytes(oldTemp, "[s]\r\nk=old copy\r\n");
    QVERIFY(::utimes(QFile::encodeName(oldTemp).constData(), hourAgo) == 0);
    writeBytes(dir.filePath(base + QStringLiteral("-other.ini")), "[s]\r\n");
    QVERIFY(WriteIniValue("s", "k", "x", file).ok());
    QVERIFY(QFileInfo::exists(oldTemp));
#else
    QSKIP("temporary files of this form are made on POSIX only");
#endif
}

void TestIniFaults::untrustedLinkInASharedFolder()
{
#ifdef Q_OS_UNIX
    if (!isRoot())
        QSKIP("needs a link of another user: run as root");
    // Another user's link in a sticky folder that everyone may write: the kernel would not follow it, and a write
    // through it would land in a file of the link owner's choosing.
    QTemporaryDir shared;
    QVERIFY(::chmod(QFile::encodeName(shared.path()).constData(), 01777) == 0);
    QTemporaryDir mine;
    const QString target = mine.filePath(QStringLiteral("mine.ini"));
    writeBytes(target, "[s]\r\nk=v\r\n");
    const QString link = shared.filePath(QStringLiteral("planted.ini"));
    QVERIFY(QFile::link(target, link));
    QVERIFY(::lchown(QFile::encodeName(link).constData(), kNobody, kNogroup) == 0);
    const IniResult refused = WriteIniValue("s", "k", "w", link);
    QVERIFY(!refused.ok());
    QVERIFY2(refused.message.contains(u"another user's link"), qPrintable(refused.message));
    QCOMPARE(readBytes(target), QByteArray("[s]\r\nk=v\r\n"));
    // The user's own link there is followed as before.
    QVERIFY(::lchown(QFile::encodeName(link).constData(), 0, 0) == 0);
    QVERIFY(WriteIniValue("s", "k", "w", link).ok());
    QCOMPARE(readBytes(target), QByteArray("[s]\r\nk=w\r\n"));
#else
    QSKIP("protected_symlinks is a Linux rule");
#endif
}

void TestIniFaults::staleTemporaryFilesAreRemoved()
{
#ifdef Q_OS_UNIX
    // Writers killed between creating their temporary file and the rename left these. Only ours, of this name,
    // exactly as the writers name them, go.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("s.ini"));
    writeBytes(file, "[s]\r\nk=v\r\n");
    const QStringList stale = {QStringLiteral(".s.ini.tolvo-1x9zq"), QStringLiteral(".s.ini.tolvo-0")};
    const QStringList kept = {QStringLiteral(".other.ini.tolvo-1x9zq"),      // another file's
                              QStringLiteral(".s.ini.tolvo-1x9zq.txt"),      // not the pattern
                              QStringLiteral(".s.ini.tolvo-"),               // nor this
                              QStringLiteral(".s.ini.tolvo-01x9zq"),         // a leading zero: not a name of ours
                              QStringLiteral(".s.ini.tolvo-zzzzzzzzzzzzzz"), // beyond 64 bits
                              QStringLiteral(".s.ini.tolvo-link")};          // a link, not a file
    for (const QString& name : stale + kept.mid(0, 5))
        writeBytes(dir.filePath(name), "[s]\r\nk=old copy\r\n");
    QVERIFY(QFile::link(file, dir.filePath(kept[5])));
    QStringList expected = kept + QStringList{QStringLiteral("s.ini")};
    if (isRoot()) {
        // Another user's file of that name is not ours to remove.
        const QString foreign = QStringLiteral(".s.ini.tolvo-abc");
        writeBytes(dir.filePath(foreign), "theirs");
        QVERIFY(::chown(QFile::encodeName(dir.filePath(foreign)).constData(), kNobody, kNogroup) == 0);
        expected.append(foreign);
    }
    expected.sort();

    QVERIFY(WriteIniValue("s", "k", "w", file).ok());
    QStringList left = entries(dir.path());
    left.sort();
    QCOMPARE(left, expected);
    QCOMPARE(readBytes(file), QByteArray("[s]\r\nk=w\r\n"));
#else
    QSKIP("owners and hard links are POSIX");
#endif
}

void TestIniFaults::secretNeverTakesAWiderMode_data()
{
#ifdef Q_OS_UNIX
    QTest::addColumn<bool>("hardLinked"); // written in place instead of replaced
    QTest::newRow("replaced") << false;
    QTest::newRow("in place") << true;
#else
    QSKIP("file modes are POSIX");
#endif
}

void TestIniFaults::secretNeverTakesAWiderMode()
{
#ifdef Q_OS_UNIX
    // A launcher that holds a password, saved over one that everybody could read and run: the file it becomes is
    // never readable by others, not even between the rename and a later change of mode.
    QFETCH(bool, hardLinked);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("start.sh"));
    writeBytes(file, "#!/bin/sh\nexec true\n");
    QVERIFY(::chmod(QFile::encodeName(file).constData(), 0755) == 0);
    if (hardLinked)
        QVERIFY(::link(QFile::encodeName(file).constData(),
                       QFile::encodeName(file + QStringLiteral("2")).constData()) == 0);
    QString error;
    QVERIFY2(writeFileAtomically(file, "#!/bin/sh\nexec game --password=secret\n", &error, NewFileAccess::Secret),
             qPrintable(error));
    QCOMPARE(readBytes(file), QByteArray("#!/bin/sh\nexec game --password=secret\n"));
    QCOMPARE(statOf(file).st_mode & 07777, mode_t(0700));
    // A new one is private from its first byte.
    const QString fresh = dir.filePath(QStringLiteral("fresh.sh"));
    QVERIFY(writeFileAtomically(fresh, "secret", &error, NewFileAccess::Secret));
    QCOMPARE(statOf(fresh).st_mode & 077, mode_t(0));
#else
    QSKIP("file modes are POSIX");
#endif
}
#ifdef Q_OS_WIN
void TestIniFaults::readOnlyAttributeIsKept()
{
    // The Windows form of a file without write permission: refused, untouched, still read-only afterwards.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("r.ini"));
    const QByteArray before("[s]\r\nk=v\r\n");
    writeBytes(file, before);
    QVERIFY(setReadOnlyAttribute(file, true));
    Run r = runTool({file, QStringLiteral("set"), QStringLiteral("s"), QStringLiteral("k"), QStringLiteral("w")});
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.err.contains("read-only"), r.err.constData());
    r = runTool({file, QStringLiteral("--batch")}, "set\ts\tk\tw\n");
    QCOMPARE(r.exitCode, 1);
    QCOMPARE(WriteIniValue("s", "k", "w", file).status, IniResult::Failed);
    QCOMPARE(readBytes(file), before);
    QVERIFY(hasReadOnlyAttribute(file));
    QCOMPARE(entries(dir.path()), QStringList{QStringLiteral("r.ini")});
    QVERIFY(setReadOnlyAttribute(file, false));
}

void TestIniFaults::busyFileKeepsItsContent()
{
    // Another program holds the file open without leave to replace it: the save fails with the system's reason, the
    // file keeps its content and no temporary file is left beside it.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("b.ini"));
    const QByteArray before = largeFile();
    writeBytes(file, before);
    {
        const FileHeldOpen busy(file);
        QVERIFY(busy.isOpen());
        Run r = runTool({file, QStringLiteral("set"), QStringLiteral("s"), QStringLiteral("k"), QStringLiteral("w")});
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.contains("cannot write"), r.err.constData());
        r = runTool({file, QStringLiteral("--batch")}, "set\ts\tk\tw\n");
        QCOMPARE(r.exitCode, 1);
        QCOMPARE(WriteIniValue("s", "k", "w", file).status, IniResult::Failed);
        QCOMPARE(readBytes(file), before);
        QCOMPARE(entries(dir.path()), QStringList{QStringLiteral("b.ini")});
    }
    // Once it is let go, the same write goes through.
    QVERIFY(WriteIniValue("s", "k", "w", file).ok());
    QCOMPARE(ReadIniValue("s", "k", file), QByteArray("w"));
}
#endif

QTEST_GUILESS_MAIN(TestIniFaults)
#include "TestIniFaults.moc"
