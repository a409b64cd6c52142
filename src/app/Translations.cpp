// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Translations.h"

#include "host/Host.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

constexpr QLatin1StringView kPrefix("tolvo_");

// The languages that the program's folders hold a translation for, from the names of their .qm files.
QStringList availableTranslations()
{
    QStringList languages;
    for (const QString& folder : translationFolders()) {
        const QStringList files =
            QDir(folder).entryList({kPrefix + QStringLiteral("*.qm")}, QDir::Files | QDir::Readable, QDir::Name);
        for (const QString& file : files) {
            const QString language = QFileInfo(file).completeBaseName().mid(kPrefix.size());
            if (!language.isEmpty() && !languages.contains(language))
                languages << language;
        }
    }
    return languages;
}

} // namespace

QString chooseTranslation(const QStringList& wanted, const QStringList& available)
{
    for (const QString& name : wanted) {
        const QString base = name.section(u'_', 0, 0);
        // English is the source text: a desktop that puts it before another language wants it.
        if (base == u"en")
            return {};
        if (available.contains(name))
            return name;
        if (available.contains(base))
            return base;
    }
    return {};
}

QStringList translationFolders()
{
    const QString here = QCoreApplication::applicationDirPath();
    return {here + QStringLiteral("/translations"),
            QDir::cleanPath(here + QStringLiteral("/../share/tolvo/translations"))};
}

Translations::Translations()
{
    m_language = chooseTranslation(desktopLanguages(), availableTranslations());
    if (m_language.isEmpty())
        return;
    auto install = [this](const QString& file, const QStringList& folders) {
        for (const QString& folder : folders) {
            auto translator = std::make_unique<QTranslator>();
            if (translator->load(file, folder)) {
                QCoreApplication::installTranslator(translator.get());
                m_translators.push_back(std::move(translator));
                return;
            }
        }
    };
    install(kPrefix + m_language, translationFolders());
    // Qt's translations of its own texts: Debian's where Qt is installed, else the ones that the package carries.
    install(QStringLiteral("qtbase_") + m_language,
            QStringList{QLibraryInfo::path(QLibraryInfo::TranslationsPath)} + translationFolders());
}

Translations::~Translations()
{
    for (const std::unique_ptr<QTranslator>& translator : m_translators)
        QCoreApplication::removeTranslator(translator.get());
}
