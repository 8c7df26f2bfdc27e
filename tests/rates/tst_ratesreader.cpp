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
    void ratesOfTheDayTaken_data();
    void ratesOfTheDayTaken();
    void referenceDays_data();
    void referenceDays();
    void markupBeyondTheShapeOfARatesFile_data();
    void markupBeyondTheShapeOfARatesFile();
    void csvBeyondTheShapeOfARatesFile_data();
    void csvBeyondTheShapeOfARatesFile();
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
    // The newest complete day wherever it stands: the file is not trusted
    // to list its days newest first.
    QTest::newRow("history XML, newest complete day after an incomplete older one")
        << "out-of-order.xml" << QDate(2026, 12, 11) << "1.0887" << "149.49" << "7.8225";
    QTest::newRow("history XML, newest complete day last")
        << "newest-day-last.xml" << QDate(2026, 12, 11) << "1.0887" << "149.49" << "7.8225";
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
    // Every day is read, so a history cut short anywhere is refused.
    QTest::newRow("history XML cut off after its newest day")
        << "hist-cut-after-newest.xml" << R::Malformed << QStringList() << "" << "incomplete";
    QTest::newRow("a day twice") << "day-twice.xml" << R::Malformed << QStringList() << ""
                                 << "2026-12-11 comes twice";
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

namespace {

// The daily XML fixture with one text replaced, which must be in it.
QByteArray dailyWith(const QByteArray& from, const QByteArray& to) {
    QByteArray xml = ratesFixture(QStringLiteral("daily.xml"));
    if (!xml.contains(from)) qFatal("daily.xml lacks %s", from.constData());
    return xml.replace(from, to);
}

// Checks the reading of data: the day taken when refusal is empty, else a
// refusal for reason whose detail names refusal; the same in any block size.
void checkRead(const QByteArray& data, const QString& refusal, RatesRefusalReason reason) {
    for (const qsizetype blockSize : {qsizetype{1}, qsizetype{7}, EcbXmlReader::DefaultBlockSize}) {
        const RatesReadResult result = RatesReader::detectFormat(data) == RatesReader::Format::Xml
                                           ? EcbXmlReader::read(data, Today, blockSize)
                                           : RatesReader::read(data, Today);
        if (refusal.isEmpty()) {
            QVERIFY2(result.ok(), qPrintable(result.refusal.detail));
        } else {
            QVERIFY(!result.ok());
            QCOMPARE(result.refusal.reason, reason);
            QVERIFY2(result.refusal.detail.contains(refusal), qPrintable(result.refusal.detail));
        }
    }
}

}  // namespace

void TestRatesReader::ratesOfTheDayTaken_data() {
    QTest::addColumn<QByteArray>("usd");
    QTest::addColumn<QString>("refusal");  // empty: accepted

    // clang-format off
    QTest::newRow("grouped digits") << QByteArray("1,087") << "groups its digits";
    QTest::newRow("21 characters") << QByteArray("1.0873000000000000001") << "21 characters";
    QTest::newRow("200,002 digits") << QByteArray(200'002, '1') << "characters long";
    QTest::newRow("1e308") << QByteArray("1e308") << "outside the range";
    QTest::newRow("1e9") << QByteArray("1000000000") << "outside the range";
    QTest::newRow("1e-6") << QByteArray("0.000001") << "outside the range";
    QTest::newRow("1e-310") << QByteArray("1e-310") << "outside the range";
    QTest::newRow("negative") << QByteArray("-1.0873") << "not a positive number";
    QTest::newRow("20 characters") << QByteArray("1.087300000000000001") << "";
    QTest::newRow("just under 1e9") << QByteArray("999999999.9") << "";
    QTest::newRow("just over 1e-6") << QByteArray("0.0000011") << "";
    // clang-format on
}

void TestRatesReader::ratesOfTheDayTaken() {
    QFETCH(QByteArray, usd);
    QFETCH(QString, refusal);
    const QByteArray xml =
        dailyWith("currency='USD' rate='1.0873'", "currency='USD' rate='" + usd + "'");
    checkRead(xml, refusal, RatesRefusalReason::InvalidRate);
    const RatesReadResult result = RatesReader::read(xml, Today);
    if (!refusal.isEmpty()) {
        QCOMPARE(result.refusal.code, QStringLiteral("USD"));
        QVERIFY(result.refusal.detail.contains(u"USD"));
    }
}

void TestRatesReader::referenceDays_data() {
    QTest::addColumn<QByteArray>("date");
    QTest::addColumn<QString>("refusal");  // empty: accepted

    const QString beforeTheEuro = QStringLiteral("before the first reference day of the euro");
    QTest::newRow("1900-01-01") << QByteArray("1900-01-01") << beforeTheEuro;
    QTest::newRow("0001-01-01") << QByteArray("0001-01-01") << beforeTheEuro;
    QTest::newRow("the day before the first") << QByteArray("1999-01-03") << beforeTheEuro;
    QTest::newRow("the first reference day") << QByteArray("1999-01-04") << QString();
}

void TestRatesReader::referenceDays() {
    QFETCH(QByteArray, date);
    QFETCH(QString, refusal);
    checkRead(dailyWith("time='2026-12-11'", "time='" + date + "'"), refusal,
              RatesRefusalReason::Malformed);
}

void TestRatesReader::markupBeyondTheShapeOfARatesFile_data() {
    QTest::addColumn<QByteArray>("from");
    QTest::addColumn<QByteArray>("to");
    QTest::addColumn<QString>("refusal");  // empty: accepted

    const QByteArray usd = "<Cube currency='USD' rate='1.0873'/>";
    const QByteArray envelope = "<gesmes:Envelope ";
    QTest::newRow("five attributes")
        << usd << QByteArray("<Cube currency='USD' rate='1.0873' a='1' b='2' c='3'/>")
        << "more than 4 attributes";
    QTest::newRow("160,000 attributes")
        << usd
        << "<Cube currency='USD' rate='1.0873'" + QByteArray(" a='>'").repeated(160'000) + "/>"
        << "more than 4 attributes";
    QTest::newRow("four attributes, one value holding '>' and '='")
        << usd << QByteArray("<Cube currency='USD' rate='1.0873' note='a>b=c' d=\"'\"/>") << "";
    QTest::newRow("comment over 4 KB")
        << usd << "<!--" + QByteArray(5000, 'x') + "-->" + usd << "comment longer than 4 KB";
    QTest::newRow("comment of 3 KB") << usd << "<!--" + QByteArray(3000, 'x') + "-->" + usd << "";
    QTest::newRow("processing instruction over 4 KB")
        << usd << "<?note " + QByteArray(5000, '?') + "?>" + usd
        << "processing instruction longer than 4 KB";
    QTest::newRow("processing instruction of 3 KB")
        << usd << "<?note " + QByteArray(3000, 'x') + "?>" + usd << "";
    // The rates stand three deep: a day's Cube in the outer Cube in the envelope.
    QTest::newRow("nested 17 deep")
        << usd << QByteArray("<a>").repeated(17) + usd + QByteArray("</a>").repeated(17)
        << "nested more than 16 deep";
    QTest::newRow("nested 8 deep, empty elements between")
        << usd << QByteArray("<a><b/>").repeated(8) + usd + QByteArray("</a>").repeated(8) << "";
    QTest::newRow("document type")
        << envelope << "<!DOCTYPE gesmes:Envelope [<!ATTLIST Cube a CDATA 'x'>]>" + envelope
        << "document type declaration";
    QTest::newRow("CDATA with markup inside")
        << QByteArray("Reference rates</gesmes:subject>")
        << QByteArray("<![CDATA[<a b='1' c='2' d='3' e='4' f='5'> <!-- ]]></gesmes:subject>") << "";
}

void TestRatesReader::markupBeyondTheShapeOfARatesFile() {
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    QFETCH(QString, refusal);
    checkRead(dailyWith(from, to), refusal, RatesRefusalReason::NotRatesFile);
}

void TestRatesReader::csvBeyondTheShapeOfARatesFile_data() {
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<RatesRefusalReason>("reason");

    const QByteArray daily = ratesFixture(QStringLiteral("daily.csv"));
    const qsizetype headerEnd = daily.indexOf('\n');
    QTest::newRow("header of 201 currencies")
        << "Date, " + QByteArray("ABC, ").repeated(201) + "\n"
        << "more than 200 currencies" << RatesRefusalReason::NotRatesFile;
    QTest::newRow("row with a million values")
        << daily.left(headerEnd + 1) + "11 December 2026" + QByteArray(", 1").repeated(1'000'000)
        << "more values than the" << RatesRefusalReason::Malformed;
}

void TestRatesReader::csvBeyondTheShapeOfARatesFile() {
    QFETCH(QByteArray, csv);
    QFETCH(QString, refusal);
    QFETCH(RatesRefusalReason, reason);
    checkRead(csv, refusal, reason);
}

QTEST_GUILESS_MAIN(TestRatesReader)
#include "tst_ratesreader.moc"
