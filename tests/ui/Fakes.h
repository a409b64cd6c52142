// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/Launcher.h"
#include "app/Prompts.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QList>
#include <QStringList>
#include <QThread>

// Answers for the user with scripted replies and records every call, so a test can tell which dialog appeared.
class FakePrompts : public Prompts {
public:
    struct Call {
        QString kind; // "pickFile", "information", "critical", "ask", "askText"
        QString text; // the message, or the dialog's title
        FileRequest request;
        QStringList buttons; // for "ask"
        Icon icon = Icon::Information;
        QString label;   // for "askText": the field's label
        QString initial; // for "askText": the text the field started with
    };

    QList<Call> calls;
    QList<std::optional<QString>> fileAnswers; // taken in order; none left means cancel
    QList<int> askAnswers;                     // button indexes taken in order; none left means the last (cancel)
    QList<std::optional<QString>> textAnswers; // taken in order; none left means cancel
    QList<bool> waitAnswers;                   // true: wait until done (5 s at most), false: stop at once; none: stop

    std::optional<QString> pickFile(const FileRequest& request) override
    {
        calls.append({QStringLiteral("pickFile"), request.title, request, {}, Icon::Information, {}, {}});
        return fileAnswers.isEmpty() ? std::nullopt : fileAnswers.takeFirst();
    }
    void information(const QString& text) override
    {
        calls.append({QStringLiteral("information"), text, {}, {}, Icon::Information, {}, {}});
    }
    void critical(const QString& text) override
    {
        calls.append({QStringLiteral("critical"), text, {}, {}, Icon::Critical, {}, {}});
    }
    int ask(Icon icon, const QString& text, const QStringList& buttons) override
    {
        calls.append({QStringLiteral("ask"), text, {}, buttons, icon, {}, {}});
        return askAnswers.isEmpty() ? static_cast<int>(buttons.size() - 1) : askAnswers.takeFirst();
    }
    std::optional<QString> askText(const QString& title, const QString& label, const QString& text) override
    {
        calls.append({QStringLiteral("askText"), title, {}, {}, Icon::Question, label, text});
        return textAnswers.isEmpty() ? std::nullopt : textAnswers.takeFirst();
    }
    bool wait(const QString& text, const std::function<bool()>& done) override
    {
        calls.append({QStringLiteral("wait"), text, {}, {}, Icon::Information, {}, {}});
        if (done())
            return true;
        if (waitAnswers.isEmpty() || !waitAnswers.takeFirst())
            return false;
        QDeadlineTimer deadline(5000);
        while (!deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            if (done())
                return true;
            QThread::msleep(20);
        }
        return false;
    }
};

// Starts nothing: records every plan, answers with scripted failures and keeps the watch so that a test can make
// the game end, or fail, after its start.
class FakeLauncher : public Launcher {
public:
    QList<QStringList> started; // the wrapper's words, the program, its arguments
    QList<LaunchPlan> plans;
    QList<std::optional<QString>> answers; // taken in order; none left means started
    Ended onEnd;                           // the last start's watch, empty when it asked for none
    QObject* context = nullptr;

    std::optional<QString> start(const LaunchPlan& plan, QObject* watchContext, Ended watch) override
    {
        started.append(
            plan.wrapper + QStringList{plan.program} +
            (plan.host == Host::Windows ? plan.nativeArguments.split(u' ', Qt::SkipEmptyParts) : plan.arguments));
        plans.append(plan);
        context = watchContext;
        onEnd = std::move(watch);
        return answers.isEmpty() ? std::nullopt : answers.takeFirst();
    }
};
