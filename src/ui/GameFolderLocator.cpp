// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/GameFolderLocator.h"

#include "app/GameFolder.h"
#include "app/Prompts.h"
#include "ini/files/FileSystem.h"
#include "options/LaunchOptions.h"
#include "options/PendingPreferenceWrites.h"
#include "ui/OptionReactions.h"
#include <QLineEdit>

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QScopeGuard>

namespace {

// "System" and "Varnok.exe" joined the host's way: 17 characters on every platform. A function rather than a QString
// constant: a global object's construction order is not defined.
QString executablePath()
{
    return QStringLiteral("System") + QDir::separator() + QStringLiteral("Varnok.exe");
}

} // namespace

GameFolderLocator::GameFolderLocator(QLineEdit& path, QAction& change, Prompts& prompts, OptionReactions& reactions,
                                     QObject* parent)
    : QObject(parent), m_prompts(prompts), m_reactions(reactions), m_path(&path)
{
    connect(m_path, &QLineEdit::textChanged, this, &GameFolderLocator::folderChanged);
    connect(&change, &QAction::triggered, this, &GameFolderLocator::changeVarnokPath);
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
    emit folderShown(folder);
    toldByTheWindow(m_reactions.preferences().writeText(QString::fromLatin1(kVarnokPathKey), folder));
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

std::optional<QString> GameFolderLocator::pickExecutable()
{
    Prompts::FileRequest request;
    request.title = tr("Locate Varnok.exe");
    request.folder = QDir::toNativeSeparators(gameSearchStart());
    request.pattern = QStringLiteral("*.exe");
    request.showHidden = true;
    const std::optional<QString> chosen = m_prompts.pickFile(request);
    // The folder is what lies before System/Varnok.exe; a shorter path leaves none and counts as not found.
    if (chosen && chosen->size() >= executablePath().size() && QFileInfo(*chosen).isFile() &&
        QFileInfo(*chosen).fileName().compare(QStringLiteral("Varnok.exe"), Qt::CaseInsensitive) == 0)
        return chosen->chopped(executablePath().size());
    return std::nullopt;
}

bool GameFolderLocator::locate(const QString& wayOut)
{
    const auto forget = qScopeGuard([this] { m_searched.clear(); });
    while (!holdsGame(folder())) {
        noteSearched(folder());
        if (const std::optional<QString> picked = pickExecutable()) {
            setFolder(*picked);
            continue;
        }
        // The default folder rarely holds the game outside Windows, so the message offers a way out of the loop.
        if (m_prompts.ask(Prompts::Icon::Information, notFoundMessage(m_searched), {tr("&OK"), wayOut}) != 0)
            return false;
        setFolder(defaultGameFolder());
    }
    return true;
}

QString GameFolderLocator::notFoundMessage(const QStringList& searched)
{
    // What was looked for, and where: a user who does not know the game's layout learns which file to point at.
    QStringList places;
    for (const QString& folder : searched)
        places << QStringLiteral("  ") +
                      (folder.isEmpty() ? tr("the current folder") : QDir::toNativeSeparators(folder));
    return tr("Tolvo looks for the game's program, %1, below the game's folder. It was not found in:\n%2\n\n"
              "Using default location %3")
        .arg(executablePath(), places.join(u'\n'), QDir::toNativeSeparators(defaultGameFolder()));
}

void GameFolderLocator::noteSearched(const QString& folder)
{
    if (!m_searched.contains(folder))
        m_searched.append(folder);
}

bool GameFolderLocator::findInUsualPlaces(const QString& programFolder)
{
    for (const QString& candidate : usualGameFolders(programFolder)) {
        noteSearched(candidate);
        if (holdsGame(candidate)) {
            m_searched.clear();
            setFolder(candidate);
            return true;
        }
    }
    return false;
}

void GameFolderLocator::changeVarnokPath()
{
    // The folder stays what it is while the picker is open, and a cancel keeps it, with its Wine prefix: falling back
    // on the default location would replace a folder the user chose by one nobody chose.
    while (const std::optional<QString> picked = pickExecutable()) {
        if (holdsGame(*picked)) {
            setFolder(*picked);
            settle();
            return;
        }
        m_prompts.critical(tr("The file chosen is not the game's %1. Choose Varnok.exe in the System folder of the "
                              "game, or Cancel to keep %2.")
                               .arg(executablePath(), QDir::toNativeSeparators(folder())));
    }
}
