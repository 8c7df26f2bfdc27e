#pragma once

#include <array>
#include <optional>

#include <QDate>
#include <QSet>
#include <QString>
#include <QStringView>

#include "core/ratederivation.h"
#include "rates/ratesreadresult.h"

namespace movrant {

// Picks the reference day out of the days of a rates file, read in file
// order by one of the format readers.
//
// The rule: the newest day that quotes all eleven market currencies is taken,
// wherever it stands in the file (the ECB writes newest first, but the file
// is not trusted to), so every day is read. No day may come twice, lie after
// today or before firstReferenceDay().
//
// A day "has" a currency when the file gives it a value other than "N/A";
// the eleven values of the day taken must be plain positive numbers of at
// most MaxRateLength characters, without digit groups, above MinRate and
// below MaxRate, else the file is refused naming the first bad one and why.
// The day also keeps the texts of the catalogue's other reference
// currencies it quotes; codes of other currencies are passed over.
class ReferenceDayPicker {
public:
    // The first day of the euro's reference rates.
    [[nodiscard]] static QDate firstReferenceDay() { return {1999, 1, 4}; }
    static constexpr qsizetype MaxRateLength = 20;
    // Every exchange rate lies well within these bounds (exclusive).
    static constexpr double MinRate = 1e-6;
    static constexpr double MaxRate = 1e9;

    explicit ReferenceDayPicker(QDate today);

    // Each returns false once the file is refused; the reader then stops.
    [[nodiscard]] bool beginDay(QDate date, QStringView dateText);
    [[nodiscard]] bool addRate(QStringView code, QStringView text);
    // Ends the current day.
    [[nodiscard]] bool endDay();

    [[nodiscard]] bool inDay() const { return inDay_; }
    [[nodiscard]] bool refused() const { return refusal_.has_value(); }
    [[nodiscard]] int dayCount() const { return dayCount_; }

    // Refuses the file for a reason found by the reader; the first refusal
    // stands.
    void refuse(RatesRefusalReason reason, const QString& detail);

    // The day taken, or the refusal: the one recorded, else the missing codes
    // of the newest day, else "no reference day" when the file held none.
    [[nodiscard]] RatesReadResult result() const;

private:
    static constexpr std::size_t MarketCount = MarketCurrencyCodes.size();

    QDate today_;
    QSet<QDate> days_;
    bool inDay_ = false;
    int dayCount_ = 0;
    ReferenceDay current_;
    std::array<bool, MarketCount> present_{};
    std::optional<std::array<bool, MarketCount>> newestPresent_;
    QDate newestDate_;
    std::optional<ReferenceDay> taken_;
    std::optional<RatesRefusal> refusal_;
};

}  // namespace movrant
