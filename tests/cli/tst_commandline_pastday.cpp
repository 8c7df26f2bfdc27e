// The command line at the rates of a past day: --date with --convert or
// --rates takes that day's ECB rates from the history (downloaded from a
// server on 127.0.0.1 named by MOVRANT_HISTORY_URL, then kept in the cache
// folder), names the day used, and stores nothing.
#include <QDate>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include "settings/settingsstore.h"
#include "tests/cli/programrun.h"
#include "tests/support/ratesfixtures.h"
#include "tests/support/scriptedserver.h"

namespace {

QByteArray httpAnswer(const QByteArray& body) {
    return "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(body.size())
           + "\r\nConnection: close\r\n\r\n" + body;
}

// A home folder with a store holding a choice, and the run's environment:
// the cache folder inside it and the history's address.
struct Home {
    QTemporaryDir dir;
    QString store = dir.filePath(QStringLiteral("Movrant/Movrant.conf"));

    Home() {
        QDir().mkpath(dir.filePath(QStringLiteral("Movrant")));
        SettingsStore seeded(store);
        (void)seeded.save(QStringLiteral("DP"), QStringLiteral("DP"), QStringLiteral("###,##0.00"));
    }
    ProgramRun run(const QStringList& arguments, const QString& historyUrl) const {
        return ProgramRun::start(
            dir.path(), arguments,
            {QStringLiteral("XDG_CACHE_HOME=") + dir.filePath(QStringLiteral("cache")),
             QStringLiteral("MOVRANT_HISTORY_URL=") + historyUrl});
    }
};

QString closedAddress() {
    return QStringLiteral("http://127.0.0.1:%1/eurofxref-hist.zip")
        .arg(ScriptedServer::closedPort());
}

}  // namespace

class CommandLinePastDayTest : public QObject {
    Q_OBJECT

private slots:
    void atThePastDay_data() {
        QTest::addColumn<QString>("history");  // the fixture the server gives
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("out");  // standard output, whole
        QTest::addColumn<QString>("err");  // standard error, whole

        // clang-format off
        QTest::newRow("kuna at its market rate, bare result")
            << "history.zip" << QStringList{"-c", "100", "HRK", "--to", "EUR", "--date", "2010-06-01"}
            << 0 << "13.80\n" << "ECB reference rates of 1 Jun 2010 (a past day)\n";
        QTest::newRow("from XML")
            << "history.xml" << QStringList{"-c", "100", "HRK", "--to", "EUR", "--date", "2010-06-01"}
            << 0 << "13.80\n" << "ECB reference rates of 1 Jun 2010 (a past day)\n";
        QTest::newRow("a weekend takes the Friday")
            << "history.zip" << QStringList{"--rates", "--to", "USD,HRK,ISK", "--date", "2010-06-06"}
            << 0 << "USD  US Dollar          1.2\nHRK  Croatian Kuna   7.2305\nISK  Iceland Krona  no rate\n"
                    "ECB reference rates of 4 Jun 2010 (a past day)\n" << "";
        QTest::newRow("drachma before its day, marks fixed")
            << "history.zip" << QStringList{"-c", "5000", "DEM", "--to", "USD,GRD", "--date", "2000-12-31"}
            << 0 << "USD  US Dollar        2,378.79\nGRD  Greek Drachma  870,857.90\n"
                    "ECB reference rates of 29 Dec 2000 (a past day)\n" << "";
        QTest::newRow("a currency the ECB did not quote yet")
            << "history.zip" << QStringList{"-c", "1", "CNY", "--to", "EUR", "--date", "2001-01-02"}
            << 1 << "" << "movrant: China Renminbi had no rate on 2001-01-02: the ECB did not quote it that day\n";
        // clang-format on
    }
    void atThePastDay() {
        QFETCH(QString, history);
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, out);
        QFETCH(QString, err);
        const Home home;
        const QByteArray before = fileBytes(home.store);
        ScriptedServer server({httpAnswer(ratesFixture(history))});
        QVERIFY(server.listen());
        const ProgramRun run = home.run(
            arguments,
            server.url(QStringLiteral("/eurofxref-hist.") + history.section(u'.', -1)).toString());
        QVERIFY(!run.crashed);
        QCOMPARE(QString::fromUtf8(run.err), err);
        QCOMPARE(QString::fromUtf8(run.out), out);
        QCOMPARE(run.status, status);
        QCOMPARE(server.requests().size(), 1);
        // For that run only: the store is as it was.
        QCOMPARE(fileBytes(home.store), before);
    }

    void usageErrorsFetchNothing_data() {
        QTest::addColumn<QStringList>("arguments");
        const QString tomorrow = QDate::currentDate().addDays(1).toString(Qt::ISODate);
        QTest::newRow("before 1999-01-04") << QStringList{"--rates", "--date", "1999-01-03"};
        QTest::newRow("tomorrow") << QStringList{"--rates", "--date", tomorrow};
        QTest::newRow("no such day") << QStringList{"-c", "1", "DEM", "--date", "2010-02-30"};
        QTest::newRow("not ISO") << QStringList{"--rates", "--date", "1.6.2010"};
        QTest::newRow("without --convert or --rates")
            << QStringList{"--currencies", "--date", "2010-06-01"};
        QTest::newRow("with an update") << QStringList{"--update-rates", "--date", "2010-06-01"};
    }
    void usageErrorsFetchNothing() {
        QFETCH(QStringList, arguments);
        const Home home;
        ScriptedServer server({httpAnswer(ratesFixture(QStringLiteral("history.zip")))});
        QVERIFY(server.listen());
        const ProgramRun run =
            home.run(arguments, server.url(QStringLiteral("/eurofxref-hist.zip")).toString());
        QVERIFY(!run.crashed);
        QCOMPARE(run.status, 2);
        QVERIFY2(run.err.startsWith("movrant: --date "), run.err.constData());
        QCOMPARE(run.out, QByteArray());
        QCOMPARE(server.connections(), 0);
    }

    void worksOfflineFromTheCache() {
        const Home home;
        const QStringList arguments{"-c", "100", "HRK", "--to", "EUR", "--date", "2010-06-01"};
        {
            ScriptedServer server({httpAnswer(ratesFixture(QStringLiteral("history.zip")))});
            QVERIFY(server.listen());
            const ProgramRun first =
                home.run(arguments, server.url(QStringLiteral("/eurofxref-hist.zip")).toString());
            QCOMPARE(first.status, 0);
        }
        const ProgramRun offline = home.run(arguments, closedAddress());
        QVERIFY2(offline.status == 0, offline.err.constData());
        QCOMPARE(offline.out, QByteArray("13.80\n"));
    }

    void offlineWithoutCacheFails() {
        const Home home;
        const QByteArray before = fileBytes(home.store);
        const ProgramRun run = home.run({"--rates", "--date", "2010-06-01"}, closedAddress());
        QVERIFY(!run.crashed);
        QCOMPARE(run.status, 1);
        QCOMPARE(run.out, QByteArray());
        QVERIFY2(run.err.startsWith("movrant: The rates of past days come from the ECB's history"),
                 run.err.constData());
        QCOMPARE(fileBytes(home.store), before);
    }
};

QTEST_GUILESS_MAIN(CommandLinePastDayTest)
#include "tst_commandline_pastday.moc"
