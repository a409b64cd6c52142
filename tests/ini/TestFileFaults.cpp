// SPDX-License-Identifier: GPL-3.0-or-later
// The file layer under injected faults: every system call that a save, a backup, an in-place write and a batch
// commit makes is made to fail in turn (once, and from then on), and after each the file must hold its old or its new
// content, the folder must hold nothing new but our own temporary files (gone after the next write), and a failure
// must have been reported. Beside it, the rules of the file layer that only the calls themselves show: the folder is
// synced after the rename, a planted lock-file link is never followed, private copies and narrowed files.

#include "gamesettings/SettingsFile.h"
#include "ini/IniAccess.h"
#include "ini/files/FileFaults.h"
#include "ini/files/FileSystem.h"

#include <QDir>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>

#include "TestFiles.h"

#include <functional>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

constexpr FileCall kCalls[] = {FileCall::Open, FileCall::Write,  FileCall::Sync,       FileCall::Close,
                               FileCall::Mode, FileCall::Rename, FileCall::FolderSync, FileCall::Lock};

const char* callName(FileCall call)
{
    switch (call) {
    case FileCall::Open:
        return "open";
    case FileCall::Write:
        return "write";
    case FileCall::Sync:
        return "fsync";
    case FileCall::Close:
        return "close";
    case FileCall::Mode:
        return "chmod";
    case FileCall::Rename:
        return "rename";
    case FileCall::FolderSync:
        return "folder fsync";
    case FileCall::Lock:
        return "lock";
    }
    return "?";
}

// A failed write of these reaches the disk or not at all: the operation cannot go on as if it had happened. The
// others have a documented way around (a folder where no lock file can be made, a file system without locks, a
// mode put back after an in-place write).
bool mustBeReported(FileCall call)
{
    return call == FileCall::Write || call == FileCall::Sync || call == FileCall::Close || call == FileCall::Rename ||
           call == FileCall::FolderSync;
}

// The fault to inject: the `nth` call of one kind fails, and with `persistent` every later one of that kind too.
struct Plan {
    FileCall call = FileCall::Open;
    int nth = 0; // 0: none fails, the calls are only recorded
    bool persistent = false;
    int seen = 0;
    bool fired = false;
    QList<FileCall> log;
};

Plan g_plan;

int faultHook(FileCall call, const char*)
{
    g_plan.log.append(call);
    if (g_plan.nth == 0 || call != g_plan.call)
        return 0;
    ++g_plan.seen;
    if (g_plan.seen == g_plan.nth || (g_plan.persistent && g_plan.seen > g_plan.nth)) {
        g_plan.fired = true;
        return call == FileCall::Write ? ENOSPC : EIO;
    }
    return 0;
}

// Installs the hook for one operation and takes it away again, whatever the test does meanwhile.
class Injected {
public:
    explicit Injected(Plan plan)
    {
        g_plan = std::move(plan);
        setFileFaultHook(faultHook);
    }
    ~Injected() { setFileFaultHook(nullptr); }
    Injected(const Injected&) = delete;
    Injected& operator=(const Injected&) = delete;
};

// Every entry of a folder with its bytes ("<folder>" for a folder), to see that nothing else changed.
QMap<QString, QByteArray> snapshot(const QString& folder)
{
    QMap<QString, QByteArray> out;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        out.insert(name,
                   QFileInfo(dir.filePath(name)).isDir() ? QByteArray("<folder>") : readBytes(dir.filePath(name)));
    return out;
}

// Our own temporary files, as the writers name them (".NAME.tolvo-" and a number), and the lock file NAME.lock, which a
// lock that fails for want of locks leaves; the next write removes both.
bool isOurTemporary(const QString& name)
{
    return (name.startsWith(u'.') && name.contains(QStringLiteral(".tolvo-"))) ||
           name.endsWith(QStringLiteral(".lock"));
}

// The entries that must not change: all but `changed` (the file written, the other names of its content) and our
// temporary files.
QMap<QString, QByteArray> unchanged(QMap<QString, QByteArray> entries, const QStringList& changed)
{
    for (auto it = entries.begin(); it != entries.end();) {
        if (isOurTemporary(it.key()) || changed.contains(it.key()))
            it = entries.erase(it);
        else
            ++it;
    }
    return entries;
}

// A second name of the same file, which makes every write of it go in place.
bool hardLink(const QString& file, const QString& second)
{
#ifdef Q_OS_UNIX
    return ::link(QFile::encodeName(file).constData(), QFile::encodeName(second).constData()) == 0;
#else
    Q_UNUSED(file);
    Q_UNUSED(second);
    return false;
#endif
}

const QByteArray kOld("[Options]\r\nName=old\r\nSpeed=1\r\n");
const QByteArray kOldBackup("[Options]\r\nName=older still\r\n");
const QByteArray kNew("[Options]\r\nName=new\r\nSpeed=2\r\n");

// One operation under test, in a fresh folder: the file it changes, how the folder is prepared, and the operation,
// which returns success or fills `error`.
struct Operation {
    QString file;                                       // relative to the folder
    std::function<void(const QString& folder)> prepare; // the folder before the operation
    std::function<bool(const QString& folder, QString* error)> run;
};

Operation operation(const QString& kind)
{
    const auto plainFile = [](const QString& folder) { writeBytes(folder + QStringLiteral("/s.ini"), kOld); };
    if (kind == QStringLiteral("save"))
        return {QStringLiteral("s.ini"), plainFile, [](const QString& folder, QString* error) {
                    return writeFileAtomically(folder + QStringLiteral("/s.ini"), kNew, error);
                }};
    if (kind == QStringLiteral("new file"))
        return {QStringLiteral("s.ini"), [](const QString&) {},
                [](const QString& folder, QString* error) {
                    return writeFileAtomically(folder + QStringLiteral("/s.ini"), kNew, error);
                }};
    if (kind == QStringLiteral("secret"))
        return {QStringLiteral("s.ini"), plainFile, [](const QString& folder, QString* error) {
                    return writeFileAtomically(folder + QStringLiteral("/s.ini"), kNew, error, NewFileAccess::Secret);
                }};
    if (kind == QStringLiteral("in place"))
        // A second hard link: every name must see the change, so the file is written over its own bytes.
        return {QStringLiteral("s.ini"),
                [](const QString& folder) {
                    writeBytes(folder + QStringLiteral("/s.ini"), kOld);
                    QVERIFY(hardLink(folder + QStringLiteral("/s.ini"), folder + QStringLiteral("/other name.ini")));
                },
                [](const QString& folder, QString* error) {
                    return writeFileAtomically(folder + QStringLiteral("/s.ini"), kNew, error);
                }};
    if (kind == QStringLiteral("backup"))
        return {QStringLiteral("s.ini.bak"),
                [](const QString& folder) {
                    writeBytes(folder + QStringLiteral("/s.ini"), kNew);
                    writeBytes(folder + QStringLiteral("/s.ini.bak"), kOld);
                },
                [](const QString& folder, QString* error) {
                    return keepBackup(folder + QStringLiteral("/s.ini"), folder + QStringLiteral("/game"), error);
                }};
    // A batch commit: two writes, read again and written under the lock.
    return {QStringLiteral("s.ini"), plainFile, [](const QString& folder, QString* error) {
                IniBatch batch(folder + QStringLiteral("/s.ini"));
                IniResult result = batch.write("Options", "Name", "new");
                if (result.ok())
                    result = batch.write("Options", "Speed", "2");
                if (result.ok())
                    result = batch.commit();
                *error = result.message;
                return result.ok();
            }};
}

void addOperationRows()
{
    QTest::addColumn<QString>("kind");
    for (const char* kind : {"save", "new file", "secret", "in place", "backup", "batch commit"})
        QTest::newRow(kind) << QString::fromLatin1(kind);
}

} // namespace

class TestFileFaults : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void everyFailingCallLeavesOldOrNew_data() { addOperationRows(); }
    void everyFailingCallLeavesOldOrNew();
    void folderIsSyncedAfterTheRename_data() { addOperationRows(); }
    void folderIsSyncedAfterTheRename();
    void plantedLockLinkIsNeverFollowed();
    void backupOfAnotherUsersFileIsPrivate();
    void narrowingClearsTheGroupBits_data();
    void narrowingClearsTheGroupBits();
};

void TestFileFaults::initTestCase()
{
#ifndef Q_OS_UNIX
    QSKIP("the fault seam sits at the POSIX system calls; the Windows file layer goes through Qt's own calls");
#endif
}

void TestFileFaults::everyFailingCallLeavesOldOrNew()
{
    QFETCH(QString, kind);
    const Operation op = operation(kind);

    // A clean run counts the calls of each kind and gives the content that success leaves.
    QMap<FileCall, int> calls;
    QByteArray expectedNew;
    {
        QTemporaryDir dir;
        op.prepare(dir.path());
        QString error;
        const Injected recording{Plan{}};
        QVERIFY2(op.run(dir.path(), &error), qPrintable(error));
        for (FileCall call : std::as_const(g_plan.log))
            ++calls[call];
        expectedNew = readBytes(dir.filePath(op.file));
    }
    QCOMPARE(expectedNew, kNew);
    // What readBytes gives for a file not there: the old content of a new file.
    const QByteArray missing("<missing>");
    const QStringList changed{op.file, QStringLiteral("other name.ini")};
    int injected = 0;
    for (bool persistent : {false, true}) {
        for (FileCall call : kCalls) {
            for (int nth = 1; nth <= calls.value(call); ++nth) {
                const QString what = QStringLiteral("%1 %2 #%3%4")
                                         .arg(kind, QString::fromLatin1(callName(call)))
                                         .arg(nth)
                                         .arg(persistent ? QStringLiteral(" and after") : QString());
                QTemporaryDir dir;
                op.prepare(dir.path());
                const QMap<QString, QByteArray> before = snapshot(dir.path());
                const QByteArray oldContent = before.value(op.file, missing);
                QString error;
                bool ok = false;
                {
                    const Injected fault{Plan{call, nth, persistent, 0, false, {}}};
                    ok = op.run(dir.path(), &error);
                    QVERIFY2(g_plan.fired, qPrintable(what + QStringLiteral(": the call was not made")));
                }
                ++injected;
                const QByteArray now = readBytes(dir.filePath(op.file));
                if (ok)
                    QVERIFY2(now == kNew, qPrintable(what + QStringLiteral(": reported done, but the file holds ") +
                                                     QString::fromUtf8(now)));
                else
                    QVERIFY2(now == oldContent || now == kNew,
                             qPrintable(what + QStringLiteral(": the file holds ") + QString::fromUtf8(now)));
                QVERIFY2(ok || !error.isEmpty(), qPrintable(what + QStringLiteral(": a failure without a reason")));
                if (mustBeReported(call))
                    QVERIFY2(!ok, qPrintable(what + QStringLiteral(": reported done")));

                // Nothing else in the folder changed; our own temporary files may stay until the next write.
                const QMap<QString, QByteArray> after = unchanged(snapshot(dir.path()), changed);
                QVERIFY2(after == unchanged(before, changed),
                         qPrintable(what + QStringLiteral(": the folder holds ") + after.keys().join(u',')));

                // The next write goes through and sweeps whatever temporary file was left. It must change the file:
                // a write that changes nothing takes no lock.
                if (oldContent == missing)
                    QFile::remove(dir.filePath(op.file));
                else
                    writeBytes(dir.filePath(op.file), oldContent);
                QString again;
                QVERIFY2(op.run(dir.path(), &again), qPrintable(what + QStringLiteral(", then: ") + again));
                QCOMPARE(readBytes(dir.filePath(op.file)), kNew);
                const QStringList left = snapshot(dir.path()).keys();
                for (const QString& name : left)
                    QVERIFY2(!isOurTemporary(name), qPrintable(what + QStringLiteral(": left ") + name));
            }
        }
    }
    // Every operation opens, writes, syncs and closes what it writes: each of those failed at least once.
    for (FileCall call : {FileCall::Open, FileCall::Write, FileCall::Sync, FileCall::Close})
        QVERIFY2(calls.value(call) > 0, callName(call));
    QVERIFY(injected >= 8);
}

void TestFileFaults::folderIsSyncedAfterTheRename()
{
    // A rename is a change of the folder, which only an fsync of the folder makes durable: without it a power cut soon
    // after a save reported done brings the old file back. An in-place write renames nothing and needs none.
    QFETCH(QString, kind);
    const Operation op = operation(kind);
    QTemporaryDir dir;
    op.prepare(dir.path());
    QString error;
    const Injected recording{Plan{}};
    QVERIFY2(op.run(dir.path(), &error), qPrintable(error));
    const QList<FileCall>& log = g_plan.log;
    const qsizetype rename = log.lastIndexOf(FileCall::Rename);
    if (kind == QStringLiteral("in place")) {
        QCOMPARE(rename, -1);
        return;
    }
    QVERIFY(rename >= 0);
    QCOMPARE(log.count(FileCall::FolderSync), 1);
    QVERIFY2(log.indexOf(FileCall::FolderSync) > rename, "the folder was synced before the rename");
}

void TestFileFaults::plantedLockLinkIsNeverFollowed()
{
    // Where others may write the folder, NAME.lock can be a link planted to make us create or lock a file elsewhere:
    // the lock file is never opened through a link, and the write still goes through (the file itself is locked).
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("s.ini"));
    const QString victim = dir.filePath(QStringLiteral("elsewhere/created"));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("elsewhere")));
    writeBytes(file, kOld);
    QVERIFY(QFile::link(victim, file + QStringLiteral(".lock")));
    QVERIFY(WriteIniValue("Options", "Name", "new", file).ok());
    QCOMPARE(ReadIniValue("Options", "Name", file), QByteArray("new"));
    QVERIFY(!QFileInfo::exists(victim));
    QVERIFY(QFileInfo(file + QStringLiteral(".lock")).isSymLink());
    // A backup takes the same lock.
    QString error;
    QVERIFY2(keepBackup(file, dir.filePath(QStringLiteral("game")), &error), qPrintable(error));
    QVERIFY(!QFileInfo::exists(victim));
}

void TestFileFaults::backupOfAnotherUsersFileIsPrivate()
{
#ifdef Q_OS_UNIX
    // The backup is a new file of ours: had it kept the mode of another user's file, our group and everybody could
    // read what that file held (administrator passwords among it).
    if (::geteuid() != 0)
        QSKIP("giving a file to another user needs root");
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("s.ini"));
    writeBytes(file, kOld);
    QVERIFY(::chown(QFile::encodeName(file).constData(), 65534, 65534) == 0);
    QVERIFY(::chmod(QFile::encodeName(file).constData(), 0664) == 0);
    QString error;
    QVERIFY2(keepBackup(file, dir.filePath(QStringLiteral("game")), &error), qPrintable(error));
    struct stat st {};
    QVERIFY(::stat(QFile::encodeName(backupPath(file)).constData(), &st) == 0);
    QCOMPARE(st.st_mode & 07777, mode_t(0600));
    QCOMPARE(st.st_uid, ::geteuid());
    QCOMPARE(readBytes(backupPath(file)), kOld);
#endif
}

void TestFileFaults::narrowingClearsTheGroupBits_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("made private") << QStringLiteral("restrict");
    QTest::newRow("secret replaced") << QStringLiteral("replace");
    QTest::newRow("secret in place") << QStringLiteral("in place");
}

void TestFileFaults::narrowingClearsTheGroupBits()
{
#ifdef Q_OS_UNIX
    // A file that the group may read (0640) is not private: a password goes in only once the group's bits are gone.
    QFETCH(QString, how);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("win.ini"));
    writeBytes(file, kOld);
    QVERIFY(::chmod(QFile::encodeName(file).constData(), 0640) == 0);
    QString error;
    if (how == QStringLiteral("restrict")) {
        QVERIFY2(restrictToOwner(file, &error), qPrintable(error));
    } else {
        if (how == QStringLiteral("in place"))
            QVERIFY(hardLink(file, dir.filePath(QStringLiteral("second name"))));
        QVERIFY2(writeFileAtomically(file, kNew, &error, NewFileAccess::Secret), qPrintable(error));
        QCOMPARE(readBytes(file), kNew);
    }
    struct stat st {};
    QVERIFY(::stat(QFile::encodeName(file).constData(), &st) == 0);
    QCOMPARE(st.st_mode & 07777, mode_t(0600));
#endif
}

QTEST_GUILESS_MAIN(TestFileFaults)
#include "TestFileFaults.moc"
