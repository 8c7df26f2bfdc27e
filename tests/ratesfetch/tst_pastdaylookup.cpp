// Rates of past days from the ECB's history, served by a small HTTP server
// on 127.0.0.1 (MOVRANT_HISTORY_URL), and kept in a cache folder of the test.

#include <QDateTime>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

#include <memory>

#include "rates/pastdaylookup.h"
#include "tests/support/ratesfixtures.h"
#include "tests/support/scriptedserver.h"

using namespace movrant;

namespace {

const QDate Today(2026, 12, 13);

QByteArray okAnswer(const QByteArray& body) {
    return "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(body.size())
           + "\r\nConnection: close\r\n\r\n" + body;
}

std::unique_ptr<ScriptedServer> serving(const QByteArray& answer) {
    auto server = std::make_unique<ScriptedServer>(ScriptedServer::Script{answer});
    if (!server->listen()) qFatal("no local server");
    return server;
}

QString perEuro(const PastDayRates& rates, int id) {
    return QString::fromStdString(rates.perEuro[static_cast<std::size_t>(id)]);
}

int idOf(const char* code) { return *CurrencyCatalogue::idFromCode(code); }

// Runs one lookup to its end: the rates, or the failure's message.
struct Answer {
    std::optional<PastDayRates> rates;
    QString failure;
};

Answer lookUp(PastDayLookup& lookup, QDate day) {
    QSignalSpy ready(&lookup, &PastDayLookup::ready);
    QSignalSpy failed(&lookup, &PastDayLookup::failed);
    if (!lookup.lookUp(day, Today)) return {std::nullopt, QStringLiteral("busy")};
    if (!QTest::qWaitFor([&] { return ready.count() + failed.count() > 0; }, 20'000))
        return {std::nullopt, QStringLiteral("no answer")};
    if (ready.count() + failed.count() != 1) return {std::nullopt, QStringLiteral("two answers")};
    if (!ready.isEmpty()) return {ready.at(0).at(0).value<PastDayRates>(), {}};
    return {std::nullopt, failed.at(0).at(0).toString()};
}

}  // namespace

class TestPastDayLookup : public QObject {
    Q_OBJECT

private slots:
    void init();
    void downloadsOnceThenWorksOffline_data();
    void downloadsOnceThenWorksOffline();
    void aNewerDayRefreshesTheCache();
    void offlineWithoutCacheSaysSoAndKeepsNothing();
    void aDamagedCacheIsDownloadedAgain();
    void aDayBeforeTheHistoryHasNoRates();
    void refusesAnAddressThatIsNotAllowed();
    void aCancelledLookupIsNeverAnswered();

private:
    std::unique_ptr<QTemporaryDir> cacheDir_;
};

void TestPastDayLookup::init() {
    cacheDir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(cacheDir_->isValid());
}

void TestPastDayLookup::downloadsOnceThenWorksOffline_data() {
    QTest::addColumn<QString>("file");
    QTest::newRow("zipped CSV") << "history.zip";
    QTest::newRow("XML") << "history.xml";
}

void TestPastDayLookup::downloadsOnceThenWorksOffline() {
    QFETCH(QString, file);
    auto server = serving(okAnswer(ratesFixture(file)));
    qputenv("MOVRANT_HISTORY_URL", server->url(u'/' + file).toEncoded());
    PastDayLookup lookup{HistoryCache(cacheDir_->path())};

    // A Sunday: the Friday's rates, the kuna at its market rate.
    const Answer sunday = lookUp(lookup, QDate(2010, 6, 6));
    QVERIFY2(sunday.rates, qPrintable(sunday.failure));
    QCOMPARE(sunday.rates->used, QDate(2010, 6, 4));
    QCOMPARE(perEuro(*sunday.rates, idOf("HRK")), QStringLiteral("7.2305"));
    QCOMPARE(perEuro(*sunday.rates, idOf("ISK")), QString());
    QVERIFY(sunday.rates->notQuoted.contains(QStringLiteral("ISK")));
    QCOMPARE(server->connections(), 1);
    QVERIFY(QFile::exists(HistoryCache(cacheDir_->path()).filePath()));

    // The server gone: the cache answers, here New Year's Day 2001, when the
    // drachma still had its market rate of the last working day.
    server.reset();
    const Answer newYear = lookUp(lookup, QDate(2001, 1, 1));
    QVERIFY2(newYear.rates, qPrintable(newYear.failure));
    QCOMPARE(newYear.rates->used, QDate(2000, 12, 29));
    QCOMPARE(perEuro(*newYear.rates, idOf("GRD")), QStringLiteral("340.65"));
    QCOMPARE(perEuro(*newYear.rates, idOf("DEM")), QStringLiteral("1.95583"));
    QCOMPARE(QString::fromStdString(
                 newYear.rates->perDollar[static_cast<std::size_t>(CurrencyCatalogue::EuroId)]),
             QStringLiteral("1.074691026"));  // euros per dollar: 1 / 0.9305
}

void TestPastDayLookup::aNewerDayRefreshesTheCache() {
    const HistoryCache cache(cacheDir_->path());
    QVERIFY(cache.save(ratesFixture(QStringLiteral("history.zip"))));
    // Downloaded on the Friday after the newest day it holds.
    QFile kept(cache.filePath());
    QVERIFY(kept.open(QIODevice::ReadWrite));
    QVERIFY(kept.setFileTime(QDateTime(QDate(2024, 9, 27), QTime(12, 0), Qt::UTC),
                             QFileDevice::FileModificationTime));
    kept.close();
    QVERIFY(cache.savedAfter(QDate(2024, 9, 26)));
    QVERIFY(!cache.savedAfter(QDate(2024, 9, 27)));
    // The history kept ends on 2024-09-26; a later day asks the server, which
    // is not there: the cache still answers with its newest day.
    qputenv("MOVRANT_HISTORY_URL",
            "http://127.0.0.1:" + QByteArray::number(ScriptedServer::closedPort())
                + "/eurofxref-hist.zip");
    PastDayLookup lookup{HistoryCache(cacheDir_->path())};
    const Answer offline = lookUp(lookup, QDate(2025, 3, 3));
    QVERIFY2(offline.rates, qPrintable(offline.failure));
    QCOMPARE(offline.rates->used, QDate(2024, 9, 26));

    // With the server there, the newer history replaces the one kept.
    QByteArray newer = ratesFixture(QStringLiteral("history.csv"));
    newer.replace("Date,USD,JPY,GRD,CYP,HRK,ISK,CNY,BRL,ROL,\n",
                  "Date,USD,JPY,GRD,CYP,HRK,ISK,CNY,BRL,ROL,\n"
                  "2025-03-03,1.0465,157.37,N/A,N/A,N/A,144.9,7.6236,6.1557,N/A,\n");
    auto server = serving(okAnswer(newer));
    qputenv("MOVRANT_HISTORY_URL", server->url(QStringLiteral("/eurofxref-hist.csv")).toEncoded());
    const Answer refreshed = lookUp(lookup, QDate(2025, 3, 3));
    QVERIFY2(refreshed.rates, qPrintable(refreshed.failure));
    QCOMPARE(refreshed.rates->used, QDate(2025, 3, 3));
    QCOMPARE(perEuro(*refreshed.rates, idOf("USD")), QStringLiteral("1.0465"));
    QCOMPARE(cache.load(Today)->newestDay(), QDate(2025, 3, 3));

    // Saved now, after 2025-03-09 was over: that Sunday asks no server.
    const Answer sunday = lookUp(lookup, QDate(2025, 3, 9));
    QVERIFY2(sunday.rates, qPrintable(sunday.failure));
    QCOMPARE(sunday.rates->used, QDate(2025, 3, 3));
    QCOMPARE(server->connections(), 1);
}

void TestPastDayLookup::offlineWithoutCacheSaysSoAndKeepsNothing() {
    qputenv("MOVRANT_HISTORY_URL",
            "http://127.0.0.1:" + QByteArray::number(ScriptedServer::closedPort())
                + "/eurofxref-hist.zip");
    PastDayLookup lookup{HistoryCache(cacheDir_->path())};
    const Answer answer = lookUp(lookup, QDate(2010, 6, 1));
    QVERIFY(!answer.rates);
    QVERIFY2(answer.failure.contains(u"not kept on this computer"), qPrintable(answer.failure));
    QVERIFY(!QFile::exists(HistoryCache(cacheDir_->path()).filePath()));
}

void TestPastDayLookup::aDamagedCacheIsDownloadedAgain() {
    const HistoryCache cache(cacheDir_->path());
    QVERIFY(cache.save(ratesFixture(QStringLiteral("history-cut-short.zip"))));
    auto server = serving(okAnswer(ratesFixture(QStringLiteral("history.zip"))));
    qputenv("MOVRANT_HISTORY_URL", server->url(QStringLiteral("/eurofxref-hist.zip")).toEncoded());
    PastDayLookup lookup{cache};
    const Answer answer = lookUp(lookup, QDate(1999, 1, 4));
    QVERIFY2(answer.rates, qPrintable(answer.failure));
    QCOMPARE(answer.rates->used, QDate(1999, 1, 4));
    QCOMPARE(server->connections(), 1);
    QVERIFY(cache.load(Today).has_value());
}

void TestPastDayLookup::aDayBeforeTheHistoryHasNoRates() {
    QVERIFY(HistoryCache(cacheDir_->path()).save(ratesFixture(QStringLiteral("history.xml"))));
    PastDayLookup lookup{HistoryCache(cacheDir_->path())};
    const Answer answer = lookUp(lookup, QDate(1999, 1, 1));
    QVERIFY(!answer.rates);
    QVERIFY2(answer.failure.contains(u"1999-01-04"), qPrintable(answer.failure));
}

void TestPastDayLookup::refusesAnAddressThatIsNotAllowed() {
    qputenv("MOVRANT_HISTORY_URL", "http://example.org/eurofxref-hist.zip");
    PastDayLookup lookup{HistoryCache(cacheDir_->path())};
    const Answer answer = lookUp(lookup, QDate(2010, 6, 1));
    QVERIFY(!answer.rates);
    QVERIFY2(answer.failure.contains(u"example.org"), qPrintable(answer.failure));
}

void TestPastDayLookup::aCancelledLookupIsNeverAnswered() {
    QVERIFY(HistoryCache(cacheDir_->path()).save(ratesFixture(QStringLiteral("history.zip"))));
    PastDayLookup lookup{HistoryCache(cacheDir_->path())};
    QSignalSpy ready(&lookup, &PastDayLookup::ready);
    QSignalSpy failed(&lookup, &PastDayLookup::failed);
    QVERIFY(lookup.lookUp(QDate(2010, 6, 1), Today));
    QVERIFY(!lookup.lookUp(QDate(2010, 6, 2), Today));  // busy
    lookup.cancel();
    QVERIFY(!lookup.isBusy());
    // The next lookup is answered, and only it.
    const Answer next = lookUp(lookup, QDate(1999, 1, 5));
    QVERIFY2(next.rates, qPrintable(next.failure));
    QCOMPARE(next.rates->used, QDate(1999, 1, 5));
    // Whatever the cancelled one left running has ended and been heard of.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    QCOMPARE(ready.count(), 1);
    QCOMPARE(failed.count(), 0);
}

QTEST_GUILESS_MAIN(TestPastDayLookup)
#include "tst_pastdaylookup.moc"
