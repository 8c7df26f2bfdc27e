#pragma once

#include <QDate>
#include <QObject>
#include <QString>
#include <QUrl>

#include <optional>

#include "rates/historycache.h"
#include "rates/pastdayrates.h"
#include "rates/ratesfetcher.h"

namespace movrant {

// Finds the rates of a past day in the ECB's history, without blocking:
// from the history kept in the cache when it reaches that day (or was
// downloaded after that day was over), else after
// downloading the history (sourceUrl()) and keeping it in the cache. When
// the download fails or is refused, a history in the cache still answers
// with the newest day it has on or before the day asked; without one,
// failed() says why and nothing is kept. A damaged cache is discarded and
// the history downloaded again.
//
// The history is read on a worker thread (some 150 ms for the whole of
// it), the cache written there too. Exactly one of ready() and failed()
// follows each lookUp() that returned true, from the event loop, unless
// cancel() or the lookup's destruction comes first.
class PastDayLookup : public QObject {
    Q_OBJECT

public:
    // The zipped CSV is a twentieth of the XML; the XML is some 15 MB.
    static constexpr qint64 maxHistorySize = qint64{48} * 1024 * 1024;
    static constexpr int historyDeadlineMs = 180'000;

    explicit PastDayLookup(HistoryCache cache, QObject* parent = nullptr);

    // The ECB's zipped history, unless the environment variable
    // MOVRANT_HISTORY_URL names another address (a mirror, a test server):
    // one ending in ".zip" is read as the zipped CSV, in ".xml" as the XML.
    // The same addresses are allowed as for the daily file.
    [[nodiscard]] static QUrl sourceUrl();

    // Starts finding the rates in force on day; today decides what lies in
    // the future. False, and nothing else happens, while a lookup runs.
    bool lookUp(QDate day, QDate today);
    void cancel();
    [[nodiscard]] bool isBusy() const { return busy_; }
    [[nodiscard]] RatesFetcher& fetcher() { return fetcher_; }

signals:
    void ready(const movrant::PastDayRates& rates);
    void failed(const QString& message);

private:
    void onDownloaded(const QByteArray& body);
    void onDownloadFailed(const QString& detail);
    // Answers from history, or fails with problem when there is none.
    void answer(const std::optional<HistoryIndex>& history, const QString& problem);

    HistoryCache cache_;
    RatesFetcher fetcher_;
    std::optional<HistoryIndex> cached_;
    QDate day_;
    QDate today_;
    bool busy_ = false;
    quint64 generation_ = 0;  // results of a cancelled lookup are dropped
};

}  // namespace movrant
