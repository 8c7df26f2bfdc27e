#include "settings/storedchoices.h"

#include <algorithm>

#include "settings/settingskeys.h"
#include "settings/settingsstore.h"

namespace {

QStringList storedShownCodes(SettingsStore& store) {
    return store.value(SettingsKeys::currenciesSection, SettingsKeys::shownKey, QString())
        .split(u' ', Qt::SkipEmptyParts);
}

QString codeText(int id) {
    const std::string_view code = movrant::CurrencyCatalogue::at(id).isoCode;
    return QString::fromLatin1(code.data(), static_cast<qsizetype>(code.size()));
}

// A code exactly as the store writes it: upper case, three letters.
std::optional<int> idOfStoredCode(const QString& code) {
    const std::optional<int> id = movrant::CurrencyCatalogue::idFromCode(code.toStdString());
    if (id && codeText(*id) == code) return id;
    return std::nullopt;
}

}  // namespace

movrant::BaseMode StoredChoices::base(SettingsStore& store) {
    const std::optional<bool> dollarBase = truthValueFromText(store.value(
        SettingsKeys::startupSection, SettingsKeys::dollarBaseKey, SettingsKeys::falseText));
    return dollarBase.value_or(false) ? movrant::BaseMode::DollarBase : movrant::BaseMode::EuroBase;
}

bool StoredChoices::animations(SettingsStore& store) {
    return truthValueFromText(store.value(SettingsKeys::startupSection, SettingsKeys::animationsKey,
                                          SettingsKeys::trueText))
        .value_or(true);
}

QString StoredChoices::displayFormat(SettingsStore& store) {
    return store.value(SettingsKeys::formatSection, SettingsKeys::formatKey,
                       SettingsKeys::twoDecimalsFormat);
}

movrant::RateSet StoredChoices::rates(SettingsStore& store, movrant::RateSetKind set) {
    movrant::RateSet rates = movrant::CurrencyCatalogue::defaultRates(set);
    for (int id = 0; id < movrant::CurrencyCatalogue::Size; ++id) {
        if (id == movrant::CurrencyCatalogue::fixedId(set)) continue;
        std::string& rate = rates[static_cast<std::size_t>(id)];
        const SettingsKeys::RateLocation where = SettingsKeys::rateLocation(set, id);
        rate = store.value(where.section, where.key, QString::fromStdString(rate)).toStdString();
    }
    return rates;
}

movrant::CurrencyList StoredChoices::shownCurrencies(SettingsStore& store) {
    movrant::CurrencyList shown;
    for (const QString& code : storedShownCodes(store)) {
        const std::optional<int> id = idOfStoredCode(code);
        if (id && std::ranges::find(shown, *id) == shown.end()) shown.push_back(*id);
    }
    if (shown.empty()) return movrant::CurrencyCatalogue::windowCurrencies();
    return shown;
}

SettingsStore::Entry StoredChoices::shownCurrenciesEntry(SettingsStore& store,
                                                         const movrant::CurrencyList& shown) {
    QStringList codes;
    for (const int id : shown) {
        if (movrant::CurrencyCatalogue::contains(id)) codes.append(codeText(id));
    }
    for (const QString& code : storedShownCodes(store)) {
        if (!idOfStoredCode(code) && !codes.contains(code)) codes.append(code);
    }
    return {SettingsKeys::currenciesSection, SettingsKeys::shownKey, codes.join(u' ')};
}
