#pragma once

#include <QString>

#include <optional>

// Everything the window asks of the user goes through here, so that tests can answer for the user and see which
// dialog would have appeared.
class Prompts {
public:
    enum class FileMode { Open, Save };

    struct FileRequest {
        QString title;
        QString folder;  // where the dialog starts
        QString pattern; // the name pattern shown in the name field, such as "*.ini"
        FileMode mode = FileMode::Open;
        QString proposedName; // a save dialog's proposed file name, or empty
    };

    virtual ~Prompts() = default;

    // The full path of the chosen file, or nothing when the user cancelled.
    virtual std::optional<QString> pickFile(const FileRequest& request) = 0;
    // Modal messages titled with the program's title, with one OK button.
    virtual void information(const QString& text) = 0;
    virtual void critical(const QString& text) = 0;
};
