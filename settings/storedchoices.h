#pragma once

#include <QString>

#include "core/currencytable.h"

class SettingsStore;

// The user's choices as the store holds them, read the way the converter
// window reads them at its load: for a reader without a window (the command
// line).
namespace StoredChoices {

// The stored base; the euro unless the store says "True" (or a non-zero
// number) for the US dollar base.
[[nodiscard]] movrant::BaseMode base(SettingsStore& store);
// The stored display format, exactly as stored; two decimals when none is.
[[nodiscard]] QString displayFormat(SettingsStore& store);
// The 24 rates of a set: the stored text of each editable rate, the built-in
// rate where none is stored, and the fixed "1".
[[nodiscard]] movrant::RateSet rates(SettingsStore& store, movrant::RateSetKind set);

}  // namespace StoredChoices
