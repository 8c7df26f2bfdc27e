#include "rates/historyindex.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace movrant {

QStringList HistoryIndex::codes() const {
    QStringList codes;
    for (const std::string& code : codes_) codes.append(QString::fromStdString(code));
    return codes;
}

QDate HistoryIndex::firstDay() const {
    return days_.empty() ? QDate() : QDate::fromJulianDay(days_.front());
}

QDate HistoryIndex::newestDay() const {
    return days_.empty() ? QDate() : QDate::fromJulianDay(days_.back());
}

QDate HistoryIndex::dayOnOrBefore(QDate day) const {
    if (!day.isValid()) return {};
    const auto after = std::ranges::upper_bound(days_, day.toJulianDay());
    if (after == days_.begin()) return {};
    return QDate::fromJulianDay(*std::prev(after));
}

MarketRates HistoryIndex::ratesOf(QDate day) const {
    MarketRates rates;
    const auto found = std::ranges::lower_bound(days_, day.toJulianDay());
    if (!day.isValid() || found == days_.end() || *found != day.toJulianDay()) return rates;
    const auto row = static_cast<std::size_t>(found - days_.begin()) * codes_.size();
    for (std::size_t column = 0; column < codes_.size(); ++column) {
        const double rate = rates_[row + column];
        if (std::isnan(rate)) continue;
        // The shortest decimals that read back as the same number: the
        // text the ECB wrote, less any trailing zeros.
        std::array<char, 64> buffer{};
        const std::to_chars_result written = std::to_chars(
            buffer.data(), buffer.data() + buffer.size(), rate, std::chars_format::fixed);
        rates.emplace(codes_[column], std::string(buffer.data(), written.ptr));
    }
    return rates;
}

}  // namespace movrant
