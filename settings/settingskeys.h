#pragma once

#include <QLatin1StringView>
#include <QString>

#include "core/currencytable.h"

// Every section, key and fixed value of the per-user store. Users' stored
// files rely on these spellings: they never change.
namespace SettingsKeys {

// The base: "True" when the rates in force are those per US dollar.
inline constexpr QLatin1StringView startupSection("Startup");
inline constexpr QLatin1StringView dollarBaseKey("USDollarBase");
inline constexpr QLatin1StringView trueText("True");
inline constexpr QLatin1StringView falseText("False");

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
inline constexpr QLatin1StringView builtInSource("builtin");
inline constexpr QLatin1StringView ecbSource("ecb");
inline constexpr QLatin1StringView handSource("hand");

// The key of one rate in ratesSection: "Text3(5)" per euro, "Text6(5)" per
// US dollar, with the slot number in brackets.
inline QString rateKey(movrant::RateSetKind set, int slot) {
    const QLatin1StringView prefix(set == movrant::RateSetKind::PerEuro ? "Text3(" : "Text6(");
    return prefix + QString::number(slot) + u')';
}

}  // namespace SettingsKeys
