// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Translations.h"
#include "host/Host.h"

#include <QCoreApplication>
#include <QHash>
#include <QTest>
#include <QTranslator>

// Which translation the desktop's language settings choose, from the variables and the translations at hand.
class TestTranslations : public QObject {
    Q_OBJECT

private slots:
    // Each row pairs a made-up environment with the translation expected when only "de" and "ru"
    // exist, which are the two that languageFromEnvironment offers. An empty language means the
    // program stays untranslated.
    void languageFromEnvironment_data();
    void languageFromEnvironment();
    void choice_data();
    void choice();
    void pseudoTranslation();
};

using Environment = QHash<QString, QString>;

void TestTranslations::languageFromEnvironment_data()
{
    QTest::addColumn<Environment>("environment");
    QTest::addColumn<QString>("language");

    // The empty string of a row becomes an empty QString, which QCOMPARE treats as equal to the
    // null QString that chooseTranslation may return for "nothing".
    auto row = [](const char* name, Environment environment, const char* language) {
        QTest::newRow(name) << environment << QString::fromLatin1(language);
    };
    row("nothing set", {}, "");
    row("LANG", {{u"LANG"_qs, u"de_DE.UTF-8"_qs}}, "de");
    row("LANG with a modifier", {{u"LANG"_qs, u"de_AT.UTF-8@euro"_qs}}, "de");
    row("LANG without a territory", {{u"LANG"_qs, u"ru"_qs}}, "ru");
    row("LC_MESSAGES over LANG", {{u"LANG"_qs, u"de_DE.UTF-8"_qs}, {u"LC_MESSAGES"_qs, u"ru_RU.UTF-8"_qs}}, "ru");
    row("LC_ALL over LC_MESSAGES",
        {{u"LANG"_qs, u"en_GB.UTF-8"_qs}, {u"LC_MESSAGES"_qs, u"ru_RU.UTF-8"_qs}, {u"LC_ALL"_qs, u"de_CH.UTF-8"_qs}},
        "de");
    // An empty LC_ALL must be skipped so that LANG decides. An empty value must not win and leave
    // the program untranslated.
    row("an empty LC_ALL counts as unset", {{u"LC_ALL"_qs, u""_qs}, {u"LANG"_qs, u"ru_RU.UTF-8"_qs}}, "ru");
    row("LANGUAGE over the locale", {{u"LANG"_qs, u"en_US.UTF-8"_qs}, {u"LANGUAGE"_qs, u"de"_qs}}, "de");
    row("LANGUAGE over LC_ALL", {{u"LC_ALL"_qs, u"de_DE.UTF-8"_qs}, {u"LANGUAGE"_qs, u"ru_RU"_qs}}, "ru");
    // LANGUAGE is a colon-separated list tried in order. "fr" and "pt_BR" have no translation, and
    // the empty entry between the two colons is passed over, not taken as the end. "ru" is the
    // first entry with a translation, so "de" after it is never reached.
    row("LANGUAGE's first language with a translation",
        {{u"LANG"_qs, u"fr_FR.UTF-8"_qs}, {u"LANGUAGE"_qs, u"fr:pt_BR::ru:de"_qs}}, "ru");
    row("LANGUAGE without a translation falls to the locale",
        {{u"LANG"_qs, u"de_DE.UTF-8"_qs}, {u"LANGUAGE"_qs, u"fr:it"_qs}}, "de");
    // When the effective locale is C, C.UTF-8 or POSIX, LANGUAGE is disregarded. The result is
    // then untranslated, even though LANGUAGE names a language that has a translation.
    row("LANGUAGE ignored in the C locale", {{u"LANG"_qs, u"C"_qs}, {u"LANGUAGE"_qs, u"de"_qs}}, "");
    row("LANGUAGE ignored in C.UTF-8", {{u"LANG"_qs, u"C.UTF-8"_qs}, {u"LANGUAGE"_qs, u"ru"_qs}}, "");
    row("LANGUAGE ignored in POSIX", {{u"LC_ALL"_qs, u"POSIX"_qs}, {u"LANGUAGE"_qs, u"de"_qs}}, "");
    row("LANGUAGE alone is not a locale", {{u"LANGUAGE"_qs, u"de"_qs}}, "");
    row("LC_ALL=C over a German LANG", {{u"LC_ALL"_qs, u"C"_qs}, {u"LANG"_qs, u"de_DE.UTF-8"_qs}}, "");
    // English ahead of "de" ends the search with no translation, because English is taken as the
    // language the texts are already in.
    row("English first is English", {{u"LANG"_qs, u"de_DE.UTF-8"_qs}, {u"LANGUAGE"_qs, u"en_GB:de"_qs}}, "");
    row("no translation at all", {{u"LANG"_qs, u"fr_FR.UTF-8"_qs}}, "");
}

void TestTranslations::languageFromEnvironment()
{
#ifdef Q_OS_WIN
    QSKIP("Windows takes the display language from the user's settings, not from the environment");
#else
    // The lambda stands in for the process environment. A name missing from the row's hash gives
    // an empty QString, which is the same as an empty variable (see the LC_ALL row).
    QFETCH(Environment, environment);
    QFETCH(QString, language);
    const QStringList wanted =
        messageLanguages([&environment](const char* name) { return environment.value(QString::fromLatin1(name)); });
    // messageLanguages produces the ordered list of wanted languages, and chooseTranslation
    // matches that list against the two available translations.
    QCOMPARE(chooseTranslation(wanted, {u"de"_qs, u"ru"_qs}), language);
#endif
}

void TestTranslations::choice_data()
{
    // These rows test chooseTranslation on its own, with wanted lists such as Windows gives rather
    // than lists read from variables.
    QTest::addColumn<QStringList>("wanted");
    QTest::addColumn<QStringList>("available");
    QTest::addColumn<QString>("language");

    // When both "pt" and "pt_BR" exist, the exact language-and-territory match wins over the base
    // language.
    QTest::newRow("territory's own translation first")
        << QStringList{u"pt_BR"_qs} << QStringList{u"pt"_qs, u"pt_BR"_qs} << u"pt_BR"_qs;
    // There is no "de_AT" translation, so the base language "de" of the wanted entry is taken.
    QTest::newRow("base language") << QStringList{u"de_AT"_qs} << QStringList{u"de"_qs, u"ru"_qs} << u"de"_qs;
    QTest::newRow("none available") << QStringList{u"de"_qs} << QStringList{} << QString();
    QTest::newRow("no language asked for") << QStringList{} << QStringList{u"de"_qs} << QString();
    // "uk_UA" has no translation in either form, so the search moves on. "ru_RU" matches through
    // its base "ru", and "en_US" after it is not consulted.
    QTest::newRow("Windows' list in order")
        << QStringList{u"uk_UA"_qs, u"ru_RU"_qs, u"en_US"_qs} << QStringList{u"de"_qs, u"ru"_qs} << u"ru"_qs;
    // English at the head of the list wins even though a German translation exists, so the result
    // is untranslated.
    QTest::newRow("English before a translation")
        << QStringList{u"en_US"_qs, u"de_DE"_qs} << QStringList{u"de"_qs} << QString();
}

void TestTranslations::choice()
{
    QFETCH(QStringList, wanted);
    QFETCH(QStringList, available);
    QFETCH(QString, language);
    QCOMPARE(chooseTranslation(wanted, available), language);
}

// The pseudo-translation that the window's tests use to find a text that escaped translation: every text of the code
// in it, marked, with its placeholders working.
void TestTranslations::pseudoTranslation()
{
#ifdef Q_OS_WIN
    QSKIP("The pseudo-translation is made at the build machine's path, which a Windows run does not see");
#else
    QTranslator pseudo;
    // The path comes from TOLVO_PSEUDO_QM at build time. QVERIFY stops the test here if the file
    // cannot be loaded, so the comparisons never run against untranslated text.
    QVERIFY(pseudo.load(QStringLiteral(TOLVO_PSEUDO_QM)));
    QCoreApplication::installTranslator(&pseudo);
    const QString hint = QCoreApplication::translate("ProgramOptions", "Try 'tolvo --help'.");
    // arg() runs on the translated text, so the pseudo-translation must keep %1 and %2 intact. The
    // expected result shows both filled in inside the marks.
    const QString key =
        QCoreApplication::translate("ProgramOptions", "%1 takes 1 or 0, not '%2'").arg(u"nok6"_qs, u"2"_qs);
    // The '&' that marks a mnemonic must survive inside the marks.
    const QString button = QCoreApplication::translate("QtPrompts", "&Stop Waiting");
    // Removed before the comparisons, because a failing QCOMPARE returns from the function at once
    // and would skip a removal placed after it.
    QCoreApplication::removeTranslator(&pseudo);
    // Each text appears unchanged between ⟦ and ⟧. Any text shown without these marks never passed
    // through translate().
    QCOMPARE(hint, u"⟦Try 'tolvo --help'.⟧"_qs);
    QCOMPARE(key, u"⟦nok6 takes 1 or 0, not '2'⟧"_qs);
    QCOMPARE(button, u"⟦&Stop Waiting⟧"_qs);
#endif
}

QTEST_GUILESS_MAIN(TestTranslations)
#include "TestTranslations.moc"
