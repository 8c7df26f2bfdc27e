#include "ui/converter/ratescommands.h"

#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFutureWatcher>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>

#include <QStandardPaths>
#include <QtConcurrentRun>
#include <utility>

#include "core/currencytable.h"
#include "rates/ratesupdate.h"
#include "settings/settingsstore.h"
#include "ui/common/messageboxes.h"
#include "ui/converter/currencygrid.h"
#include "ui/converter/statusline.h"
#include "ui/converter/storewatcher.h"

using movrant::CurrencyTable;
using movrant::RateSetKind;
using movrant::RatesUpdate;
using movrant::RatesUpdateOutcome;

RatesCommands::RatesCommands(QWidget* window, SettingsStore& store, RatesFetcher& fetcher,
                             MessageBoxes& messages, CurrencyGrid& grid, StatusLine& statusLine)
    : QObject(window),
      window_(window),
      store_(store),
      fetcher_(fetcher),
      messages_(messages),
      grid_(grid),
      statusLine_(statusLine),
      chooser_(&RatesCommands::chooseWithDialog) {
    setObjectName(QStringLiteral("ratesCommands"));
    connect(&fetcher_, &RatesFetcher::finished, this, &RatesCommands::onFetched);
    connect(&fetcher_, &RatesFetcher::failed, this, &RatesCommands::onFetchFailed);
}

RatesCommands::~RatesCommands() {
    if (updating_) fetcher_.cancel();
}

QString RatesCommands::updatingText() { return tr("Updating rates..."); }

void RatesCommands::setFileChooser(FileChooser chooser) { chooser_ = std::move(chooser); }

QString RatesCommands::chooseWithDialog(QWidget* parent) {
    return QFileDialog::getOpenFileName(
        parent, tr("Import Rates File"),
        QStandardPaths::writableLocation(QStandardPaths::DownloadLocation),
        tr("ECB rates files (*.xml *.csv);;All files (*)"));
}

void RatesCommands::updateFromEcb() {
    if (updating_ || !fetcher_.fetch(RatesFetcher::sourceUrl())) return;
    updating_ = true;
    statusLine_.setActivity(updatingText());
}

void RatesCommands::importFile() {
    const QPointer<RatesCommands> self(this);
    const QString path = chooser_(window_);
    // The window may have closed while the dialog was open.
    if (!self || path.isEmpty() || !window_->isVisible()) return;
    cancel();
    updating_ = true;
    statusLine_.setActivity(updatingText());
    const QDateTime now = QDateTime::currentDateTime();
    readInBackground([path, today = now.date()] { return RatesUpdate::readFile(path, today); },
                     now);
}

void RatesCommands::cancel() {
    if (!updating_) return;
    fetcher_.cancel();
    // Its result is not waited for: it is dropped with the watcher.
    delete std::exchange(reading_, nullptr);
    endUpdating();
}

void RatesCommands::onFetched(const QByteArray& body) {
    if (!updating_) return;
    const QDateTime now = QDateTime::currentDateTime();
    readInBackground([body, today = now.date()] { return RatesUpdate::read(body, today); }, now);
}

void RatesCommands::readInBackground(std::function<RatesUpdateOutcome()> read,
                                     const QDateTime& now) {
    auto* watcher = new QFutureWatcher<RatesUpdateOutcome>(this);
    reading_ = watcher;
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, now] {
        if (reading_ != watcher) return;
        reading_ = nullptr;
        const RatesUpdateOutcome outcome = watcher->result();
        watcher->deleteLater();
        onRead(outcome, now);
    });
    // The task holds copies only: it may outlive the window.
    watcher->setFuture(QtConcurrent::run(std::move(read)));
}

void RatesCommands::onRead(const RatesUpdateOutcome& read, const QDateTime& now) {
    endUpdating();
    show(RatesUpdate(store_).store(read, now));
    emit ended();
}

void RatesCommands::onFetchFailed(RatesFetcher::Failure, const QString& detail) {
    if (!updating_) return;
    endUpdating();
    refuse(RatesUpdate::failureMessage(detail));
    emit ended();
}

void RatesCommands::endUpdating() {
    updating_ = false;
    // Only the line's own text of the download goes; anything said since stays.
    if (statusLine_.activity() == updatingText()) statusLine_.setActivity(QString());
}

void RatesCommands::show(const RatesUpdateOutcome& outcome) {
    if (!outcome.ok()) {
        refuse(outcome.message());
        return;
    }
    // The store holds the new rates: the boxes and the status line follow. A
    // currency the file did not quote keeps its rate.
    showRates(outcome.perEuro, outcome.perDollar, outcome.source, RatesNotGiven::Kept);
}

void RatesCommands::showRates(const movrant::RateSet& perEuro, const movrant::RateSet& perDollar,
                              const RateSource& source, RatesNotGiven missing) {
    grid_.setRates(perEuro, perDollar, missing);
    statusLine_.setRateSource(source, QDate::currentDate());
    emit ratesChanged();
}

bool RatesCommands::takeFromStore(const StoredRates& stored) {
    // The time of an update is not compared: the store keeps it to the second.
    bool same = stored.source.kind == statusLine_.rateSource().kind
                && stored.source.date == statusLine_.rateSource().date;
    for (const auto set : {RateSetKind::PerEuro, RateSetKind::PerDollar}) {
        for (int id = 0; id < movrant::CurrencyCatalogue::Size && same; ++id) {
            if (CurrencyTable::isFixedRate(set, id)) continue;
            same = grid_.rateBox(set, id)->text().toStdString()
                   == stored.of(set)[static_cast<std::size_t>(id)];
        }
    }
    if (same) return false;
    showRates(stored.perEuro, stored.perDollar, stored.source, RatesNotGiven::Removed);
    statusLine_.showNotice(tr("Rates changed by another Movrant window or the command line"));
    return true;
}

void RatesCommands::resetToBuiltIn() {
    if (!messages_.ask(window_, tr("Put back the built-in rates of both rate sets? The rates in "
                                   "force now are replaced."))) {
        return;
    }
    cancel();
    RateSource source;
    source.updated = QDateTime::currentDateTime();
    const movrant::RateSet perEuro = CurrencyTable::defaultRates(RateSetKind::PerEuro);
    const movrant::RateSet perDollar = CurrencyTable::defaultRates(RateSetKind::PerDollar);
    // The currencies without a built-in rate lose the one an update gave them.
    if (store_.saveBatch(rateUpdateEntries(perEuro, perDollar, source, RatesNotGiven::Removed))) {
        showRates(perEuro, perDollar, source, RatesNotGiven::Removed);
    } else {
        refuse(tr("The built-in rates were not put back. %1").arg(store_.problem()));
    }
    emit ended();
}

void RatesCommands::refuse(const QString& message) {
    messages_.show(window_, message, QMessageBox::Warning);
}
