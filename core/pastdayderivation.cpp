#include "core/pastdayderivation.h"

#include <tuple>
#include <utility>

namespace movrant {

bool PastDayDerivation::replacedBy(int id, CalendarDay day) {
    if (!CurrencyCatalogue::contains(id)) return false;
    const CatalogueCurrency& currency = CurrencyCatalogue::at(id);
    if (currency.kind != CurrencyKind::Replaced) return false;
    const CalendarDay& since = currency.euroSince;
    return std::tie(day.year, day.month, day.day) >= std::tie(since.year, since.month, since.day);
}

RateDerivation::Result PastDayDerivation::derive(const MarketRates& rates, CalendarDay day) {
    RateDerivation::Result result;
    const auto fail = [](RateDerivation::Failure failure, std::string_view code) {
        RateDerivation::Result refused;
        refused.failure = failure;
        refused.code = code;
        return refused;
    };
    const std::span<const CatalogueCurrency, CurrencyCatalogue::Size> catalogue =
        CurrencyCatalogue::all();
    for (std::size_t id = 0; id < catalogue.size(); ++id) {
        const CatalogueCurrency& currency = catalogue[id];
        std::string& perEuro = result.perEuro[id];
        if (currency.kind == CurrencyKind::Euro) {
            perEuro = "1";
            continue;
        }
        if (replacedBy(static_cast<int>(id), day)) {
            perEuro = currency.irrevocableRate;
            continue;
        }
        const auto found = rates.find(currency.isoCode);
        if (found == rates.end() || found->second.empty()) {
            if (static_cast<int>(id) == CurrencyCatalogue::DollarId)
                return fail(RateDerivation::Failure::MissingCurrency, currency.isoCode);
            result.notQuoted.emplace_back(currency.isoCode);
            continue;
        }
        if (!RateDerivation::isPositiveRate(found->second))
            return fail(RateDerivation::Failure::InvalidRate, currency.isoCode);
        perEuro = found->second;
    }

    return RateDerivation::withRatesPerDollar(std::move(result));
}

}  // namespace movrant
