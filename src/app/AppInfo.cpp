// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AppInfo.h"

#include <QCoreApplication>

// Fixed when the program is compiled, from macros; nothing is looked up at run time.
QString AppInfo::title()
{
    return QStringLiteral(TOLVO_TITLE);
}

int AppInfo::major()
{
    return TOLVO_VERSION_MAJOR;
}

int AppInfo::minor()
{
    return TOLVO_VERSION_MINOR;
}

int AppInfo::revision()
{
    return TOLVO_VERSION_REVISION;
}

QString AppInfo::versionText()
{
    // Each number is printed in decimal with no padding: major 1, minor 2 and revision 17 give
    // 1.2.17.
    return QStringLiteral("%1.%2.%3").arg(major()).arg(minor()).arg(revision());
}

QString AppInfo::versionLine()
{
    // Translated under the context AppInfo, so a language can reword the sentence while keeping
    // the number that versionText gives.
    return QCoreApplication::translate("AppInfo", "Version %1").arg(versionText());
}

QString AppInfo::applicationId()
{
    return QStringLiteral(TOLVO_APP_ID);
}
