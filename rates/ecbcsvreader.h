#pragma once

#include <QByteArrayView>
#include <QDate>

#include "rates/ratesdaysink.h"
#include "rates/ratesreadresult.h"

namespace movrant {

// Reads the ECB's CSV rates files. A header names the currencies, then one
// row per day, fields separated by a comma and a blank:
//
//   Date, USD, JPY, ..., ZAR,
//   26 September 2024, 1.1155, 160.09, ..., 19.1726,
//
// The daily file writes its date in words, the history ISO dates
// (2024-09-26), newest row first, and "N/A" for a currency not quoted that
// day. Lines may end in CR LF; a UTF-8 byte order mark is passed over. A row
// must have as many fields as the header, trailing separator included; a
// header naming more than MaxCurrencies currencies is not a rates file's.
// Which day is taken is ReferenceDayPicker's rule.
class EcbCsvReader {
public:
    // The ECB's full history names some 40; never more than the world has.
    static constexpr qsizetype MaxCurrencies = 200;

    [[nodiscard]] static RatesReadResult read(QByteArrayView data, QDate today);
    // Hands every day of the file to sink, in file order, and refuses through
    // it what is no rates file.
    static void readDays(QByteArrayView data, RatesDaySink& sink);
};

}  // namespace movrant
