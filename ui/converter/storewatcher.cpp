#include "ui/converter/storewatcher.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QTimer>

#include "settings/settingsstore.h"
#include "settings/storedchoices.h"

namespace {

// Notifications come in bursts while a writer makes its new file and lock.
constexpr int SettleMs = 50;
constexpr int RetryMs = 250;

}  // namespace

StoreWatcher::StoreWatcher(SettingsStore& store, QObject* parent) : QObject(parent), store_(store) {
    setObjectName(QStringLiteral("storeWatcher"));
    watcher_ = new QFileSystemWatcher(this);
    settle_ = new QTimer(this);
    settle_->setSingleShot(true);
    settle_->setInterval(SettleMs);
    retry_ = new QTimer(this);
    retry_->setInterval(RetryMs);
    connect(watcher_, &QFileSystemWatcher::fileChanged, settle_, qOverload<>(&QTimer::start));
    connect(watcher_, &QFileSystemWatcher::directoryChanged, settle_, qOverload<>(&QTimer::start));
    connect(settle_, &QTimer::timeout, this, &StoreWatcher::look);
    connect(retry_, &QTimer::timeout, this, [this] {
        if (store_.retryWaiting()) {
            retry_->stop();
            emit waitingChoicesWritten();
        } else if (!store_.isUsable()) {
            retry_->stop();
        }
    });
    seenStamp_ = SettingsStore::fileStamp(store_.fileName());
    watch();
}

void StoreWatcher::watch() {
    const QString file = store_.fileName();
    if (QFileInfo(file).isFile() && !watcher_->files().contains(file)) watcher_->addPath(file);
    // The store's folder, or before its first write (the folder made then)
    // the one above it.
    const QString folder = QFileInfo(file).absolutePath();
    for (const QString& candidate : {folder, QFileInfo(folder).absolutePath()}) {
        if (!QFileInfo(candidate).isDir()) continue;
        if (!watcher_->directories().contains(candidate)) watcher_->addPath(candidate);
        break;
    }
}

void StoreWatcher::look() {
    watch();
    const QString stamp = SettingsStore::fileStamp(store_.fileName());
    if (stamp == seenStamp_) return;
    seenStamp_ = stamp;
    if (stamp.isEmpty() || stamp == store_.ownStamp()) return;
    emit changedElsewhere();
}

StoredRates StoreWatcher::read() const {
    SettingsStore now(store_.fileName());
    return {StoredChoices::rates(now, movrant::RateSetKind::PerEuro),
            StoredChoices::rates(now, movrant::RateSetKind::PerDollar), RateSource::read(now)};
}

void StoreWatcher::writeWaitingChoices() {
    if (store_.hasWaiting() && !retry_->isActive()) retry_->start();
}
