// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/Prompts.h"

class QWidget;

// Prompts through Qt's own dialogs, owned by the main window.
class QtPrompts : public Prompts {
public:
    void setParent(QWidget* parent) { m_parent = parent; }

    std::optional<QString> pickFile(const FileRequest& request) override;
    void information(const QString& text) override;
    void critical(const QString& text) override;
    int ask(Icon icon, const QString& text, const QStringList& buttons) override;
    std::optional<QString> askText(const QString& title, const QString& label, const QString& text) override;

private:
    QWidget* m_parent = nullptr;
};
