#include "window/translation.h"

#include "core/wording.h"
#include "rules/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>
#include <string>

namespace corvell {
namespace {

QString fromStd(const std::string& text) {
    return QString::fromStdString(text);
}

// The user's first language as the system gives it. Under the C locale it is C whatever LANGUAGE
// holds, as for every other program on the system.
QString firstLanguage() {
    const QLocale system = QLocale::system();
    if (system.language() == QLocale::C) {
        return QStringLiteral("C");
    }
    return system.uiLanguages().value(0);
}

// The sentences the rules compose are said in the translation too.
void sayInTranslation() {
    useTranslation([](const char* context, const char* text) {
        return QCoreApplication::translate(context, text).toStdString();
    });
}

// The entry's standard menu (Undo, Cut, Copy, Paste, Select All) and the file dialogs are Qt's
// own: in the same language as the rest, from the translations Qt ships.
void installQtsOwn(QCoreApplication& app, const QString& language) {
    auto translator = std::make_unique<QTranslator>();
    if (translator->load(QStringLiteral("qtbase_%1").arg(language),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        translator->setParent(&app);
        QCoreApplication::installTranslator(translator.release());
    }
}

} // namespace

void installTranslation(QCoreApplication& app) {
    for (const std::string& language : rules::translationsToTry(firstLanguage().toStdString())) {
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(QStringLiteral(":/i18n/corvell_%1.qm").arg(fromStd(language)))) {
            translator->setParent(&app);
            QCoreApplication::installTranslator(translator.release());
            installQtsOwn(app, fromStd(language));
            sayInTranslation();
            return;
        }
    }
}

QString translated(const char* context, std::string_view text) {
    return QCoreApplication::translate(context, std::string(text).c_str());
}

} // namespace corvell
