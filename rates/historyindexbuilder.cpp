#include "rates/historyindexbuilder.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <numeric>

#include "core/currencycatalogue.h"
#include "rates/referencedaypicker.h"

namespace movrant {

namespace {

constexpr int UnknownCode = -1;
constexpr int PassedOver = -2;
constexpr int CodeCount = 26 * 26 * 26;

// The number of a code of three capitals in base 26, or -1.
int codeNumber(QStringView code) {
    if (code.size() != 3) return -1;
    int number = 0;
    for (const QChar ch : code) {
        if (ch < u'A' || ch > u'Z') return -1;
        number = number * 26 + (ch.unicode() - u'A');
    }
    return number;
}

// A rate text as the ECB writes it: digits with at most one point, within
// the bounds of an exchange rate.
std::optional<double> plainRate(QStringView text) {
    if (text.isEmpty() || text.size() > ReferenceDayPicker::MaxRateLength) return std::nullopt;
    std::array<char, ReferenceDayPicker::MaxRateLength> latin{};
    int points = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t ch = text[i].unicode();
        if (ch == u'.') {
            ++points;
        } else if (ch < u'0' || ch > u'9') {
            return std::nullopt;
        }
        latin[static_cast<std::size_t>(i)] = static_cast<char>(ch);
    }
    if (points > 1) return std::nullopt;
    double value = 0;
    const char* end = latin.data() + text.size();
    const std::from_chars_result read = std::from_chars(latin.data(), end, value);
    if (read.ec != std::errc() || read.ptr != end) return std::nullopt;
    if (value <= ReferenceDayPicker::MinRate || value >= ReferenceDayPicker::MaxRate)
        return std::nullopt;
    return value;
}

QString damaged(const QString& what) {
    return QCoreApplication::translate("HistoryReader", "The rates history is damaged: %1.")
        .arg(what);
}

}  // namespace

HistoryIndexBuilder::HistoryIndexBuilder(QDate today)
    : today_(today), columnByCode_(CodeCount, UnknownCode) {}

void HistoryIndexBuilder::refuse(RatesRefusalReason reason, const QString& detail) {
    if (refusal_) return;
    refusal_ = RatesRefusal{reason, detail, {}, {}};
}

bool HistoryIndexBuilder::beginDay(QDate date, QStringView dateText) {
    if (refused()) return false;
    if (inDay_ || !date.isValid()) {
        refuse(RatesRefusalReason::Malformed,
               damaged(QCoreApplication::translate("HistoryReader", "\"%1\" is not a day")
                           .arg(dateText.left(40))));
    } else if (date < ReferenceDayPicker::firstReferenceDay() || date > today_) {
        refuse(date > today_ ? RatesRefusalReason::FutureDate : RatesRefusalReason::Malformed,
               damaged(QCoreApplication::translate("HistoryReader",
                                                   "it gives rates for %1, outside %2 to today")
                           .arg(date.toString(Qt::ISODate),
                                ReferenceDayPicker::firstReferenceDay().toString(Qt::ISODate))));
    } else if (seenDays_.contains(date.toJulianDay())) {
        refuse(RatesRefusalReason::Malformed,
               damaged(QCoreApplication::translate("HistoryReader", "the day %1 comes twice")
                           .arg(date.toString(Qt::ISODate))));
    }
    if (refused()) return false;
    inDay_ = true;
    day_ = date;
    seenDays_.insert(date.toJulianDay());
    days_.push_back(date.toJulianDay());
    std::fill(quotedToday_.begin(), quotedToday_.end(), false);
    return true;
}

int HistoryIndexBuilder::columnOf(QStringView code) {
    const int number = codeNumber(code);
    if (number < 0) return PassedOver;
    int& column = columnByCode_[static_cast<std::size_t>(number)];
    if (column != UnknownCode) return column;
    const std::optional<int> id = CurrencyCatalogue::idFromCode(code.toString().toStdString());
    if (!id || *id == CurrencyCatalogue::EuroId) {
        column = PassedOver;
        return column;
    }
    column = static_cast<int>(codes_.size());
    codes_.emplace_back(CurrencyCatalogue::at(*id).isoCode);
    quotedToday_.push_back(false);
    return column;
}

bool HistoryIndexBuilder::addRate(QStringView code, QStringView text) {
    if (refused()) return false;
    if (!inDay_) {
        refuse(
            RatesRefusalReason::Malformed,
            damaged(QCoreApplication::translate("HistoryReader", "a rate stands outside any day")));
        return false;
    }
    const int column = columnOf(code);
    if (column < 0) return true;
    const auto at = static_cast<std::size_t>(column);
    if (quotedToday_[at]) {
        refuse(RatesRefusalReason::Malformed,
               damaged(QCoreApplication::translate("HistoryReader", "%1 is quoted twice on %2")
                           .arg(code.toString(), day_.toString(Qt::ISODate))));
        return false;
    }
    quotedToday_[at] = true;
    if (text.isEmpty() || text == u"N/A") return true;
    const std::optional<double> value = plainRate(text);
    if (!value) {
        refuse(RatesRefusalReason::InvalidRate,
               damaged(QCoreApplication::translate(
                           "HistoryReader", "the rate of %1 on %2 is not an exchange rate: \"%3\"")
                           .arg(code.toString(), day_.toString(Qt::ISODate),
                                text.left(40).toString())));
        refusal_->code = code.toString();
        return false;
    }
    rates_.push_back({days_.size() - 1, at, *value});
    return true;
}

bool HistoryIndexBuilder::endDay() {
    if (refused()) return false;
    if (!inDay_) {
        refuse(RatesRefusalReason::Malformed, damaged(QCoreApplication::translate(
                                                  "HistoryReader", "a day ends that never began")));
        return false;
    }
    inDay_ = false;
    return true;
}

HistoryIndex HistoryIndexBuilder::build() const {
    HistoryIndex index;
    if (refused()) return index;
    // The rows in the order of their days.
    std::vector<std::size_t> order(days_.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::ranges::sort(order, [this](std::size_t a, std::size_t b) { return days_[a] < days_[b]; });
    std::vector<std::size_t> sortedRow(days_.size());
    index.days_.reserve(days_.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        sortedRow[order[i]] = i;
        index.days_.push_back(days_[order[i]]);
    }
    index.codes_ = codes_;
    index.rates_.assign(days_.size() * codes_.size(), std::numeric_limits<double>::quiet_NaN());
    for (const Rate& rate : rates_)
        index.rates_[sortedRow[rate.row] * codes_.size() + rate.column] = rate.value;
    return index;
}

}  // namespace movrant
