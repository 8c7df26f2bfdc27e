#include "rates/pastdaylookup.h"

#include <QTimer>

#include "rates/historyreader.h"

namespace movrant {

namespace {

constexpr auto ecbHistoryUrl = "https://www.ecb.europa.eu/stats/eurofxref/eurofxref-hist.zip";

}  // namespace

PastDayLookup::PastDayLookup(HistoryCache cache, QObject* parent)
    : QObject(parent), cache_(std::move(cache)) {
    fetcher_.setMaxBodySize(maxHistorySize);
    fetcher_.setDeadline(historyDeadlineMs);
    connect(&fetcher_, &RatesFetcher::finished, this, &PastDayLookup::onDownloaded);
    connect(&fetcher_, &RatesFetcher::failed, this,
            [this](RatesFetcher::Failure, const QString& detail) { onDownloadFailed(detail); });
}

QUrl PastDayLookup::sourceUrl() {
    const QString fromEnvironment = qEnvironmentVariable("MOVRANT_HISTORY_URL").trimmed();
    if (!fromEnvironment.isEmpty()) return QUrl(fromEnvironment);
    return QUrl(QString::fromLatin1(ecbHistoryUrl));
}

bool PastDayLookup::lookUp(QDate day, QDate today) {
    if (busy_) return false;
    busy_ = true;
    day_ = day;
    today_ = today;
    cached_ = cache_.load(today);
    if (cached_ && cached_->newestDay() >= day) {
        const quint64 generation = generation_;
        QTimer::singleShot(0, this, [this, generation] {
            if (generation == generation_) answer(cached_, {});
        });
        return true;
    }
    // A day newer than the history kept: the ECB may have published it since.
    fetcher_.fetch(sourceUrl());
    return true;
}

void PastDayLookup::cancel() {
    fetcher_.cancel();
    ++generation_;
    busy_ = false;
}

void PastDayLookup::onDownloaded(const QByteArray& body) {
    const QUrl url = sourceUrl();
    HistoryReader::Result read =
        HistoryReader::read(body, today_, HistoryReader::formatOfName(url.path()));
    if (!read.index) {
        answer(cached_, read.problem);
        return;
    }
    // The cache only saves a download next time; a folder that cannot be
    // written costs nothing now.
    (void)cache_.save(body);
    answer(read.index, {});
}

void PastDayLookup::onDownloadFailed(const QString& detail) {
    answer(cached_, tr("The rates of past days come from the ECB's history of rates, which "
                       "could not be downloaded and is not kept on this computer. %1")
                        .arg(detail));
}

void PastDayLookup::answer(const std::optional<HistoryIndex>& history, const QString& problem) {
    busy_ = false;
    std::optional<PastDayResult> found;
    if (history) found = PastDayRates::find(*history, day_);
    // history may be the cached one: let go of it only now, and before a
    // handler starts the next lookup.
    cached_.reset();
    if (!found) {
        emit failed(problem);
    } else if (!found->rates) {
        emit failed(found->problem);
    } else {
        emit ready(*found->rates);
    }
}

}  // namespace movrant
