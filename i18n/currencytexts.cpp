#include "i18n/currencytexts.h"

#include <array>
#include <cstddef>

#include "core/currencytable.h"

namespace {

// The core's names, spelled here once more so that lupdate sees them; the
// tests hold them to the core's table.
constexpr std::array<const char*, movrant::SlotCount> Names{
    QT_TRANSLATE_NOOP("Currency", "Austrian Schilling"),
    QT_TRANSLATE_NOOP("Currency", "Belgian Franc"),
    QT_TRANSLATE_NOOP("Currency", "Brazilian Real"),
    QT_TRANSLATE_NOOP("Currency", "Canadian Dollar"),
    QT_TRANSLATE_NOOP("Currency", "China Renminbi"),
    QT_TRANSLATE_NOOP("Currency", "Danish Krone"),
    QT_TRANSLATE_NOOP("Currency", "Dutch Guilder"),
    QT_TRANSLATE_NOOP("Currency", "Finnish Markka"),
    QT_TRANSLATE_NOOP("Currency", "French Franc"),
    QT_TRANSLATE_NOOP("Currency", "German Mark"),
    QT_TRANSLATE_NOOP("Currency", "Greek Drachma"),
    QT_TRANSLATE_NOOP("Currency", "Iceland Krona"),
    QT_TRANSLATE_NOOP("Currency", "Irish Punt"),
    QT_TRANSLATE_NOOP("Currency", "Italian Lira"),
    QT_TRANSLATE_NOOP("Currency", "Luxembrg. Franc"),
    QT_TRANSLATE_NOOP("Currency", "Norwegian Krone"),
    QT_TRANSLATE_NOOP("Currency", "Port.Escudo"),
    QT_TRANSLATE_NOOP("Currency", "Spanish Peseta"),
    QT_TRANSLATE_NOOP("Currency", "Swedish Krona"),
    QT_TRANSLATE_NOOP("Currency", "Swiss Franc"),
    QT_TRANSLATE_NOOP("Currency", "British Pound"),
    QT_TRANSLATE_NOOP("Currency", "Japanese Yen"),
    QT_TRANSLATE_NOOP("Currency", "US Dollar"),
    QT_TRANSLATE_NOOP("Currency", "Euro"),
};

// The captions: the same English texts, translated on their own. The euro's
// button has none.
struct Caption {
    const char* source;
    const char* comment;
};

constexpr std::array<Caption, movrant::SlotCount> Captions{{
    QT_TRANSLATE_NOOP3("Currency", "Austrian Schilling", "caption"),
    QT_TRANSLATE_NOOP3("Currency", "Belgian Franc", "caption"),
    QT_TRANSLATE_NOOP3("Currency", "Brazilian Real", "caption"),
    QT_TRANSLATE_NOOP3("Currency", "Canadian Dollar", "caption"),
    QT_TRANSLATE_NOOP3("Currency", "China Renminbi", "caption"),
    QT_TRANSLATE_NOOP3("Currency", "Danish Krone", "caption"),
    QT_TRANSLATE_NOOP3("Currency", "Dutch Guilder", "caption"),
    QT_TRANSLATE_NOOP3("Currency", "Finnish Markka", "caption"),
    QT_TRANSLATE_NOOP3("Currency", "French Franc", "caption"),
    QT_TRANSLATE_NOOP3("Currency", "German Mark", "caption"),
    QT_TRANSLATE_NOOP3("Currency", "Greek Drachma", "caption"),
    QT_TRANSLATE_NOOP3("Currency", "Iceland Krona", "caption"),
    QT_TRANSLATE_NOOP3("Currency", "Irish Punt", "caption"),
    QT_TRANSLATE_NOOP3("Currency", "Italian Lira", "caption"),
    QT_TRANSLATE_NOOP3("Currency", "Luxembrg. Franc", "caption"),
    QT_TRANSLATE_NOOP3("Currency", "Norwegian Krone", "caption"),
    QT_TRANSLATE_NOOP3("Currency", "Port.Escudo", "caption"),
    QT_TRANSLATE_NOOP3("Currency", "Spanish Peseta", "caption"),
    QT_TRANSLATE_NOOP3("Currency", "Swedish Krona", "caption"),
    QT_TRANSLATE_NOOP3("Currency", "Swiss Franc", "caption"),
    QT_TRANSLATE_NOOP3("Currency", "British Pound", "caption"),
    QT_TRANSLATE_NOOP3("Currency", "Japanese Yen", "caption"),
    QT_TRANSLATE_NOOP3("Currency", "US Dollar", "caption"),
    {nullptr, nullptr},
}};

bool inTable(int slot) { return slot >= 0 && slot < movrant::SlotCount; }

}  // namespace

QString CurrencyTexts::name(int slot) {
    return inTable(slot) ? tr(Names[static_cast<std::size_t>(slot)]) : QString();
}

QString CurrencyTexts::caption(int slot) {
    if (!inTable(slot)) return {};
    const Caption& caption = Captions[static_cast<std::size_t>(slot)];
    return caption.source ? tr(caption.source, caption.comment) : QString();
}
