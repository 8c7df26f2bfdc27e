// The history reader on small histories in the ECB's formats, good and
// broken: every working day kept, looked up by the nearest earlier one.

#include <QTest>

#include "rates/historyreader.h"
#include "rates/zippedfile.h"
#include "tests/support/ratesfixtures.h"

using namespace movrant;

namespace {

const QDate Today(2026, 12, 13);

QString rateOf(const MarketRates& rates, const char* code) {
    const auto found = rates.find(code);
    return found == rates.end() ? QString() : QString::fromStdString(found->second);
}

HistoryIndex readFixture(const QString& name) {
    const HistoryReader::Result read =
        HistoryReader::read(ratesFixture(name), Today, HistoryReader::formatOfName(name));
    if (!read.index) qFatal("%s: %s", qPrintable(name), qPrintable(read.problem));
    return *read.index;
}

}  // namespace

class TestHistoryReader : public QObject {
    Q_OBJECT

private slots:
    void readsEveryFormat_data();
    void readsEveryFormat();
    void looksUpTheNearestEarlierWorkingDay_data();
    void looksUpTheNearestEarlierWorkingDay();
    void refusesDamagedHistories_data();
    void refusesDamagedHistories();
    void boundsTheUnpackedSize();
};

void TestHistoryReader::readsEveryFormat_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<HistoryReader::Format>("format");
    QTest::newRow("XML") << "history.xml" << HistoryReader::Format::Xml;
    QTest::newRow("zipped CSV") << "history.zip" << HistoryReader::Format::ZippedCsv;
    QTest::newRow("zipped CSV, sizes after the data")
        << "history-descriptor.zip" << HistoryReader::Format::ZippedCsv;
    QTest::newRow("CSV") << "history.csv" << HistoryReader::Format::Csv;
    QTest::newRow("zip told apart by content") << "history.zip" << HistoryReader::Format::Detect;
    QTest::newRow("XML told apart by content") << "history.xml" << HistoryReader::Format::Detect;
}

void TestHistoryReader::readsEveryFormat() {
    QFETCH(QString, file);
    QFETCH(HistoryReader::Format, format);
    const HistoryReader::Result read = HistoryReader::read(ratesFixture(file), Today, format);
    QVERIFY2(read.index, qPrintable(read.problem));
    const HistoryIndex& index = *read.index;
    QCOMPARE(index.dayCount(), 10);
    QCOMPARE(index.firstDay(), QDate(1999, 1, 4));
    QCOMPARE(index.newestDay(), QDate(2024, 9, 26));
    // The catalogue's currencies only: the old leu is none of them.
    QVERIFY(index.codes().contains(QStringLiteral("GRD")));
    QVERIFY(!index.codes().contains(QStringLiteral("ROL")));
    // Both formats give the same day: an XML day lists only what it quotes.
    const MarketRates day = index.ratesOf(QDate(2001, 1, 2));
    QCOMPARE(rateOf(day, "USD"), QStringLiteral("0.9423"));
    QCOMPARE(rateOf(day, "CYP"), QStringLiteral("0.5735"));
    QVERIFY(!day.contains("GRD"));
    QVERIFY(!day.contains("CNY"));
}

void TestHistoryReader::looksUpTheNearestEarlierWorkingDay_data() {
    QTest::addColumn<QDate>("asked");
    QTest::addColumn<QDate>("used");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("rate");  // empty: not quoted that day
    // clang-format off
    QTest::newRow("the first reference day") << QDate(1999, 1, 4) << QDate(1999, 1, 4) << "USD" << "1.1789";
    QTest::newRow("a weekend") << QDate(2010, 6, 6) << QDate(2010, 6, 4) << "USD" << "1.2";
    QTest::newRow("Easter Monday") << QDate(2010, 4, 5) << QDate(2010, 4, 1) << "HRK" << "7.263";
    QTest::newRow("New Year's Day") << QDate(2001, 1, 1) << QDate(2000, 12, 29) << "GRD" << "340.65";
    QTest::newRow("drachma gone after its day") << QDate(2001, 1, 2) << QDate(2001, 1, 2) << "GRD" << "";
    QTest::newRow("yuan not yet quoted") << QDate(2001, 1, 2) << QDate(2001, 1, 2) << "CNY" << "";
    QTest::newRow("krona suspended") << QDate(2010, 6, 1) << QDate(2010, 6, 1) << "ISK" << "";
    QTest::newRow("after the newest day") << QDate(2026, 1, 1) << QDate(2024, 9, 26) << "ISK" << "152.1";
    QTest::newRow("before the first day") << QDate(1999, 1, 3) << QDate() << "USD" << "";
    // clang-format on
}

void TestHistoryReader::looksUpTheNearestEarlierWorkingDay() {
    QFETCH(QDate, asked);
    QFETCH(QDate, used);
    QFETCH(QString, code);
    QFETCH(QString, rate);
    for (const char* file : {"history.xml", "history.zip"}) {
        const HistoryIndex index = readFixture(QString::fromLatin1(file));
        QCOMPARE(index.dayOnOrBefore(asked), used);
        QCOMPARE(rateOf(index.ratesOf(used), qPrintable(code)), rate);
    }
}

void TestHistoryReader::refusesDamagedHistories_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("named");  // a part of the problem's text
    QTest::newRow("zip cut short") << "history-cut-short.zip"
                                   << "zip";
    QTest::newRow("packed data damaged") << "history-corrupt.zip"
                                         << "zip";
    QTest::newRow("a day before 1999-01-04") << "history-before-1999.csv"
                                             << "1998-12-31";
    QTest::newRow("a day in the future") << "history-future.xml"
                                         << "2999-01-04";
    QTest::newRow("a rate that is no number") << "history-rate-abc.csv"
                                              << "1.2x38";
    QTest::newRow("an error page") << "error-page.html"
                                   << "European Central Bank";
    QTest::newRow("a day twice") << "day-twice.xml"
                                 << "comes twice";
    QTest::newRow("cut short XML") << "truncated.xml"
                                   << "damaged";
}

void TestHistoryReader::refusesDamagedHistories() {
    QFETCH(QString, file);
    QFETCH(QString, named);
    const HistoryReader::Result read =
        HistoryReader::read(ratesFixture(file), Today, HistoryReader::formatOfName(file));
    QVERIFY(!read.index);
    QVERIFY2(read.problem.contains(named), qPrintable(read.problem));
}

void TestHistoryReader::boundsTheUnpackedSize() {
    const QByteArray zip = ratesFixture(QStringLiteral("history.zip"));
    const qsizetype size = ratesFixture(QStringLiteral("history.csv")).size();
    QVERIFY(ZippedFile::unpackFirst(zip, size).ok());
    const ZippedFile::Result refused = ZippedFile::unpackFirst(zip, size - 1);
    QVERIFY(!refused.ok());
    QVERIFY(refused.data.isEmpty());
}

QTEST_GUILESS_MAIN(TestHistoryReader)
#include "tst_historyreader.moc"
