#include "ui/converter/statusline.h"

#include "core/currencytable.h"
#include "tests/support/readablecolours.h"
#include "ui/common/colours.h"

#include <QTest>

// The line under the grid: a problem before what is going on, and that before
// where the rates come from; red for a problem and for stale ECB rates only.
class StatusLineTest : public QObject {
    Q_OBJECT

    static RateSource ecbRatesOf(const QDate& day) {
        RateSource source;
        source.kind = RateSource::Kind::Ecb;
        source.date = day;
        return source;
    }

    static bool shownInRed(const StatusLine& line) {
        return ReadableColours::isRed(textColour(&line), line.palette().color(QPalette::Window));
    }

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom)); }

    void problemComesBeforeActivityAndActivityBeforeTheSource() {
        const QDate today(2026, 12, 13);
        StatusLine line;
        line.setRateSource(ecbRatesOf(QDate(2026, 12, 11)), today);
        QCOMPARE(line.text(), QStringLiteral("ECB reference rates of 11 Dec 2026"));
        QVERIFY(!line.isAlert());
        QVERIFY(!shownInRed(line));

        line.setActivity(QStringLiteral("Updating rates..."));
        QCOMPARE(line.text(), QStringLiteral("Updating rates..."));
        QVERIFY(!shownInRed(line));

        line.setProblem(QStringLiteral("Settings can't be saved: /x is a directory"));
        QCOMPARE(line.text(), QStringLiteral("Settings can't be saved: /x is a directory"));
        QVERIFY(line.isAlert());
        QVERIFY(shownInRed(line));

        line.setProblem(QString());
        QCOMPARE(line.text(), QStringLiteral("Updating rates..."));
        QVERIFY(!line.isAlert());
        QVERIFY(!shownInRed(line));

        line.setActivity(QString());
        QCOMPARE(line.text(), QStringLiteral("ECB reference rates of 11 Dec 2026"));
    }

    void staleEcbRatesAreShownInRedUntilANewerDayArrives() {
        const QDate today(2026, 12, 13);
        StatusLine line;
        line.setRateSource(ecbRatesOf(QDate(2026, 12, 1)), today);
        QCOMPARE(line.text(),
                 QStringLiteral(
                     "ECB reference rates of 1 Dec 2026 (12 days old: Tools > Update Rates)"));
        QVERIFY(line.isAlert());
        QVERIFY(shownInRed(line));

        line.setRateSource(ecbRatesOf(QDate(2026, 12, 11)), today);
        QVERIFY(!line.isAlert());
        QVERIFY(!shownInRed(line));
    }

    void startsWithTheBuiltInRates() {
        StatusLine line;
        QCOMPARE(line.objectName(), QStringLiteral("statusLine"));
        QCOMPARE(line.text(), QStringLiteral("Built-in rates"));
    }
};

QTEST_MAIN(StatusLineTest)
#include "tst_statusline.moc"
