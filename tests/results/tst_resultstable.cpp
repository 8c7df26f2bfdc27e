// The results of a conversion as a table, in the forms the clipboard, a CSV
// file and the command line take.
#include <QTest>

#include "results/resultstable.h"

namespace {

constexpr int GermanMark = 9, ItalianLira = 13, Euro = 23;

QStringList shownWith(std::initializer_list<std::pair<int, QString>> texts) {
    QStringList shown(24);
    for (const auto& [slot, text] : texts) shown[slot] = text;
    return shown;
}

}  // namespace

class ResultsTableTest : public QObject {
    Q_OBJECT

private slots:
    void plainNumber_data() {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("plain");
        QTest::newRow("grouped, two decimals") << "98,999.91"
                                               << "98999.91";
        QTest::newRow("millions") << "12,345,678.50"
                                  << "12345678.50";
        QTest::newRow("integers keep no point") << "1,936"
                                                << "1936";
        QTest::newRow("one decimal") << "0.9"
                                     << "0.9";
        QTest::newRow("trailing zeros stay") << "100.00"
                                             << "100.00";
        QTest::newRow("negative") << "-1,234.5"
                                  << "-1234.5";
        QTest::newRow("blanks around") << " 7.25 "
                                       << "7.25";
        QTest::newRow("empty box") << ""
                                   << "";
        QTest::newRow("typed words") << "abc"
                                     << "";
        QTest::newRow("decimal comma is no number") << "1,5"
                                                    << "";
    }
    void plainNumber() {
        QFETCH(QString, shown);
        QFETCH(QString, plain);
        QCOMPARE(ResultsTable::plainNumber(shown), plain);
    }

    void rowsFollowTheButtonsWithCodeAndName() {
        const ResultsTable table(QStringLiteral("h"),
                                 shownWith({{GermanMark, "100.00"}, {Euro, "51.13"}}));
        QCOMPARE(table.rows().size(), 24);
        QCOMPARE(table.rows().at(0),
                 (ResultsTable::Row{"ATS", "Austrian Schilling", QString(), QString()}));
        QCOMPARE(table.rows().at(GermanMark),
                 (ResultsTable::Row{"DEM", "German Mark", "100.00", "100.00"}));
        QCOMPARE(table.rows().at(Euro), (ResultsTable::Row{"EUR", "Euro", "51.13", "51.13"}));
        // Fewer texts than currencies: the rest are empty.
        QCOMPARE(ResultsTable(QString(), {QStringLiteral("5")}).rows().at(1).shown, QString());
    }

    void headingNamesAmountCurrencyAndRates() {
        QCOMPARE(ResultsTable::headingFor(QStringLiteral("100"), GermanMark,
                                          QStringLiteral("ECB reference rates of 11 Dec 2026")),
                 QStringLiteral("100 German Mark (DEM), ECB reference rates of 11 Dec 2026"));
    }

    void plainTextIsTabSeparatedLines() {
        const ResultsTable table(QStringLiteral("1 Euro (EUR), Built-in rates"),
                                 shownWith({{ItalianLira, "1,936.27"}, {Euro, "1.00"}}));
        const QStringList lines = table.toPlainText().split(u'\n');
        QCOMPARE(lines.size(), 26);  // heading, 24 rows, nothing after the last line end
        QCOMPARE(lines.at(0), QStringLiteral("1 Euro (EUR), Built-in rates"));
        QCOMPARE(lines.at(1), QStringLiteral("ATS\tAustrian Schilling\t\t"));
        QCOMPARE(lines.at(1 + ItalianLira), QStringLiteral("ITL\tItalian Lira\t1,936.27\t1936.27"));
        QCOMPARE(lines.at(25), QString());
    }

    void csvQuotesWhatNeedsIt_data() {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QByteArray>("record");
        QTest::newRow("grouping comma")
            << "98,999.91" << QByteArray("DEM,German Mark,\"98,999.91\",98999.91\r\n");
        QTest::newRow("plain") << "100.00" << QByteArray("DEM,German Mark,100.00,100.00\r\n");
        QTest::newRow("empty") << "" << QByteArray("DEM,German Mark,,\r\n");
        QTest::newRow("quote") << "a\"b" << QByteArray("DEM,German Mark,\"a\"\"b\",\r\n");
        QTest::newRow("line end") << "a\nb" << QByteArray("DEM,German Mark,\"a\nb\",\r\n");
        QTest::newRow("not ASCII")
            << QStringLiteral("\u20ac 5") << QByteArray("DEM,German Mark,\xe2\x82\xac 5,\r\n");
    }
    void csvQuotesWhatNeedsIt() {
        QFETCH(QString, shown);
        QFETCH(QByteArray, record);
        const QByteArray csv =
            ResultsTable(QStringLiteral("not in the file"), shownWith({{GermanMark, shown}}))
                .toCsv();
        QVERIFY(csv.startsWith("code,name,shown,value\r\nATS,Austrian Schilling,,\r\n"));
        QVERIFY2(csv.contains("\r\n" + record), csv.constData());
        QVERIFY(csv.endsWith("EUR,Euro,,\r\n"));
        QVERIFY(!csv.contains("not in the file"));
    }

    void htmlEscapesEveryText() {
        const ResultsTable table(QStringLiteral("1 <b>&"), shownWith({{Euro, "<i>\"x\""}}));
        const QString html = table.toHtml();
        QVERIFY(html.contains(QStringLiteral("<caption>1 &lt;b&gt;&amp;</caption>")));
        QVERIFY(html.contains(QStringLiteral(
            "<tr><td>EUR</td><td>Euro</td><td>&lt;i&gt;&quot;x&quot;</td><td></td></tr>")));
        QVERIFY(!html.contains(QStringLiteral("<b>")) && !html.contains(QStringLiteral("<i>")));
    }

    void alignedTextLinesUpTheColumns() {
        const ResultsTable table(
            QString(),
            shownWith({{GermanMark, "100.00"}, {ItalianLira, "98,999.91"}, {Euro, "51.13"}}));
        const QStringList lines = table.toAlignedText().split(u'\n');
        QCOMPARE(lines.size(), 25);
        QCOMPARE(lines.at(GermanMark), QStringLiteral("DEM  German Mark            100.00"));
        QCOMPARE(lines.at(ItalianLira), QStringLiteral("ITL  Italian Lira        98,999.91"));
        QCOMPARE(lines.at(Euro), QStringLiteral("EUR  Euro                    51.13"));
        // The longest name sets the width; an empty result leaves no blanks.
        QCOMPARE(lines.at(0), QStringLiteral("ATS  Austrian Schilling"));
        for (const QString& line : lines.mid(0, 24)) QVERIFY(!line.endsWith(u' '));
    }
};

QTEST_GUILESS_MAIN(ResultsTableTest)
#include "tst_resultstable.moc"
