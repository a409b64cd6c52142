// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestWindow.h"
#include "app/Translations.h"
#include "host/Host.h"
#include "ui/WindowForm.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <QTranslator>

#include <memory>

namespace {

// A text that the window shows, with where it was found, for a failure to name.
struct Shown {
    QString where;
    QString text;
};

void addText(QList<Shown>& texts, const QObject* owner, const char* what, const QString& text)
{
    if (!text.isEmpty())
        texts.append({owner->objectName() + u'.' + QLatin1StringView(what), text});
}

// The texts of the controls below `root` that show in `top`: captions, titles, tooltips, placeholders. The standard
// buttons of a button box are Qt's, translated by Qt's own translations.
void addControlTexts(QList<Shown>& texts, QWidget& root, QWidget& top)
{
    auto add = [&](const QObject* owner, const char* what, const QString& text) { addText(texts, owner, what, text); };
    for (QWidget* w : root.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&top) || qobject_cast<QDialogButtonBox*>(w->parentWidget()))
            continue;
        if (auto* label = qobject_cast<QLabel*>(w))
            add(w, "text", label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            add(w, "text", button->text());
        if (auto* box = qobject_cast<QGroupBox*>(w))
            add(w, "title", box->title());
        if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            add(w, "placeholder", edit->placeholderText());
            for (QAction* action : edit->actions())
                add(w, "action", action->toolTip());
        }
        add(w, "toolTip", w->toolTip());
        add(w, "whatsThis", w->whatsThis());
    }
}

// Every text of the window that a user reads: the visible controls of each page, the tabs, the menus and their
// commands. The pages are made as they are first shown, so each is shown in turn.
QList<Shown> shownTexts(MainWindow& window)
{
    QList<Shown> texts;
    auto add = [&](const QObject* owner, const char* what, const QString& text) { addText(texts, owner, what, text); };
    QTabWidget* tabs = window.tabs();
    for (int i = 0; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        QCoreApplication::processEvents();
        add(tabs, "tab", tabs->tabText(i));
        addControlTexts(texts, *tabs->widget(i), window);
    }
    std::function<void(QMenu*)> menu = [&](QMenu* m) {
        add(m, "title", m->title());
        for (QAction* action : m->actions()) {
            if (action->isSeparator())
                continue;
            if (action->menu())
                menu(action->menu());
            else
                add(action, "text", action->text());
        }
    };
    for (QAction* action : window.menuBar()->actions()) {
        if (action->menu())
            menu(action->menu());
        else
            add(action, "text", action->text());
    }
    return texts;
}

// The game's own words that the window shows as they are: command-line tokens ("?name:", "-nosound", "LOG:"),
// settings keys ("MaxPlayers:", "VarnokI.CoopGame"), the maps' slot names and a few signs on buttons; the program's
// name, addresses, and the example commands of the runner's fields.
bool untranslatable(const QString& text)
{
    static const QRegularExpression tokens(QStringLiteral(
        R"(^(?:[?#-].*|[A-Z]+:|[a-z.]+:|VarnokI\.\w+|(?:[A-Z][a-z]+){2,}:?|Maps\[\d+\]|\d+|\?|\.\.\.|c|<-)$)"));
    static const QRegularExpression names(
        QStringLiteral(R"(^(?:Tolvo|\S+@\S+|https?://\S+|wine|gamemoderun|DXVK_HUD=1 .*)$)"));
    return tokens.match(text).hasMatch() || names.match(text).hasMatch();
}

QString withoutAccelerator(QString text)
{
    static const QRegularExpression single(QStringLiteral("&(?!&)"));
    return text.remove(single).replace(QStringLiteral("&&"), QStringLiteral("&"));
}

} // namespace

// The window's texts in every language: none escapes translation, none is cut in German or Russian.
class TestWindowLanguages : public QObject, private WindowFixture {
    Q_OBJECT

private slots:
    void cleanup();
    void everyTextTranslated();
    void desktopLanguage_data();
    void desktopLanguage();
    void captionsFit_data();
    void captionsFit();

private:
    void useTranslation(const QString& file);
    std::unique_ptr<QTranslator> m_translator;
};

void TestWindowLanguages::cleanup()
{
    removeWindow();
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
    m_translator.reset();
}

void TestWindowLanguages::useTranslation(const QString& file)
{
    m_translator = std::make_unique<QTranslator>();
    QVERIFY2(m_translator->load(file), qPrintable(file));
    QCoreApplication::installTranslator(m_translator.get());
}

// Under a translation that marks every text of the code with ⟦ ⟧, every text the window shows is marked, but for the
// game's own words.
void TestWindowLanguages::everyTextTranslated()
{
    useTranslation(QStringLiteral(TOLVO_PSEUDO_QM));
    makeWindow();
    m_window->setProfileCaption(QStringLiteral("Duel"));
    QVERIFY(showActive());
    QStringList escaped;
    const QList<Shown> texts = shownTexts(*m_window);
    for (const Shown& shown : texts) {
        const bool marked = shown.text.startsWith(u'⟦') && shown.text.endsWith(u'⟧');
        if (!marked && !untranslatable(shown.text))
            escaped << shown.where + QStringLiteral(": ") + shown.text;
    }
    // The About box and the runner's dialog, which the window opens.
    QList<Shown> dialogs;
    m_window->action(QStringLiteral("About"))->trigger();
    QWidget* about = m_window->aboutBox();
    QVERIFY(QTest::qWaitForWindowExposed(about));
    addText(dialogs, about, "title", about->windowTitle());
    addControlTexts(dialogs, *about, *about);
#ifdef Q_OS_UNIX
    m_window->action(QStringLiteral("Runner"))->trigger();
    auto* runner = m_window->findChild<QDialog*>(QStringLiteral("RunnerDialog"));
    QVERIFY(runner);
    addText(dialogs, runner, "title", runner->windowTitle());
    addControlTexts(dialogs, *runner, *runner);
    runner->reject();
#endif
    for (const Shown& shown : std::as_const(dialogs)) {
        const bool marked = shown.text.startsWith(u'⟦') && shown.text.endsWith(u'⟧');
        if (!marked && !untranslatable(shown.text))
            escaped << shown.where + QStringLiteral(": ") + shown.text;
    }
    QVERIFY2(escaped.isEmpty(), qPrintable(escaped.join(u'\n')));
    // The check looked at the window, not at nothing: the pages' texts and the menus' were there, and the dialogs'.
    QVERIFY(texts.size() > 150);
    QVERIFY(dialogs.size() > 15);
    QVERIFY(m_window->windowTitle().contains(QStringLiteral("⟦")));
    QVERIFY(m_window->windowTitle().contains(QStringLiteral("Duel")));
}

void TestWindowLanguages::desktopLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("captions"); // first tab, File menu, a frame, a check box's help button's name

    QTest::newRow("German") << u"de"_qs << u"de_DE.UTF-8"_qs
                            << QStringList{u"&Befehlszeile"_qs, u"&Datei"_qs, u"Spieleroptionen"_qs,
                                           u"Schaltet den Ton ab. "_qs};
    QTest::newRow("Russian") << u"ru"_qs << u"ru_RU.UTF-8"_qs
                             << QStringList{u"&Командная строка"_qs, u"&Файл"_qs, u"Параметры игрока"_qs,
                                            u"Отключает звук. "_qs};
}

// LANGUAGE and LANG ask for a language; the window speaks it.
void TestWindowLanguages::desktopLanguage()
{
#ifdef Q_OS_WIN
    QSKIP("Windows takes the display language from the user's settings, not from the environment");
#else
    QFETCH(QString, language);
    QFETCH(QString, locale);
    QFETCH(QStringList, captions);
    qputenv("LANG", locale.toUtf8());
    qputenv("LANGUAGE", language.toUtf8());
    const QStringList wanted = desktopLanguages();
    qputenv("LANG", "C.UTF-8");
    qunsetenv("LANGUAGE");
    const QString chosen = chooseTranslation(wanted, {u"de"_qs, u"ru"_qs});
    QCOMPARE(chosen, language);
    useTranslation(QStringLiteral(TOLVO_QM_DIR "/tolvo_") + chosen + QStringLiteral(".qm"));

    makeWindow();
    QVERIFY(showActive());
    QCOMPARE(m_window->tabs()->tabText(0), captions[0]);
    QCOMPARE(m_window->menuBar()->actions().first()->text(), captions[1]);
    QCOMPARE(m_window->findChild<QGroupBox*>(QStringLiteral("Frame2"))->title(), captions[2]);
    // A help button tells its option's help in the language.
    m_window->findChild<QPushButton*>(QStringLiteral("Command12"))->click();
    QVERIFY(!m_prompts->calls.isEmpty());
    QCOMPARE(m_prompts->calls.last().text, captions[3]);
#endif
}

void TestWindowLanguages::captionsFit_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("German") << u"de"_qs;
    QTest::newRow("Russian") << u"ru"_qs;
}

// No caption is cut: each label's text fits the room up to the next control, each check box's, button's and frame's
// text fits inside it with the style's indicator and margins. A second registration runs this at 200 %.
void TestWindowLanguages::captionsFit()
{
    QFETCH(QString, language);
    useTranslation(QStringLiteral(TOLVO_QM_DIR "/tolvo_") + language + QStringLiteral(".qm"));
    makeWindow();
    QVERIFY(showActive());
    const double scale = m_window->twipScale();
    QStringList cut;
    int measured = 0;
    QTabWidget* tabs = m_window->tabs();
    for (int i = 0; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        QCoreApplication::processEvents();
        for (QWidget* w : tabs->widget(i)->findChildren<QWidget*>()) {
            const QRect twips = w->property("twips").toRect();
            if (!w->isVisibleTo(m_window) || twips.isNull())
                continue;
            const QFontMetrics fm = w->fontMetrics();
            const QStyle* style = w->style();
            QString text;
            int need = 0;
            int room = w->width();
            if (auto* label = qobject_cast<QLabel*>(w)) {
                text = label->text();
                need = fm.horizontalAdvance(withoutAccelerator(text));
                room = static_cast<int>(twips.width() * scale);
            } else if (auto* check = qobject_cast<QCheckBox*>(w)) {
                text = check->text();
                need = style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, w) +
                       style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, w) +
                       fm.horizontalAdvance(withoutAccelerator(text));
            } else if (auto* button = qobject_cast<QPushButton*>(w)) {
                text = button->text();
                need = fm.horizontalAdvance(withoutAccelerator(text)) +
                       2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, w);
            } else if (auto* box = qobject_cast<QGroupBox*>(w)) {
                text = box->title();
                need = fm.horizontalAdvance(withoutAccelerator(text)) +
                       2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, w);
            } else {
                continue;
            }
            if (text.isEmpty())
                continue;
            ++measured;
            if (need > room)
                cut << QStringLiteral("%1 \"%2\": needs %3 px, has %4").arg(w->objectName(), text).arg(need).arg(room);
        }
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
    QVERIFY(measured > 150);
}

QTEST_MAIN(TestWindowLanguages)
#include "TestWindowLanguages.moc"
