// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/Prompts.h"

#include <QCoreApplication>

class QWidget;

// Prompts through Qt's own dialogs, owned by the main window.
class QtPrompts : public Prompts {
    // Gives the class tr() without making it a QObject, as the "&Stop Waiting" caption needs.
    Q_DECLARE_TR_FUNCTIONS(QtPrompts)

public:
    // Each dialog is parented to this widget; until it is set, the dialogs open without a parent
    // window.
    void setParent(QWidget* parent) { m_parent = parent; }

    std::optional<QString> pickFile(const FileRequest& request) override;
    void information(const QString& text) override;
    void critical(const QString& text) override;
    int ask(Icon icon, const QString& text, const QStringList& buttons) override;
    std::optional<QString> askText(const QString& title, const QString& label, const QString& text) override;
    bool wait(const QString& text, const std::function<bool()>& done) override;

private:
    QWidget* m_parent = nullptr;
};
