#include "ini/IniAccess.h"
#include "options/LaunchOptions.h"
#include "options/PreferenceStore.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "TestFiles.h"

class TestOptions : public QObject {
    Q_OBJECT

private slots:
    void init();
    void tableIsComplete();
    void checkStoredForms_data();
    void checkStoredForms();
    void closeOnLaunchStoredForms_data();
    void closeOnLaunchStoredForms();
    void storeRoundTrip();
    void emptyStoreGivesDefaults();

private:
    std::unique_ptr<QTemporaryDir> m_config;
};

void TestOptions::init()
{
    m_config = std::make_unique<QTemporaryDir>();
    setConfigBase(m_config->path());
}

void TestOptions::tableIsComplete()
{
    // The options in order: control, kind, preference key. Written out once; the table must say the same.
    const QStringList expected =
        QStringLiteral(
            "server_site_name_com text server_site_name_com|levelname text levelname|teleportername text "
            "teleportername|"
            "playername text name|password text password|team text team|SkinPack text SkinPack|skin combo skin|"
            "defaultplayer combo defaultplayer|game combo game|listen check listen|profile check profile|"
            "nosound check nosound|nodsound check nodsound|noddraw check noddraw|nohard check nohard|log check log|"
            "firstrun check firstrun|nologwin check nologwin|conflicts check conflicts|nok6 check nok6|"
            "nommx check nommx|noreplace check noreplace|make check make|makeh check makeh|editor check editor|"
            "server check server|silent check silent|strict check strict|nobind check nobind|showdep check showdep|"
            "nogc check nogc|alladmin check alladmin|LOGfile text LOGfile|INIfile text INIfile|"
            "READINIfile text READINIfile|PORT text PORT|MULTIHOME text MULTIHOME")
            .split(u'|');
    const char* const kinds[] = {"text", "combo", "check"};
    QStringList table;
    for (const LaunchField& f : launchFields()) {
        table.append(f.controlName() + u' ' + QLatin1StringView(kinds[int(f.kind)]) + u' ' + f.keyName());
        QCOMPARE(findLaunchField(f.controlName()), &f);
    }
    QCOMPARE(table, expected);
    QCOMPARE(defaultPlayerChoices(),
             QStringList({QStringLiteral("Varnoki.FemaleOne"), QStringLiteral("Varnoki.FemaleTwo"),
                          QStringLiteral("Varnoki.MaleOne"), QStringLiteral("Varnoki.MaleTwo"),
                          QStringLiteral("Varnoki.MaleThree"), QStringLiteral("Varnoki.ZhorrPlayer"),
                          QStringLiteral("Varnoki.VarnokSpectator")}));
    QCOMPARE(gameChoices(), QStringList({QStringLiteral("VarnokI.DeathMatchGame"), QStringLiteral("VarnokI.TeamGame"),
                                         QStringLiteral("VarnokI.CoopGame"), QStringLiteral("VarnokI.KingOfTheHill"),
                                         QStringLiteral("VarnokI.DarkMatch")}));
}

void TestOptions::checkStoredForms_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("checked");
    QTest::newRow("1") << QStringLiteral("1") << true;
    QTest::newRow("0") << QStringLiteral("0") << false;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("True is not a number") << QStringLiteral("True") << false;
    QTest::newRow("1.4 rounds to 1") << QStringLiteral("1.4") << true;
    QTest::newRow("0.5 rounds to 0") << QStringLiteral("0.5") << false;
    QTest::newRow("1.5 rounds to 2") << QStringLiteral("1.5") << false;
    QTest::newRow("2") << QStringLiteral("2") << false;
    QTest::newRow("-1") << QStringLiteral("-1") << false;
    QTest::newRow(" 1 with text") << QStringLiteral(" 1abc") << true;
}

void TestOptions::checkStoredForms()
{
    QFETCH(QString, stored);
    QFETCH(bool, checked);
    QCOMPARE(checkFromStored(stored), checked);
    QCOMPARE(checkFromStored(checkStoredForm(true)), true);
    QCOMPARE(checkFromStored(checkStoredForm(false)), false);
}

void TestOptions::closeOnLaunchStoredForms_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("checked");
    QTest::newRow("True") << QStringLiteral("True") << true;
    QTest::newRow("true") << QStringLiteral("true") << false;
    QTest::newRow("1") << QStringLiteral("1") << false;
    QTest::newRow("False") << QStringLiteral("False") << false;
    QTest::newRow("empty") << QString() << false;
}

void TestOptions::closeOnLaunchStoredForms()
{
    QFETCH(QString, stored);
    QFETCH(bool, checked);
    QCOMPARE(closeOnLaunchFromStored(stored), checked);
    QCOMPARE(closeOnLaunchStoredForm(checked), checked ? QStringLiteral("True") : QStringLiteral("False"));
}

void TestOptions::storeRoundTrip()
{
    const PreferenceStore store;
    QVERIFY(store.writeText(QStringLiteral("name"), QStringLiteral("Zo\u00EB")).ok());
    QVERIFY(store.writeChecked(QStringLiteral("nosound"), true).ok());
    QVERIFY(store.writeChecked(QStringLiteral("log"), false).ok());
    QVERIFY(store.writeCloseOnLaunch(true).ok());
    QVERIFY(store.writeText(QStringLiteral("listen"), QStringLiteral("True")).ok());

    QFile file(m_config->filePath(QStringLiteral("Tolvo/win.ini")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("[Tolvo]\r\nname=Zo\xC3\xAB\r\nnosound=1\r\nlog=0\r\nCloseOnLaunch=True\r\n"
                                        "listen=True\r\n"));

    const LaunchOptions options = store.readOptions();
    QCOMPARE(options.text(QStringLiteral("playername")), QStringLiteral("Zo\u00EB"));
    QVERIFY(options.isChecked(QStringLiteral("nosound")));
    QVERIFY(!options.isChecked(QStringLiteral("log")));
    QVERIFY(!options.isChecked(QStringLiteral("listen"))); // "True" is not the stored form of a check box
    QVERIFY(store.readCloseOnLaunch());
}

void TestOptions::emptyStoreGivesDefaults()
{
    const PreferenceStore store;
    const LaunchOptions options = store.readOptions();
    LaunchOptions empty;
    for (const LaunchField& f : launchFields()) {
        if (f.kind != FieldKind::Check)
            empty.setText(f.controlName(), QString());
    }
    QCOMPARE(options, empty);
    QVERIFY(!store.readCloseOnLaunch());
    QVERIFY(!QFile::exists(m_config->filePath(QStringLiteral("Tolvo/win.ini"))));
}

QTEST_GUILESS_MAIN(TestOptions)
#include "TestOptions.moc"
