#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/currencytable.h"

namespace movrant {

inline constexpr std::string_view DefaultFmt = "###,##0.00";
inline constexpr std::string_view AmountPrompt = "Please enter amount here >>>>";
inline constexpr std::string_view CheckRatePrompt = "Check the rate of ";

using ResultTexts = std::array<std::string, SlotCount>;

struct ConversionResult {
    ResultTexts results;
    std::string amountText;
    std::string prompt;
    Rgb promptColour;
    // The slot whose picture becomes the coin's back face; none after a
    // refused amount.
    std::optional<int> backFaceSlot;
};

// Converts the amount typed for the chosen slot into all 24 currencies
// through the base currency of the rate set in force.
//
// A refused (non-numeric) amount empties the amount text, shows the red
// prompt and leaves the results and the back face as they were. A result
// that cannot be computed (its rate not a number or zero, its value not
// finite) is left empty rather than stale. When the base amount itself
// cannot be computed, the chosen box shows the formatted amount, every other
// box is empty, and the prompt in red asks to check the chosen rate.
ConversionResult convertAmount(std::string_view amountText, int chosenSlot, BaseMode mode,
                               const RateSet& ratesInForce, std::string_view fmt,
                               const ResultTexts& previousResults);

}  // namespace movrant
