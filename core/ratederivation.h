#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/currencytable.h"

namespace movrant {

// The eleven currencies of the table that the European Central Bank quotes
// each working day, in the order of its files.
inline constexpr std::array<std::string_view, 11> MarketCurrencyCodes{
    "USD", "JPY", "DKK", "GBP", "SEK", "CHF", "ISK", "NOK", "BRL", "CAD", "CNY"};

// The rate texts of one reference day by ISO code ("USD" -> "1.1155"), units
// per euro, as published.
using MarketRates = std::map<std::string, std::string, std::less<>>;

// Both rate sets worked out from one reference day of market rates:
//  - per euro: the market currencies take their published texts, the
//    currencies the euro replaced their irrevocable rates, the euro "1";
//  - per dollar: each per-euro rate divided by the dollar's per-euro rate,
//    written like the built-in per-dollar texts; the dollar "1".
class RateDerivation {
public:
    enum class Failure {
        None,
        MissingCurrency,  // a market currency has no rate text
        InvalidRate,      // a rate that is not a positive finite number
    };

    struct Result {
        Failure failure = Failure::None;
        std::string code;  // the ISO code of the currency at fault
        RateSet perEuro;
        RateSet perDollar;

        [[nodiscard]] bool ok() const { return failure == Failure::None; }
    };

    // Fails on the first market currency (in MarketCurrencyCodes order) that
    // is missing or whose text is not a positive number; codes that name no
    // market currency are ignored.
    [[nodiscard]] static Result derive(const MarketRates& rates);

    // The irrevocable per-euro rate of a currency the euro replaced
    // ("1.95583" for the German Mark); no value for any other slot.
    [[nodiscard]] static std::optional<std::string_view> irrevocableRate(int slot);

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
