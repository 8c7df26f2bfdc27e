#pragma once

#include <array>
#include <optional>

#include <QDate>
#include <QString>
#include <QStringView>

#include "core/ratederivation.h"
#include "rates/ratesreadresult.h"

namespace movrant {

// Picks the reference day out of the days of a rates file, read in file
// order by one of the format readers.
//
// The rule: the ECB writes its files newest day first, so the first day that
// quotes all eleven market currencies is the newest complete day, and the
// picker takes it and asks the reader to stop. Every day read up to then must
// be strictly older than the one before it (else the file is refused as out
// of order) and none may lie after today. Days after the one taken are not
// read: a full history holds some 6,800 of them.
//
// A day "has" a currency when the file gives it a value other than "N/A";
// the eleven values of the day taken must be positive finite numbers under
// the program's number grammar, else the file is refused naming the first
// bad one. The day also keeps the texts of the catalogue's other reference
// currencies it quotes; codes of other currencies are passed over.
class ReferenceDayPicker {
public:
    explicit ReferenceDayPicker(QDate today);

    // Each returns false once the file is refused; the reader then stops.
    [[nodiscard]] bool beginDay(QDate date, QStringView dateText);
    [[nodiscard]] bool addRate(QStringView code, QStringView text);
    // Ends the current day. done() tells whether it was taken.
    [[nodiscard]] bool endDay();

    [[nodiscard]] bool inDay() const { return inDay_; }
    [[nodiscard]] bool done() const { return taken_.has_value(); }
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
    QDate previous_;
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
