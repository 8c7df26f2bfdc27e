// Linked into a window suite to run it in the user's language, chosen by
// LANGUAGE and LANG as the program chooses it: the translations are
// installed as the application starts and stay until it ends. A suite run
// where no language of the program matches stops at once.
#include <QCoreApplication>
#include <QObject>

#include "i18n/translations.h"

namespace {

// The translations, owned by the application.
class SystemLanguage : public QObject {
public:
    explicit SystemLanguage(QObject* application) : QObject(application) {}
    Translations translations;
};

void installSystemLanguage() {
    const auto* language = new SystemLanguage(QCoreApplication::instance());
    if (language->translations.language().isEmpty()) {
        qFatal("No translation of the program for the languages of LANGUAGE and LANG");
    }
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(installSystemLanguage)
