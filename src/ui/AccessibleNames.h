// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

struct Controls;
class QComboBox;
class QLabel;
class QWidget;

// Gives every control of the Command Line tab a name that a screen reader reads out: a field is called by its
// label without the colon ("?name"), a check box by its caption, a "?" button "Help: " and its option.
void nameCommandLineControls(const Controls& controls);

// Makes editable lists speak their accessible name rather than their text, and gives their line the same name (Qt
// names an editable combo box by its text on Linux, so "BotSkins(3)" would be read out as "Male3Blue"); page tabs
// report the page showing as selected.
void installAccessibleNames();
void nameEditableLists(QWidget& window);

// An editable list (every combo box of the window): no inserts of its own, and a popup that opens on the item its
// text names, so that a screen reader tells the item and its place as soon as the list opens.
QComboBox* newEditableList(QWidget* parent);

// Gives `label` the role of a notification, which screen readers announce when it shows; announceNotice() tells
// them a new text while it shows.
void makeNotice(QLabel& label);
void announceNotice(QLabel& label);
