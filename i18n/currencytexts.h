#pragma once

#include <QCoreApplication>
#include <QString>

// The core's currency names and button captions in the language installed.
// The core is plain C++ and speaks English; its names are the source texts
// of the context "Currency", the captions the same texts marked "caption",
// so that a language can shorten a caption to fit its button. Without a
// translation both are the core's texts (the tests hold them to the table).
class CurrencyTexts {
    Q_DECLARE_TR_FUNCTIONS(Currency)

public:
    // The name in words of the catalogue's currency id ("German Mark"), for
    // prompts, tooltips, accessible names and the command line.
    static QString name(int id);
    // The caption under the currency's picture on its button; empty for the
    // euro.
    static QString caption(int id);
};
