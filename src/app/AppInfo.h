// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The program's title and version, kept in one place; the build passes the numbers from the project version.
struct AppInfo {
    static QString title();
    static int major();
    static int minor();
    static int revision();
    static QString versionText(); // "1.2.17"
    static QString versionLine(); // "Version 1.2.17"
    // The reverse-DNS name shared by the desktop file, the icons, the AppStream entry and the running window.
    static QString applicationId();
};
