#include "app/GameFolder.h"

#include <QDir>

QString defaultGameFolder()
{
#ifdef Q_OS_WIN
    return QStringLiteral("C:\\Varnok\\");
#else
    QString prefix = qEnvironmentVariable("WINEPREFIX");
    if (prefix.isEmpty())
        prefix = QDir::homePath() + QStringLiteral("/.wine");
    return QDir::cleanPath(prefix + QStringLiteral("/drive_c/Varnok")) + u'/';
#endif
}
