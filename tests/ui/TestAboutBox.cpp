// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestWindow.h"

#include "ui/AboutBox.h"
#include "ui/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QTest>

// Receives what the About box asks the desktop to open.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    // URLs in the order they were opened, so tests read them by index; init clears it before each
    // test.
    QList<QUrl> opened;
public slots:
    // initTestCase registers this slot by the name "open", so the desktop calls it with each URL
    // instead of starting another program.
    void open(const QUrl& url) { opened.append(url); }
};

class TestAboutBox : public QObject, protected WindowFixture {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void loadStepAndLook();
    void aboutShowsHidesAndKeeps();
    void closingDiscards_data();
    void closingDiscards();
    void linksOpenThroughTheDesktop();
    void exitClosesTheBox();

private:
    AboutBox* box() const { return m_window->aboutBox(); }
    void about() { m_window->action(QStringLiteral("About"))->trigger(); }
    // Runs pending deferred deletions now, so a box discarded on closing is really gone before a
    // test checks its QPointer or box().
    void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    UrlRecorder m_recorder;
};

void TestAboutBox::initTestCase()
{
    // Keeps the application running when a test hides or closes its last visible window, as
    // exitClosesTheBox and cleanup do.
    QApplication::setQuitOnLastWindowClosed(false);
    // Routes the schemes of every link in the box to the recorder, so clicks are recorded and
    // nothing opens on the desktop; cleanupTestCase removes the same three.
    for (const char* scheme : {"mailto", "https", "http"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &m_recorder, "open");
}

void TestAboutBox::cleanupTestCase()
{
    for (const char* scheme : {"mailto", "https", "http"})
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
}

void TestAboutBox::init()
{
    makeWindow();
    m_window->show();
    // Placement checks such as the box's centre need the main window on screen first.
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    // Each test counts only the URLs its own clicks open.
    m_recorder.opened.clear();
}

void TestAboutBox::cleanup()
{
    removeWindow();
    // Finishes the deletions that removing the window queued, before the next init builds a fresh
    // window.
    flushDeletes();
}

void TestAboutBox::loadStepAndLook()
{
    QVERIFY(!box());
    about();
    QVERIFY(box());
    QVERIFY(box()->isVisible());
    QCOMPARE(box()->windowTitle(), QStringLiteral("About Tolvo"));
    QCOMPARE(box()->findChild<QLabel*>(QStringLiteral("lblTitle"))->text(), QStringLiteral("Tolvo"));
    QCOMPARE(box()->findChild<QLabel*>(QStringLiteral("lblVersion"))->text(), QStringLiteral("Version 1.2.17"));
    QCOMPARE(box()->findChild<QLabel*>(QStringLiteral("Label1"))->text(), QStringLiteral("Credits:"));
    QCOMPARE(box()->findChild<QLabel*>(QStringLiteral("Label10"))->text(), QStringLiteral("Visit Tolvo website"));
    QVERIFY(!box()->isModal());
    QCOMPARE(box()->windowType(), Qt::Dialog); // owned by the window: no task-bar entry of its own
    QCOMPARE(box()->parentWidget(), m_window);
    // Equal least and greatest sizes mean the box cannot be resized.
    QCOMPARE(box()->minimumSize(), box()->maximumSize());
    QVERIFY(!(box()->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(!box()->findChild<QLabel*>(QStringLiteral("picIcon"))->pixmap().isNull());
    QVERIFY(box()->findChild<QPushButton*>(QStringLiteral("cmdOK"))->isDefault());
    for (const char* name : {"Label7", "Label8", "Label9", "Label10"}) {
        auto* link = box()->findChild<LinkLabel*>(QString::fromLatin1(name));
        QVERIFY(link);
        QVERIFY(link->font().underline());
        QCOMPARE(link->palette().color(QPalette::WindowText), QColor(Qt::red));
        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(box()->rect().contains(link->geometry())); // its text fits inside the box
    }
    // Centred horizontally on the main window, allowing up to 2 pixels for rounding.
    QVERIFY(qAbs(box()->frameGeometry().center().x() - m_window->frameGeometry().center().x()) <= 2);
}

void TestAboutBox::aboutShowsHidesAndKeeps()
{
    about();
    AboutBox* first = box();
    // Marks the box so that a second load step would show.
    first->findChild<QLabel*>(QStringLiteral("lblTitle"))->setText(QStringLiteral("marked"));
    // A second About while the box shows hides it instead of making a new one.
    about();
    QCOMPARE(box(), first);
    QVERIFY(!first->isVisible());
    // A box deleted on hiding would be gone after this flush, so getting the same pointer back
    // shows a hidden box is kept.
    flushDeletes();
    about();
    QCOMPARE(box(), first);
    QVERIFY(first->isVisible());
    // The mark survives, so showing it again did not load the box afresh.
    QCOMPARE(first->findChild<QLabel*>(QStringLiteral("lblTitle"))->text(), QStringLiteral("marked"));
}

void TestAboutBox::closingDiscards_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("OK") << QStringLiteral("ok");
    QTest::newRow("Enter") << QStringLiteral("enter");
    QTest::newRow("Escape") << QStringLiteral("escape");
    QTest::newRow("close button") << QStringLiteral("close");
}

void TestAboutBox::closingDiscards()
{
    QFETCH(QString, how);
    about();
    QPointer<AboutBox> first = box();
    first->findChild<QLabel*>(QStringLiteral("lblTitle"))->setText(QStringLiteral("marked"));
    // The "close" row falls through to close(), as the title bar's close button would.
    if (how == u"ok")
        QTest::mouseClick(first->findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
    else if (how == u"enter")
        QTest::keyClick(first, Qt::Key_Return);
    else if (how == u"escape")
        QTest::keyClick(first, Qt::Key_Escape);
    else
        first->close();
    // Whichever way it closed, the box must be deleted, so the next About loads a new one with the
    // original title.
    flushDeletes();
    QVERIFY(first.isNull());
    // Closing the box leaves the main window open.
    QVERIFY(m_window->isVisible());
    about(); // a new box, loaded afresh
    QVERIFY(box());
    QVERIFY(box()->isVisible());
    QCOMPARE(box()->findChild<QLabel*>(QStringLiteral("lblTitle"))->text(), QStringLiteral("Tolvo"));
}

void TestAboutBox::linksOpenThroughTheDesktop()
{
    about();
    auto click = [&](const char* name) {
        QTest::mouseClick(box()->findChild<QLabel*>(QString::fromLatin1(name)), Qt::LeftButton);
    };
    // Label10 is clicked twice so that a repeated click is shown to open the URL again; the
    // recorded order is Label10, Label10, Label7, Label9, Label8.
    click("Label10");
    click("Label10");
    click("Label7");
    click("Label9");
    click("Label8");
    QCOMPARE(m_recorder.opened.size(), 5);
    QCOMPARE(m_recorder.opened[0], m_recorder.opened[1]);
    QCOMPARE(m_recorder.opened[0].scheme(), QStringLiteral("https"));
    QCOMPARE(m_recorder.opened[2].scheme(), QStringLiteral("mailto"));
    // Label7 is a mail link that carries a fixed subject in its query.
    QCOMPARE(m_recorder.opened[2].query(), QStringLiteral("SUBJECT=Reply from Tolvo"));
    QCOMPARE(m_recorder.opened[3].toString(),
             QStringLiteral("mailto:") + box()->findChild<QLabel*>(QStringLiteral("Label9"))->text());
    // Label8's visible text is itself the URL it opens.
    QCOMPARE(m_recorder.opened[4].toString(), box()->findChild<QLabel*>(QStringLiteral("Label8"))->text());
    QVERIFY(box()->isVisible()); // the box stays open
    // A plain label opens nothing.
    click("Label2");
    // Still five: the click on Label2 added nothing.
    QCOMPARE(m_recorder.opened.size(), 5);
}

void TestAboutBox::exitClosesTheBox()
{
    about();
    QPointer<AboutBox> open = box();
    // Exit hides the main window; the box passes either by being deleted or by being hidden with
    // it.
    m_window->action(QStringLiteral("Exit"))->trigger();
    flushDeletes();
    QVERIFY(!m_window->isVisible());
    QVERIFY(open.isNull() || !open->isVisible());
}

QTEST_MAIN(TestAboutBox)
#include "TestAboutBox.moc"
