// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class MainWindow;

// Brings the window into its working state before it is first shown: the first tab and its menus, every option
// restored from the preferences (each through its own reaction), the game located, the lists filled and the first
// command line composed. False when the user gave up locating the game: the window is then never shown.
bool startUp(MainWindow& window);
