// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "options/LaunchOptions.h"

#include <QList>
#include <QString>

// A new value for one launch option: the text of a text or combo field, or the state of a check box.
struct OptionEdit {
    QString control;
    QString text;
    bool checked = false;

    bool operator==(const OptionEdit&) const = default;
};

// The rules that tie options together, whoever changes them: a new server address puts "Index.vnk" into the level
// name, and checking `listen` or `server` clears the other. Returns the edits that follow `edit`, in the order they
// are made; each of them runs its own reaction when it changes its field, and its field is stored either way.
// Empty for every other option.
QList<OptionEdit> followUpEdits(const OptionEdit& edit);

// Whether the follow-ups of `edit` are made before its own value is stored: the address resets the level first,
// while a check box is stored before the box that gives way to it. The order decides where new keys land in the
// preference file.
bool followUpsComeFirst(const OptionEdit& edit);

// Applies `edit` to `options` the way the window's reactions do, follow-ups included. An edit that leaves its field
// as it was runs nothing. Returns the controls whose stored values have to be written, in the order of writing.
QStringList applyOptionEdit(LaunchOptions& options, const OptionEdit& edit);

// The options as the window holds them once it has restored `stored` field by field through the reactions: a stored
// server address leaves "Index.vnk" as the level name, and a stored `listen` clears `server`.
LaunchOptions restoreOptions(const LaunchOptions& stored);
