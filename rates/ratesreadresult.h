#pragma once

#include <optional>

#include <QDate>
#include <QString>
#include <QStringList>

#include "core/ratederivation.h"

namespace movrant {

// One reference day of the European Central Bank: its date and the rate
// texts of the eleven market currencies of the table (MarketCurrencyCodes)
// and of every other reference currency of the catalogue it quotes, units
// per euro, exactly as the file writes them ("N/A" as an empty text).
struct ReferenceDay {
    QDate date;
    MarketRates rates;
};

// Why a rates file or answer was refused.
enum class RatesRefusalReason {
    NotRatesFile,       // empty, an error page, another format or vocabulary
    MissingCurrencies,  // no day quotes all eleven; missingCodes names them
    InvalidRate,        // a rate that is not a positive finite number; code names it
    FutureDate,         // a reference day after today
    Malformed,          // truncated or broken: bad XML, a bad date, days out of order
};

struct RatesRefusal {
    RatesRefusalReason reason = RatesRefusalReason::NotRatesFile;
    QString detail;            // one or two sentences for a message box
    QStringList missingCodes;  // MissingCurrencies: in the order of MarketCurrencyCodes
    QString code;              // InvalidRate: the currency
};

// Either a reference day or the reason it could not be read.
struct RatesReadResult {
    std::optional<ReferenceDay> day;
    RatesRefusal refusal;  // meaningful only without a day

    [[nodiscard]] bool ok() const { return day.has_value(); }
};

}  // namespace movrant
