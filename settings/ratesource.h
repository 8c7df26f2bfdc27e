#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QString>

#include "core/currencytable.h"
#include "settings/settingsstore.h"

// Where the rates in force come from and how old they are, as the store
// records it in its "Rates" section. A store without that record holds the
// built-in rates.
struct RateSource {
    enum class Kind { BuiltIn, Ecb, Hand };

    Kind kind = Kind::BuiltIn;
    QDate date;         // the ECB reference day, or the day of the hand edit
    QDateTime updated;  // when an update or import was applied

    // Rates from the ECB older than this many days are shown as stale.
    static constexpr qint64 staleAfterDays = 7;

    // Reads the stored texts ("builtin", "ecb", "hand"; ISO date; ISO
    // timestamp). Anything unknown or a missing or invalid date reads as the
    // built-in rates.
    [[nodiscard]] static RateSource fromStoredTexts(const QString& kindText,
                                                    const QString& dateText,
                                                    const QString& updatedText);
    // The source recorded in the store: its "Rates" section.
    [[nodiscard]] static RateSource read(SettingsStore& store);
    // The three entries that record this source in the store.
    [[nodiscard]] QList<SettingsStore::Entry> entries() const;

    // The texts to store for this source, in the order kind, date, updated.
    [[nodiscard]] QString kindText() const;
    [[nodiscard]] QString dateText() const;
    [[nodiscard]] QString updatedText() const;

    // Days between the reference day and today; 0 unless from the ECB.
    [[nodiscard]] qint64 ageInDays(const QDate& today) const;
    [[nodiscard]] bool isStale(const QDate& today) const;

    // The line that says where the rates come from: "Built-in rates",
    // "ECB reference rates of 11 Dec 2026", "Rates edited by hand on 13 Dec
    // 2026", with "(n days old: Tools > Update Rates)" after stale ECB rates.
    [[nodiscard]] QString description(const QDate& today, const QLocale& locale = QLocale()) const;

    friend bool operator==(const RateSource&, const RateSource&) = default;
};

// What an update does with a currency outside the window's 24 that its sets
// give no rate: an update from a file that does not quote it keeps the rate
// stored; putting back the built-in rates removes it, as it has none.
enum class RatesNotGiven { Kept, Removed };

// Every entry of an update of both rate sets: the 46 editable rate keys of
// the converter window's 24, the keys of every other currency the sets give
// a rate (an empty text keeps or removes the stored rate, as notGiven says)
// and the three keys of the source, for one batch save, so that the store
// holds either the old rates and source or the new ones.
[[nodiscard]] QList<SettingsStore::Entry> rateUpdateEntries(
    const movrant::RateSet& perEuro, const movrant::RateSet& perDollar, const RateSource& source,
    RatesNotGiven notGiven = RatesNotGiven::Kept);
