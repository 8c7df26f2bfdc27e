#include "settings/storedchoices.h"

#include "settings/settingskeys.h"
#include "settings/settingsstore.h"

movrant::BaseMode StoredChoices::base(SettingsStore& store) {
    const std::optional<bool> dollarBase = truthValueFromText(store.value(
        SettingsKeys::startupSection, SettingsKeys::dollarBaseKey, SettingsKeys::falseText));
    return dollarBase.value_or(false) ? movrant::BaseMode::DollarBase : movrant::BaseMode::EuroBase;
}

QString StoredChoices::displayFormat(SettingsStore& store) {
    return store.value(SettingsKeys::formatSection, SettingsKeys::formatKey,
                       SettingsKeys::twoDecimalsFormat);
}

movrant::RateSet StoredChoices::rates(SettingsStore& store, movrant::RateSetKind set) {
    movrant::RateSet rates = movrant::CurrencyTable::defaultRates(set);
    for (int slot = 0; slot < movrant::SlotCount; ++slot) {
        if (movrant::CurrencyTable::isFixedRate(set, slot)) continue;
        std::string& rate = rates[static_cast<std::size_t>(slot)];
        rate = store
                   .value(SettingsKeys::ratesSection, SettingsKeys::rateKey(set, slot),
                          QString::fromStdString(rate))
                   .toStdString();
    }
    return rates;
}
