#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>

#include <array>
#include <optional>

#include "core/currencycatalogue.h"
#include "core/currencytable.h"
#include "settings/settingsstore.h"
#include "ui/converter/storewatcher.h"

class CurrencyGrid;

// One stay in rate edit mode, for the window: the texts of both sets' rate
// boxes and the store's rates as it began, and the texts on entry of every
// rate its sweeps stored. A sweep stores only the rates the user changed, so
// that it never writes the rates it began with over newer ones another
// instance stored meanwhile; a cancel writes back what the sweeps stored.
class RateEditSession {
    Q_DECLARE_TR_FUNCTIONS(RateEditSession)

public:
    explicit RateEditSession(CurrencyGrid& grid);

    // Edit mode begins, with the store holding these rates.
    void begin(const StoredRates& inStore);

    // What a sweep of one set found: the changed rates up to the first that
    // is refused, and why that one is.
    struct Sweep {
        movrant::RateSetKind set = movrant::RateSetKind::PerEuro;
        QList<SettingsStore::Entry> entries;
        QList<int> changedIds;  // the catalogue ids of the entries, in their order
        std::optional<int> refusedSlot;
        QString problem;  // names the refused rate and the reason
        QString message;  // for the message box
    };
    // Tests the set's editable rates of the shown currencies in their order,
    // colouring each, up to the first that is refused; a currency that had
    // no rate on entry may stay without one. Nothing is stored here.
    [[nodiscard]] Sweep sweep(movrant::RateSetKind set);
    // The sweep's entries are on disk.
    void stored(const Sweep& sweep);

    // Whether the store's rates are no longer those it held as edit mode
    // began, with what the sweeps stored.
    [[nodiscard]] bool storeChangedSince(const StoredRates& now) const;

    // Puts every rate box back to its text on entry, and gives the entries
    // that put the rates the sweeps stored and their source back as well
    // (none when none was stored).
    [[nodiscard]] QList<SettingsStore::Entry> cancel();
    // The rates' source in the store as edit mode began.
    [[nodiscard]] const RateSource& sourceOnEntry() const { return sourceOnEntry_; }

    // Why a rate text cannot be kept, naming the rate ("German Mark rate per
    // euro is not a number"); empty when it can.
    [[nodiscard]] static QString refusal(const QString& text, const QString& rate);

private:
    [[nodiscard]] const QString& onEntry(movrant::RateSetKind set, int id) const;

    using CatalogueTexts = std::array<QString, movrant::CurrencyCatalogue::Size>;
    CurrencyGrid& grid_;
    std::array<CatalogueTexts, 2> ratesOnEntry_;
    StoredRates inStore_;
    RateSource sourceOnEntry_;
    // The text on entry of every rate a sweep stored, by set and catalogue id.
    std::array<std::array<std::optional<QString>, movrant::CurrencyCatalogue::Size>, 2>
        storedOnEntry_;
};
