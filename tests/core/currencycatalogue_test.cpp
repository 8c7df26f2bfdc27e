#include "core/currencycatalogue.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace movrant {
namespace {

// The irrevocable rates per euro, as fixed by the Council of the European
// Union, and the day each currency became the euro.
struct Irrevocable {
    std::string_view code;
    std::string_view rate;
    CalendarDay since;
};

class IrrevocableRates : public testing::TestWithParam<Irrevocable> {};

TEST_P(IrrevocableRates, AreWrittenAsFixedWithTheirDay) {
    const std::optional<int> id = CurrencyCatalogue::idFromCode(GetParam().code);
    ASSERT_TRUE(id.has_value());
    const CatalogueCurrency& currency = CurrencyCatalogue::at(*id);
    EXPECT_EQ(currency.kind, CurrencyKind::Replaced);
    EXPECT_EQ(currency.irrevocableRate, GetParam().rate);
    EXPECT_EQ(currency.euroSince, GetParam().since);
}

INSTANTIATE_TEST_SUITE_P(
    Catalogue, IrrevocableRates,
    testing::Values(
        Irrevocable{"ATS", "13.7603", {1999, 1, 1}}, Irrevocable{"BEF", "40.3399", {1999, 1, 1}},
        Irrevocable{"DEM", "1.95583", {1999, 1, 1}}, Irrevocable{"ESP", "166.386", {1999, 1, 1}},
        Irrevocable{"FIM", "5.94573", {1999, 1, 1}}, Irrevocable{"FRF", "6.55957", {1999, 1, 1}},
        Irrevocable{"IEP", "0.787564", {1999, 1, 1}}, Irrevocable{"ITL", "1936.27", {1999, 1, 1}},
        Irrevocable{"LUF", "40.3399", {1999, 1, 1}}, Irrevocable{"NLG", "2.20371", {1999, 1, 1}},
        Irrevocable{"PTE", "200.482", {1999, 1, 1}}, Irrevocable{"GRD", "340.750", {2001, 1, 1}},
        Irrevocable{"SIT", "239.640", {2007, 1, 1}}, Irrevocable{"CYP", "0.585274", {2008, 1, 1}},
        Irrevocable{"MTL", "0.429300", {2008, 1, 1}}, Irrevocable{"SKK", "30.1260", {2009, 1, 1}},
        Irrevocable{"EEK", "15.6466", {2011, 1, 1}}, Irrevocable{"LVL", "0.702804", {2014, 1, 1}},
        Irrevocable{"LTL", "3.45280", {2015, 1, 1}}, Irrevocable{"HRK", "7.53450", {2023, 1, 1}},
        Irrevocable{"BGN", "1.95583", {2026, 1, 1}}),
    [](const testing::TestParamInfo<Irrevocable>& row) { return std::string(row.param.code); });

TEST(CurrencyCatalogue, HoldsTheEuroTwentyOneReplacedAndTheTwentyNineReferenceCurrencies) {
    int replaced = 0;
    std::set<std::string_view> market;
    std::set<std::string_view> codes;
    std::set<std::string_view> flags;
    for (const CatalogueCurrency& c : CurrencyCatalogue::all()) {
        codes.insert(c.isoCode);
        flags.insert(c.flagId);
        EXPECT_FALSE(c.name.empty()) << c.isoCode;
        EXPECT_EQ(c.kind == CurrencyKind::Replaced, !c.irrevocableRate.empty()) << c.isoCode;
        EXPECT_EQ(c.kind == CurrencyKind::Replaced, c.euroSince != CalendarDay{}) << c.isoCode;
        if (c.kind == CurrencyKind::Replaced) ++replaced;
        if (c.kind == CurrencyKind::Market) market.insert(c.isoCode);
    }
    EXPECT_EQ(replaced, 21);
    EXPECT_EQ(market, (std::set<std::string_view>{
                          "USD", "JPY", "CZK", "DKK", "GBP", "HUF", "PLN", "RON", "SEK", "CHF",
                          "ISK", "NOK", "TRY", "AUD", "BRL", "CAD", "CNY", "HKD", "IDR", "ILS",
                          "INR", "KRW", "MXN", "MYR", "NZD", "PHP", "SGD", "THB", "ZAR"}));
    EXPECT_EQ(codes.size(), 51u) << "every code once";
    EXPECT_EQ(flags.size(), 51u) << "a flag each";
    EXPECT_EQ(CurrencyCatalogue::at(CurrencyCatalogue::EuroId).kind, CurrencyKind::Euro);
    EXPECT_EQ(CurrencyCatalogue::at(CurrencyCatalogue::DollarId).isoCode, "USD");
}

TEST(CurrencyCatalogue, OnlyTheNewReferenceCurrenciesLackABuiltInRate) {
    const RateSet perEuro = CurrencyCatalogue::defaultRates(RateSetKind::PerEuro);
    const RateSet perDollar = CurrencyCatalogue::defaultRates(RateSetKind::PerDollar);
    int without = 0;
    for (int id = 0; id < CurrencyCatalogue::Size; ++id) {
        const CatalogueCurrency& c = CurrencyCatalogue::at(id);
        const auto index = static_cast<std::size_t>(id);
        EXPECT_EQ(perEuro[index].empty(), perDollar[index].empty()) << c.isoCode;
        EXPECT_EQ(CurrencyCatalogue::hasBuiltInRate(id), !perEuro[index].empty()) << c.isoCode;
        if (perEuro[index].empty()) {
            ++without;
            EXPECT_EQ(c.kind, CurrencyKind::Market) << c.isoCode;
            EXPECT_GE(id, CurrencyCatalogue::WindowCount) << c.isoCode;
        }
    }
    EXPECT_EQ(without, 18);
    // The drachma keeps its built-in rate; an update sets the irrevocable one.
    EXPECT_EQ(perEuro[10], "327.132");
    EXPECT_EQ(perEuro[static_cast<std::size_t>(*CurrencyCatalogue::idFromCode("BGN"))], "1.95583");
}

struct CodeCase {
    const char* name;
    std::string_view code;
    std::optional<int> id;
};

class IdFromCode : public testing::TestWithParam<CodeCase> {};

TEST_P(IdFromCode, FindsEveryCatalogueCodeInAnyLetterCase) {
    EXPECT_EQ(CurrencyCatalogue::idFromCode(GetParam().code), GetParam().id);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, IdFromCode,
    testing::Values(CodeCase{"WindowCurrency", "DEM", 9}, CodeCase{"Euro", "eur", 23},
                    CodeCase{"FirstNewOne", "SIT", 24}, CodeCase{"Lev", "bgn", 32},
                    CodeCase{"Koruna", "CZK", 33}, CodeCase{"LastOne", "zaR", 50},
                    CodeCase{"Unknown", "XAU", std::nullopt}, CodeCase{"Empty", "", std::nullopt},
                    CodeCase{"Blank", "BGN ", std::nullopt},
                    CodeCase{"FlagIsNoCode", "bg", std::nullopt}),
    [](const testing::TestParamInfo<CodeCase>& row) { return std::string(row.param.name); });

TEST(CurrencyCatalogue, ListsTheWindowsCurrenciesFirst) {
    const CurrencyList& window = CurrencyCatalogue::windowCurrencies();
    ASSERT_EQ(window.size(), 24u);
    for (std::size_t i = 0; i < window.size(); ++i) EXPECT_EQ(window[i], static_cast<int>(i));
    EXPECT_EQ(CurrencyCatalogue::allCurrencies().size(), 51u);
    EXPECT_EQ(CurrencyCatalogue::baseId(BaseMode::EuroBase), CurrencyCatalogue::EuroId);
    EXPECT_EQ(CurrencyCatalogue::baseId(BaseMode::DollarBase), CurrencyCatalogue::DollarId);
}

}  // namespace
}  // namespace movrant
