#include "core/currencytable.h"

#include <algorithm>

namespace movrant {

namespace {

constexpr std::array<CurrencySlot, SlotCount> SlotTable{{
    {0, "1", "Austrian Schilling", "Austrian Schilling", "at", "13.760300", "12.71159353", "ATS"},
    {1, "2", "Belgian Franc", "Belgian Franc", "be", "40.339900", "37.26549654", "BEF"},
    {2, "3", "Brazilian Real", "Brazilian Real", "br", "1.80306", "1.665644342", "BRL"},
    {3, "4", "Canadian Dollar", "Canadian Dollar", "ca", "1.574856", "1.454832333", "CAD"},
    {4, "5", "China Renminbi", "China Renminbi", "cn", "8.802", "8.131177829", "CNY"},
    {5, "6", "Danish Krone", "Danish Krone", "dk", "7.446492", "6.878976443", "DKK"},
    {6, "7", "Dutch Guilder", "Dutch Guilder", "nl", "2.203710", "2.035759815", "NLG"},
    {7, "8", "Finnish Markka", "Finnish Markka", "fi", "5.945730", "5.492591224", "FIM"},
    {8, "9", "French Franc", "French Franc", "fr", "6.559570", "6.059648961", "FRF"},
    {9, "10", "German Mark", "German Mark", "de", "1.955830", "1.806771363", "DEM"},
    {10, "11", "Greek Drachma", "Greek Drachma", "gr", "327.132", "302.2004619", "GRD"},
    {11, "12", "Iceland Krona", "Iceland Krona", "is", "79.1748", "73.14069284", "ISK"},
    {12, "13", "Irish Punt", "Irish Punt", "ie", "0.787564", "0.727541801", "IEP"},
    {13, "14", "Italian Lira", "Italian Lira", "it", "1936.270000", "1788.702079", "ITL"},
    {14, "15", "Luxembrg. Franc", "Luxembrg. Franc", "lu", "40.339900", "37.26549654", "LUF"},
    {15, "16", "Norwegian Krone", "Norwegian Krone", "no", "8.25606", "7.626845266", "NOK"},
    {16, "17", "Port.Escudo", "Port.Escudo", "pt", "200.482000", "185.2027714", "PTE"},
    {17, "18", "Spanish Peseta", "Spanish Peseta", "es", "166.386000", "153.7053118", "ESP"},
    {18, "19", "Swedish Krona", "Swedish Krona", "se", "8.940000", "8.258660508", "SEK"},
    {19, "20", "Swiss Franc", "Swiss Franc", "ch", "1.601000", "1.478983834", "CHF"},
    {20, "21", "British Pound", "British Pound", "gb", "0.672700", "0.621431871", "GBP"},
    {21, "22", "Japanese Yen", "Japanese Yen", "jp", "130.850000", "120.8775982", "JPY"},
    {22, "23", "US Dollar", "US Dollar", "us", "1.082500", "1", "USD"},
    {23, "24", "", "Euro", "eu", "1", "0.923787529", "EUR"},
}};

}  // namespace

const std::array<CurrencySlot, SlotCount>& CurrencyTable::allSlots() { return SlotTable; }

const CurrencySlot& CurrencyTable::slot(int slot) {
    return SlotTable.at(static_cast<std::size_t>(slot));
}

std::optional<int> CurrencyTable::slotFromIsoCode(std::string_view code) {
    const auto upper = [](char ch) {
        return ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch;
    };
    for (const CurrencySlot& s : SlotTable) {
        if (std::ranges::equal(code, s.isoCode, {}, upper)) return s.slot;
    }
    return std::nullopt;
}

std::optional<int> CurrencyTable::slotFromTag(std::string_view tag) {
    // Compared as text with "1", "2", ... "24" in that order.
    for (const CurrencySlot& s : SlotTable) {
        if (tag == s.tag) return s.slot;
    }
    return std::nullopt;
}

RateSetKind CurrencyTable::rateSetInForce(BaseMode mode) {
    return mode == BaseMode::DollarBase ? RateSetKind::PerDollar : RateSetKind::PerEuro;
}

int CurrencyTable::baseSlot(BaseMode mode) {
    return mode == BaseMode::DollarBase ? DollarSlot : EuroSlot;
}

int CurrencyTable::fixedSlot(RateSetKind set) {
    return set == RateSetKind::PerDollar ? DollarSlot : EuroSlot;
}

bool CurrencyTable::isFixedRate(RateSetKind set, int slot) { return slot == fixedSlot(set); }

RateSet CurrencyTable::defaultRates(RateSetKind set) {
    RateSet rates;
    for (const CurrencySlot& s : SlotTable) {
        rates[static_cast<std::size_t>(s.slot)] =
            std::string(set == RateSetKind::PerEuro ? s.perEuro : s.perDollar);
    }
    return rates;
}

std::optional<Rgb> CurrencyTable::rateBoxColour(RateSetKind set, int slot) {
    if (set == RateSetKind::PerEuro) {
        if (slot == EuroSlot) return std::nullopt;
        return PerEuroBoxColour;
    }
    if (slot == DollarSlot) return FixedDollarBoxColour;
    return PerDollarBoxColour;
}

}  // namespace movrant
