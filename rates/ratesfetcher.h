#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

// Downloads one rates file over HTTP(S), one request at a time, without
// blocking: the answer's body arrives in finished(), any failure in failed()
// with its cause. Exactly one of the two follows each fetch() that returned
// true, unless cancel() or the fetcher's destruction ends the request first:
// then neither comes. A handler may start the next fetch() or delete the
// fetcher.
//
// What is refused:
// - an address that is not https://, or plain http:// to this computer's
//   loopback address (a local test server), whether asked for or redirected
//   to; redirects are followed here, at most maxRedirects of them;
// - no data for timeout() milliseconds (while connecting, waiting for the
//   answer or between two pieces of it; a slow but steady answer is fine);
// - an answer not whole within deadline() milliseconds of the fetch(),
//   however steadily it comes (a trickle must end);
// - an HTTP status other than 2xx;
// - an answer larger than maxBodySize (or what setMaxBodySize() gives), whether its Content-Length
// says so or
//   its bytes run past it: reading stops there, and the reply holds no more
//   than a small buffer at any time;
// - a packed answer (Content-Encoding): the fetcher asks for the file as it
//   is, so that what it counts is what it keeps.
class RatesFetcher : public QObject {
    Q_OBJECT

public:
    // Why a fetch failed. The detail text of failed() says it in a sentence
    // fit for a message box.
    enum class Failure {
        HostNotFound,       // no network, or the server's name is unknown
        ConnectionRefused,  // nothing listens at the server's address and port
        TimedOut,           // no data for timeout() milliseconds, or past deadline()
        HttpStatus,         // the server answered with a status other than 2xx
        InsecureAddress,    // an address that is not https:// (nor http:// to loopback)
        InsecureRedirect,   // a redirect to such an address, or more than maxRedirects
        TooLarge,           // the answer is larger than maxBodySize
        Transfer,           // any other fault: a broken or non-HTTP answer, TLS
    };
    Q_ENUM(Failure)

    static constexpr qint64 maxBodySize = qint64{8} * 1024 * 1024;
    static constexpr int defaultTimeoutMs = 20'000;
    static constexpr int defaultDeadlineMs = 60'000;
    // A rates file never needs more; more means a loop.
    static constexpr int maxRedirects = 5;
    // Bytes the reply may hold before they are taken.
    static constexpr qint64 readBufferSize = qint64{64} * 1024;

    explicit RatesFetcher(QObject* parent = nullptr);
    ~RatesFetcher() override;

    RatesFetcher(const RatesFetcher&) = delete;
    RatesFetcher& operator=(const RatesFetcher&) = delete;

    // The ECB's daily reference rates file, unless the environment variable
    // MOVRANT_RATES_URL names another address (a mirror, a test server).
    static QUrl sourceUrl();
    // Whether url may be fetched: https://, or http:// to a loopback address.
    [[nodiscard]] static bool isAllowedAddress(const QUrl& url);

    // Starts downloading url. False, and nothing else happens, while an
    // earlier fetch is still running. An address that is not allowed fails
    // from the event loop, as any other fault does.
    bool fetch(const QUrl& url);
    // Ends the running fetch, if any; no signal follows for it.
    void cancel();
    [[nodiscard]] bool isBusy() const;

    // Milliseconds without data after which a fetch fails (see above); 0
    // turns the time-out off. A new value counts from the next fetch().
    void setTimeout(int milliseconds);
    int timeout() const;
    // Milliseconds from fetch() within which the whole answer must have come
    // (see above); 0 turns the deadline off. A new value counts from the next
    // fetch().
    void setDeadline(int milliseconds);
    int deadline() const { return deadlineMs_; }
    // The largest answer taken, maxBodySize unless set (a history is
    // larger than a day's file). A new value counts from the next fetch().
    void setMaxBodySize(qint64 bytes) { maxBodySize_ = bytes; }
    qint64 maxBodySizeInForce() const { return maxBodySize_; }

signals:
    void finished(const QByteArray& body);
    void failed(RatesFetcher::Failure kind, const QString& detail);

private:
    // Requests url_ on the running fetch: the first address or a redirect.
    void request();
    void followRedirect(const QUrl& target);
    void refuseRedirect(const QUrl& target);
    void onMetaDataChanged();
    void onReadyRead();
    void onFinished();
    void onDeadline();

    // Ends the running fetch without a signal and forgets it.
    void dropReply();
    // Ends the running request only (a redirect goes on).
    void releaseReply();
    // Ends the running request and reports why.
    void fail(Failure kind, const QString& detail);
    // The failure that a reply ending with an error stands for.
    void failFromReplyError();

    QNetworkAccessManager* network_;
    QNetworkReply* reply_ = nullptr;
    QUrl url_;
    int redirects_ = 0;
    bool answerHeadIn_ = false;  // the head of the final answer has come
    QByteArray body_;
    // Fails a refused address from the event loop; busy until then.
    QTimer refusal_;
    int timeoutMs_ = defaultTimeoutMs;
    QTimer deadline_;
    int deadlineMs_ = defaultDeadlineMs;
    qint64 maxBodySize_ = maxBodySize;
};
