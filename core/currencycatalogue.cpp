#include "core/currencycatalogue.h"

#include <algorithm>
#include <numeric>

namespace movrant {

namespace {

// The converter window's 24 currencies in their button order, then the
// currencies the euro replaced since 2007 in the order they joined, then the
// other reference currencies of the European Central Bank in the order of
// its files. A replaced currency's built-in per-euro rate is its irrevocable
// rate (the drachma's built-in rate is older than its irrevocable one), and
// its built-in per-dollar rate is derived from the built-in dollar rate as an
// update derives it.
// clang-format off
constexpr std::array<CatalogueCurrency, CatalogueSize> Catalogue{{
    {"ATS", "Austrian Schilling", "Austrian Schilling", "at", CurrencyKind::Replaced,
     "13.760300", "12.71159353", "13.7603", {1999, 1, 1}},
    {"BEF", "Belgian Franc", "Belgian Franc", "be", CurrencyKind::Replaced,
     "40.339900", "37.26549654", "40.3399", {1999, 1, 1}},
    {"BRL", "Brazilian Real", "Brazilian Real", "br", CurrencyKind::Market,
     "1.80306", "1.665644342", "", {}},
    {"CAD", "Canadian Dollar", "Canadian Dollar", "ca", CurrencyKind::Market,
     "1.574856", "1.454832333", "", {}},
    {"CNY", "China Renminbi", "China Renminbi", "cn", CurrencyKind::Market,
     "8.802", "8.131177829", "", {}},
    {"DKK", "Danish Krone", "Danish Krone", "dk", CurrencyKind::Market,
     "7.446492", "6.878976443", "", {}},
    {"NLG", "Dutch Guilder", "Dutch Guilder", "nl", CurrencyKind::Replaced,
     "2.203710", "2.035759815", "2.20371", {1999, 1, 1}},
    {"FIM", "Finnish Markka", "Finnish Markka", "fi", CurrencyKind::Replaced,
     "5.945730", "5.492591224", "5.94573", {1999, 1, 1}},
    {"FRF", "French Franc", "French Franc", "fr", CurrencyKind::Replaced,
     "6.559570", "6.059648961", "6.55957", {1999, 1, 1}},
    {"DEM", "German Mark", "German Mark", "de", CurrencyKind::Replaced,
     "1.955830", "1.806771363", "1.95583", {1999, 1, 1}},
    {"GRD", "Greek Drachma", "Greek Drachma", "gr", CurrencyKind::Replaced,
     "327.132", "302.2004619", "340.750", {2001, 1, 1}},
    {"ISK", "Iceland Krona", "Iceland Krona", "is", CurrencyKind::Market,
     "79.1748", "73.14069284", "", {}},
    {"IEP", "Irish Punt", "Irish Punt", "ie", CurrencyKind::Replaced,
     "0.787564", "0.727541801", "0.787564", {1999, 1, 1}},
    {"ITL", "Italian Lira", "Italian Lira", "it", CurrencyKind::Replaced,
     "1936.270000", "1788.702079", "1936.27", {1999, 1, 1}},
    {"LUF", "Luxembrg. Franc", "Luxembrg. Franc", "lu", CurrencyKind::Replaced,
     "40.339900", "37.26549654", "40.3399", {1999, 1, 1}},
    {"NOK", "Norwegian Krone", "Norwegian Krone", "no", CurrencyKind::Market,
     "8.25606", "7.626845266", "", {}},
    {"PTE", "Port.Escudo", "Port.Escudo", "pt", CurrencyKind::Replaced,
     "200.482000", "185.2027714", "200.482", {1999, 1, 1}},
    {"ESP", "Spanish Peseta", "Spanish Peseta", "es", CurrencyKind::Replaced,
     "166.386000", "153.7053118", "166.386", {1999, 1, 1}},
    {"SEK", "Swedish Krona", "Swedish Krona", "se", CurrencyKind::Market,
     "8.940000", "8.258660508", "", {}},
    {"CHF", "Swiss Franc", "Swiss Franc", "ch", CurrencyKind::Market,
     "1.601000", "1.478983834", "", {}},
    {"GBP", "British Pound", "British Pound", "gb", CurrencyKind::Market,
     "0.672700", "0.621431871", "", {}},
    {"JPY", "Japanese Yen", "Japanese Yen", "jp", CurrencyKind::Market,
     "130.850000", "120.8775982", "", {}},
    {"USD", "US Dollar", "US Dollar", "us", CurrencyKind::Market,
     "1.082500", "1", "", {}},
    {"EUR", "Euro", "", "eu", CurrencyKind::Euro,
     "1", "0.923787529", "", {}},
    {"SIT", "Slovenian Tolar", "Slovenian Tolar", "si", CurrencyKind::Replaced,
     "239.640", "221.3764434", "239.640", {2007, 1, 1}},
    {"CYP", "Cyprus Pound", "Cyprus Pound", "cy", CurrencyKind::Replaced,
     "0.585274", "0.540668822", "0.585274", {2008, 1, 1}},
    {"MTL", "Maltese Lira", "Maltese Lira", "mt", CurrencyKind::Replaced,
     "0.429300", "0.396581986", "0.429300", {2008, 1, 1}},
    {"SKK", "Slovak Koruna", "Slovak Koruna", "sk", CurrencyKind::Replaced,
     "30.1260", "27.83002309", "30.1260", {2009, 1, 1}},
    {"EEK", "Estonian Kroon", "Estonian Kroon", "ee", CurrencyKind::Replaced,
     "15.6466", "14.45413395", "15.6466", {2011, 1, 1}},
    {"LVL", "Latvian Lats", "Latvian Lats", "lv", CurrencyKind::Replaced,
     "0.702804", "0.64924157", "0.702804", {2014, 1, 1}},
    {"LTL", "Lithuanian Litas", "Lithuanian Litas", "lt", CurrencyKind::Replaced,
     "3.45280", "3.18965358", "3.45280", {2015, 1, 1}},
    {"HRK", "Croatian Kuna", "Croatian Kuna", "hr", CurrencyKind::Replaced,
     "7.53450", "6.960277136", "7.53450", {2023, 1, 1}},
    {"BGN", "Bulgarian Lev", "Bulgarian Lev", "bg", CurrencyKind::Replaced,
     "1.95583", "1.806771363", "1.95583", {2026, 1, 1}},
    {"CZK", "Czech Koruna", "Czech Koruna", "cz", CurrencyKind::Market,
     "", "", "", {}},
    {"HUF", "Hungarian Forint", "Hungarian Forint", "hu", CurrencyKind::Market,
     "", "", "", {}},
    {"PLN", "Polish Zloty", "Polish Zloty", "pl", CurrencyKind::Market,
     "", "", "", {}},
    {"RON", "Romanian Leu", "Romanian Leu", "ro", CurrencyKind::Market,
     "", "", "", {}},
    {"TRY", "Turkish Lira", "Turkish Lira", "tr", CurrencyKind::Market,
     "", "", "", {}},
    {"AUD", "Australian Dollar", "Australian Dollar", "au", CurrencyKind::Market,
     "", "", "", {}},
    {"HKD", "Hong Kong Dollar", "Hong Kong Dollar", "hk", CurrencyKind::Market,
     "", "", "", {}},
    {"IDR", "Indonesian Rupiah", "Indonesian Rupiah", "id", CurrencyKind::Market,
     "", "", "", {}},
    {"ILS", "Israeli Shekel", "Israeli Shekel", "il", CurrencyKind::Market,
     "", "", "", {}},
    {"INR", "Indian Rupee", "Indian Rupee", "in", CurrencyKind::Market,
     "", "", "", {}},
    {"KRW", "South Korean Won", "South Korean Won", "kr", CurrencyKind::Market,
     "", "", "", {}},
    {"MXN", "Mexican Peso", "Mexican Peso", "mx", CurrencyKind::Market,
     "", "", "", {}},
    {"MYR", "Malaysian Ringgit", "Malaysian Ringgit", "my", CurrencyKind::Market,
     "", "", "", {}},
    {"NZD", "New Zealand Dollar", "New Zealand Dollar", "nz", CurrencyKind::Market,
     "", "", "", {}},
    {"PHP", "Philippine Peso", "Philippine Peso", "ph", CurrencyKind::Market,
     "", "", "", {}},
    {"SGD", "Singapore Dollar", "Singapore Dollar", "sg", CurrencyKind::Market,
     "", "", "", {}},
    {"THB", "Thai Baht", "Thai Baht", "th", CurrencyKind::Market,
     "", "", "", {}},
    {"ZAR", "South African Rand", "South African Rand", "za", CurrencyKind::Market,
     "", "", "", {}},
}};
// clang-format on

CurrencyList idsUpTo(int count) {
    CurrencyList ids(static_cast<std::size_t>(count));
    std::iota(ids.begin(), ids.end(), 0);
    return ids;
}

}  // namespace

std::span<const CatalogueCurrency, CurrencyCatalogue::Size> CurrencyCatalogue::all() {
    return Catalogue;
}

const CatalogueCurrency& CurrencyCatalogue::at(int id) {
    return Catalogue.at(static_cast<std::size_t>(id));
}

std::optional<int> CurrencyCatalogue::idFromCode(std::string_view code) {
    const auto upper = [](char ch) {
        return ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch;
    };
    for (std::size_t id = 0; id < Catalogue.size(); ++id) {
        if (std::ranges::equal(code, Catalogue[id].isoCode, {}, upper)) return static_cast<int>(id);
    }
    return std::nullopt;
}

const CurrencyList& CurrencyCatalogue::windowCurrencies() {
    static const CurrencyList ids = idsUpTo(WindowCount);
    return ids;
}

const CurrencyList& CurrencyCatalogue::allCurrencies() {
    static const CurrencyList ids = idsUpTo(Size);
    return ids;
}

RateSet CurrencyCatalogue::defaultRates(RateSetKind set) {
    RateSet rates;
    for (std::size_t id = 0; id < Catalogue.size(); ++id) {
        rates[id] = set == RateSetKind::PerEuro ? Catalogue[id].perEuro : Catalogue[id].perDollar;
    }
    return rates;
}

RateSetKind CurrencyCatalogue::rateSetInForce(BaseMode mode) {
    return mode == BaseMode::DollarBase ? RateSetKind::PerDollar : RateSetKind::PerEuro;
}

int CurrencyCatalogue::baseId(BaseMode mode) {
    return mode == BaseMode::DollarBase ? DollarId : EuroId;
}

int CurrencyCatalogue::fixedId(RateSetKind set) {
    return set == RateSetKind::PerDollar ? DollarId : EuroId;
}

}  // namespace movrant
