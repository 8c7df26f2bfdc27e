#include "core/conversion.h"

#include "core/numbertext.h"

namespace movrant {

namespace {

// A usable rate: a number other than zero.
std::optional<double> usableRate(const std::string& rateText) {
    std::optional<double> rate = textToNumber(rateText);
    if (rate && *rate == 0) return std::nullopt;
    return rate;
}

// Formats a box in place; a box that cannot be formatted is left empty.
void formatBox(std::string& box, const DisplayFormat& format, std::string& scratch) {
    if (format.format(box, scratch)) {
        box.swap(scratch);
    } else {
        box.clear();
    }
}

}  // namespace

ConversionResult convertAmount(std::string_view amountText, int chosenSlot, BaseMode mode,
                               const RateSet& ratesInForce, std::string_view fmt,
                               const ResultTexts& previousResults) {
    ConversionResult r{previousResults, std::string(amountText), {}, PromptBlue, std::nullopt};
    if (chosenSlot < 0 || chosenSlot >= SlotCount) return r;

    const std::optional<double> amount = textToNumber(amountText);
    if (!amount) {
        r.amountText.clear();
        r.prompt = AmountPrompt;
        r.promptColour = RefusalRed;
        return r;
    }

    const auto c = static_cast<std::size_t>(chosenSlot);
    const auto b = static_cast<std::size_t>(CurrencyTable::baseSlot(mode));
    const std::string_view name = CurrencyTable::slot(chosenSlot).name;
    const DisplayFormat format(fmt);
    std::string scratch;
    r.results[c] = amountText;
    r.backFaceSlot = chosenSlot;

    // The base amount passes to the products only as its 15-digit text.
    std::optional<double> base;
    if (c != b) {
        const std::optional<double> rate = usableRate(ratesInForce[c]);
        std::optional<std::string> baseText;
        if (rate) baseText = numberToText(*amount / *rate);
        if (baseText) {
            r.results[b] = std::move(*baseText);
            base = textToNumber(r.results[b]);
        }
    } else {
        base = amount;
    }

    if (!base) {
        // No base amount: nothing else can be computed from this amount.
        for (std::size_t i = 0; i < r.results.size(); ++i) {
            if (i != c) r.results[i].clear();
        }
        formatBox(r.results[c], format, scratch);
        r.prompt = std::string(CheckRatePrompt) + std::string(name);
        r.promptColour = RefusalRed;
        return r;
    }

    for (std::size_t i = 0; i < r.results.size(); ++i) {
        if (i == c || i == b) continue;
        std::string& box = r.results[i];
        const std::optional<double> rate = usableRate(ratesInForce[i]);
        // The product's 15-digit text, formatted at once.
        if (!rate || !format.formatNumber(*base * *rate, box)) box.clear();
    }
    // The base box is formatted only after every product has read it.
    if (c != b) formatBox(r.results[c], format, scratch);
    formatBox(r.results[b], format, scratch);

    r.prompt = name;
    r.promptColour = PromptBlue;
    return r;
}

}  // namespace movrant
