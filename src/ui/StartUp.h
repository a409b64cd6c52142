#pragma once

class MainWindow;
class SecretStore;

// Brings the window into its working state before it is first shown: the first tab and its menus, every option
// restored from the preferences (each through its own reaction), the game located, the lists filled and the first
// command line composed. False when the user gave up locating the game: the window is then never shown.
// `secrets` keeps the password where a secret service runs; null keeps it in the preference file.
bool startUp(MainWindow& window, SecretStore* secrets);
