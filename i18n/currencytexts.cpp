#include "i18n/currencytexts.h"

#include <array>
#include <cstddef>

#include "core/currencycatalogue.h"

namespace {

// The core's names, spelled here once more so that lupdate sees them; the
// tests hold them to the core's table.
constexpr std::array<const char*, movrant::CurrencyCatalogue::Size> Names{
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
    QT_TRANSLATE_NOOP("Currency", "Slovenian Tolar"),
    QT_TRANSLATE_NOOP("Currency", "Cyprus Pound"),
    QT_TRANSLATE_NOOP("Currency", "Maltese Lira"),
    QT_TRANSLATE_NOOP("Currency", "Slovak Koruna"),
    QT_TRANSLATE_NOOP("Currency", "Estonian Kroon"),
    QT_TRANSLATE_NOOP("Currency", "Latvian Lats"),
    QT_TRANSLATE_NOOP("Currency", "Lithuanian Litas"),
    QT_TRANSLATE_NOOP("Currency", "Croatian Kuna"),
    QT_TRANSLATE_NOOP("Currency", "Bulgarian Lev"),
    QT_TRANSLATE_NOOP("Currency", "Czech Koruna"),
    QT_TRANSLATE_NOOP("Currency", "Hungarian Forint"),
    QT_TRANSLATE_NOOP("Currency", "Polish Zloty"),
    QT_TRANSLATE_NOOP("Currency", "Romanian Leu"),
    QT_TRANSLATE_NOOP("Currency", "Turkish Lira"),
    QT_TRANSLATE_NOOP("Currency", "Australian Dollar"),
    QT_TRANSLATE_NOOP("Currency", "Hong Kong Dollar"),
    QT_TRANSLATE_NOOP("Currency", "Indonesian Rupiah"),
    QT_TRANSLATE_NOOP("Currency", "Israeli Shekel"),
    QT_TRANSLATE_NOOP("Currency", "Indian Rupee"),
    QT_TRANSLATE_NOOP("Currency", "South Korean Won"),
    QT_TRANSLATE_NOOP("Currency", "Mexican Peso"),
    QT_TRANSLATE_NOOP("Currency", "Malaysian Ringgit"),
    QT_TRANSLATE_NOOP("Currency", "New Zealand Dollar"),
    QT_TRANSLATE_NOOP("Currency", "Philippine Peso"),
    QT_TRANSLATE_NOOP("Currency", "Singapore Dollar"),
    QT_TRANSLATE_NOOP("Currency", "Thai Baht"),
    QT_TRANSLATE_NOOP("Currency", "South African Rand"),
};

// The captions: the same English texts, translated on their own. The euro's
// button has none.
struct Caption {
    const char* source;
    const char* comment;
};

constexpr std::array<Caption, movrant::CurrencyCatalogue::Size> Captions{{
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
    QT_TRANSLATE_NOOP3("Currency", "Slovenian Tolar", "caption"),
    QT_TRANSLATE_NOOP3("Currency", "Cyprus Pound", "caption"),
    QT_TRANSLATE_NOOP3("Currency", "Maltese Lira", "caption"),
    QT_TRANSLATE_NOOP3("Currency", "Slovak Koruna", "caption"),
    QT_TRANSLATE_NOOP3("Currency", "Estonian Kroon", "caption"),
    QT_TRANSLATE_NOOP3("Currency", "Latvian Lats", "caption"),
    QT_TRANSLATE_NOOP3("Currency", "Lithuanian Litas", "caption"),
    QT_TRANSLATE_NOOP3("Currency", "Croatian Kuna", "caption"),
    QT_TRANSLATE_NOOP3("Currency", "Bulgarian Lev", "caption"),
    QT_TRANSLATE_NOOP3("Currency", "Czech Koruna", "caption"),
    QT_TRANSLATE_NOOP3("Currency", "Hungarian Forint", "caption"),
    QT_TRANSLATE_NOOP3("Currency", "Polish Zloty", "caption"),
    QT_TRANSLATE_NOOP3("Currency", "Romanian Leu", "caption"),
    QT_TRANSLATE_NOOP3("Currency", "Turkish Lira", "caption"),
    QT_TRANSLATE_NOOP3("Currency", "Australian Dollar", "caption"),
    QT_TRANSLATE_NOOP3("Currency", "Hong Kong Dollar", "caption"),
    QT_TRANSLATE_NOOP3("Currency", "Indonesian Rupiah", "caption"),
    QT_TRANSLATE_NOOP3("Currency", "Israeli Shekel", "caption"),
    QT_TRANSLATE_NOOP3("Currency", "Indian Rupee", "caption"),
    QT_TRANSLATE_NOOP3("Currency", "South Korean Won", "caption"),
    QT_TRANSLATE_NOOP3("Currency", "Mexican Peso", "caption"),
    QT_TRANSLATE_NOOP3("Currency", "Malaysian Ringgit", "caption"),
    QT_TRANSLATE_NOOP3("Currency", "New Zealand Dollar", "caption"),
    QT_TRANSLATE_NOOP3("Currency", "Philippine Peso", "caption"),
    QT_TRANSLATE_NOOP3("Currency", "Singapore Dollar", "caption"),
    QT_TRANSLATE_NOOP3("Currency", "Thai Baht", "caption"),
    QT_TRANSLATE_NOOP3("Currency", "South African Rand", "caption"),
}};

}  // namespace

QString CurrencyTexts::name(int id) {
    return movrant::CurrencyCatalogue::contains(id) ? tr(Names[static_cast<std::size_t>(id)])
                                                    : QString();
}

QString CurrencyTexts::caption(int id) {
    if (!movrant::CurrencyCatalogue::contains(id)) return {};
    const Caption& caption = Captions[static_cast<std::size_t>(id)];
    return caption.source ? tr(caption.source, caption.comment) : QString();
}
