#pragma once

#include <QString>

#include "core/currencycatalogue.h"
#include "settings/settingsstore.h"

// The user's choices as the store holds them, read the way the converter
// window reads them at its load: for a reader without a window (the command
// line, the splash before the converter window opens).
namespace StoredChoices {

// The stored base; the euro unless the store says "True" (or a non-zero
// number) for the US dollar base.
[[nodiscard]] movrant::BaseMode base(SettingsStore& store);
// Whether the coins turn and the About window blinks: yes unless the store
// says "False" (or zero).
[[nodiscard]] bool animations(SettingsStore& store);
// The stored display format, exactly as stored; two decimals when none is.
[[nodiscard]] QString displayFormat(SettingsStore& store);
// The rates of a set, by catalogue id: the stored text of each editable
// rate, the built-in rate where none is stored (an empty text, no rate, for
// a currency without one), and the fixed "1".
[[nodiscard]] movrant::RateSet rates(SettingsStore& store, movrant::RateSetKind set);

// The currencies shown, in their stored order; codes the catalogue does not
// know (written by a later version) and repeats are passed over. The
// window's 24 when none are stored or none of them is known.
[[nodiscard]] movrant::CurrencyList shownCurrencies(SettingsStore& store);
// The entry that stores the shown currencies: their codes in order, then
// the unknown codes of the stored text, kept for the version that wrote them.
[[nodiscard]] SettingsStore::Entry shownCurrenciesEntry(SettingsStore& store,
                                                        const movrant::CurrencyList& shown);

}  // namespace StoredChoices
