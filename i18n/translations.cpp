#include "i18n/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>

namespace {

// Where qt_add_translations puts the compiled translations in the resources.
const QString ResourceFolder = QStringLiteral(":/i18n");
const QString ProgramFile = QStringLiteral("movrant");
const QString QtFile = QStringLiteral("qtbase");

}  // namespace

Translations::Translations(const QLocale& locale) {
    if (!program_.load(locale, ProgramFile, QStringLiteral("_"), ResourceFolder)) return;
    QCoreApplication::installTranslator(&program_);
    language_ = program_.language();

    // Qt's texts in the language the program speaks now, not the next one
    // on the user's list. Qt ships its Portuguese as pt_BR only.
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    qtInstalled_ = qt_.load(QtFile + u'_' + language_, qtFolder)
                   || (language_ == QLatin1String("pt")
                       && qt_.load(QtFile + QStringLiteral("_pt_BR"), qtFolder));
    if (qtInstalled_) QCoreApplication::installTranslator(&qt_);
}

QStringList Translations::available() {
    QStringList languages;
    const QString prefix = ProgramFile + u'_';
    const QStringList files =
        QDir(ResourceFolder).entryList({prefix + QStringLiteral("*.qm")}, QDir::Files, QDir::Name);
    for (const QString& file : files) {
        languages.append(file.mid(prefix.size()).chopped(3));
    }
    return languages;
}
