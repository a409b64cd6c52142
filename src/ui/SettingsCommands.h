// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gamesettings/SettingsKeys.h"
#include "ui/SettingsBinding.h"

#include <QMainWindow>
#include <QObject>

class WindowForm;
struct Controls;
class Prompts;

// "&Open INI", "&Save INI" and "Save as &INI", and the question about unsaved edits that the commands which would
// drop them ask first.
class SettingsCommands : public QObject {
    Q_OBJECT
public:
    SettingsCommands(QMainWindow& window, WindowForm& form, Prompts& prompts);

    void open();
    // Opens `path` without asking: fills the controls and makes it the opened file. An unreadable file is reported
    // and changes nothing.
    bool openFile(const QString& path);
    // Both return whether the settings were written; false when the user cancelled or the file could not be written.
    bool save();
    bool saveAs(const QString& proposedName = {});

    // Asks Save / Discard / Cancel when a settings control changed since the last open or save. Returns false when
    // the user cancelled (or the save failed): the caller then goes no further.
    bool confirmDiscardOrSave();
    bool hasUnsavedEdits() const;
    // The text of OpenINIFile: the settings file being edited, or empty.
    QString openedFile() const;
    void markClean();

signals:
    // Another settings file became the opened one.
    void openedFileChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void bindControls();
    bool saveInto(const QString& target, bool becomesOpened);
    bool acceptUnwritableText(const SettingsValues& values);
    QString gameFolder() const;
    void setOpenedFile(const QString& path);
    // Puts the desktop's modified mark in the title while the settings differ from the last open or save.
    void updateModified();

    QMainWindow& m_window;
    WindowForm& m_form;
    const Controls& m_controls;
    Prompts& m_prompts;
    SettingsBinding m_binding;
    QString m_openedFile;   // also while the page that shows it is not made
    SettingsValues m_clean; // what the controls held after the last open or save
    bool m_shown = false;
    bool m_applying = false; // an open is putting its values into the controls
    QString m_savedMessage;  // the status bar's "Saved …", which the next edit takes away
};
