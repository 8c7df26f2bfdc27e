#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/currencytable.h"

namespace movrant {

inline constexpr std::string_view DefaultFmt = "###,##0.00";
inline constexpr std::string_view AmountPrompt = "Please enter amount here >>>>";
inline constexpr std::string_view CheckRatePrompt = "Check the rate of ";

// Result texts in the order of the list of currencies converted into.
using ResultTexts = std::vector<std::string>;

struct ConversionResult {
    ResultTexts results;
    std::string amountText;
    std::string prompt;
    Rgb promptColour;
    // The currency converted from (whose picture becomes the coin's back
    // face); none after a refused amount.
    std::optional<int> backFaceSlot;
};

// Converts the amount of the chosen currency into each currency of a list
// through the base currency of the rate set in force (the base and the
// chosen currency need not be in the list). Currencies are catalogue ids;
// the rates are indexed by id, an empty text being no rate; the results and
// the previous results follow the order of the list.
//
// A refused (non-numeric) amount empties the amount text, shows the red
// prompt and leaves the results and the back face as they were. A result
// that cannot be computed (its rate not a number or zero, its value not
// finite) is left empty rather than stale. When the base amount itself
// cannot be computed, the chosen box shows the formatted amount, every other
// box is empty, and the prompt in red asks to check the chosen rate.
ConversionResult convertAmount(std::string_view amountText, int chosen, BaseMode mode,
                               const RateSet& ratesInForce, std::string_view fmt,
                               const CurrencyList& currencies, const ResultTexts& previousResults);

}  // namespace movrant
