#include "core/ratederivation.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/numbertext.h"

namespace movrant {

namespace {

// Fixed on 31 December 1998; the drachma's on 19 June 2000.
constexpr std::array<std::pair<std::string_view, std::string_view>, 12> kIrrevocable{{
    {"ATS", "13.7603"},
    {"BEF", "40.3399"},
    {"DEM", "1.95583"},
    {"ESP", "166.386"},
    {"FIM", "5.94573"},
    {"FRF", "6.55957"},
    {"IEP", "0.787564"},
    {"ITL", "1936.27"},
    {"LUF", "40.3399"},
    {"NLG", "2.20371"},
    {"PTE", "200.482"},
    {"GRD", "340.750"},
}};

std::optional<double> positiveRate(std::string_view text) {
    const std::optional<double> value = textToNumber(text);
    if (!value || !(*value > 0) || !std::isfinite(*value)) return std::nullopt;
    return value;
}

void dropTrailingZeros(std::string& text) {
    if (text.find('.') == std::string::npos) return;
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
}

}  // namespace

std::optional<std::string_view> RateDerivation::irrevocableRate(int slot) {
    if (slot < 0 || slot >= SlotCount) return std::nullopt;
    const std::string_view code = CurrencyTable::slot(slot).isoCode;
    for (const auto& [replaced, rate] : kIrrevocable) {
        if (replaced == code) return rate;
    }
    return std::nullopt;
}

std::optional<std::string> RateDerivation::tenDigitText(double x) {
    if (!(x > 0) || !std::isfinite(x)) return std::nullopt;
    std::array<char, 64> buffer{};
    std::string text;
    if (x >= 0.1 && x < 1) {
        // Nine decimals; the leading zero counts as the tenth digit.
        std::snprintf(buffer.data(), buffer.size(), "%.9f", x);
        text = buffer.data();
    } else {
        // d.ddddddddde[+-]xx: ten significant digits, correctly rounded.
        std::snprintf(buffer.data(), buffer.size(), "%.9e", x);
        const std::string_view scientific(buffer.data());
        const std::size_t e = scientific.find('e');
        std::string digits;
        digits += scientific[0];
        digits += scientific.substr(2, e - 2);
        const long exponent = std::strtol(buffer.data() + e + 1, nullptr, 10);
        const auto count = static_cast<long>(digits.size());
        if (exponent >= count - 1) {
            text = digits + std::string(static_cast<std::size_t>(exponent - (count - 1)), '0');
        } else if (exponent >= 0) {
            const auto point = static_cast<std::size_t>(exponent + 1);
            text = digits.substr(0, point) + "." + digits.substr(point);
        } else {
            text = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
        }
    }
    dropTrailingZeros(text);
    if (text == "0") return std::nullopt;
    return text;
}

std::optional<std::string> RateDerivation::perDollarText(std::string_view perEuro,
                                                         std::string_view usdPerEuro) {
    const std::optional<double> rate = positiveRate(perEuro);
    const std::optional<double> usd = positiveRate(usdPerEuro);
    if (!rate || !usd) return std::nullopt;
    return tenDigitText(*rate / *usd);
}

RateDerivation::Result RateDerivation::derive(const MarketRates& rates) {
    Result result;
    for (const std::string_view code : MarketCurrencyCodes) {
        const auto found = rates.find(code);
        if (found == rates.end()) {
            result.failure = Failure::MissingCurrency;
            result.code = code;
            return result;
        }
        if (!positiveRate(found->second)) {
            result.failure = Failure::InvalidRate;
            result.code = code;
            return result;
        }
    }

    for (const CurrencySlot& slot : CurrencyTable::allSlots()) {
        std::string& perEuro = result.perEuro[static_cast<std::size_t>(slot.slot)];
        if (slot.slot == EuroSlot) {
            perEuro = "1";
        } else if (const std::optional<std::string_view> fixed = irrevocableRate(slot.slot)) {
            perEuro = *fixed;
        } else {
            perEuro = rates.find(slot.isoCode)->second;
        }
    }

    const std::string& usd = result.perEuro[DollarSlot];
    for (const CurrencySlot& slot : CurrencyTable::allSlots()) {
        const auto index = static_cast<std::size_t>(slot.slot);
        if (slot.slot == DollarSlot) {
            result.perDollar[index] = "1";
            continue;
        }
        std::optional<std::string> text = perDollarText(result.perEuro[index], usd);
        if (!text) {
            // The quotient overflows or underflows ten digits.
            result = Result{};
            result.failure = Failure::InvalidRate;
            result.code = slot.isoCode;
            return result;
        }
        result.perDollar[index] = std::move(*text);
    }
    return result;
}

}  // namespace movrant
