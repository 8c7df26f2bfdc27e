#pragma once

#include <QDate>
#include <QString>
#include <QStringView>

#include "rates/ratesreadresult.h"

namespace movrant {

// What the format readers (EcbXmlReader, EcbCsvReader) hand the days of a
// rates file to, in file order: ReferenceDayPicker keeps the newest complete
// day, HistoryIndexBuilder every day of a history.
class RatesDaySink {
public:
    RatesDaySink() = default;
    virtual ~RatesDaySink() = default;
    RatesDaySink(const RatesDaySink&) = default;
    RatesDaySink& operator=(const RatesDaySink&) = default;
    RatesDaySink(RatesDaySink&&) = default;
    RatesDaySink& operator=(RatesDaySink&&) = default;

    // Each returns false once the file is refused; the reader then stops.
    [[nodiscard]] virtual bool beginDay(QDate date, QStringView dateText) = 0;
    [[nodiscard]] virtual bool addRate(QStringView code, QStringView text) = 0;
    // Ends the current day.
    [[nodiscard]] virtual bool endDay() = 0;

    [[nodiscard]] virtual bool inDay() const = 0;
    [[nodiscard]] virtual bool refused() const = 0;
    // Refuses the file for a reason found by the reader; the first refusal
    // stands.
    virtual void refuse(RatesRefusalReason reason, const QString& detail) = 0;
};

}  // namespace movrant
