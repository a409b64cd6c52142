// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/SingleLine.h"

#include <QComboBox>
#include <QLineEdit>
#include <QValidator>

namespace {

// A validator may rewrite the text before the field takes it; the field then reports only the rewritten text.
class SingleLineValidator : public QValidator {
    Q_OBJECT
public:
    using QValidator::QValidator;

    State validate(QString& input, int& pos) const override
    {
        // Most texts hold no line break: leave them untouched, without a copy.
        if (!input.contains(u'\r') && !input.contains(u'\n'))
            return Acceptable;
        qsizetype kept = 0;
        int cursor = pos;
        for (qsizetype i = 0; i < input.size(); ++i) {
            const QChar c = input.at(i);
            if (c == u'\r' || c == u'\n') {
                if (i < pos)
                    --cursor;
                continue;
            }
            input[kept++] = c;
        }
        input.truncate(kept);
        pos = cursor;
        return Acceptable;
    }
};

} // namespace

void keepSingleLine(QLineEdit& edit)
{
    edit.setValidator(new SingleLineValidator(&edit));
}

void keepSingleLine(QComboBox& combo)
{
    if (QLineEdit* edit = combo.lineEdit())
        keepSingleLine(*edit);
}

#include "SingleLine.moc"
