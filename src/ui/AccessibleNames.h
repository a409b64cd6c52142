#pragma once

class MainWindow;

// Gives every control of the Command Line tab a name that a screen reader reads out: a field is called by its
// label without the colon ("?name"), a check box by its caption, a "?" button "Help: " and its option.
void nameCommandLineControls(MainWindow& window);
