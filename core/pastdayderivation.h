#pragma once

#include "core/currencycatalogue.h"
#include "core/ratederivation.h"

namespace movrant {

// Both rate sets of the catalogue as they stood on a past reference day,
// worked out from that day's market rates:
//  - a currency the euro replaced takes its irrevocable rate from the day
//    the euro took its place on; before that day, the rate the day quotes for
//    it (the drachma in 1999 and 2000, the kuna before 2023), else none;
//  - a market currency the day quotes takes its text, any other none (the
//    yuan before the ECB listed it, the krona while it was suspended);
//  - per dollar as RateDerivation writes it. Only the US dollar must be
//    quoted. Currencies without a rate are named in notQuoted.
class PastDayDerivation {
public:
    // Fails with MissingCurrency "USD" when the day lacks the dollar, with
    // InvalidRate on a quoted text that is not a positive number, and with
    // PerDollarOutOfRange as RateDerivation does.
    [[nodiscard]] static RateDerivation::Result derive(const MarketRates& rates, CalendarDay day);

    // Whether the euro had replaced currency id by day (false for any
    // currency it never replaced).
    [[nodiscard]] static bool replacedBy(int id, CalendarDay day);
};

}  // namespace movrant
