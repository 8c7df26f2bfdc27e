#pragma once

#include <QDate>
#include <QSet>

#include <optional>
#include <vector>

#include "rates/historyindex.h"
#include "rates/ratesdaysink.h"

namespace movrant {

// Gathers every day of an ECB history into a HistoryIndex, as a format
// reader hands them over. Kept: the rates of the catalogue's currencies
// besides the euro (those the ECB quotes today and those the euro has
// replaced since); other codes are passed over. "N/A" or an empty field is
// no rate. The whole history is refused, naming the first fault, for a day
// that comes twice, lies before the euro's first reference day or after
// today, a code quoted twice in a day, or a rate text that is not a plain
// decimal of at most ReferenceDayPicker::MaxRateLength characters between
// its MinRate and MaxRate. The days may come in any order.
class HistoryIndexBuilder final : public RatesDaySink {
public:
    explicit HistoryIndexBuilder(QDate today);

    [[nodiscard]] bool beginDay(QDate date, QStringView dateText) override;
    [[nodiscard]] bool addRate(QStringView code, QStringView text) override;
    [[nodiscard]] bool endDay() override;
    [[nodiscard]] bool inDay() const override { return inDay_; }
    [[nodiscard]] bool refused() const override { return refusal_.has_value(); }
    void refuse(RatesRefusalReason reason, const QString& detail) override;

    // Why the history was refused; none while it stands.
    [[nodiscard]] const std::optional<RatesRefusal>& refusal() const { return refusal_; }
    // The index of the days read, sorted; empty when refused.
    [[nodiscard]] HistoryIndex build() const;

private:
    struct Rate {
        std::size_t row;
        std::size_t column;
        double value;
    };
    // The column of a code of three capitals the index keeps, or -1.
    int columnOf(QStringView code);

    QDate today_;
    bool inDay_ = false;
    QDate day_;
    std::vector<qint64> days_;  // in file order
    QSet<qint64> seenDays_;
    std::vector<std::string> codes_;
    std::vector<int> columnByCode_;  // by the code's number in base 26; -1 unknown, -2 passed over
    std::vector<Rate> rates_;
    std::vector<bool> quotedToday_;
    std::optional<RatesRefusal> refusal_;
};

}  // namespace movrant
