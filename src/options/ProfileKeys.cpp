// SPDX-License-Identifier: GPL-3.0-or-later
#include "options/ProfileKeys.h"

#include "options/LaunchOptions.h"

namespace {

QChar asciiLower(QChar c)
{
    // Only A–Z are moved by 32 to a–z. Every other character, 'Ä' included, stays as it is.
    return c >= u'A' && c <= u'Z' ? QChar(c.unicode() + 32) : c;
}

} // namespace

bool sameIniName(QStringView a, QStringView b)
{
    // Folding ASCII case never changes the length, so names of different lengths can never match.
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (asciiLower(a[i]) != asciiLower(b[i]))
            return false;
    }
    return true;
}

QStringList profileKeys()
{
    QStringList keys;
    for (const LaunchField& field : launchFields())
        keys << field.keyName();
    // The keys that are not launch options follow the option keys.
    for (const char* key :
         {kVarnokPathKey, kWineCommandKey, kWinePrefixKey, kLaunchEnvironmentKey, kLaunchWrapperKey, kOpenedIniFileKey})
        keys << QString::fromLatin1(key);
    return keys;
}

bool isProfileKey(QByteArrayView key)
{
    // The list is built once, on the first call, and shared by every later call.
    static const QStringList keys = profileKeys();
    const QString name = QString::fromUtf8(key);
    for (const QString& k : keys) {
        if (sameIniName(k, name))
            return true;
    }
    return false;
}
