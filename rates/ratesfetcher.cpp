#include "rates/ratesfetcher.h"

#include <QLocale>

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QVariant>

#include <utility>

namespace {

// The ECB publishes the day's reference rates here each working day.
constexpr auto ecbDailyRatesUrl = "https://www.ecb.europa.eu/stats/eurofxref/eurofxref-daily.xml";

// An address as a message shows it: an address may be long (data: ...).
QString megabytes(qint64 bytes) { return QLocale().toString(bytes / (qint64{1024} * 1024)); }

QString shownAddress(const QUrl& url) {
    constexpr qsizetype longest = 200;
    const QString text = url.toDisplayString(QUrl::RemoveUserInfo);
    return text.size() > longest ? text.left(longest) + QStringLiteral("...") : text;
}

bool isRedirectStatus(int code) {
    return code == 301 || code == 302 || code == 303 || code == 307 || code == 308;
}

}  // namespace

RatesFetcher::RatesFetcher(QObject* parent)
    : QObject(parent), network_(new QNetworkAccessManager(this)) {
    deadline_.setSingleShot(true);
    connect(&deadline_, &QTimer::timeout, this, &RatesFetcher::onDeadline);
    refusal_.setSingleShot(true);
    connect(&refusal_, &QTimer::timeout, this, [this] {
        fail(Failure::InsecureAddress,
             tr("The address %1 is refused: rates files are downloaded over https only (plain "
                "http only from this computer).")
                 .arg(shownAddress(url_)));
    });
}

RatesFetcher::~RatesFetcher() { dropReply(); }

QUrl RatesFetcher::sourceUrl() {
    const QString fromEnvironment = qEnvironmentVariable("MOVRANT_RATES_URL").trimmed();
    if (!fromEnvironment.isEmpty()) return QUrl(fromEnvironment);
    return QUrl(QString::fromLatin1(ecbDailyRatesUrl));
}

bool RatesFetcher::isAllowedAddress(const QUrl& url) {
    if (!url.isValid() || url.host().isEmpty()) return false;
    const QString scheme = url.scheme();
    if (scheme.compare(QLatin1String("https"), Qt::CaseInsensitive) == 0) return true;
    if (scheme.compare(QLatin1String("http"), Qt::CaseInsensitive) != 0) return false;
    const QString host = url.host();
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0) return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

bool RatesFetcher::fetch(const QUrl& url) {
    if (isBusy()) return false;

    url_ = url;
    redirects_ = 0;
    body_.clear();
    if (!isAllowedAddress(url)) {
        refusal_.start(0);
        return true;
    }
    if (deadlineMs_ > 0) deadline_.start(deadlineMs_);
    request();
    return true;
}

void RatesFetcher::request() {
    answerHeadIn_ = false;
    QNetworkRequest request(url_);
    // Redirects come back as answers; onFinished() follows the allowed ones.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    // The file as it is: every byte that comes is a byte of the file, so the
    // size limit bounds what is kept.
    request.setRawHeader("Accept-Encoding", "identity");
    // Qt's transfer time-out restarts with every piece of data, so it is a
    // time-out of silence. When it runs out the reply ends as if aborted
    // (OperationCanceledError); every abort of our own disconnects first, so
    // that error always means the time-out here.
    request.setTransferTimeout(timeoutMs_);

    reply_ = network_->get(request);
    // The reply reads no further ahead than this; onReadyRead() takes it.
    reply_->setReadBufferSize(readBufferSize);
    connect(reply_, &QNetworkReply::metaDataChanged, this, &RatesFetcher::onMetaDataChanged);
    connect(reply_, &QNetworkReply::readyRead, this, &RatesFetcher::onReadyRead);
    connect(reply_, &QNetworkReply::finished, this, &RatesFetcher::onFinished);
}

void RatesFetcher::cancel() {
    dropReply();
    body_.clear();
}

bool RatesFetcher::isBusy() const { return reply_ != nullptr || refusal_.isActive(); }

void RatesFetcher::setTimeout(int milliseconds) { timeoutMs_ = qMax(0, milliseconds); }

int RatesFetcher::timeout() const { return timeoutMs_; }

void RatesFetcher::setDeadline(int milliseconds) { deadlineMs_ = qMax(0, milliseconds); }

void RatesFetcher::onDeadline() {
    if (!reply_) return;
    fail(Failure::TimedOut, tr("The server %1 did not send the whole rates file within %2 seconds.")
                                .arg(url_.host(), QString::number(deadlineMs_ / 1000.0)));
}

void RatesFetcher::followRedirect(const QUrl& target) {
    if (!isAllowedAddress(target)) {
        refuseRedirect(target);
        return;
    }
    if (redirects_ == maxRedirects) {
        fail(Failure::InsecureRedirect,
             tr("The server %1 redirected the download more than %2 times.")
                 .arg(url_.host())
                 .arg(maxRedirects));
        return;
    }
    ++redirects_;
    releaseReply();
    url_ = target;
    body_.clear();
    request();
}

void RatesFetcher::refuseRedirect(const QUrl& target) {
    fail(Failure::InsecureRedirect,
         tr("The server %1 redirected the download to %2, which is not a secure "
            "(https) address.")
             .arg(url_.host(), shownAddress(target)));
}

void RatesFetcher::onMetaDataChanged() {
    // A redirect's own body is never kept, so its length does not count.
    const int status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status >= 300 && status <= 399) return;
    answerHeadIn_ = true;

    const QByteArray encoding = reply_->rawHeader("Content-Encoding").trimmed();
    if (!encoding.isEmpty() && encoding.compare("identity", Qt::CaseInsensitive) != 0) {
        fail(Failure::Transfer,
             tr("The server %1 sent the rates file packed (%2), although it was asked for the "
                "file as it is.")
                 .arg(url_.host(), QString::fromLatin1(encoding.left(40))));
        return;
    }
    bool known = false;
    const qlonglong length =
        reply_->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
    if (known && length > maxBodySize_) {
        fail(Failure::TooLarge,
             tr("The server %1 announced an answer of %2 bytes; rates files over "
                "%3 MB are refused.")
                 .arg(url_.host(), QString::number(length), megabytes(maxBodySize_)));
    }
}

void RatesFetcher::onReadyRead() {
    if (reply_->bytesAvailable() > maxBodySize_ - body_.size()) {
        fail(Failure::TooLarge, tr("The server %1 sent more than %2 MB; rates files over %2 MB "
                                   "are refused.")
                                    .arg(url_.host(), megabytes(maxBodySize_)));
        return;
    }
    body_ += reply_->readAll();
}

void RatesFetcher::onFinished() {
    const QNetworkReply::NetworkError error = reply_->error();
    const QVariant status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const int code = status.toInt();

    const QByteArray location = reply_->rawHeader("Location");
    if (error == QNetworkReply::NoError && isRedirectStatus(code) && !location.isEmpty()) {
        followRedirect(url_.resolved(QUrl::fromEncoded(location)));
        return;
    }

    const bool answered = error == QNetworkReply::NoError
                          || (error >= QNetworkReply::ContentAccessDenied
                              && error <= QNetworkReply::UnknownContentError)
                          || (error >= QNetworkReply::InternalServerError
                              && error <= QNetworkReply::UnknownServerError);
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
    refusal_.stop();
    releaseReply();
}

void RatesFetcher::releaseReply() {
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
    case QNetworkReply::OperationCanceledError:  // the transfer time-out (see request())
        // Before the head of the answer is whole, bytes of it may have come.
        fail(Failure::TimedOut, answerHeadIn_
                                    ? tr("The server %1 sent nothing for %2 seconds.")
                                          .arg(host, QString::number(timeoutMs_ / 1000.0))
                                    : tr("The server %1 sent no complete answer within %2 seconds.")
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
