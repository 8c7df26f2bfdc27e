// libFuzzer target over the rates reader: any bytes as an ECB rates file,
// read through the format detection and by each format reader directly.
//
// Properties: no crash, no sanitizer report; the same bytes read the same
// way twice; an accepted day is dated no later than today and holds exactly
// the eleven market currencies, each a numeric text of at most 20 characters
// without digit groups whose value lies between 1e-6 and 1e9, and
// the two rate sets derived from it (when they can be) are numeric too; a
// refusal has a detail text, and names market currencies only; the XML
// reader takes the same day, or refuses, whatever the size of the blocks it
// is fed.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include <QByteArrayView>
#include <QDate>

#include "core/currencycatalogue.h"
#include "core/numbertext.h"
#include "core/ratederivation.h"
#include "rates/ecbcsvreader.h"
#include "rates/ecbxmlreader.h"
#include "rates/ratesreader.h"

namespace {

using namespace movrant;

const QDate Today(2026, 12, 13);

[[noreturn]] void broken(const char* property, const std::string& detail = {}) {
    std::fprintf(stderr, "Broken: %s\n  %s\n", property, detail.c_str());
    std::abort();
}

void expect(bool holds, const char* property, const std::string& detail = {}) {
    if (!holds) broken(property, detail);
}

bool isMarketCode(const QString& code) {
    for (const std::string_view market : MarketCurrencyCodes) {
        if (code.toStdString() == market) return true;
    }
    return false;
}

bool isPositiveNumber(const std::string& text) {
    const std::optional<double> value = textToNumber(text);
    return value && *value > 0 && std::isfinite(*value);
}

void checkResult(const RatesReadResult& result) {
    if (!result.ok()) {
        const RatesRefusal& refusal = result.refusal;
        expect(!refusal.detail.isEmpty(), "a refusal has a detail text");
        if (refusal.reason == RatesRefusalReason::MissingCurrencies) {
            expect(!refusal.missingCodes.isEmpty(), "missing currencies are named");
        }
        for (const QString& code : refusal.missingCodes) {
            expect(isMarketCode(code), "only market currencies are missing", code.toStdString());
        }
        if (refusal.reason == RatesRefusalReason::InvalidRate) {
            expect(isMarketCode(refusal.code), "the invalid rate is a market currency's",
                   refusal.code.toStdString());
        }
        return;
    }
    const ReferenceDay& day = *result.day;
    expect(day.date.isValid() && day.date <= Today && day.date >= QDate(1999, 1, 4),
           "an accepted day is valid, not later and not before the euro's first day",
           day.date.toString(Qt::ISODate).toStdString());
    for (const auto& [code, text] : day.rates) {
        const std::optional<int> id = CurrencyCatalogue::idFromCode(code);
        expect(id && CurrencyCatalogue::at(*id).kind == CurrencyKind::Market,
               "only reference currencies of the catalogue", code);
    }
    for (const std::string_view code : MarketCurrencyCodes) {
        const auto found = day.rates.find(code);
        expect(found != day.rates.end(), "every market currency is there", std::string(code));
        expect(isPositiveNumber(found->second), "every rate is a positive number",
               std::string(code) + " = " + found->second);
        const double value = *textToNumber(found->second);
        expect(found->second.size() <= 20 && found->second.find(',') == std::string::npos
                   && value > 1e-6 && value < 1e9,
               "every rate is a short plain text within the bounds of exchange rates",
               std::string(code) + " = " + found->second);
    }
    const RateDerivation::Result derived = RateDerivation::derive(day.rates);
    if (!derived.ok()) {
        // The reader vouches for the eleven only.
        expect(derived.failure == RateDerivation::Failure::PerDollarOutOfRange
                   || (derived.failure == RateDerivation::Failure::InvalidRate
                       && !isMarketCode(QString::fromStdString(derived.code))),
               "an accepted day only fails on a quotient out of range or another rate",
               derived.code);
        return;
    }
    for (std::size_t i = 0; i < derived.perDollar.size(); ++i) {
        // A reference currency the day does not quote has no rate in either set.
        expect(derived.perEuro[i].empty() == derived.perDollar[i].empty(),
               "both sets have a rate or neither", derived.perEuro[i]);
        if (derived.perEuro[i].empty()) continue;
        expect(isPositiveNumber(derived.perEuro[i]), "derived per-euro rates are numbers",
               derived.perEuro[i]);
        expect(isPositiveNumber(derived.perDollar[i]), "derived per-dollar rates are numbers",
               derived.perDollar[i]);
    }
}

bool sameResult(const RatesReadResult& a, const RatesReadResult& b) {
    if (a.ok() != b.ok()) return false;
    if (a.ok()) return a.day->date == b.day->date && a.day->rates == b.day->rates;
    return a.refusal.reason == b.refusal.reason && a.refusal.detail == b.refusal.detail
           && a.refusal.missingCodes == b.refusal.missingCodes && a.refusal.code == b.refusal.code;
}

// Whether both took the same day or both refused. Where a broken file is
// cut into blocks can change which fault the XML reader meets first, and so
// the reason given, but never whether a day is taken or which.
bool sameDay(const RatesReadResult& a, const RatesReadResult& b) {
    if (a.ok() != b.ok()) return false;
    return !a.ok() || (a.day->date == b.day->date && a.day->rates == b.day->rates);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView bytes(data, static_cast<qsizetype>(size));
    const RatesReadResult result = RatesReader::read(bytes, Today);
    checkResult(result);
    expect(sameResult(result, RatesReader::read(bytes, Today)), "reading is deterministic");
    const RatesReadResult xml = EcbXmlReader::read(bytes, Today);
    checkResult(xml);
    // Small blocks put block edges everywhere in the input.
    const qsizetype blockSize = size == 0 ? 1 : 1 + data[0] % 61;
    expect(sameDay(xml, EcbXmlReader::read(bytes, Today, blockSize)),
           "the block size does not change the day taken", std::to_string(blockSize));
    checkResult(EcbCsvReader::read(bytes, Today));
    return 0;
}
