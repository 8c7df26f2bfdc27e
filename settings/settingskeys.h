#pragma once

#include <QLatin1StringView>
#include <QString>

#include "core/currencycatalogue.h"

// Every section, key and fixed value of the per-user store. Users' stored
// files rely on these spellings: they never change.
namespace SettingsKeys {

// The base: "True" when the rates in force are those per US dollar.
inline constexpr QLatin1StringView startupSection("Startup");
inline constexpr QLatin1StringView dollarBaseKey("USDollarBase");
inline constexpr QLatin1StringView trueText("True");
inline constexpr QLatin1StringView falseText("False");
// Whether the coins turn and the About window blinks: trueText or falseText.
inline constexpr QLatin1StringView animationsKey("Animations");

// The display format: one of the three "###,##0…" patterns.
inline constexpr QLatin1StringView formatSection("DP");
inline constexpr QLatin1StringView formatKey("DP");
inline constexpr QLatin1StringView integersFormat("###,##0");
inline constexpr QLatin1StringView oneDecimalFormat("###,##0.0");
inline constexpr QLatin1StringView twoDecimalsFormat("###,##0.00");

// The edited rates, one key per rate box (see rateKey).
inline constexpr QLatin1StringView ratesSection("Values");

// Where the rates in force come from, and when.
inline constexpr QLatin1StringView rateSourceSection("Rates");
inline constexpr QLatin1StringView rateSourceKey("Source");
inline constexpr QLatin1StringView rateDateKey("Date");        // ISO date
inline constexpr QLatin1StringView rateUpdatedKey("Updated");  // ISO timestamp
// The day whose ECB rates the window shows instead (ISO date); empty or
// absent when it shows the rates in force.
inline constexpr QLatin1StringView pastDayKey("PastDay");
inline constexpr QLatin1StringView builtInSource("builtin");
inline constexpr QLatin1StringView ecbSource("ecb");
inline constexpr QLatin1StringView handSource("hand");

// The key of one rate of the converter window's 24 in ratesSection:
// "Text3(5)" per euro, "Text6(5)" per US dollar, with the slot number in
// brackets.
inline QString rateKey(movrant::RateSetKind set, int slot) {
    const QLatin1StringView prefix(set == movrant::RateSetKind::PerEuro ? "Text3(" : "Text6(");
    return prefix + QString::number(slot) + u')';
}

// The rates of the catalogue's other currencies, by ISO code ("CZK=25.147"),
// one section per set; a currency without a rate has no key.
inline constexpr QLatin1StringView perEuroSection("PerEuro");
inline constexpr QLatin1StringView perDollarSection("PerDollar");

// Where one rate of the catalogue is stored: the window's 24 under their
// old keys, the others under their codes.
struct RateLocation {
    QString section;
    QString key;
};
inline RateLocation rateLocation(movrant::RateSetKind set, int id) {
    if (id < movrant::CurrencyCatalogue::WindowCount) return {ratesSection, rateKey(set, id)};
    const std::string_view code = movrant::CurrencyCatalogue::at(id).isoCode;
    return {set == movrant::RateSetKind::PerEuro ? perEuroSection : perDollarSection,
            QString::fromLatin1(code.data(), static_cast<qsizetype>(code.size()))};
}

// The currencies shown, in their order: ISO codes separated by single
// blanks (a comma would make QSettings read a list). None stored: the
// window's 24 in their order.
inline constexpr QLatin1StringView currenciesSection("Currencies");
inline constexpr QLatin1StringView shownKey("Shown");

}  // namespace SettingsKeys
