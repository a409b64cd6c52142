// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/Launcher.h"
#include "app/Prompts.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QList>
#include <QStringList>
#include <QTest>
#include <QThread>

// Answers for the user with scripted replies and records every call, so a test can tell which dialog appeared. It
// cannot hide a fault: when it goes, a test fails for every prompt that the test neither scripted an answer for nor
// looked at in `calls` (a dialog nobody expected), and for every scripted answer that no prompt took (the dialog the
// test meant to answer never came).
class FakePrompts : public Prompts {
public:
    struct Call {
        QString kind; // "pickFile", "information", "critical", "ask", "askText", "wait"
        QString text; // the message, or the dialog's title
        FileRequest request;
        QStringList buttons; // for "ask"
        Icon icon = Icon::Information;
        QString label;   // for "askText": the field's label
        QString initial; // for "askText": the text the field started with
    };

    // The calls in order. Reading them (their number, any of them) counts as expecting every call made so far;
    // clear() too.
    class Calls {
    public:
        qsizetype size() const { return seen().size(); }
        qsizetype count() const { return seen().size(); }
        bool isEmpty() const { return seen().isEmpty(); }
        const Call& operator[](qsizetype i) const { return seen()[i]; }
        const Call& at(qsizetype i) const { return seen().at(i); }
        const Call& first() const { return seen().first(); }
        const Call& last() const { return seen().last(); }
        Call value(qsizetype i) const { return seen().value(i); }
        QList<Call>::const_iterator begin() const { return seen().cbegin(); }
        QList<Call>::const_iterator end() const { return seen().cend(); }
        void clear()
        {
            m_calls.clear();
            m_answered.clear();
            m_seen = 0;
        }

    private:
        friend class FakePrompts;
        const QList<Call>& seen() const
        {
            m_seen = m_calls.size();
            return m_calls;
        }
        void append(Call call, bool answered)
        {
            // An answered call was expected: the answer was scripted for it.
            m_calls.append(std::move(call));
            m_answered.append(answered);
        }
        QStringList unexpected() const
        {
            QStringList out;
            for (qsizetype i = m_seen; i < m_calls.size(); ++i)
                if (!m_answered[i])
                    out.append(QStringLiteral("%1 \"%2\"").arg(m_calls[i].kind, m_calls[i].text));
            return out;
        }

        QList<Call> m_calls;
        QList<bool> m_answered;
        mutable qsizetype m_seen = 0; // the calls before this one were looked at or answered
    };

    Calls calls;
    QList<std::optional<QString>> fileAnswers; // taken in order; none left means cancel
    QList<int> askAnswers;                     // button indexes taken in order; none left means the last (cancel)
    QList<std::optional<QString>> textAnswers; // taken in order; none left means cancel
    QList<bool> waitAnswers;                   // true: wait until done (5 s at most), false: stop at once; none: stop

    FakePrompts() = default;
    FakePrompts(const FakePrompts&) = delete;
    FakePrompts& operator=(const FakePrompts&) = delete;
    ~FakePrompts() override { verify(); }

    // Fails the running test for what was not expected or not used; called when the fake goes, and by a test that
    // wants the check at a point of its own. What it reported is forgotten.
    void verify()
    {
        QStringList faults;
        const QStringList unexpected = calls.unexpected();
        if (!unexpected.isEmpty())
            faults.append(QStringLiteral("prompts that the test did not expect (script an answer or check `calls`): ") +
                          unexpected.join(QStringLiteral(", ")));
        const auto unused = [&](const char* what, qsizetype left) {
            if (left > 0)
                faults.append(QStringLiteral("%1 scripted %2 never used: the prompt they answer did not come")
                                  .arg(left)
                                  .arg(QLatin1String(what)));
        };
        unused("file answer(s)", fileAnswers.size());
        unused("button answer(s)", askAnswers.size());
        unused("text answer(s)", textAnswers.size());
        unused("wait answer(s)", waitAnswers.size());
        calls.m_seen = calls.m_calls.size();
        fileAnswers.clear();
        askAnswers.clear();
        textAnswers.clear();
        waitAnswers.clear();
        if (!faults.isEmpty())
            QTest::qFail(qPrintable(QStringLiteral("FakePrompts: ") + faults.join(QStringLiteral("; "))), __FILE__,
                         __LINE__);
    }

    std::optional<QString> pickFile(const FileRequest& request) override
    {
        calls.append({QStringLiteral("pickFile"), request.title, request, {}, Icon::Information, {}, {}},
                     !fileAnswers.isEmpty());
        return fileAnswers.isEmpty() ? std::nullopt : fileAnswers.takeFirst();
    }
    void information(const QString& text) override
    {
        calls.append({QStringLiteral("information"), text, {}, {}, Icon::Information, {}, {}}, false);
    }
    void critical(const QString& text) override
    {
        calls.append({QStringLiteral("critical"), text, {}, {}, Icon::Critical, {}, {}}, false);
    }
    int ask(Icon icon, const QString& text, const QStringList& buttons) override
    {
        calls.append({QStringLiteral("ask"), text, {}, buttons, icon, {}, {}}, !askAnswers.isEmpty());
        return askAnswers.isEmpty() ? static_cast<int>(buttons.size() - 1) : askAnswers.takeFirst();
    }
    std::optional<QString> askText(const QString& title, const QString& label, const QString& text) override
    {
        calls.append({QStringLiteral("askText"), title, {}, {}, Icon::Question, label, text}, !textAnswers.isEmpty());
        return textAnswers.isEmpty() ? std::nullopt : textAnswers.takeFirst();
    }
    bool wait(const QString& text, const std::function<bool()>& done) override
    {
        calls.append({QStringLiteral("wait"), text, {}, {}, Icon::Information, {}, {}}, !waitAnswers.isEmpty());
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
