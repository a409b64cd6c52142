// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/GameFolderLocator.h"

#include "app/GameFolder.h"
#include "app/Prompts.h"
#include "ini/FileSystem.h"
#include "options/LaunchOptions.h"
#include "ui/MainWindow.h"
#include "ui/OptionReactions.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>

namespace {

// "System" and "Varnok.exe" joined the host's way: 17 characters on every platform. A function rather than a QString
// constant: a global object's construction order is not defined.
QString executablePath()
{
    return QStringLiteral("System") + QDir::separator() + QStringLiteral("Varnok.exe");
}

} // namespace

GameFolderLocator::GameFolderLocator(MainWindow& window, Prompts& prompts, OptionReactions& reactions)
    : QObject(&window), m_window(window), m_prompts(prompts), m_reactions(reactions)
{
    m_path = qobject_cast<QLineEdit*>(window.control(QString::fromLatin1(kVarnokPathKey)));
    Q_ASSERT(m_path);
    connect(m_path, &QLineEdit::textChanged, this, &GameFolderLocator::folderChanged);
    connect(window.action(QStringLiteral("ChangeVarnokPath")), &QAction::triggered, this,
            &GameFolderLocator::changeVarnokPath);
}

QString GameFolderLocator::folder() const
{
    return m_path->text();
}

void GameFolderLocator::setFolder(const QString& folder)
{
    m_path->setText(folder);
}

void GameFolderLocator::folderChanged(const QString& folder)
{
    m_window.setFolderCaption(folder);
    m_reactions.preferences().writeText(QString::fromLatin1(kVarnokPathKey), folder);
    m_reactions.refreshCmdLine();
}

void GameFolderLocator::settle()
{
    folderChanged(folder());
}

bool GameFolderLocator::holdsGame(const QString& folder)
{
    // The folder text and the executable's place are joined as the command line joins them, without a separator
    // between: a folder without its trailing separator fails. An empty folder is the current one.
    const QFileInfo joined(folder + executablePath());
    const QFileInfo system(joined.path());
    const QString systemFolder = findNoCase(system.path(), system.fileName());
    return !systemFolder.isEmpty() && QFileInfo(findNoCase(systemFolder, joined.fileName())).isFile();
}

bool GameFolderLocator::locate(const QString& wayOut)
{
    while (!holdsGame(folder())) {
        Prompts::FileRequest request;
        request.title = QStringLiteral("Locate Varnok.exe");
        request.folder = QDir::toNativeSeparators(gameSearchStart());
        request.pattern = QStringLiteral("*.exe");
        request.showHidden = true;
        const std::optional<QString> chosen = m_prompts.pickFile(request);
        // The folder is what lies before System/Varnok.exe; a shorter path leaves none and counts as not found.
        if (chosen && chosen->size() >= executablePath().size() && QFileInfo(*chosen).isFile() &&
            QFileInfo(*chosen).fileName().compare(QStringLiteral("Varnok.exe"), Qt::CaseInsensitive) == 0) {
            setFolder(chosen->chopped(executablePath().size()));
            continue;
        }
        // The default folder rarely holds the game outside Windows, so the message offers a way out of the loop.
        if (m_prompts.ask(
                Prompts::Icon::Information,
                QStringLiteral("Using default location %1").arg(QDir::toNativeSeparators(defaultGameFolder())),
                {QStringLiteral("OK"), wayOut}) != 0)
            return false;
        setFolder(defaultGameFolder());
    }
    return true;
}

bool GameFolderLocator::findInUsualPlaces(const QString& programFolder)
{
    for (const QString& candidate : usualGameFolders(programFolder)) {
        if (holdsGame(candidate)) {
            setFolder(candidate);
            return true;
        }
    }
    return false;
}

void GameFolderLocator::changeVarnokPath()
{
    const QString before = folder();
    setFolder(QString());
    if (!locate(QStringLiteral("Cancel")))
        setFolder(before);
    settle();
}
