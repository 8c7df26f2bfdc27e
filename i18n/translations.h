#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>

// The program's texts and Qt's own in the user's language, for as long as
// this object lives. The first of the locale's interface languages (the
// LANGUAGE, LC_ALL, LC_MESSAGES and LANG variables, as in every Qt program)
// that the program has a translation for wins; with none, the texts stay
// English and nothing is installed. Numbers, the display patterns and the
// store never change with the language.
class Translations {
public:
    // Installs them; they go with this object.
    explicit Translations(const QLocale& locale = QLocale());
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    // The language of the program texts installed ("de"), empty for English.
    QString language() const { return language_; }
    // Whether Qt's own texts (standard buttons, edit menus) came with it.
    bool hasQtTexts() const { return qtInstalled_; }

    // The languages the program is translated into, as built into it.
    static QStringList available();

private:
    QTranslator program_;
    QTranslator qt_;
    QString language_;
    bool qtInstalled_ = false;
};
