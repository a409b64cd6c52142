// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

class QAction;
class QLineEdit;
class OptionReactions;
class Prompts;
class QLineEdit;

// The game folder: the hidden `VarnokPath` box, its reaction (caption, store, recompose), the search for the
// game's executable below it and the "&Change VarnokPath" command.
class GameFolderLocator : public QObject {
    Q_OBJECT
public:
    // `path` is the hidden box that holds the folder, `change` the menu command.
    GameFolderLocator(QLineEdit& path, QAction& change, Prompts& prompts, OptionReactions& reactions, QObject* parent);

    QString folder() const;
    void setFolder(const QString& folder); // runs the folder reaction when the text changes

    // Whether System/Varnok.exe lies below `folder` (names compared without regard to case; empty: the current
    // folder).
    static bool holdsGame(const QString& folder);

    // LocateGameFolder: asks until the executable is found. Each failed attempt is answered by a message that says
    // what was looked for and where, then "Using default location …", with OK (try the default folder) and `wayOut`,
    // the button that gives up; then false.
    bool locate(const QString& wayOut);
    // That message, for the folders that did not hold the game (empty: the current folder).
    static QString notFoundMessage(const QStringList& searched);

    // First start: takes the first of the usual places that holds the game, without asking. False: none did, and
    // the next message of locate() names them.
    bool findInUsualPlaces(const QString& programFolder);

    // Stores the folder, captions the window and recomposes, whether or not the text changed.
    void settle();

    void changeVarnokPath();

signals:
    // The folder the window now works with, for its caption.
    void folderShown(const QString& folder);

private:
    void folderChanged(const QString& folder);
    void noteSearched(const QString& folder);
    // The picker for Varnok.exe: the game folder the chosen file stands in, or nothing (cancelled, another file).
    std::optional<QString> pickExecutable();

    Prompts& m_prompts;
    OptionReactions& m_reactions;
    QLineEdit* m_path = nullptr;
    QStringList m_searched; // the folders looked in since the search began, for the message
};
