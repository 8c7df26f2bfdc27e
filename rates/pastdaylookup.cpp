#include "rates/pastdaylookup.h"

#include <QFutureWatcher>
#include <QtConcurrentRun>

#include <type_traits>

#include "rates/historyreader.h"

namespace movrant {

namespace {

constexpr auto ecbHistoryUrl = "https://www.ecb.europa.eu/stats/eurofxref/eurofxref-hist.zip";

// Runs work on a worker thread and hands its result to done on context's
// thread. The work holds copies only: it may outlive context, unheard.
template <typename Work, typename Done>
void inBackground(QObject* context, Work work, Done done) {
    using Result = std::invoke_result_t<Work>;
    auto* watcher = new QFutureWatcher<Result>(context);
    QObject::connect(watcher, &QFutureWatcherBase::finished, context, [watcher, done] {
        watcher->deleteLater();
        done(watcher->result());
    });
    watcher->setFuture(QtConcurrent::run(std::move(work)));
}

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
    const quint64 generation = generation_;
    inBackground(
        this, [cache = cache_, today] { return cache.load(today); },
        [this, generation](const std::optional<HistoryIndex>& cached) {
            if (generation != generation_) return;
            cached_ = cached;
            // A day newer than the history kept asks the ECB again, unless the
            // history was downloaded after that day was over (a weekend, a
            // holiday).
            if (cached_ && (cached_->newestDay() >= day_ || cache_.savedAfter(day_))) {
                answer(cached_, {});
                return;
            }
            fetcher_.fetch(sourceUrl());
        });
    return true;
}

void PastDayLookup::cancel() {
    fetcher_.cancel();
    ++generation_;
    busy_ = false;
}

void PastDayLookup::onDownloaded(const QByteArray& body) {
    const quint64 generation = generation_;
    inBackground(
        this,
        [body, cache = cache_, today = today_,
         format = HistoryReader::formatOfName(sourceUrl().path())] {
            HistoryReader::Result read = HistoryReader::read(body, today, format);
            // The cache only saves a download next time; a folder that
            // cannot be written costs nothing now.
            if (read.index) (void)cache.save(body);
            return read;
        },
        [this, generation](const HistoryReader::Result& read) {
            if (generation != generation_) return;
            answer(read.index ? read.index : cached_, read.problem);
        });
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
