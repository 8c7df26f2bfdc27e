#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/currencycatalogue.h"

namespace movrant {

// The eleven market currencies of the converter window's 24, in the order of
// the European Central Bank's files: a reference day must quote them all.
inline constexpr std::array<std::string_view, 11> MarketCurrencyCodes{
    "USD", "JPY", "DKK", "GBP", "SEK", "CHF", "ISK", "NOK", "BRL", "CAD", "CNY"};

// The rate texts of one reference day by ISO code ("USD" -> "1.1155"), units
// per euro, as published.
using MarketRates = std::map<std::string, std::string, std::less<>>;

// Both rate sets of the catalogue worked out from one reference day of
// market rates:
//  - per euro: the market currencies the day quotes take their published
//    texts, the currencies the euro replaced their irrevocable rates, the
//    euro "1"; a market currency the day does not quote has no rate (an
//    empty text), and its code is listed in notQuoted;
//  - per dollar: each per-euro rate divided by the dollar's per-euro rate,
//    written like the built-in per-dollar texts; the dollar "1".
class RateDerivation {
public:
    enum class Failure {
        None,
        MissingCurrency,     // one of the eleven has no rate text
        InvalidRate,         // a quoted rate that is not a positive finite number
        PerDollarOutOfRange  // a per-euro rate divided by the dollar's cannot be written
    };

    struct Result {
        Failure failure = Failure::None;
        std::string code;  // the ISO code of the currency at fault
        // With PerDollarOutOfRange: the per-euro rates of that currency and
        // of the US dollar that were divided.
        std::string perEuroText;
        std::string dollarText;
        RateSet perEuro;
        RateSet perDollar;
        // The market currencies besides the eleven that the day does not
        // quote, in catalogue order: they have no rate in the sets.
        std::vector<std::string> notQuoted;

        [[nodiscard]] bool ok() const { return failure == Failure::None; }
    };

    // Fails on the first of the eleven (in MarketCurrencyCodes order) that
    // is missing or whose text is not a positive number, then on the first
    // other quoted market currency whose text is not one, then on the first
    // per-dollar rate out of range. An empty text counts as not quoted;
    // codes that name no market currency of the catalogue are ignored.
    [[nodiscard]] static Result derive(const MarketRates& rates);

    // The per-dollar set of a result whose per-euro set is worked out: each
    // per-euro rate divided by the dollar's, the dollar "1", none where the
    // per-euro set has none. Fails with PerDollarOutOfRange on the first
    // quotient that cannot be written, naming both rates.
    [[nodiscard]] static Result withRatesPerDollar(Result perEuroWorkedOut);

    // Whether a rate text is a positive finite number.
    [[nodiscard]] static bool isPositiveRate(std::string_view text);

    // The irrevocable per-euro rate of a currency the euro replaced
    // ("1.95583" for the German Mark), by catalogue id; no value for any
    // other currency.
    [[nodiscard]] static std::optional<std::string_view> irrevocableRate(int id);

    // perEuro / usdPerEuro in the per-dollar text form; no value when either
    // text is not a positive number or the quotient is not finite.
    [[nodiscard]] static std::optional<std::string> perDollarText(std::string_view perEuro,
                                                                  std::string_view usdPerEuro);

    // A positive finite x written with ten significant digits, or with nine
    // decimals below 1 as the built-in per-dollar texts are ("0.923787529");
    // trailing zeros dropped, never an exponent. No value for any other x.
    [[nodiscard]] static std::optional<std::string> tenDigitText(double x);
};

}  // namespace movrant
