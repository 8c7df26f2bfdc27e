#include "rates/referencedaypicker.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <string>

#include "core/numbertext.h"

namespace movrant {

namespace {

std::optional<std::size_t> marketIndex(QStringView code) {
    for (std::size_t i = 0; i < MarketCurrencyCodes.size(); ++i) {
        const std::string_view market = MarketCurrencyCodes[i];
        if (code == QLatin1String(market.data(), static_cast<qsizetype>(market.size()))) {
            return i;
        }
    }
    return std::nullopt;
}

// A reference currency of the catalogue besides the eleven: its rate is
// kept with the day's, though the day is complete without it.
std::optional<std::string> otherMarketCode(QStringView code) {
    const std::optional<int> id = CurrencyCatalogue::idFromCode(code.toString().toStdString());
    if (!id || CurrencyCatalogue::at(*id).kind != CurrencyKind::Market) return std::nullopt;
    const std::string_view known = CurrencyCatalogue::at(*id).isoCode;
    if (code != QLatin1String(known.data(), static_cast<qsizetype>(known.size())))
        return std::nullopt;
    return std::string(known);
}

QString codeText(std::size_t index) {
    const std::string_view code = MarketCurrencyCodes[index];
    return QString::fromLatin1(code.data(), static_cast<qsizetype>(code.size()));
}

// Why a rate text of a rates file cannot be taken, or an empty text. The
// ECB writes plain decimals of a few digits, never grouped.
QString rateFault(const std::string& text, const QString& code, QDate date) {
    const QString day = date.toString(Qt::ISODate);
    const auto length = static_cast<qsizetype>(text.size());
    if (length > ReferenceDayPicker::MaxRateLength) {
        return QCoreApplication::translate(
                   "RatesReader", "The rate of %1 on %2 is %3 characters long; rates files write "
                                  "%4 at most.")
            .arg(code, day, QLocale().toString(length),
                 QLocale().toString(ReferenceDayPicker::MaxRateLength));
    }
    const QString quoted = QString::fromStdString(text);
    if (text.find(',') != std::string::npos) {
        return QCoreApplication::translate(
                   "RatesReader", "The rate of %1 on %2 groups its digits with a comma (\"%3\"); "
                                  "rates files never do.")
            .arg(code, day, quoted);
    }
    const std::optional<double> value = textToNumber(text);
    if (!value || !(*value > 0) || !std::isfinite(*value)) {
        return QCoreApplication::translate("RatesReader",
                                           "The rate of %1 on %2 is not a positive number: \"%3\".")
            .arg(code, day, quoted);
    }
    if (*value <= ReferenceDayPicker::MinRate || *value >= ReferenceDayPicker::MaxRate) {
        return QCoreApplication::translate(
                   "RatesReader", "The rate of %1 on %2 is \"%3\", outside the range of exchange "
                                  "rates (more than %4 and less than %5).")
            .arg(code, day, quoted, QLocale().toString(ReferenceDayPicker::MinRate, 'f', 6),
                 QLocale().toString(ReferenceDayPicker::MaxRate, 'f', 0));
    }
    return {};
}

}  // namespace

ReferenceDayPicker::ReferenceDayPicker(QDate today) : today_(today) {}

void ReferenceDayPicker::refuse(RatesRefusalReason reason, const QString& detail) {
    if (refusal_) return;
    refusal_ = RatesRefusal{reason, detail, {}, {}};
}

bool ReferenceDayPicker::beginDay(QDate date, QStringView dateText) {
    if (refused()) return false;
    if (inDay_) {
        refuse(RatesRefusalReason::Malformed,
               QCoreApplication::translate("RatesReader", "The rates file is damaged: a day "
                                                          "begins inside another one."));
        return false;
    }
    if (!date.isValid()) {
        refuse(RatesRefusalReason::Malformed,
               QCoreApplication::translate("RatesReader",
                                           "The rates file is damaged: \"%1\" is not a date.")
                   .arg(dateText.left(40)));
        return false;
    }
    if (date > today_) {
        refuse(RatesRefusalReason::FutureDate,
               QCoreApplication::translate("RatesReader",
                                           "The rates are dated %1, which is in the future.")
                   .arg(date.toString(Qt::ISODate)));
        return false;
    }
    if (date < firstReferenceDay()) {
        refuse(RatesRefusalReason::Malformed,
               QCoreApplication::translate("RatesReader",
                                           "The rates file is damaged: it gives rates for %1, "
                                           "before the first reference day of the euro (%2).")
                   .arg(date.toString(Qt::ISODate), firstReferenceDay().toString(Qt::ISODate)));
        return false;
    }
    if (days_.contains(date)) {
        refuse(RatesRefusalReason::Malformed,
               QCoreApplication::translate("RatesReader",
                                           "The rates file is damaged: the day %1 comes twice.")
                   .arg(date.toString(Qt::ISODate)));
        return false;
    }
    days_.insert(date);
    inDay_ = true;
    ++dayCount_;
    current_ = ReferenceDay{date, {}};
    present_.fill(false);
    return true;
}

bool ReferenceDayPicker::addRate(QStringView code, QStringView text) {
    if (refused()) return false;
    if (!inDay_) {
        refuse(RatesRefusalReason::Malformed,
               QCoreApplication::translate(
                   "RatesReader", "The rates file is damaged: a rate stands outside any day."));
        return false;
    }
    const std::optional<std::size_t> index = marketIndex(code);
    const std::optional<std::string> kept =
        index ? std::string(MarketCurrencyCodes[*index]) : otherMarketCode(code);
    if (!kept) return true;
    if (current_.rates.contains(*kept)) {
        refuse(RatesRefusalReason::Malformed,
               QCoreApplication::translate("RatesReader",
                                           "The rates file is damaged: %1 is quoted twice on %2.")
                   .arg(QString::fromStdString(*kept), current_.date.toString(Qt::ISODate)));
        return false;
    }
    if (text == u"N/A") {
        // Recorded as absent, but a second value of the code is still a repeat.
        current_.rates.emplace(*kept, std::string());
        return true;
    }
    if (index) present_[*index] = true;
    current_.rates.emplace(*kept, text.toUtf8().toStdString());
    return true;
}

bool ReferenceDayPicker::endDay() {
    if (refused()) return false;
    if (!inDay_) {
        refuse(RatesRefusalReason::Malformed,
               QCoreApplication::translate(
                   "RatesReader", "The rates file is damaged: a day ends that never began."));
        return false;
    }
    inDay_ = false;
    if (!newestDate_.isValid() || current_.date > newestDate_) {
        newestPresent_ = present_;
        newestDate_ = current_.date;
    }
    if (!std::ranges::all_of(present_, [](bool present) { return present; })) return true;
    // Only a day newer than the one taken so far can be the newest complete
    // one; its rates must all be good.
    if (taken_ && current_.date < taken_->date) return true;

    const auto refuseBadRate = [this](const std::string& text, const QString& code) {
        const QString fault = rateFault(text, code, current_.date);
        if (fault.isEmpty()) return false;
        refuse(RatesRefusalReason::InvalidRate, fault);
        refusal_->code = code;
        return true;
    };
    for (std::size_t i = 0; i < MarketCount; ++i) {
        if (refuseBadRate(current_.rates.find(MarketCurrencyCodes[i])->second, codeText(i)))
            return false;
    }
    // The other reference currencies the day quotes are held to the same rule.
    for (const auto& [code, text] : current_.rates) {
        if (text.empty() || marketIndex(QString::fromStdString(code))) continue;
        if (refuseBadRate(text, QString::fromStdString(code))) return false;
    }
    taken_ = std::move(current_);
    return true;
}

RatesReadResult ReferenceDayPicker::result() const {
    RatesReadResult result;
    if (refusal_) {
        result.refusal = *refusal_;
        return result;
    }
    if (taken_) {
        result.day = taken_;
        return result;
    }
    if (!newestPresent_) {
        result.refusal = RatesRefusal{
            RatesRefusalReason::NotRatesFile,
            QCoreApplication::translate("RatesReader", "The file holds no reference day of "
                                                       "exchange rates."),
            {},
            {}};
        return result;
    }
    RatesRefusal refusal;
    refusal.reason = RatesRefusalReason::MissingCurrencies;
    for (std::size_t i = 0; i < MarketCount; ++i) {
        if (!(*newestPresent_)[i]) refusal.missingCodes.append(codeText(i));
    }
    refusal.detail =
        QCoreApplication::translate(
            "RatesReader", "The rates of %1 lack %2: %3. No day of the file quotes all eleven "
                           "currencies.")
            .arg(newestDate_.toString(Qt::ISODate),
                 refusal.missingCodes.size() == 1
                     ? QCoreApplication::translate("RatesReader", "a currency")
                     : QCoreApplication::translate("RatesReader", "some currencies"),
                 refusal.missingCodes.join(QStringLiteral(", ")));
    result.refusal = refusal;
    return result;
}

}  // namespace movrant
