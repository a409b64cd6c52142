// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QTranslator;

// Which of the program's translations serves a desktop that asks for `wanted` (most wanted first, "de_AT", "ru"),
// given the languages it has translations for ("de", "ru"): the first wanted language, or its base language, that
// has one. Empty (the English source texts) when none has, and at once for English, which needs no translation.
QString chooseTranslation(const QStringList& wanted, const QStringList& available);

// The folders where the program looks for its .qm files: beside it (the Windows layout and a run from the build
// folder), then <prefix>/share/tolvo/translations for an installed program on Linux.
QStringList translationFolders();

// The program's translation and Qt's own (standard buttons, file dialogs) for the desktop's language, installed into
// the running application for as long as this lives. Made right after the application object, before any text.
class Translations {
public:
    Translations();
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    // The language spoken ("de"), empty for English.
    QString language() const { return m_language; }

private:
    QString m_language;
    std::vector<std::unique_ptr<QTranslator>> m_translators;
};
