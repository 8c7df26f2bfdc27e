#include "cli/networkruns.h"

#include <QEventLoop>
#include <QObject>

#include "rates/historycache.h"
#include "rates/pastdaylookup.h"
#include "rates/ratesfetcher.h"

extern "C" {

Q_DECL_EXPORT bool movrantDownloadRates(QByteArray& body, QString& failure);
Q_DECL_EXPORT bool movrantLookUpPastDay(QDate asked, QDate today, movrant::PastDayRates& rates,
                                        QString& failure);

bool movrantDownloadRates(QByteArray& body, QString& failure) {
    RatesFetcher fetcher;
    QEventLoop loop;
    bool done = false;
    QObject::connect(&fetcher, &RatesFetcher::finished, &loop, [&](const QByteArray& bytes) {
        body = bytes;
        done = true;
        loop.quit();
    });
    QObject::connect(&fetcher, &RatesFetcher::failed, &loop,
                     [&](RatesFetcher::Failure, const QString& detail) {
                         failure = detail;
                         loop.quit();
                     });
    if (fetcher.fetch(RatesFetcher::sourceUrl())) loop.exec();
    return done;
}

bool movrantLookUpPastDay(QDate asked, QDate today, movrant::PastDayRates& rates,
                          QString& failure) {
    movrant::PastDayLookup lookup{movrant::HistoryCache()};
    QEventLoop loop;
    bool done = false;
    QObject::connect(&lookup, &movrant::PastDayLookup::ready, &loop,
                     [&](const movrant::PastDayRates& found) {
                         rates = found;
                         done = true;
                         loop.quit();
                     });
    QObject::connect(&lookup, &movrant::PastDayLookup::failed, &loop, [&](const QString& message) {
        failure = message;
        loop.quit();
    });
    if (lookup.lookUp(asked, today)) loop.exec();
    return done;
}

}  // extern "C"
