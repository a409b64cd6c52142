// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the real program on a desktop without a session bus (so no secret service): as a new user without the game,
// it must ask for the game before any window of its own shows and give up cleanly when the user does; with the game
// stored it must come up in full, the password restored. The test closes each window the way a user closes it,
// through the X server the program draws on.

#include <QDir>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace {

xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(c, 0, static_cast<uint16_t>(strlen(name)), name);
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> reply(xcb_intern_atom_reply(c, cookie, nullptr), &free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

QString windowProperty(xcb_connection_t* c, xcb_window_t w, xcb_atom_t prop, xcb_atom_t type)
{
    const xcb_get_property_cookie_t cookie = xcb_get_property(c, 0, w, prop, type, 0, 1024);
    std::unique_ptr<xcb_get_property_reply_t, decltype(&free)> reply(xcb_get_property_reply(c, cookie, nullptr), &free);
    if (!reply || xcb_get_property_value_length(reply.get()) <= 0)
        return {};
    return QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(reply.get())),
                             xcb_get_property_value_length(reply.get()));
}

} // namespace

class TestExecutable : public QObject {
    Q_OBJECT

private slots:
    void runAndClose_data();
    void runAndClose();
};

void TestExecutable::runAndClose_data()
{
    QTest::addColumn<bool>("gameStored");
    QTest::newRow("new user without the game quits") << false;
    QTest::newRow("stored game folder starts in full") << true;
}

void TestExecutable::runAndClose()
{
    QFETCH(bool, gameStored);
    QTemporaryDir home;
    QVERIFY(home.isValid());
    QVERIFY(QDir(home.path()).mkpath(QStringLiteral("elsewhere")));
    const QString game = home.filePath(QStringLiteral("game/"));
    const QString prefsPath = home.filePath(QStringLiteral("config/Tolvo/win.ini"));
    if (gameStored) {
        QVERIFY(QDir(home.path()).mkpath(QStringLiteral("game/System")));
        QVERIFY(QDir(home.path()).mkpath(QStringLiteral("config/Tolvo")));
        QFile exe(game + QStringLiteral("System/Varnok.exe"));
        QVERIFY(exe.open(QIODevice::WriteOnly));
        QFile prefs(prefsPath);
        QVERIFY(prefs.open(QIODevice::WriteOnly));
        prefs.write("[Tolvo]\nVarnokPath=" + game.toUtf8() + "\npassword=pw\nname=Ann\n");
    }

    int screenNumber = 0;
    xcb_connection_t* c = xcb_connect(nullptr, &screenNumber);
    QVERIFY2(c && !xcb_connection_has_error(c), "no X server: run under xvfb-run");
    auto disconnect = qScopeGuard([c] { xcb_disconnect(c); });
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&it);
    const xcb_window_t root = it.data->root;
    const xcb_atom_t protocols = atom(c, "WM_PROTOCOLS");
    const xcb_atom_t deleteWindow = atom(c, "WM_DELETE_WINDOW");
    const xcb_atom_t netName = atom(c, "_NET_WM_NAME");
    const xcb_atom_t utf8 = atom(c, "UTF8_STRING");

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("WINEPREFIX"), home.filePath(QStringLiteral("wine")));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    QProcess program;
    program.setProcessEnvironment(env);
    program.setWorkingDirectory(home.filePath(QStringLiteral("elsewhere")));
    program.start(QStringLiteral(TOLVO_EXECUTABLE), {});
    QVERIFY(program.waitForStarted());

    // Each window the program shows is closed as a user closes it: the file dialog is cancelled, the message that
    // follows answered with its last button.
    QStringList seen;
    QSet<xcb_window_t> closed;
    for (int round = 0; round < 600 && program.state() != QProcess::NotRunning; ++round) {
        std::unique_ptr<xcb_query_tree_reply_t, decltype(&free)> tree(
            xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr), &free);
        QVERIFY(tree);
        const xcb_window_t* children = xcb_query_tree_children(tree.get());
        for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
            const xcb_window_t w = children[i];
            std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&free)> attributes(
                xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, w), nullptr), &free);
            if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE || closed.contains(w))
                continue;
            QString title = windowProperty(c, w, netName, utf8);
            if (title.isEmpty())
                title = windowProperty(c, w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING);
            if (title.isEmpty())
                continue;
            seen.append(title);
            closed.insert(w);
            xcb_client_message_event_t event = {};
            event.response_type = XCB_CLIENT_MESSAGE;
            event.format = 32;
            event.window = w;
            event.type = protocols;
            event.data.data32[0] = deleteWindow;
            event.data.data32[1] = XCB_CURRENT_TIME;
            xcb_send_event(c, 0, w, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
            xcb_flush(c);
        }
        program.waitForFinished(100);
    }
    if (program.state() != QProcess::NotRunning) {
        program.kill();
        program.waitForFinished();
        QFAIL(qPrintable(QStringLiteral("the program did not end; windows seen: ") + seen.join(u", ")));
    }
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QFile prefs(prefsPath);
    QVERIFY(prefs.open(QIODevice::ReadOnly));
    const QByteArray stored = prefs.readAll().replace("\r\n", "\n");
    if (gameStored) {
        QCOMPARE(seen, QStringList{QStringLiteral("VarnokManager - ") + game});
        // Without a secret service the password stays in the file, where it was.
        QVERIFY(stored.contains("\npassword=pw\n"));
        return;
    }
    // The locate dialog, then the message titled with the program's title; the main window never.
    QCOMPARE(seen, (QStringList{QStringLiteral("Locate Varnok.exe"), QStringLiteral("Tolvo")}));
    // The empty folder that the first run tried is remembered; nothing else is.
    QCOMPARE(stored.trimmed(), QByteArray("[Tolvo]\nVarnokPath="));
}

QTEST_GUILESS_MAIN(TestExecutable)
#include "TestExecutable.moc"
