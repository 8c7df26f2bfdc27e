#pragma once

#include <QDate>
#include <QLocale>
#include <QMetaType>
#include <QString>
#include <QStringList>

#include <optional>

#include "core/currencycatalogue.h"
#include "rates/historyindex.h"

namespace movrant {

struct PastDayResult;

// Both rate sets of the catalogue as they stood on a past day, worked out
// by PastDayDerivation from the ECB's rates of the working day in force
// that day.
struct PastDayRates {
    QDate asked;  // the day asked for
    QDate used;   // the working day whose rates were in force that day
    RateSet perEuro;
    RateSet perDollar;
    QStringList notQuoted;  // the codes without a rate that day, in catalogue order

    // "ECB reference rates of 4 Jan 1999 (a past day)": the line naming
    // these rates, never marked as old.
    [[nodiscard]] QString description(const QLocale& locale = QLocale()) const;
    [[nodiscard]] const RateSet& set(RateSetKind kind) const {
        return kind == RateSetKind::PerEuro ? perEuro : perDollar;
    }

    // The rates in force on asked according to a history.
    [[nodiscard]] static PastDayResult find(const HistoryIndex& history, QDate asked);
};

// The rates of a past day, or why there are none (a sentence).
struct PastDayResult {
    std::optional<PastDayRates> rates;
    QString problem;
};

}  // namespace movrant

Q_DECLARE_METATYPE(movrant::PastDayRates)
