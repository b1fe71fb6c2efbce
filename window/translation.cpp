#include "window/translation.h"

#include "core/wording.h"
#include "rules/language.h"

#include <QCoreApplication>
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

} // namespace

void installTranslation(QCoreApplication& app) {
    for (const std::string& language : rules::translationsToTry(firstLanguage().toStdString())) {
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(QStringLiteral(":/i18n/corvell_%1.qm").arg(fromStd(language)))) {
            translator->setParent(&app);
            QCoreApplication::installTranslator(translator.release());
            sayInTranslation();
            return;
        }
    }
}

QString translated(const char* context, std::string_view text) {
    return QCoreApplication::translate(context, std::string(text).c_str());
}

} // namespace corvell
