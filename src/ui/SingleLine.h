// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QComboBox;
class QLineEdit;

// Options and settings are single lines: a line break in one would split the command line, a batch file or an INI
// line. These make a field drop CR and LF as they arrive (typed, pasted or set by the program), so that its text,
// and every reaction that sees it, never holds one: a paste of "a\nb" gives "ab".
void keepSingleLine(QLineEdit& edit);
void keepSingleLine(QComboBox& combo); // an editable combo box's text field
