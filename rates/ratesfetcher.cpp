#include "rates/ratesfetcher.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QVariant>

#include <utility>

namespace {

// The ECB publishes the day's reference rates here each working day.
constexpr auto ecbDailyRatesUrl = "https://www.ecb.europa.eu/stats/eurofxref/eurofxref-daily.xml";

// A rates file never needs more; more means a loop.
constexpr int maxRedirects = 5;

bool isHttps(const QUrl& url) {
    return url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
}

}  // namespace

RatesFetcher::RatesFetcher(QObject* parent)
    : QObject(parent), network_(new QNetworkAccessManager(this)) {
    deadline_.setSingleShot(true);
    connect(&deadline_, &QTimer::timeout, this, &RatesFetcher::onDeadline);
}

RatesFetcher::~RatesFetcher() { dropReply(); }

QUrl RatesFetcher::sourceUrl() {
    const QString fromEnvironment = qEnvironmentVariable("MOVRANT_RATES_URL").trimmed();
    if (!fromEnvironment.isEmpty()) return QUrl(fromEnvironment);
    return QUrl(QString::fromLatin1(ecbDailyRatesUrl));
}

bool RatesFetcher::fetch(const QUrl& url) {
    if (reply_) return false;

    url_ = url;
    body_.clear();

    QNetworkRequest request(url);
    // Every redirect comes to onRedirected(), which lets only https:// through.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setMaximumRedirectsAllowed(maxRedirects);
    // Qt's transfer time-out restarts with every piece of data, so it is a
    // time-out of silence. When it runs out the reply ends as if aborted
    // (OperationCanceledError); every abort of our own disconnects first, so
    // that error always means the time-out here.
    request.setTransferTimeout(timeoutMs_);

    reply_ = network_->get(request);
    connect(reply_, &QNetworkReply::redirected, this, &RatesFetcher::onRedirected);
    connect(reply_, &QNetworkReply::metaDataChanged, this, &RatesFetcher::onMetaDataChanged);
    connect(reply_, &QNetworkReply::readyRead, this, &RatesFetcher::onReadyRead);
    connect(reply_, &QNetworkReply::finished, this, &RatesFetcher::onFinished);
    if (deadlineMs_ > 0) deadline_.start(deadlineMs_);
    return true;
}

void RatesFetcher::cancel() {
    dropReply();
    body_.clear();
}

bool RatesFetcher::isBusy() const { return reply_ != nullptr; }

void RatesFetcher::setTimeout(int milliseconds) { timeoutMs_ = qMax(0, milliseconds); }

int RatesFetcher::timeout() const { return timeoutMs_; }

void RatesFetcher::setDeadline(int milliseconds) { deadlineMs_ = qMax(0, milliseconds); }

void RatesFetcher::onDeadline() {
    if (!reply_) return;
    fail(Failure::TimedOut, tr("The server %1 did not send the whole rates file within %2 seconds.")
                                .arg(url_.host(), QString::number(deadlineMs_ / 1000.0)));
}

void RatesFetcher::onRedirected(const QUrl& target) {
    if (!isHttps(target)) {
        refuseRedirect(target);
        return;
    }
    url_ = target;
    body_.clear();
    emit reply_->redirectAllowed();
}

void RatesFetcher::refuseRedirect(const QUrl& target) {
    fail(Failure::InsecureRedirect,
         tr("The server %1 redirected the download to %2, which is not a secure "
            "(https) address.")
             .arg(url_.host(), target.toDisplayString()));
}

void RatesFetcher::onMetaDataChanged() {
    // A redirect's own body is never delivered, so its length does not count.
    const int status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status >= 300 && status <= 399) return;

    bool known = false;
    const qlonglong length =
        reply_->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
    if (known && length > maxBodySize) {
        fail(Failure::TooLarge,
             tr("The server %1 announced an answer of %2 bytes; rates files over "
                "8 MB are refused.")
                 .arg(url_.host(), QString::number(length)));
    }
}

void RatesFetcher::onReadyRead() {
    if (reply_->bytesAvailable() > maxBodySize - body_.size()) {
        fail(Failure::TooLarge, tr("The server %1 sent more than 8 MB; rates files over 8 MB are "
                                   "refused.")
                                    .arg(url_.host()));
        return;
    }
    body_ += reply_->readAll();
}

void RatesFetcher::onFinished() {
    const QNetworkReply::NetworkError error = reply_->error();
    const QVariant status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const int code = status.toInt();

    // Qt ends a redirect to a scheme it cannot speak (ftp:, file: ...) or to
    // no address at all without asking onRedirected().
    const bool redirect = code >= 300 && code <= 399;
    const QByteArray location = reply_->rawHeader("Location");
    if (error == QNetworkReply::ProtocolUnknownError && redirect && !location.isEmpty()) {
        const QUrl target = url_.resolved(QUrl::fromEncoded(location));
        if (!isHttps(target)) {
            refuseRedirect(target);
            return;
        }
    }

    // The status counts only when the answer came: after a followed redirect
    // that then failed, it is still the redirect's.
    const bool answered = error == QNetworkReply::NoError
                          || (error >= QNetworkReply::ContentAccessDenied
                              && error <= QNetworkReply::UnknownContentError)
                          || (error >= QNetworkReply::InternalServerError
                              && error <= QNetworkReply::UnknownServerError)
                          || (error == QNetworkReply::ProtocolUnknownError && redirect);
    if (answered && status.isValid() && (code < 200 || code > 299)) {
        const QString reason =
            reply_->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
        const QString answer =
            reason.isEmpty() ? QStringLiteral("HTTP %1").arg(code)
                             : QStringLiteral("HTTP %1 %2").arg(QString::number(code), reason);
        fail(Failure::HttpStatus, tr("The server %1 answered %2.").arg(url_.host(), answer));
        return;
    }
    if (error != QNetworkReply::NoError) {
        failFromReplyError();
        return;
    }

    onReadyRead();        // whatever came with the end of the answer
    if (!reply_) return;  // that was too much

    QByteArray body = std::exchange(body_, QByteArray());
    dropReply();
    emit finished(body);
}

void RatesFetcher::dropReply() {
    deadline_.stop();
    if (!reply_) return;
    QNetworkReply* reply = std::exchange(reply_, nullptr);
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
}

void RatesFetcher::fail(Failure kind, const QString& detail) {
    dropReply();
    body_.clear();
    emit failed(kind, detail);
}

void RatesFetcher::failFromReplyError() {
    const QString host = url_.host();
    switch (reply_->error()) {
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
        fail(Failure::HostNotFound,
             tr("No network connection, or the server %1 cannot be found.").arg(host));
        return;
    case QNetworkReply::ConnectionRefusedError:
        fail(Failure::ConnectionRefused, tr("The server %1 refused the connection.").arg(host));
        return;
    case QNetworkReply::OperationCanceledError:  // the transfer time-out (see fetch())
        fail(Failure::TimedOut, tr("The server %1 sent nothing for %2 seconds.")
                                    .arg(host, QString::number(timeoutMs_ / 1000.0)));
        return;
    case QNetworkReply::TimeoutError:
        fail(Failure::TimedOut, tr("The connection to the server %1 timed out.").arg(host));
        return;
    default:
        fail(Failure::Transfer,
             tr("The download from %1 failed: %2.").arg(host, reply_->errorString()));
        return;
    }
}
