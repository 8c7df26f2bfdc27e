#include "core/ratederivation.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/numbertext.h"

namespace movrant {

namespace {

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

std::optional<std::string_view> RateDerivation::irrevocableRate(int id) {
    if (!CurrencyCatalogue::contains(id)) return std::nullopt;
    const CatalogueCurrency& currency = CurrencyCatalogue::at(id);
    if (currency.kind != CurrencyKind::Replaced) return std::nullopt;
    return currency.irrevocableRate;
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
    // A refusal derives nothing.
    const auto fail = [](Failure failure, std::string_view code) {
        Result refused;
        refused.failure = failure;
        refused.code = code;
        return refused;
    };
    Result result;
    for (const std::string_view code : MarketCurrencyCodes) {
        const auto found = rates.find(code);
        if (found == rates.end() || found->second.empty())
            return fail(Failure::MissingCurrency, code);
        if (!positiveRate(found->second)) return fail(Failure::InvalidRate, code);
    }

    const std::span<const CatalogueCurrency, CurrencyCatalogue::Size> catalogue =
        CurrencyCatalogue::all();
    for (std::size_t id = 0; id < catalogue.size(); ++id) {
        const CatalogueCurrency& currency = catalogue[id];
        std::string& perEuro = result.perEuro[id];
        switch (currency.kind) {
        case CurrencyKind::Euro:
            perEuro = "1";
            break;
        case CurrencyKind::Replaced:
            perEuro = currency.irrevocableRate;
            break;
        case CurrencyKind::Market: {
            const auto found = rates.find(currency.isoCode);
            if (found == rates.end() || found->second.empty()) {
                result.notQuoted.emplace_back(currency.isoCode);
            } else if (!positiveRate(found->second)) {
                return fail(Failure::InvalidRate, currency.isoCode);
            } else {
                perEuro = found->second;
            }
            break;
        }
        }
    }

    return withRatesPerDollar(std::move(result));
}

RateDerivation::Result RateDerivation::withRatesPerDollar(Result result) {
    const std::span<const CatalogueCurrency, CurrencyCatalogue::Size> catalogue =
        CurrencyCatalogue::all();
    const std::string usd = result.perEuro[CurrencyCatalogue::DollarId];
    for (std::size_t id = 0; id < catalogue.size(); ++id) {
        const std::string& perEuro = result.perEuro[id];
        if (perEuro.empty()) continue;
        if (static_cast<int>(id) == CurrencyCatalogue::DollarId) {
            result.perDollar[id] = "1";
            continue;
        }
        std::optional<std::string> text = perDollarText(perEuro, usd);
        if (!text) {
            // The quotient overflows or underflows ten digits: the cause is
            // the pair of rates, not either one alone.
            Result refused;
            refused.failure = Failure::PerDollarOutOfRange;
            refused.code = catalogue[id].isoCode;
            refused.perEuroText = perEuro;
            refused.dollarText = usd;
            return refused;
        }
        result.perDollar[id] = std::move(*text);
    }
    return result;
}

bool RateDerivation::isPositiveRate(std::string_view text) {
    return positiveRate(text).has_value();
}

}  // namespace movrant
