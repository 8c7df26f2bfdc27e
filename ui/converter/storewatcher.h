#pragma once

#include <QObject>
#include <QString>

#include "core/currencytable.h"
#include "settings/ratesource.h"

class QFileSystemWatcher;
class QTimer;
class SettingsStore;

// Both rate sets and their source as the store's file holds them.
struct StoredRates {
    movrant::RateSet perEuro;
    movrant::RateSet perDollar;
    RateSource source;

    [[nodiscard]] const movrant::RateSet& of(movrant::RateSetKind set) const {
        return set == movrant::RateSetKind::PerEuro ? perEuro : perDollar;
    }
    friend bool operator==(const StoredRates&, const StoredRates&) = default;
};

// Watches the store's file for writes of another instance or of the command
// line. Every save replaces the file by renaming a new one over it, so the
// folder is watched as well as the file, and the file is watched again after
// each replacement. The window's own writes are told apart by the stamp of
// the file its store wrote last, and pass without a word.
//
// It also writes the choices the store keeps while another program holds its
// lock, as soon as the lock frees.
class StoreWatcher : public QObject {
    Q_OBJECT

public:
    StoreWatcher(SettingsStore& store, QObject* parent);

    // The rates and their source in the store's file now, read afresh.
    [[nodiscard]] StoredRates read() const;

    // Tries the store's kept choices again every little while until none is
    // left waiting.
    void writeWaitingChoices();

signals:
    // Someone else wrote the store's file.
    void changedElsewhere();
    // The choices kept while the lock was busy are on disk now.
    void waitingChoicesWritten();

private:
    void watch();
    void look();

    SettingsStore& store_;
    QFileSystemWatcher* watcher_ = nullptr;
    QTimer* settle_ = nullptr;  // one look after a burst of notifications
    QTimer* retry_ = nullptr;
    QString seenStamp_;  // the file as last looked at
};
