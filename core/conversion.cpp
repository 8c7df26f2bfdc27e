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

ConversionResult convertAmount(std::string_view amountText, int chosen, BaseMode mode,
                               const RateSet& ratesInForce, std::string_view fmt,
                               const CurrencyList& currencies, const ResultTexts& previousResults) {
    ConversionResult r{previousResults, std::string(amountText), {}, PromptBlue, std::nullopt};
    r.results.resize(currencies.size());
    if (!CurrencyCatalogue::contains(chosen)) return r;

    const std::optional<double> amount = textToNumber(amountText);
    if (!amount) {
        r.amountText.clear();
        r.prompt = AmountPrompt;
        r.promptColour = RefusalRed;
        return r;
    }

    const int baseId = CurrencyCatalogue::baseId(mode);
    const std::string_view name = CurrencyCatalogue::at(chosen).name;
    const DisplayFormat format(fmt);
    std::string scratch;
    r.backFaceSlot = chosen;

    // The base amount passes to the products only as its 15-digit text.
    std::string baseText;
    std::optional<double> base;
    if (chosen != baseId) {
        const std::optional<double> rate =
            usableRate(ratesInForce[static_cast<std::size_t>(chosen)]);
        std::optional<std::string> text;
        if (rate) text = numberToText(*amount / *rate);
        if (text) {
            baseText = std::move(*text);
            base = textToNumber(baseText);
        }
    } else {
        baseText = amountText;
        base = amount;
    }

    for (std::size_t i = 0; i < currencies.size(); ++i) {
        const int id = currencies[i];
        std::string& box = r.results[i];
        if (id == chosen) {
            box = amountText;
            formatBox(box, format, scratch);
        } else if (!base) {
            // No base amount: nothing else can be computed from this amount.
            box.clear();
        } else if (id == baseId) {
            box = baseText;
            formatBox(box, format, scratch);
        } else {
            const std::optional<double> rate =
                CurrencyCatalogue::contains(id)
                    ? usableRate(ratesInForce[static_cast<std::size_t>(id)])
                    : std::nullopt;
            // The product's 15-digit text, formatted at once.
            if (!rate || !format.formatNumber(*base * *rate, box)) box.clear();
        }
    }

    if (!base) {
        r.prompt = std::string(CheckRatePrompt) + std::string(name);
        r.promptColour = RefusalRed;
        return r;
    }
    r.prompt = name;
    r.promptColour = PromptBlue;
    return r;
}

}  // namespace movrant
