// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/BatchExport.h"

#include "app/LaunchLine.h"
#include "ini/files/FileSystem.h"

#include <QCoreApplication>
#include <QFile>

QByteArray launcherFileContent(const LaunchPlan& plan)
{
    if (plan.host == Host::Windows) {
        // cmd reads each line of a batch file in the console's current code page, which is not the ANSI one: the
        // file sets it to the OEM code page it is written in, so that every name reaches the game as Launch passes
        // it, then gives the console its own code page back, and with it the game's exit status. @echo off keeps the
        // line, password and all, off the screen. writeLauncherFile refuses a line that the code page cannot hold.
        const QByteArray codePage = QByteArray::number(batchCodePage());
        QByteArray batch = "@echo off\r\n"
                           "setlocal\r\n"
                           "for /f \"tokens=2 delims=:.\" %%c in ('chcp') do set \"tolvo_codepage=%%c\"\r\n"
                           "chcp " +
                           codePage + " >nul 2>nul\r\n";
        batch += encodeForBatch(batchCommandLine(plan)).value_or(QByteArray()) + "\r\n";
        batch += "set \"tolvo_status=%errorlevel%\"\r\n"
                 "if defined tolvo_codepage chcp %tolvo_codepage% >nul 2>nul\r\n"
                 "exit /b %tolvo_status%\r\n";
        return batch;
    }
    // The game names its files relative to its System folder, so it must not run anywhere else.
    QString script = QStringLiteral("#!/bin/sh\n");
    if (!plan.workingDirectory.isEmpty())
        script += QStringLiteral("cd ") + shellQuoted(plan.workingDirectory) + QStringLiteral(" || exit 1\n");
    for (const auto& [key, value] : plan.environment)
        script += QStringLiteral("export ") + key + u'=' + shellQuoted(value) + u'\n';
    QString line = QStringLiteral("exec");
    for (const QString& word : commandWords(plan))
        line += u' ' + shellQuoted(word);
    return script.toLocal8Bit() + line.toLocal8Bit() + '\n';
}

std::optional<QString> writeLauncherFile(const QString& path, const LaunchPlan& plan, bool holdsSecret)
{
    if (!plan.runnerProblem.isEmpty())
        return runnerProblemText(plan);
    QString missing;
    if (plan.host == Host::Windows && !encodeForBatch(batchCommandLine(plan), &missing)) {
        return QCoreApplication::translate("tolvo",
                                           "cmd reads a .bat file in code page %1, which has no \"%2\"; Launch starts "
                                           "the game with them, or change the folder or option that holds them")
            .arg(batchCodePage())
            .arg(missing);
    }
    QString error;
    if (!writeFileAtomically(path, launcherFileContent(plan), &error,
                             holdsSecret ? NewFileAccess::Secret : NewFileAccess::Default))
        return error;
    if (plan.host == Host::Unix) {
        constexpr QFileDevice::Permissions kOwner =
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
        constexpr QFileDevice::Permissions kOthers =
            QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
        if (!QFile::setPermissions(path, holdsSecret ? kOwner : kOwner | kOthers))
            return QCoreApplication::translate("BatchExport", "cannot make %1 executable").arg(path);
    }
    return std::nullopt;
}
