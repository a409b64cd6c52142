// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QStringList>
#include <QStringView>

// Which keys of the preference file a profile holds. Below the preference store, its queue of kept writes and the
// profiles, which all need them.

// The section of the options in use: what the window shows and a launch starts.
inline constexpr char kInUseSection[] = "Tolvo";

// Section [Tolvo] keeps meaning the options in use, so that files and tools that read it stay valid; its key
// "ActiveProfile" names the active profile (empty: none). Not "Profile": keys match without regard to case, and
// "profile" is the key of the -profile switch.
inline constexpr char kProfileKey[] = "ActiveProfile";

// What a profile holds: every option's key, the game folder, how the game is run and the opened settings file. Not
// Close on Launch, which is how the window behaves rather than a setup of the game, and not the active profile.
QStringList profileKeys();
// Keys match without regard to ASCII letter case, as in the file.
bool isProfileKey(QByteArrayView key);

// The file's own rule for names: ASCII letters without regard to case, every other character as it is.
bool sameIniName(QStringView a, QStringView b);
