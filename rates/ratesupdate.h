#pragma once

#include <QByteArrayView>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

#include "core/currencytable.h"
#include "rates/ratesreadresult.h"
#include "settings/ratesource.h"

class SettingsStore;

namespace movrant {

// What came of applying a rates file: the new rates and their source, or why
// nothing changed.
struct RatesUpdateOutcome {
    enum class Failure {
        None,
        UnreadableFile,     // the file to import cannot be opened or read, or is too large
        NotRatesFile,       // empty, an error page, another format or vocabulary
        MissingCurrencies,  // no day quotes all eleven market currencies
        InvalidRate,        // a rate that is not a positive finite number, or a rate
                            // per US dollar that cannot be worked out from it
        FutureDate,         // a reference day after today
        Malformed,          // truncated or broken
        NotSaved,           // the store could not be written
    };

    Failure failure = Failure::None;
    // The sentence that names the cause of a failure.
    QString cause;

    // With success: the reference day applied, both rate sets worked out from
    // it and the source now recorded in the store.
    std::optional<ReferenceDay> day;
    // Both sets give no rate (empty texts) to the reference currencies the
    // file does not quote: those keep their stored rates, and keptCodes
    // names them in catalogue order.
    RateSet perEuro;
    RateSet perDollar;
    RateSource source;
    QStringList keptCodes;

    [[nodiscard]] bool ok() const { return failure == Failure::None; }
    // The text for a message box or a terminal: that the rates were not
    // updated, and why.
    [[nodiscard]] QString message() const;
    // After an update that left some currencies' rates as they were:
    // "CZK, HUF not in the file: kept"; empty otherwise.
    [[nodiscard]] QString keptNote() const;
};

// Applies one ECB rates file to the store: reads its newest complete
// reference day, works out both rate sets of the catalogue from it and
// writes the 46 editable rates of the converter window's 24, those of every
// other currency the file quotes, the irrevocable rates of the replaced ones
// and the three source entries in one batch, so that the store holds either
// the old rates or the new ones. Nothing is written when any step
// fails. Needs no window: the converter window and the command line both use
// it.
class RatesUpdate {
public:
    // Files larger than this are refused without being read.
    static constexpr qint64 maxFileSize = qint64{8} * 1024 * 1024;

    explicit RatesUpdate(SettingsStore& store);

    // The rates file's bytes (a download). now is the user's date and time:
    // its date decides what lies in the future, and it is recorded as the
    // moment of the update.
    [[nodiscard]] RatesUpdateOutcome apply(QByteArrayView data, const QDateTime& now);
    // A rates file on disk (an import). Only a regular file is read: a FIFO,
    // a device or a folder is refused without waiting on it.
    [[nodiscard]] RatesUpdateOutcome applyFile(const QString& path, const QDateTime& now);

    // The two halves of apply() and applyFile(), for reading away from the
    // store's thread. The first needs no store and may run on any thread: it
    // gives the reference day of the bytes or the file (today decides what
    // lies in the future), or the failure.
    [[nodiscard]] static RatesUpdateOutcome read(QByteArrayView data, QDate today);
    [[nodiscard]] static RatesUpdateOutcome readFile(const QString& path, QDate today);
    // The second applies the day read to the store, or passes a failure on.
    [[nodiscard]] RatesUpdateOutcome store(const RatesUpdateOutcome& read, const QDateTime& now);

    // "The rates were not updated." followed by the cause: also for causes
    // found before a file could be applied (a download that failed).
    [[nodiscard]] static QString failureMessage(const QString& cause);

private:
    SettingsStore& store_;
};

}  // namespace movrant
