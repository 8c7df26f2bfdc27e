#pragma once

#include <QDate>
#include <QStringList>

#include <string>
#include <vector>

#include "core/ratederivation.h"

namespace movrant {

// The ECB's reference rates of every working day of a history, compact:
// the days in order, the currency codes, and one number per day and code
// (units per euro; not a number where the day does not quote the code).
// Built by HistoryIndexBuilder; cheap to copy around a thread boundary.
class HistoryIndex {
public:
    [[nodiscard]] bool isEmpty() const { return days_.empty(); }
    [[nodiscard]] qsizetype dayCount() const { return static_cast<qsizetype>(days_.size()); }
    [[nodiscard]] QStringList codes() const;
    [[nodiscard]] QDate firstDay() const;
    [[nodiscard]] QDate newestDay() const;

    // The newest day of the history on or before day (the working day whose
    // rates were in force that day); invalid when the history has none.
    [[nodiscard]] QDate dayOnOrBefore(QDate day) const;
    // The rate texts of a day of the history, the codes it does not quote
    // left out; empty for a day the history lacks.
    [[nodiscard]] MarketRates ratesOf(QDate day) const;

private:
    friend class HistoryIndexBuilder;

    std::vector<qint64> days_;  // Julian day numbers, ascending
    std::vector<std::string> codes_;
    std::vector<double> rates_;  // days_ rows of codes_ columns
};

}  // namespace movrant
