#pragma once

#include <array>
#include <optional>

#include <QDate>
#include <QSet>
#include <QString>
#include <QStringView>

#include "core/ratederivation.h"
#include "rates/ratesdaysink.h"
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
class ReferenceDayPicker final : public RatesDaySink {
public:
    // The first day of the euro's reference rates.
    [[nodiscard]] static QDate firstReferenceDay() { return {1999, 1, 4}; }
    static constexpr qsizetype MaxRateLength = 20;
    // Every exchange rate lies well within these bounds (exclusive).
    static constexpr double MinRate = 1e-6;
    static constexpr double MaxRate = 1e9;

    explicit ReferenceDayPicker(QDate today);

    [[nodiscard]] bool beginDay(QDate date, QStringView dateText) override;
    [[nodiscard]] bool addRate(QStringView code, QStringView text) override;
    [[nodiscard]] bool endDay() override;

    [[nodiscard]] bool inDay() const override { return inDay_; }
    [[nodiscard]] bool refused() const override { return refusal_.has_value(); }
    [[nodiscard]] int dayCount() const { return dayCount_; }

    void refuse(RatesRefusalReason reason, const QString& detail) override;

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
