// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/MainWindow.h"

#include "app/Launcher.h"
#include "app/Prompts.h"
#include "ui/AboutBox.h"
#include "ui/AccessibleNames.h"
#include "ui/AppIcon.h"
#include "ui/GameFolderLocator.h"
#include "ui/LaunchCommands.h"
#include "ui/NumberPair.h"
#include "ui/OptionPickers.h"
#include "ui/OptionReactions.h"
#include "ui/PreferenceBusyNotice.h"
#include "ui/ProfileCommands.h"
#include "ui/SettingsCommands.h"
#include "ui/SettingsTabs.h"
#include "ui/WindowForm.h"
#include "ui/WindowKeys.h"
#include "ui/WindowMenus.h"
#include "ui/WindowState.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QScopeGuard>
#include <QShowEvent>
#include <QStatusBar>
#include <QTabWidget>

namespace {

// How long closing waits for the secret service to take the password typed last.
constexpr int kSecretAnswerWaitMs = 3000;

} // namespace

MainWindow::MainWindow(Prompts& prompts, Launcher& launcher, SecretStore* secrets, QWidget* parent)
    : QMainWindow(parent), m_prompts(prompts)
{
    setObjectName(QStringLiteral("Tolvo"));
    setWindowTitle(QStringLiteral("Varnok Manager"));
    setWindowIcon(appIcon());
    // Resizable: on a small screen or at a large scale the pages scroll instead of running off the screen.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);

    // The order matters where a part is made:
    // - the busy notice comes before anything that stores a preference: a lock held by another program must not
    //   freeze the window;
    // - the form, the menus and the status bar all come before the form is placed, since the window's whole size
    //   counts the menu bar and the status bar;
    // - the settings commands before the option reactions, and both before the launch commands, the folder locator,
    //   the pickers and the profiles, which work through them;
    // - the keys last: their filter sees every key before the parts' own.
    m_parts.busyNotice = new PreferenceBusyNotice(*this, m_prompts);
    installAccessibleNames();
    m_form = std::make_unique<WindowForm>(*this);
    m_parts.form = m_form.get();
    const Controls& c = m_form->controls();
    auto* menus = new WindowMenus(*this, m_form->tabs());
    m_parts.menus = menus;
    auto action = [menus](const char* name) { return menus->action(QString::fromLatin1(name)); };
    statusBar()->setObjectName(QStringLiteral("StatusBar"));
    m_form->place();
    NumberPair::connectAll(c, this);
    m_form->whenSettingsPagesBuilt([this, &c] {
        NumberPair::connectAll(c, this);
        nameSettingsControls(c);
        nameEditableLists(*this);
    });
    new SettingsTabs(this, *m_form, m_prompts);

    auto* settings = m_parts.settings = new SettingsCommands(*this, *m_form, m_prompts);
    connect(action("OpenINI"), &QAction::triggered, settings, &SettingsCommands::open);
    connect(action("Save"), &QAction::triggered, settings, &SettingsCommands::save);
    connect(action("SaveINI"), &QAction::triggered, settings, [settings] { settings->saveAs(); });

    auto* reactions = m_parts.reactions = new OptionReactions(*m_form, *statusBar(), m_prompts, secrets, this);
    // A launch that ends the program offers to save the opened file first, then asks about edits still unsaved.
    LaunchHooks hooks;
    hooks.offerSaveBeforeLaunch = [settings] {
        if (const QString opened = settings->openedFile(); !opened.isEmpty())
            settings->saveAs(opened);
    };
    hooks.confirmUnsavedEdits = [settings] { return settings->confirmDiscardOrSave(); };
    auto* launch = m_parts.launch =
        new LaunchCommands(*this, c, *reactions, m_prompts, launcher, *action("CloseOnLaunch"), std::move(hooks));
    connect(action("LaunchVarnok"), &QAction::triggered, launch, &LaunchCommands::launch);
    connect(action("Batch"), &QAction::triggered, launch, &LaunchCommands::saveBatch);
    connect(action("CloseOnLaunch"), &QAction::triggered, launch, &LaunchCommands::storeCloseOnLaunch);
    if (QAction* runner = action("Runner"))
        connect(runner, &QAction::triggered, launch, &LaunchCommands::editRunner);
    connect(action("CopyCommandLine"), &QAction::triggered, launch, &LaunchCommands::copyCommandLine);
    connect(action("Exit"), &QAction::triggered, this, &QWidget::close);
    connect(action("About"), &QAction::triggered, this, &MainWindow::toggleAbout);

    auto* folder = m_parts.folder =
        new GameFolderLocator(*c.VarnokPath, *action("ChangeVarnokPath"), m_prompts, *reactions, this);
    connect(folder, &GameFolderLocator::folderShown, this, &MainWindow::setFolderCaption);
    new OptionPickers(c, m_prompts, *reactions, *folder, this);
    m_parts.profiles = new ProfileCommands(c, m_prompts, *reactions, *folder, *settings,
                                           *menus->menu(QStringLiteral("Options")), action("ChangeVarnokPath"), this);
    connect(m_parts.profiles, &ProfileCommands::activeNameChanged, this, &MainWindow::setProfileCaption);
    nameCommandLineControls(c);
    nameEditableLists(*this);

    menus->showFirstTab();
    new WindowKeys(*this, *menus, c, m_prompts);
    // A screen reader reads every page, shown or not: for it, they are all made at once.
    if (QAccessible::isActive())
        m_form->buildSettingsPages();
}

MainWindow::~MainWindow()
{
    delete m_about;
}

QWidget* MainWindow::control(const QString& name) const
{
    m_form->buildSettingsPages();
    return controls().byName(name);
}

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // The window manager's frame is known only now: a title bar that would stand above the screen's top comes down.
    if (!m_placedOnShow && !event->spontaneous()) {
        m_placedOnShow = true;
        keepOnScreen(this, m_form->fullSize());
    }
}

void MainWindow::toggleAbout()
{
    if (!m_about)
        m_about = new AboutBox(this, m_form->scale());
    if (m_about->isVisible())
        m_about->hide();
    else
        m_about->showCentered();
}

void MainWindow::setFolderCaption(const QString& folder)
{
    m_captionFolder = folder;
    setProfileCaption(m_captionProfile);
}

void MainWindow::setProfileCaption(const QString& profile)
{
    m_captionProfile = profile;
    // "[*]" is where the desktop shows its modified mark while the game settings have unsaved edits.
    // A "[*]" of a folder or profile name is doubled, which the title shows as it is.
    auto literal = [](QString text) { return text.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]")); };
    QString caption = QStringLiteral("[*]VarnokManager - ") + literal(m_captionFolder);
    if (!profile.isEmpty())
        caption = tr("%1 - Profile: %2").arg(caption, literal(profile));
    setWindowTitle(caption);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // Already closing (a prompt of the close is open, or it waits for the service): not a second time inside it.
    if (m_closing) {
        event->ignore();
        return;
    }
    m_closing = true;
    const auto reset = qScopeGuard([this] { m_closing = false; });
    if (!m_parts.settings->confirmDiscardOrSave()) {
        event->ignore();
        return;
    }
    saveWindowState(*this, m_form->fullSize(), m_form->tabs().currentIndex(), m_parts.settings->openedFile());
    // The password typed last reaches the secret service before the program ends; its answer writes the file's note.
    {
        const InputShutOut shutOut(*this);
        m_parts.reactions->finishPasswordWrites(kSecretAnswerWaitMs);
    }
    if (!m_parts.busyNotice->closing()) {
        event->ignore();
        return;
    }
    if (m_about)
        m_about->close();
    QMainWindow::closeEvent(event);
}

#include "MainWindow.moc"
