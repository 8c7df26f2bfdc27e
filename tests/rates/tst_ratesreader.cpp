// The rates reader on files written in the ECB's formats, good and broken.

#include <QTest>

#include <cmath>

#include "core/currencycatalogue.h"
#include "core/numbertext.h"
#include "core/ratederivation.h"
#include "rates/ecbxmlreader.h"
#include "rates/ratesreader.h"
#include "tests/support/ratesfixtures.h"

using namespace movrant;

Q_DECLARE_METATYPE(RatesRefusalReason)

namespace {

const QDate Today(2026, 12, 13);

QString rateOf(const ReferenceDay& day, const char* code) {
    const auto found = day.rates.find(code);
    return found == day.rates.end() ? QString() : QString::fromStdString(found->second);
}

}  // namespace

class TestRatesReader : public QObject {
    Q_OBJECT

private slots:
    void acceptedFiles_data();
    void acceptedFiles();
    void refusedFiles_data();
    void refusedFiles();
    void detectsTheFormatFromTheContent_data();
    void detectsTheFormatFromTheContent();
    void todayDecidesWhatIsInTheFuture();
};

void TestRatesReader::acceptedFiles_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("usd");
    QTest::addColumn<QString>("isk");
    QTest::addColumn<QString>("cny");

    // Texts are kept as published: trailing zeros in the daily files, none
    // in the histories.
    // clang-format off
    QTest::newRow("daily XML, single quotes")
        << "daily.xml" << QDate(2026, 12, 11) << "1.0873" << "149.30" << "7.8123";
    QTest::newRow("daily XML with a byte order mark")
        << "daily-bom.xml" << QDate(2026, 12, 11) << "1.0873" << "149.30" << "7.8123";
    QTest::newRow("daily XML with CR LF")
        << "daily-crlf.xml" << QDate(2026, 12, 11) << "1.0873" << "149.30" << "7.8123";
    QTest::newRow("90-day XML takes the newest day")
        << "hist-90d.xml" << QDate(2026, 12, 11) << "1.0873" << "149.3" << "7.8123";
    QTest::newRow("history XML: newest day lacks ISK and CNY, the next is taken")
        << "hist-newest-incomplete.xml" << QDate(2026, 12, 10) << "1.0887" << "149.49"
        << "7.8225";
    // The newest complete day is taken and nothing after it is read, so a
    // history cut short further down still gives its newest day.
    QTest::newRow("history XML cut off after its newest day")
        << "hist-cut-after-newest.xml" << QDate(2026, 12, 11) << "1.0873" << "149.3" << "7.8123";
    QTest::newRow("daily CSV, date in words")
        << "daily.csv" << QDate(2026, 12, 11) << "1.0873" << "149.30" << "7.8123";
    QTest::newRow("daily CSV with a byte order mark and CR LF")
        << "daily-crlf-bom.csv" << QDate(2026, 12, 11) << "1.0873" << "149.30" << "7.8123";
    QTest::newRow("history CSV: newest row has ISK N/A, the next is taken")
        << "hist.csv" << QDate(2026, 12, 10) << "1.0887" << "149.49" << "7.8225";
    // clang-format on
}

void TestRatesReader::acceptedFiles() {
    QFETCH(QString, file);
    QFETCH(QDate, date);
    QFETCH(QString, usd);
    QFETCH(QString, isk);
    QFETCH(QString, cny);

    const RatesReadResult result = RatesReader::read(ratesFixture(file), Today);
    QVERIFY2(result.ok(), qPrintable(result.refusal.detail));
    const ReferenceDay& day = *result.day;
    QCOMPARE(day.date, date);
    QCOMPARE(rateOf(day, "USD"), usd);
    QCOMPARE(rateOf(day, "ISK"), isk);
    QCOMPARE(rateOf(day, "CNY"), cny);
    // The eleven market currencies, each a positive number, and besides them
    // only the catalogue's other reference currencies (not the lev, which
    // the files still quote: the euro replaced it).
    for (const auto& [code, text] : day.rates) {
        const std::optional<int> id = CurrencyCatalogue::idFromCode(code);
        QVERIFY2(id && CurrencyCatalogue::at(*id).kind == CurrencyKind::Market, code.c_str());
    }
    QVERIFY(!day.rates.contains("BGN"));
    for (const std::string_view code : MarketCurrencyCodes) {
        const auto found = day.rates.find(code);
        QVERIFY2(found != day.rates.end(), code.data());
        const std::optional<double> value = textToNumber(found->second);
        QVERIFY2(value && *value > 0 && std::isfinite(*value), found->second.c_str());
    }
    if (RatesReader::detectFormat(ratesFixture(file)) == RatesReader::Format::Xml) {
        // Fed in small blocks, the XML reader takes the same day.
        for (const qsizetype blockSize : {1, 7, 64}) {
            const RatesReadResult inBlocks =
                EcbXmlReader::read(ratesFixture(file), Today, blockSize);
            QVERIFY(inBlocks.ok());
            QCOMPARE(inBlocks.day->date, day.date);
            QVERIFY(inBlocks.day->rates == day.rates);
        }
    }
    // And the day gives both rate sets.
    QVERIFY(RateDerivation::derive(day.rates).ok());
}

void TestRatesReader::refusedFiles_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<RatesRefusalReason>("reason");
    QTest::addColumn<QStringList>("missing");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("detailNames");

    using R = RatesRefusalReason;
    // clang-format off
    QTest::newRow("truncated XML") << "truncated.xml" << R::Malformed << QStringList() << ""
                                   << "incomplete";
    QTest::newRow("truncated CSV") << "truncated.csv" << R::Malformed << QStringList() << ""
                                   << "line 2";
    QTest::newRow("another namespace") << "other-namespace.xml" << R::NotRatesFile
                                       << QStringList() << "" << "European Central Bank";
    QTest::newRow("HTML error page") << "error-page.html" << R::NotRatesFile << QStringList()
                                     << "" << "European Central Bank";
    QTest::newRow("empty file") << "empty.xml" << R::NotRatesFile << QStringList() << ""
                                << "empty";
    QTest::newRow("envelope without days") << "no-days.xml" << R::NotRatesFile
                                           << QStringList() << "" << "no reference day";
    QTest::newRow("missing USD") << "missing-usd.xml" << R::MissingCurrencies
                                 << QStringList{"USD"} << "" << "USD";
    QTest::newRow("history CSV without a complete day: codes of the newest day")
        << "hist-none-complete.csv" << R::MissingCurrencies
        << QStringList{"ISK", "BRL", "CNY"} << "" << "ISK, BRL, CNY";
    QTest::newRow("rate 0") << "rate-zero.xml" << R::InvalidRate << QStringList() << "JPY"
                            << "JPY";
    QTest::newRow("rate -1") << "rate-negative.xml" << R::InvalidRate << QStringList() << "GBP"
                             << "\"-1\"";
    QTest::newRow("rate 1e999") << "rate-overflow.xml" << R::InvalidRate << QStringList()
                                << "SEK" << "SEK";
    QTest::newRow("rate abc") << "rate-abc.xml" << R::InvalidRate << QStringList() << "CHF"
                              << "\"abc\"";
    QTest::newRow("dates out of order") << "out-of-order.xml" << R::Malformed << QStringList()
                                        << "" << "out of order";
    QTest::newRow("date in the future") << "future.xml" << R::FutureDate << QStringList() << ""
                                        << "2027-01-04";
    // clang-format on
}

void TestRatesReader::refusedFiles() {
    QFETCH(QString, file);
    QFETCH(RatesRefusalReason, reason);
    QFETCH(QStringList, missing);
    QFETCH(QString, code);
    QFETCH(QString, detailNames);

    const RatesReadResult result = RatesReader::read(ratesFixture(file), Today);
    QVERIFY(!result.ok());
    QCOMPARE(result.refusal.reason, reason);
    if (RatesReader::detectFormat(ratesFixture(file)) == RatesReader::Format::Xml) {
        // Fed in small blocks, the XML reader comes to the same refusal for
        // these files.
        for (const qsizetype blockSize : {1, 7, 64}) {
            const RatesReadResult inBlocks =
                EcbXmlReader::read(ratesFixture(file), Today, blockSize);
            QVERIFY(!inBlocks.ok());
            QCOMPARE(inBlocks.refusal.detail, result.refusal.detail);
        }
    }
    QCOMPARE(result.refusal.missingCodes, missing);
    QCOMPARE(result.refusal.code, code);
    QVERIFY2(result.refusal.detail.contains(detailNames), qPrintable(result.refusal.detail));
}

void TestRatesReader::detectsTheFormatFromTheContent_data() {
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<RatesReader::Format>("format");

    using F = RatesReader::Format;
    QTest::newRow("XML declaration") << QByteArray("<?xml version='1.0'?><a/>") << F::Xml;
    QTest::newRow("XML after a byte order mark and blank lines")
        << QByteArray("\xEF\xBB\xBF\r\n  <a/>") << F::Xml;
    QTest::newRow("CSV header") << QByteArray("Date, USD, \n") << F::Csv;
    QTest::newRow("CSV after a byte order mark") << QByteArray("\xEF\xBB\xBF"
                                                               "Date,USD\n")
                                                 << F::Csv;
    QTest::newRow("JSON") << QByteArray("{\"rates\": {}}") << F::Unknown;
    QTest::newRow("plain text") << QByteArray("Service unavailable") << F::Unknown;
    QTest::newRow("nothing") << QByteArray() << F::Unknown;
}

void TestRatesReader::detectsTheFormatFromTheContent() {
    QFETCH(QByteArray, data);
    QFETCH(RatesReader::Format, format);
    QCOMPARE(RatesReader::detectFormat(data), format);
}

void TestRatesReader::todayDecidesWhatIsInTheFuture() {
    const QByteArray daily = ratesFixture(QStringLiteral("daily.xml"));
    QVERIFY(RatesReader::read(daily, QDate(2026, 12, 11)).ok());
    const RatesReadResult early = RatesReader::read(daily, QDate(2026, 12, 10));
    QVERIFY(!early.ok());
    QCOMPARE(early.refusal.reason, RatesRefusalReason::FutureDate);
}

QTEST_GUILESS_MAIN(TestRatesReader)
#include "tst_ratesreader.moc"
