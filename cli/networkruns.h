#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>

namespace movrant {
struct PastDayRates;
}

// The command line's two runs that need the network, kept in a module of
// their own beside the program (movrant-network.so): a conversion, a list
// or an update from a file so never loads Qt Network and the libraries it
// brings (Kerberos, proxies, compression). Each runs an event loop of its
// own, with the fetcher's time-out and overall deadline, as in the window.
namespace NetworkRuns {

inline constexpr const char* ModuleFileName = "movrant-network.so";

// Downloads the ECB's daily rates file (or MOVRANT_RATES_URL): true with
// its bytes, else false with the reason.
using DownloadRates = bool (*)(QByteArray& body, QString& failure);
inline constexpr const char* DownloadRatesEntry = "movrantDownloadRates";

// The rates of the working day on or before asked, from the history kept
// in the cache folder or downloaded: true with the rates, else false with
// the reason.
using LookUpPastDay = bool (*)(QDate asked, QDate today, movrant::PastDayRates& rates,
                               QString& failure);
inline constexpr const char* LookUpPastDayEntry = "movrantLookUpPastDay";

}  // namespace NetworkRuns
