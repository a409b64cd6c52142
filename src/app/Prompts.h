// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// Everything the window asks of the user goes through here, so that tests can answer for the user and see which
// dialog would have appeared.
class Prompts {
public:
    enum class FileMode { Open, Save };
    enum class Icon { Information, Question, Warning, Critical };

    struct FileRequest {
        QString title;
        QString folder;  // where the dialog starts
        QString pattern; // the name pattern shown in the name field, such as "*.ini"
        FileMode mode = FileMode::Open;
        QString proposedName;         // a save dialog's proposed file name, or empty
        bool showHidden = false;      // hidden folders listed too (a Wine prefix is one)
        bool confirmOverwrite = true; // false: the caller asks before replacing a file itself
    };

    virtual ~Prompts() = default;

    // The full path of the chosen file, or nothing when the user cancelled.
    virtual std::optional<QString> pickFile(const FileRequest& request) = 0;
    // Modal messages titled with the program's title, with one OK button.
    virtual void information(const QString& text) = 0;
    virtual void critical(const QString& text) = 0;
    // A modal message titled with the program's title that offers a choice between buttons (captions such as
    // "&Save", in the order shown). Returns the index of the button pressed; the first is the default, and closing
    // the message or pressing Escape answers with the last, so the last button must be the one that changes nothing.
    virtual int ask(Icon icon, const QString& text, const QStringList& buttons) = 0;
    // A modal one-line text field titled `title`, labelled `label`, holding `text` to start with. The text entered,
    // or nothing when the user cancelled.
    virtual std::optional<QString> askText(const QString& title, const QString& label, const QString& text) = 0;
    // A modal progress message with a button that stops waiting, up while `done` answers false (asked a few times a
    // second, the window's events running meanwhile). True once `done` answered true; false when the user stopped.
    virtual bool wait(const QString& text, const std::function<bool()>& done) = 0;
};
