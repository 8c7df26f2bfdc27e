#include "rates/ratesfetcher.h"
#include "tests/support/scriptedserver.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QEvent>
#include <QHostAddress>
#include <QList>
#include <QPointer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// The day's rates file in the form the ECB serves it: single quotes.
const QByteArray dailyRates =
    QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<gesmes:Envelope xmlns:gesmes=\"http://www.gesmes.org/xml/2002-08-01\" "
                      "xmlns=\"http://www.ecb.int/vocabulary/2002-08-01/eurofxref\">\n"
                      "\t<gesmes:subject>Reference rates</gesmes:subject>\n"
                      "\t<gesmes:Sender>\n\t\t<gesmes:name>European Central Bank</gesmes:name>\n"
                      "\t</gesmes:Sender>\n"
                      "\t<Cube>\n\t\t<Cube time='2026-12-11'>\n"
                      "\t\t\t<Cube currency='USD' rate='1.1740'/>\n"
                      "\t\t\t<Cube currency='JPY' rate='162.35'/>\n"
                      "\t\t\t<Cube currency='GBP' rate='0.83520'/>\n"
                      "\t\t</Cube>\n\t</Cube>\n"
                      "</gesmes:Envelope>\n");

QByteArray okHead(qint64 length) {
    return "HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nContent-Length: "
           + QByteArray::number(length) + "\r\n\r\n";
}

QByteArray okAnswer(const QByteArray& body) { return okHead(body.size()) + body; }

// The body packed with zlib, as "Content-Encoding: deflate" wants it.
QByteArray deflated(const QByteArray& body) {
    return qCompress(body, 9).mid(4);  // without Qt's own length in front
}

QByteArray deflatedAnswer(const QByteArray& body) {
    const QByteArray packed = deflated(body);
    return "HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nContent-Encoding: deflate\r\n"
           "Content-Length: "
           + QByteArray::number(packed.size()) + "\r\n\r\n" + packed;
}

QByteArray chunked(const QByteArray& body, qsizetype chunkSize, bool lastChunk) {
    QByteArray out;
    for (qsizetype at = 0; at < body.size(); at += chunkSize) {
        const QByteArray chunk = body.mid(at, chunkSize);
        out += QByteArray::number(chunk.size(), 16) + "\r\n" + chunk + "\r\n";
    }
    if (lastChunk) out += "0\r\n\r\n";
    return out;
}

// A body of the given size that is not the same byte over and over, so a
// piece lost or repeated shows.
QByteArray patternedBody(qsizetype size) {
    QByteArray body;
    body.reserve(size);
    for (qsizetype i = 0; body.size() < size; ++i) body += QByteArray::number(i) + '\n';
    body.truncate(size);
    return body;
}

constexpr int shortTimeoutMs = 500;
constexpr int waitMs = 15'000;  // for an outcome that should come much sooner

}  // namespace

class RatesFetcherTest : public QObject {
    Q_OBJECT

private slots:
    void sourceUrlIsTheEcbDailyFile();
    void sourceUrlFromEnvironment_data();
    void sourceUrlFromEnvironment();
    void timeoutDefaultsTo20Seconds();
    void fetch_data();
    void fetch();
    void redirect_data();
    void redirect();
    void redirectChain_data();
    void redirectChain();
    void isAllowedAddress_data();
    void isAllowedAddress();
    void refusedAddressFailsFromTheEventLoop();
    void drippedHeadIsNotSilence();
    void endlessAnswerStopsAtTheCap();
    void connectionRefused();
    void silenceWhileConnecting();
    void secondFetchWhileBusyIsIgnored();
    void cancelEndsTheRequestWithoutSignal();
    void cancelWhenIdleDoesNothing();
    void destroyingTheFetcherEndsTheRequest();
    void newFetchFromTheFinishedHandler();
    void handlerMayDeleteTheFetcher_data();
    void handlerMayDeleteTheFetcher();
};

void RatesFetcherTest::sourceUrlIsTheEcbDailyFile() {
    qunsetenv("MOVRANT_RATES_URL");
    QCOMPARE(RatesFetcher::sourceUrl(),
             QUrl(QStringLiteral("https://www.ecb.europa.eu/stats/eurofxref/eurofxref-daily.xml")));
}

void RatesFetcherTest::sourceUrlFromEnvironment_data() {
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QUrl>("expected");

    const QUrl ecb(QStringLiteral("https://www.ecb.europa.eu/stats/eurofxref/eurofxref-daily.xml"));
    QTest::addRow("local test server") << QByteArray("http://127.0.0.1:8080/rates.xml")
                                       << QUrl(QStringLiteral("http://127.0.0.1:8080/rates.xml"));
    QTest::addRow("mirror, blanks around")
        << QByteArray("  https://mirror.example/eurofxref-daily.xml \n")
        << QUrl(QStringLiteral("https://mirror.example/eurofxref-daily.xml"));
    QTest::addRow("empty means the ECB") << QByteArray("") << ecb;
    QTest::addRow("blanks mean the ECB") << QByteArray("   ") << ecb;
}

void RatesFetcherTest::sourceUrlFromEnvironment() {
    QFETCH(QByteArray, value);
    QFETCH(QUrl, expected);

    qputenv("MOVRANT_RATES_URL", value);
    const QUrl url = RatesFetcher::sourceUrl();
    qunsetenv("MOVRANT_RATES_URL");
    QCOMPARE(url, expected);
}

void RatesFetcherTest::timeoutDefaultsTo20Seconds() {
    RatesFetcher fetcher;
    QCOMPARE(fetcher.timeout(), 20'000);
    fetcher.setTimeout(shortTimeoutMs);
    QCOMPARE(fetcher.timeout(), shortTimeoutMs);
}

void RatesFetcherTest::fetch_data() {
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QByteArray>("trickle");
    QTest::addColumn<bool>("hold");
    // Either the body expected in finished() (failure -1) or the failure
    // expected with a piece of its detail text.
    QTest::addColumn<int>("failure");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("detailPart");

    constexpr int none = -1;
    const auto kind = [](RatesFetcher::Failure failure) { return static_cast<int>(failure); };
    const QByteArray large = patternedBody(3 * 1024 * 1024 + 17);
    const QByteArray full = patternedBody(RatesFetcher::maxBodySize);
    const QByteArray overFull = patternedBody(RatesFetcher::maxBodySize + 1);
    const QByteArray chunkedHead =
        "HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nTransfer-Encoding: chunked\r\n\r\n";

    QTest::addRow("daily file") << okAnswer(dailyRates) << QByteArray() << false << none
                                << dailyRates << QString();
    QTest::addRow("3 MB file arrives whole")
        << okAnswer(large) << QByteArray() << false << none << large << QString();
    QTest::addRow("chunked") << chunkedHead + chunked(dailyRates, 100, true) << QByteArray()
                             << false << none << dailyRates << QString();
    QTest::addRow("no length, ends with the connection")
        << "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + dailyRates << QByteArray() << false
        << none << dailyRates << QString();
    QTest::addRow("empty answer") << okAnswer(QByteArray()) << QByteArray() << false << none
                                  << QByteArray() << QString();
    QTest::addRow("exactly 8 MB") << okAnswer(full) << QByteArray() << false << none << full
                                  << QString();
    // 10 bytes 100 ms apart: a second in all, against a 500 ms time-out of
    // silence.
    QTest::addRow("slow but steady trickle") << okHead(10) << QByteArray("0123456789") << false
                                             << none << QByteArray("0123456789") << QString();

    QTest::addRow("HTTP 404") << QByteArray(
        "HTTP/1.1 404 Not Found\r\nContent-Length: 9\r\n\r\nNot Found")
                              << QByteArray() << false << kind(RatesFetcher::Failure::HttpStatus)
                              << QByteArray() << QStringLiteral("HTTP 404 Not Found");
    QTest::addRow("HTTP 503") << QByteArray(
        "HTTP/1.1 503 Service Unavailable\r\nContent-Length: 0\r\n\r\n")
                              << QByteArray() << false << kind(RatesFetcher::Failure::HttpStatus)
                              << QByteArray() << QStringLiteral("HTTP 503 Service Unavailable");
    QTest::addRow("HTTP 302 without a Location")
        << QByteArray("HTTP/1.1 302 Found\r\nContent-Length: 0\r\n\r\n") << QByteArray() << false
        << kind(RatesFetcher::Failure::HttpStatus) << QByteArray()
        << QStringLiteral("HTTP 302 Found");

    QTest::addRow("silence after the request")
        << QByteArray() << QByteArray() << true << kind(RatesFetcher::Failure::TimedOut)
        << QByteArray() << QStringLiteral("sent no complete answer within 0.5 seconds");
    QTest::addRow("head, then silence") << okHead(dailyRates.size()) << QByteArray() << true
                                        << kind(RatesFetcher::Failure::TimedOut) << QByteArray()
                                        << QStringLiteral("sent nothing for 0.5 seconds");
    QTest::addRow("half the body, then silence")
        << okHead(dailyRates.size()) + dailyRates.left(dailyRates.size() / 2) << QByteArray()
        << true << kind(RatesFetcher::Failure::TimedOut) << QByteArray()
        << QStringLiteral("sent nothing");

    QTest::addRow("garbage") << QByteArray("\x01\x02 this is not HTTP\r\n\r\n\xff\xfe")
                             << QByteArray() << false << kind(RatesFetcher::Failure::Transfer)
                             << QByteArray() << QStringLiteral("127.0.0.1");
    QTest::addRow("closed before answering")
        << QByteArray() << QByteArray() << false << kind(RatesFetcher::Failure::Transfer)
        << QByteArray() << QStringLiteral("127.0.0.1");
    QTest::addRow("cut short of its length")
        << okHead(dailyRates.size()) + dailyRates.left(50) << QByteArray() << false
        << kind(RatesFetcher::Failure::Transfer) << QByteArray() << QStringLiteral("127.0.0.1");

    // Held open after the head: only the announced length can refuse these
    // before the time-out.
    QTest::addRow("Content-Length 9 MB")
        << okHead(qint64{9} * 1024 * 1024) << QByteArray() << true
        << kind(RatesFetcher::Failure::TooLarge) << QByteArray() << QStringLiteral("8 MB");
    QTest::addRow("Content-Length 8 MB + 1")
        << okHead(RatesFetcher::maxBodySize + 1) << QByteArray() << true
        << kind(RatesFetcher::Failure::TooLarge) << QByteArray() << QStringLiteral("8 MB");
    // Held open with no last chunk: only the running count can refuse it
    // before the time-out.
    QTest::addRow("chunked past 8 MB")
        << chunkedHead + chunked(overFull, qsizetype{64} * 1024, false) << QByteArray() << true
        << kind(RatesFetcher::Failure::TooLarge) << QByteArray() << QStringLiteral("8 MB");
    // The file is asked for as it is: a packed answer is refused for that,
    // whatever it would unpack to.
    QTest::addRow("deflate-encoded") << deflatedAnswer(dailyRates) << QByteArray() << false
                                     << kind(RatesFetcher::Failure::Transfer) << QByteArray()
                                     << QStringLiteral("sent the rates file packed (deflate)");
    QTest::addRow("a compression bomb: 64 MB packed small")
        << deflatedAnswer(QByteArray(qsizetype{64} * 1024 * 1024, ' ')) << QByteArray() << false
        << kind(RatesFetcher::Failure::Transfer) << QByteArray()
        << QStringLiteral("sent the rates file packed (deflate)");
    QTest::addRow("no length, past 8 MB")
        << "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + overFull << QByteArray() << true
        << kind(RatesFetcher::Failure::TooLarge) << QByteArray() << QStringLiteral("8 MB");
}

void RatesFetcherTest::fetch() {
    QFETCH(QByteArray, answer);
    QFETCH(QByteArray, trickle);
    QFETCH(bool, hold);
    QFETCH(int, failure);
    QFETCH(QByteArray, body);
    QFETCH(QString, detailPart);

    ScriptedServer server({answer, trickle, 100, hold});
    QVERIFY(server.listen());
    RatesFetcher fetcher;
    fetcher.setTimeout(shortTimeoutMs);
    QSignalSpy finishedSpy(&fetcher, &RatesFetcher::finished);
    QSignalSpy failedSpy(&fetcher, &RatesFetcher::failed);

    QVERIFY(fetcher.fetch(server.url()));
    QVERIFY(fetcher.isBusy());
    QTRY_VERIFY_WITH_TIMEOUT(finishedSpy.count() + failedSpy.count() > 0, waitMs);
    QVERIFY(!fetcher.isBusy());
    // Qt sends the request again when a connection closes without a proper
    // answer; it is the same request each time.
    QVERIFY(!server.requests().isEmpty());
    for (const QByteArray& request : server.requests()) {
        QVERIFY(request.startsWith("GET /eurofxref-daily.xml HTTP/1.1\r\n"));
        QVERIFY(request.contains("\r\nAccept-Encoding: identity\r\n"));
    }

    if (failure < 0) {
        QCOMPARE(failedSpy.count(), 0);
        QCOMPARE(finishedSpy.count(), 1);
        const QByteArray received = finishedSpy.at(0).at(0).toByteArray();
        QCOMPARE(received.size(), body.size());
        QVERIFY(received == body);
    } else {
        QCOMPARE(finishedSpy.count(), 0);
        QCOMPARE(failedSpy.count(), 1);
        const auto kind = failedSpy.at(0).at(0).value<RatesFetcher::Failure>();
        const QString detail = failedSpy.at(0).at(1).toString();
        QCOMPARE(kind, static_cast<RatesFetcher::Failure>(failure));
        QVERIFY2(detail.contains(detailPart), qPrintable(detail));
        // A refused answer leaves no connection behind.
        QTRY_COMPARE_WITH_TIMEOUT(server.openConnections(), 0, waitMs);
    }
}

void RatesFetcherTest::redirect_data() {
    QTest::addColumn<QByteArray>("location");
    QTest::addColumn<int>("requests");   // plain requests that reached the server
    QTest::addColumn<int>("tlsHellos");  // https:// requests that reached it
    QTest::addColumn<QString>("detailPart");

    QTest::addRow("to http:// elsewhere") << QByteArray("http://rates.example/other.xml") << 1 << 0
                                          << "rates.example/other.xml, which is not a secure";
    QTest::addRow("to http:// on a private address")
        << QByteArray("http://10.0.0.1/other.xml") << 1 << 0 << "10.0.0.1/other.xml";
    QTest::addRow("to ftp://") << QByteArray("ftp://127.0.0.1:{port}/other.xml") << 1 << 0
                               << "/other.xml";
    QTest::addRow("to file://") << QByteArray("file:///etc/passwd") << 1 << 0 << "/etc/passwd";
    // The redirect points back at this plain-text server: a followed
    // https:// redirect shows as a TLS handshake arriving here.
    QTest::addRow("to https://") << QByteArray("https://127.0.0.1:{port}/other.xml") << 1 << 1
                                 << "127.0.0.1";
    QTest::addRow("to HTTPS://, upper case")
        << QByteArray("HTTPS://127.0.0.1:{port}/other.xml") << 1 << 1 << "127.0.0.1";
    // A path on this loopback server is followed, again and again: the sixth
    // redirect is refused.
    QTest::addRow("to itself, over and over")
        << QByteArray("/other.xml") << 6 << 0 << "redirected the download more than 5 times";
}

void RatesFetcherTest::redirect() {
    QFETCH(QByteArray, location);
    QFETCH(int, requests);
    QFETCH(int, tlsHellos);
    QFETCH(QString, detailPart);

    ScriptedServer server({"HTTP/1.1 301 Moved Permanently\r\nLocation: " + location
                               + "\r\nContent-Length: 0\r\n\r\n",
                           QByteArray(), 100, false});
    QVERIFY(server.listen());
    RatesFetcher fetcher;
    fetcher.setTimeout(shortTimeoutMs);
    QSignalSpy finishedSpy(&fetcher, &RatesFetcher::finished);
    QSignalSpy failedSpy(&fetcher, &RatesFetcher::failed);

    QVERIFY(fetcher.fetch(server.url()));
    QTRY_VERIFY_WITH_TIMEOUT(finishedSpy.count() + failedSpy.count() > 0, waitMs);
    QCOMPARE(finishedSpy.count(), 0);
    QCOMPARE(failedSpy.count(), 1);
    const auto kind = failedSpy.at(0).at(0).value<RatesFetcher::Failure>();
    const QString detail = failedSpy.at(0).at(1).toString();
    QCOMPARE(server.requests().size(), requests);
    QCOMPARE(server.tlsHellos(), tlsHellos);
    QCOMPARE(kind, tlsHellos > 0 ? RatesFetcher::Failure::Transfer
                                 : RatesFetcher::Failure::InsecureRedirect);
    QVERIFY2(detail.contains(detailPart), qPrintable(detail));
}

void RatesFetcherTest::redirectChain_data() {
    QTest::addColumn<int>("hops");

    QTest::addRow("one redirect") << 1;
    QTest::addRow("two in a row") << 2;
    QTest::addRow("five in a row") << 5;
    QTest::addRow("six in a row") << 6;
}

void RatesFetcherTest::redirectChain() {
    QFETCH(int, hops);

    // The last server serves the file; each before it redirects to the next,
    // with the redirect statuses in turn.
    const QList<QByteArray> statuses{"301 Moved Permanently", "302 Found", "303 See Other",
                                     "307 Temporary Redirect", "308 Permanent Redirect"};
    std::vector<std::unique_ptr<ScriptedServer>> servers;
    servers.push_back(std::make_unique<ScriptedServer>(
        ScriptedServer::Script{okAnswer(dailyRates), QByteArray(), 100, false}));
    QVERIFY(servers.back()->listen());
    for (int hop = 0; hop < hops; ++hop) {
        const QByteArray next = servers.back()->url(QStringLiteral("/next.xml")).toEncoded();
        servers.push_back(std::make_unique<ScriptedServer>(
            ScriptedServer::Script{"HTTP/1.1 " + statuses.at(hop % statuses.size())
                                       + "\r\nLocation: " + next + "\r\nContent-Length: 0\r\n\r\n",
                                   QByteArray(), 100, false}));
        QVERIFY(servers.back()->listen());
    }
    RatesFetcher fetcher;
    QSignalSpy finishedSpy(&fetcher, &RatesFetcher::finished);
    QSignalSpy failedSpy(&fetcher, &RatesFetcher::failed);

    QVERIFY(fetcher.fetch(servers.back()->url()));
    QTRY_VERIFY_WITH_TIMEOUT(finishedSpy.count() + failedSpy.count() > 0, waitMs);
    if (hops <= RatesFetcher::maxRedirects) {
        QCOMPARE(failedSpy.count(), 0);
        QCOMPARE(finishedSpy.at(0).at(0).toByteArray(), dailyRates);
        for (const auto& server : servers) QCOMPARE(server->requests().size(), 1);
    } else {
        QCOMPARE(finishedSpy.count(), 0);
        QCOMPARE(failedSpy.at(0).at(0).value<RatesFetcher::Failure>(),
                 RatesFetcher::Failure::InsecureRedirect);
        QVERIFY(failedSpy.at(0).at(1).toString().contains(u"more than 5 times"));
        // Every redirect was asked but the file's server, which the sixth
        // points to.
        QCOMPARE(servers.front()->requests().size(), 0);
        for (std::size_t i = 1; i < servers.size(); ++i) QCOMPARE(servers[i]->requests().size(), 1);
    }
}

void RatesFetcherTest::isAllowedAddress_data() {
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("allowed");

    QTest::addRow("https") << "https://www.ecb.europa.eu/rates.xml" << true;
    QTest::addRow("HTTPS, upper case") << "HTTPS://mirror.example/rates.xml" << true;
    QTest::addRow("http to 127.0.0.1") << "http://127.0.0.1:8080/rates.xml" << true;
    QTest::addRow("http to 127.1.2.3") << "http://127.1.2.3/rates.xml" << true;
    QTest::addRow("http to ::1") << "http://[::1]:8080/rates.xml" << true;
    QTest::addRow("http to localhost") << "http://localhost:8080/rates.xml" << true;
    QTest::addRow("http elsewhere") << "http://www.ecb.europa.eu/rates.xml" << false;
    QTest::addRow("http to a private address") << "http://192.168.1.1/rates.xml" << false;
    QTest::addRow("http to a name that starts like loopback")
        << "http://127.0.0.1.example/rates.xml" << false;
    QTest::addRow("file") << "file:///tmp/rates.xml" << false;
    QTest::addRow("data") << "data:text/xml,<a/>" << false;
    QTest::addRow("qrc") << "qrc:/rates.xml" << false;
    QTest::addRow("ftp to loopback") << "ftp://127.0.0.1/rates.xml" << false;
    QTest::addRow("no address") << "" << false;
}

void RatesFetcherTest::isAllowedAddress() {
    QFETCH(QString, url);
    QFETCH(bool, allowed);
    QCOMPARE(RatesFetcher::isAllowedAddress(QUrl(url)), allowed);
}

void RatesFetcherTest::refusedAddressFailsFromTheEventLoop() {
    RatesFetcher fetcher;
    QSignalSpy finishedSpy(&fetcher, &RatesFetcher::finished);
    QSignalSpy failedSpy(&fetcher, &RatesFetcher::failed);

    // A caller that waits on an event loop after fetch() must get the signal.
    QVERIFY(fetcher.fetch(QUrl(QStringLiteral("file:///etc/hostname"))));
    QVERIFY(fetcher.isBusy());
    QCOMPARE(failedSpy.count(), 0);
    QVERIFY(failedSpy.wait(waitMs));
    QCOMPARE(finishedSpy.count(), 0);
    QCOMPARE(failedSpy.at(0).at(0).value<RatesFetcher::Failure>(),
             RatesFetcher::Failure::InsecureAddress);
    const QString detail = failedSpy.at(0).at(1).toString();
    QVERIFY2(detail.contains(u"file:///etc/hostname") && detail.contains(u"https only"),
             qPrintable(detail));
    QVERIFY(!fetcher.isBusy());

    // Cancelled before the loop runs: no signal at all.
    QVERIFY(fetcher.fetch(QUrl(QStringLiteral("http://rates.example/"))));
    fetcher.cancel();
    QVERIFY(!failedSpy.wait(300));
    QCOMPARE(failedSpy.count(), 1);
}

void RatesFetcherTest::drippedHeadIsNotSilence() {
    // The head of an answer a byte every 100 ms, never whole, against a
    // 500 ms time-out of silence.
    ScriptedServer::Script script;
    script.trickle = "HTTP/1.1 200 OK\r\nX-Drip: " + QByteArray(40, 'a');
    script.repeatTrickle = true;
    ScriptedServer server(script);
    QVERIFY(server.listen());
    RatesFetcher fetcher;
    fetcher.setTimeout(shortTimeoutMs);
    fetcher.setDeadline(3000);
    QSignalSpy failedSpy(&fetcher, &RatesFetcher::failed);

    QVERIFY(fetcher.fetch(server.url()));
    QVERIFY(failedSpy.wait(waitMs));
    QCOMPARE(failedSpy.at(0).at(0).value<RatesFetcher::Failure>(), RatesFetcher::Failure::TimedOut);
    const QString detail = failedSpy.at(0).at(1).toString();
    QVERIFY2(!detail.contains(u"sent nothing"), qPrintable(detail));
    QVERIFY2(detail.contains(u"within"), qPrintable(detail));
}

void RatesFetcherTest::endlessAnswerStopsAtTheCap() {
    // A chunked answer that never ends, sent as fast as it is taken.
    const QByteArray chunk(qsizetype{64} * 1024, 'x');
    ScriptedServer::Script script;
    script.answer =
        "HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nTransfer-Encoding: chunked\r\n\r\n";
    script.flood = QByteArray::number(chunk.size(), 16) + "\r\n" + chunk + "\r\n";
    script.hold = true;
    ScriptedServer server(script);
    QVERIFY(server.listen());
    RatesFetcher fetcher;
    QSignalSpy finishedSpy(&fetcher, &RatesFetcher::finished);
    QSignalSpy failedSpy(&fetcher, &RatesFetcher::failed);

    QVERIFY(fetcher.fetch(server.url()));
    QVERIFY(failedSpy.wait(waitMs));
    QCOMPARE(finishedSpy.count(), 0);
    QCOMPARE(failedSpy.at(0).at(0).value<RatesFetcher::Failure>(), RatesFetcher::Failure::TooLarge);
    QVERIFY(failedSpy.at(0).at(1).toString().contains(u"more than 8 MB"));
    // The connection is closed and no more is taken: what was sent stops
    // a little past the cap (the system's socket buffers).
    QTRY_COMPARE_WITH_TIMEOUT(server.openConnections(), 0, waitMs);
    const qint64 sent = server.bytesSent();
    QVERIFY2(sent < RatesFetcher::maxBodySize + qint64{16} * 1024 * 1024,
             qPrintable(QString::number(sent)));
    QTest::qWait(200);
    QCOMPARE(server.bytesSent(), sent);
}

void RatesFetcherTest::connectionRefused() {
    quint16 port = 0;
    {
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        port = server.serverPort();
    }
    RatesFetcher fetcher;
    QSignalSpy finishedSpy(&fetcher, &RatesFetcher::finished);
    QSignalSpy failedSpy(&fetcher, &RatesFetcher::failed);

    QVERIFY(fetcher.fetch(QUrl(QStringLiteral("http://127.0.0.1:%1/rates.xml").arg(port))));
    QVERIFY(failedSpy.wait(waitMs));
    QCOMPARE(failedSpy.count(), 1);
    QCOMPARE(finishedSpy.count(), 0);
    QCOMPARE(failedSpy.at(0).at(0).value<RatesFetcher::Failure>(),
             RatesFetcher::Failure::ConnectionRefused);
    QVERIFY(failedSpy.at(0).at(1).toString().contains(QStringLiteral("refused")));
    QVERIFY(!fetcher.isBusy());
}

void RatesFetcherTest::silenceWhileConnecting() {
    // A server that takes no connections while its queue of waiting ones is
    // full: the system drops the fetcher's connection request unanswered.
    QTcpServer server;
    server.setListenBacklogSize(0);
    QVERIFY(server.listen(QHostAddress::LocalHost));
    server.pauseAccepting();
    std::vector<std::unique_ptr<QTcpSocket>> queued;
    const auto connectedCount = [&queued] {
        return std::count_if(queued.begin(), queued.end(), [](const auto& socket) {
            return socket->state() == QAbstractSocket::ConnectedState;
        });
    };
    // Connections until one of them is still unanswered after 200 ms: the
    // queue is full, and so the fetcher's request will hang as well.
    for (int i = 0; i < 8 && std::ssize(queued) == connectedCount(); ++i) {
        queued.push_back(std::make_unique<QTcpSocket>());
        queued.back()->connectToHost(QHostAddress::LocalHost, server.serverPort());
        queued.back()->waitForConnected(200);
    }
    QVERIFY(connectedCount() < std::ssize(queued));
    RatesFetcher fetcher;
    fetcher.setTimeout(shortTimeoutMs);
    QSignalSpy finishedSpy(&fetcher, &RatesFetcher::finished);
    QSignalSpy failedSpy(&fetcher, &RatesFetcher::failed);

    QVERIFY(fetcher.fetch(
        QUrl(QStringLiteral("http://127.0.0.1:%1/rates.xml").arg(server.serverPort()))));
    QVERIFY(failedSpy.wait(waitMs));
    QCOMPARE(finishedSpy.count(), 0);
    QCOMPARE(failedSpy.at(0).at(0).value<RatesFetcher::Failure>(), RatesFetcher::Failure::TimedOut);
}

void RatesFetcherTest::secondFetchWhileBusyIsIgnored() {
    ScriptedServer stalled({okHead(dailyRates.size()), QByteArray(), 100, true});
    ScriptedServer serving({okAnswer(dailyRates), QByteArray(), 100, false});
    QVERIFY(stalled.listen());
    QVERIFY(serving.listen());
    RatesFetcher fetcher;
    QSignalSpy finishedSpy(&fetcher, &RatesFetcher::finished);
    QSignalSpy failedSpy(&fetcher, &RatesFetcher::failed);

    QVERIFY(fetcher.fetch(stalled.url()));
    QTRY_COMPARE_WITH_TIMEOUT(stalled.requests().size(), 1, waitMs);
    QVERIFY(!fetcher.fetch(serving.url()));
    QVERIFY(!fetcher.fetch(stalled.url()));
    QVERIFY(fetcher.isBusy());

    // The running fetch is still the first one: it ends when asked to, and
    // the ignored ones never reached a server.
    fetcher.cancel();
    QTRY_COMPARE_WITH_TIMEOUT(stalled.openConnections(), 0, waitMs);
    QVERIFY(fetcher.fetch(serving.url()));
    QVERIFY(finishedSpy.wait(waitMs));
    QCOMPARE(serving.connections(), 1);
    QCOMPARE(stalled.connections(), 1);
    QCOMPARE(finishedSpy.count(), 1);
    QCOMPARE(finishedSpy.at(0).at(0).toByteArray(), dailyRates);
    QCOMPARE(failedSpy.count(), 0);
}

void RatesFetcherTest::cancelEndsTheRequestWithoutSignal() {
    // A server that trickles the file: the request is mid-way when cancelled.
    ScriptedServer trickling({okHead(dailyRates.size()), dailyRates, 20, false});
    ScriptedServer serving({okAnswer(dailyRates), QByteArray(), 100, false});
    QVERIFY(trickling.listen());
    QVERIFY(serving.listen());
    RatesFetcher fetcher;
    QSignalSpy finishedSpy(&fetcher, &RatesFetcher::finished);
    QSignalSpy failedSpy(&fetcher, &RatesFetcher::failed);

    QVERIFY(fetcher.fetch(trickling.url()));
    QTRY_COMPARE_WITH_TIMEOUT(trickling.requests().size(), 1, waitMs);
    fetcher.cancel();
    QVERIFY(!fetcher.isBusy());
    // The connection goes at once, long before the trickle would end.
    QTRY_COMPARE_WITH_TIMEOUT(trickling.openConnections(), 0, waitMs);

    // The next fetch's answer is the only signal there is.
    QVERIFY(fetcher.fetch(serving.url()));
    QVERIFY(finishedSpy.wait(waitMs));
    QCOMPARE(finishedSpy.count(), 1);
    QCOMPARE(finishedSpy.at(0).at(0).toByteArray(), dailyRates);
    QCOMPARE(failedSpy.count(), 0);
}

void RatesFetcherTest::cancelWhenIdleDoesNothing() {
    ScriptedServer serving({okAnswer(dailyRates), QByteArray(), 100, false});
    QVERIFY(serving.listen());
    RatesFetcher fetcher;
    QSignalSpy finishedSpy(&fetcher, &RatesFetcher::finished);
    QSignalSpy failedSpy(&fetcher, &RatesFetcher::failed);

    fetcher.cancel();
    QVERIFY(!fetcher.isBusy());
    QVERIFY(fetcher.fetch(serving.url()));
    QVERIFY(finishedSpy.wait(waitMs));
    fetcher.cancel();  // after the end: nothing to end
    QCOMPARE(finishedSpy.count(), 1);
    QCOMPARE(failedSpy.count(), 0);
}

void RatesFetcherTest::destroyingTheFetcherEndsTheRequest() {
    ScriptedServer stalled({okHead(dailyRates.size()), QByteArray(), 100, true});
    QVERIFY(stalled.listen());
    auto fetcher = std::make_unique<RatesFetcher>();
    QVERIFY(fetcher->fetch(stalled.url()));
    QTRY_COMPARE_WITH_TIMEOUT(stalled.requests().size(), 1, waitMs);
    QCOMPARE(stalled.openConnections(), 1);

    fetcher.reset();
    QTRY_COMPARE_WITH_TIMEOUT(stalled.openConnections(), 0, waitMs);
}

void RatesFetcherTest::newFetchFromTheFinishedHandler() {
    ScriptedServer serving({okAnswer(dailyRates), QByteArray(), 100, false});
    QVERIFY(serving.listen());
    RatesFetcher fetcher;
    QSignalSpy finishedSpy(&fetcher, &RatesFetcher::finished);
    QList<bool> restarted;
    QObject::connect(&fetcher, &RatesFetcher::finished, &fetcher, [&] {
        if (restarted.isEmpty()) restarted.append(fetcher.fetch(serving.url()));
    });

    QVERIFY(fetcher.fetch(serving.url()));
    QTRY_COMPARE_WITH_TIMEOUT(finishedSpy.count(), 2, waitMs);
    QCOMPARE(restarted, QList<bool>{true});
    QCOMPARE(serving.requests().size(), 2);
    QCOMPARE(finishedSpy.at(1).at(0).toByteArray(), dailyRates);
}

void RatesFetcherTest::handlerMayDeleteTheFetcher_data() {
    QTest::addColumn<QByteArray>("answer");

    QTest::addRow("after finished") << okAnswer(dailyRates);
    QTest::addRow("after failed") << QByteArray(
        "HTTP/1.1 404 Not Found\r\nContent-Length: 9\r\n\r\nNot Found");
}

void RatesFetcherTest::handlerMayDeleteTheFetcher() {
    QFETCH(QByteArray, answer);

    // A window that shows a message box from its handler runs an event loop
    // there, and may be closed and deleted with its fetcher inside it.
    ScriptedServer server({answer, QByteArray(), 100, false});
    QVERIFY(server.listen());
    auto fetcher = std::make_unique<RatesFetcher>();
    int handled = 0;
    const auto closeWindow = [&] {
        ++handled;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        fetcher.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    QObject::connect(fetcher.get(), &RatesFetcher::finished, fetcher.get(), closeWindow);
    QObject::connect(fetcher.get(), &RatesFetcher::failed, fetcher.get(), closeWindow);

    QVERIFY(fetcher->fetch(server.url()));
    QTRY_VERIFY_WITH_TIMEOUT(!fetcher, waitMs);
    QCOMPARE(handled, 1);
    QTRY_COMPARE_WITH_TIMEOUT(server.openConnections(), 0, waitMs);
}

QTEST_GUILESS_MAIN(RatesFetcherTest)
#include "ratesfetchertest.moc"
