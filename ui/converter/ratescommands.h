#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>

#include <functional>

#include "core/currencytable.h"
#include "rates/ratesfetcher.h"
#include "settings/ratesource.h"

class CurrencyGrid;
class MessageBoxes;
class QWidget;
class SettingsStore;
class StatusLine;
struct StoredRates;

namespace movrant {
struct RatesUpdateOutcome;
}

// The converter window's two ways to new rates: Tools > Update Rates from the
// ECB downloads the day's rates file in the background, File > Import Rates
// File... reads one from disk. Either applies one reference day to both rate
// sets at once (through RatesUpdate): the rate boxes, the store and the
// status line's source change together or not at all. Every failure is a
// message box that names its cause, and changes nothing.
//
// The file (downloaded or chosen) is read on a worker thread, and only the
// store's batch is written on the window's. While a download or a read runs,
// the status line says "Updating rates...", the window stays live and
// converts with the rates in force, and another update does nothing. An
// import ends a running update first; cancel() ends it without a word and
// without a write (a read already under way finishes on its own, unheard).
class RatesCommands : public QObject {
    Q_OBJECT

public:
    // Asks the user for a rates file; an empty text when none was chosen.
    using FileChooser = std::function<QString(QWidget* parent)>;

    RatesCommands(QWidget* window, SettingsStore& store, RatesFetcher& fetcher,
                  MessageBoxes& messages, CurrencyGrid& grid, StatusLine& statusLine);
    ~RatesCommands() override;

    RatesCommands(const RatesCommands&) = delete;
    RatesCommands& operator=(const RatesCommands&) = delete;

    // Starts downloading RatesFetcher::sourceUrl(); nothing while a download
    // runs.
    void updateFromEcb();
    // Asks for a rates file and applies it.
    void importFile();
    // Ends a running download, if any: no message, no change.
    void cancel();
    // Tools > Reset to Built-in Rates: after the user's yes, both sets'
    // built-in rates in one write, recorded as built-in.
    void resetToBuiltIn();
    // The rates another instance or the command line stored: taken into the
    // boxes and the status line, which says so, when they are not those
    // shown. False when they are.
    bool takeFromStore(const StoredRates& stored);
    [[nodiscard]] bool isUpdating() const { return updating_; }

    void setFileChooser(FileChooser chooser);
    // The real chooser: a file dialog for .xml and .csv files.
    static QString chooseWithDialog(QWidget* parent);

    // The status line's text while a download runs.
    static QString updatingText();

signals:
    // An update or import has ended, whatever came of it; the store may have
    // been written.
    void ended();
    // The rate boxes hold other rates now (an update, an import, a reset,
    // the store written elsewhere).
    void ratesChanged();

private:
    void onFetched(const QByteArray& body);
    void onFetchFailed(RatesFetcher::Failure kind, const QString& detail);

    // Reads on a worker thread; the outcome is stored and shown when it comes.
    void readInBackground(std::function<movrant::RatesUpdateOutcome()> read, const QDateTime& now);
    void onRead(const movrant::RatesUpdateOutcome& read, const QDateTime& now);
    // Ends the download's activity; the outcome is then shown.
    void endUpdating();
    void show(const movrant::RatesUpdateOutcome& outcome);
    void showRates(const movrant::RateSet& perEuro, const movrant::RateSet& perDollar,
                   const RateSource& source, RatesNotGiven missing);
    void refuse(const QString& message);

    QWidget* window_;
    SettingsStore& store_;
    RatesFetcher& fetcher_;
    MessageBoxes& messages_;
    CurrencyGrid& grid_;
    StatusLine& statusLine_;
    FileChooser chooser_;
    bool updating_ = false;
    // The read under way on a worker thread, if any.
    QObject* reading_ = nullptr;
};
