#include "rates/pastdayrates.h"

#include <QCoreApplication>

#include "core/pastdayderivation.h"

namespace movrant {

QString PastDayRates::description(const QLocale& locale) const {
    return QCoreApplication::translate("PastDayRates", "ECB reference rates of %1 (a past day)")
        .arg(locale.toString(used, QStringLiteral("d MMM yyyy")));
}

PastDayResult PastDayRates::find(const HistoryIndex& history, QDate asked) {
    const QDate used = history.dayOnOrBefore(asked);
    if (!used.isValid()) {
        return {std::nullopt,
                QCoreApplication::translate("PastDayRates",
                                            "The ECB's history has no rates on or before %1: it "
                                            "begins on %2.")
                    .arg(asked.toString(Qt::ISODate), history.firstDay().toString(Qt::ISODate))};
    }
    const RateDerivation::Result derived = PastDayDerivation::derive(
        history.ratesOf(used), CalendarDay{used.year(), used.month(), used.day()});
    if (!derived.ok()) {
        return {std::nullopt,
                QCoreApplication::translate("PastDayRates",
                                            "The ECB's rates of %1 cannot be used: %2 has no "
                                            "valid rate.")
                    .arg(used.toString(Qt::ISODate), QString::fromStdString(derived.code))};
    }
    PastDayRates rates{asked, used, derived.perEuro, derived.perDollar, {}};
    for (const std::string& code : derived.notQuoted)
        rates.notQuoted.append(QString::fromStdString(code));
    return {std::move(rates), {}};
}

}  // namespace movrant
