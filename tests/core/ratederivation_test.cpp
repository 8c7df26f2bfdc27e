#include "core/ratederivation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "core/currencycatalogue.h"
#include "core/currencytable.h"

namespace movrant {
namespace {

// An invented reference day, per euro, as a file would publish it.
MarketRates inventedDay() {
    return {{"USD", "1.0873"},  {"JPY", "161.42"}, {"DKK", "7.4589"}, {"GBP", "0.85312"},
            {"SEK", "11.2675"}, {"CHF", "0.9741"}, {"ISK", "149.3"},  {"NOK", "11.6245"},
            {"BRL", "5.981"},   {"CAD", "1.4776"}, {"CNY", "7.8123"}, {"CZK", "25.147"},
            {"IDR", "17612.53"}};
}

// ---------------------------------------------------------------------------
// The ISO codes of the table.

struct IsoCase {
    const char* name;
    std::string_view code;
    std::optional<int> slot;
};

class SlotFromIsoCode : public testing::TestWithParam<IsoCase> {};

TEST_P(SlotFromIsoCode, FindsTheSlotInAnyLetterCase) {
    EXPECT_EQ(CurrencyTable::slotFromIsoCode(GetParam().code), GetParam().slot);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, SlotFromIsoCode,
    testing::Values(IsoCase{"GermanMark", "DEM", 9}, IsoCase{"Austria", "ATS", 0},
                    IsoCase{"EuroLast", "EUR", 23}, IsoCase{"DollarLowerCase", "usd", 22},
                    IsoCase{"MixedCase", "gBp", 20}, IsoCase{"Empty", "", std::nullopt},
                    IsoCase{"Unknown", "ZAR", std::nullopt},
                    IsoCase{"TooShort", "US", std::nullopt},
                    IsoCase{"TooLong", "USDX", std::nullopt},
                    IsoCase{"TrailingBlank", "USD ", std::nullopt},
                    IsoCase{"PictureIdIsNoCode", "de", std::nullopt}),
    [](const testing::TestParamInfo<IsoCase>& row) { return std::string(row.param.name); });

TEST(CurrencyTableIsoCodes, EverySlotHasItsOwnCodeThatFindsItBack) {
    for (const CurrencySlot& slot : CurrencyTable::allSlots()) {
        EXPECT_EQ(slot.isoCode.size(), 3u) << slot.name;
        EXPECT_EQ(CurrencyTable::slotFromIsoCode(slot.isoCode), slot.slot) << slot.isoCode;
    }
    EXPECT_EQ(CurrencyTable::slot(6).isoCode, "NLG");   // Dutch Guilder
    EXPECT_EQ(CurrencyTable::slot(12).isoCode, "IEP");  // Irish Punt
    EXPECT_EQ(CurrencyTable::slot(16).isoCode, "PTE");  // Port.Escudo
    EXPECT_EQ(CurrencyTable::slot(4).isoCode, "CNY");   // China Renminbi
}

// ---------------------------------------------------------------------------
// The per-dollar text form.

struct TenDigitCase {
    const char* name;
    double value;
    std::optional<std::string> text;
};

class TenDigitText : public testing::TestWithParam<TenDigitCase> {};

TEST_P(TenDigitText, WritesTenDigitsLikeTheBuiltInSet) {
    EXPECT_EQ(RateDerivation::tenDigitText(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Values, TenDigitText,
    testing::Values(
        TenDigitCase{"TenSignificantDigits", 12.711593533487298, "12.71159353"},
        TenDigitCase{"RoundsHalfUpTheEleventhDigit", 1.7987951807228916, "1.798795181"},
        TenDigitCase{"BelowOneNineDecimals", 0.9237875288683603, "0.923787529"},
        TenDigitCase{"TrailingZerosDropped", 2.026772740, "2.02677274"},
        TenDigitCase{"ExactValueHasNoPoint", 4.0, "4"},
        TenDigitCase{"EightTenthsShort", 0.8, "0.8"},
        TenDigitCase{"RoundsUpToOne", 0.9999999996, "1"},
        TenDigitCase{"ThousandsNoGrouping", 1788.7020785219399, "1788.702079"},
        TenDigitCase{"LargeWholeNumber", 123456789012.0, "123456789000"},
        TenDigitCase{"SmallKeepsTenDigits", 0.012345678912, "0.01234567891"},
        TenDigitCase{"ZeroRefused", 0.0, std::nullopt},
        TenDigitCase{"NegativeRefused", -1.5, std::nullopt},
        TenDigitCase{"InfinityRefused", std::numeric_limits<double>::infinity(), std::nullopt},
        TenDigitCase{"NotANumberRefused", std::numeric_limits<double>::quiet_NaN(), std::nullopt}),
    [](const testing::TestParamInfo<TenDigitCase>& row) { return std::string(row.param.name); });

// The built-in per-dollar set is the built-in per-euro set divided by the
// built-in dollar rate: the derivation must write the very same texts.
class BuiltInPerDollar : public testing::TestWithParam<int> {};

TEST_P(BuiltInPerDollar, IsThePerEuroDefaultOverTheDollarDefault) {
    const int slot = GetParam();
    const CurrencySlot& s = CurrencyTable::slot(slot);
    const std::optional<std::string> text =
        RateDerivation::perDollarText(s.perEuro, CurrencyTable::slot(DollarSlot).perEuro);
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(*text, s.perDollar) << s.perEuro << " / 1.082500";
}

INSTANTIATE_TEST_SUITE_P(Slots, BuiltInPerDollar, testing::Range(0, SlotCount),
                         [](const testing::TestParamInfo<int>& row) {
                             return std::string(CurrencyTable::slot(row.param).isoCode);
                         });

// The catalogue's other built-in rates: those of the nine currencies the euro
// replaced since 2007, derived from the built-in dollar rate the same way.
class CatalogueBuiltInPerDollar : public testing::TestWithParam<int> {};

TEST_P(CatalogueBuiltInPerDollar, IsTheIrrevocableRateOverTheDollarDefault) {
    const CatalogueCurrency& c = CurrencyCatalogue::at(GetParam());
    ASSERT_EQ(c.kind, CurrencyKind::Replaced);
    EXPECT_EQ(c.perEuro, c.irrevocableRate);
    EXPECT_EQ(RateDerivation::perDollarText(c.perEuro, CurrencyTable::slot(DollarSlot).perEuro),
              std::string(c.perDollar));
}

INSTANTIATE_TEST_SUITE_P(Replaced, CatalogueBuiltInPerDollar, testing::Range(SlotCount, 33),
                         [](const testing::TestParamInfo<int>& row) {
                             return std::string(CurrencyCatalogue::at(row.param).isoCode);
                         });

// ---------------------------------------------------------------------------
// Both sets from one reference day, against values worked out by hand
// (long division, rounded to ten digits).

struct DerivedCase {
    std::string_view code;
    std::string_view perEuro;
    std::string_view perDollar;
};

class DeriveFromDay : public testing::TestWithParam<DerivedCase> {};

TEST_P(DeriveFromDay, GivesBothRatesOfTheCurrency) {
    const RateDerivation::Result result = RateDerivation::derive(inventedDay());
    ASSERT_TRUE(result.ok()) << result.code;
    const std::optional<int> id = CurrencyCatalogue::idFromCode(GetParam().code);
    ASSERT_TRUE(id.has_value());
    const auto index = static_cast<std::size_t>(*id);
    EXPECT_EQ(result.perEuro[index], GetParam().perEuro);
    EXPECT_EQ(result.perDollar[index], GetParam().perDollar);
}

INSTANTIATE_TEST_SUITE_P(
    Currencies, DeriveFromDay,
    testing::Values(
        // The market currencies keep the published text per euro.
        DerivedCase{"USD", "1.0873", "1"}, DerivedCase{"JPY", "161.42", "148.4594868"},
        DerivedCase{"DKK", "7.4589", "6.860020234"}, DerivedCase{"GBP", "0.85312", "0.784622459"},
        DerivedCase{"SEK", "11.2675", "10.36282535"}, DerivedCase{"CHF", "0.9741", "0.895888899"},
        DerivedCase{"ISK", "149.3", "137.3126092"}, DerivedCase{"NOK", "11.6245", "10.69116159"},
        DerivedCase{"BRL", "5.981", "5.500781753"}, DerivedCase{"CAD", "1.4776", "1.358962568"},
        DerivedCase{"CNY", "7.8123", "7.185045526"},
        // The replaced currencies take their irrevocable rates.
        DerivedCase{"ATS", "13.7603", "12.65547687"}, DerivedCase{"BEF", "40.3399", "37.10098409"},
        DerivedCase{"DEM", "1.95583", "1.798795181"}, DerivedCase{"ESP", "166.386", "153.0267635"},
        DerivedCase{"FIM", "5.94573", "5.468343603"}, DerivedCase{"FRF", "6.55957", "6.032898004"},
        DerivedCase{"IEP", "0.787564", "0.724329992"}, DerivedCase{"ITL", "1936.27", "1780.805665"},
        DerivedCase{"LUF", "40.3399", "37.10098409"}, DerivedCase{"NLG", "2.20371", "2.02677274"},
        DerivedCase{"PTE", "200.482", "184.3851743"}, DerivedCase{"GRD", "340.750", "313.3909685"},
        DerivedCase{"SIT", "239.640", "220.3991539"}, DerivedCase{"CYP", "0.585274", "0.538281983"},
        DerivedCase{"MTL", "0.429300", "0.394831233"}, DerivedCase{"SKK", "30.1260", "27.70716454"},
        DerivedCase{"EEK", "15.6466", "14.39032466"}, DerivedCase{"LVL", "0.702804", "0.646375425"},
        DerivedCase{"LTL", "3.45280", "3.175572519"}, DerivedCase{"HRK", "7.53450", "6.929550262"},
        DerivedCase{"BGN", "1.95583", "1.798795181"},
        // Quoted besides the eleven.
        DerivedCase{"CZK", "25.147", "23.12793157"}, DerivedCase{"IDR", "17612.53", "16198.4089"},
        DerivedCase{"EUR", "1", "0.919709372"}),
    [](const testing::TestParamInfo<DerivedCase>& row) { return std::string(row.param.code); });

TEST(RateDerivation, IrrevocableRatesOnlyForTheTwentyOneReplacedCurrencies) {
    int replaced = 0;
    int ofTheWindow = 0;
    for (int id = 0; id < CurrencyCatalogue::Size; ++id) {
        if (!RateDerivation::irrevocableRate(id)) continue;
        ++replaced;
        if (id < SlotCount) ++ofTheWindow;
    }
    EXPECT_EQ(replaced, 21);
    EXPECT_EQ(ofTheWindow, 12);
    EXPECT_EQ(RateDerivation::irrevocableRate(10), "340.750");  // not the built-in 327.132
    EXPECT_FALSE(RateDerivation::irrevocableRate(DollarSlot).has_value());
    EXPECT_FALSE(RateDerivation::irrevocableRate(EuroSlot).has_value());
    EXPECT_FALSE(RateDerivation::irrevocableRate(-1).has_value());
    EXPECT_FALSE(RateDerivation::irrevocableRate(CurrencyCatalogue::Size).has_value());
}

TEST(RateDerivation, IgnoresCodesThatNameNoMarketCurrency) {
    MarketRates day = inventedDay();
    day["XAU"] = "abc";
    day["DEM"] = "2";     // a replaced currency keeps its irrevocable rate
    day["BGN"] = "1.96";  // ... also when the file still quotes it
    const RateDerivation::Result result = RateDerivation::derive(day);
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result.perEuro[9], "1.95583");
    EXPECT_EQ(result.perEuro[static_cast<std::size_t>(*CurrencyCatalogue::idFromCode("BGN"))],
              "1.95583");
}

TEST(RateDerivation, MarketCurrenciesTheDayDoesNotQuoteHaveNoRateAndAreNamed) {
    MarketRates day = inventedDay();
    day["HUF"] = "";  // "N/A" in the file
    const RateDerivation::Result result = RateDerivation::derive(day);
    ASSERT_TRUE(result.ok());
    // Of the 29 reference currencies the day quotes the eleven, CZK and IDR.
    EXPECT_EQ(result.notQuoted,
              (std::vector<std::string>{"HUF", "PLN", "RON", "TRY", "AUD", "HKD", "ILS", "INR",
                                        "KRW", "MXN", "MYR", "NZD", "PHP", "SGD", "THB", "ZAR"}));
    for (const std::string& code : result.notQuoted) {
        const auto id = static_cast<std::size_t>(*CurrencyCatalogue::idFromCode(code));
        EXPECT_EQ(result.perEuro[id], "") << code;
        EXPECT_EQ(result.perDollar[id], "") << code;
    }
    std::size_t withRate = 0;
    for (std::size_t id = 0; id < result.perEuro.size(); ++id) {
        EXPECT_EQ(result.perEuro[id].empty(), result.perDollar[id].empty()) << id;
        if (!result.perEuro[id].empty()) ++withRate;
    }
    EXPECT_EQ(withRate, 51u - result.notQuoted.size());
}

// ---------------------------------------------------------------------------
// Refusals: nothing derived, the currency at fault named.

struct FailureCase {
    const char* name;
    std::string_view code;
    std::optional<std::string_view> text;  // no value: the code is left out
    RateDerivation::Failure failure;
    std::string_view faultCode;
};

class DeriveRefuses : public testing::TestWithParam<FailureCase> {};

TEST_P(DeriveRefuses, NamesTheCurrencyAndDerivesNothing) {
    MarketRates day = inventedDay();
    if (GetParam().text) {
        day[std::string(GetParam().code)] = std::string(*GetParam().text);
    } else {
        day.erase(std::string(GetParam().code));
    }
    const RateDerivation::Result result = RateDerivation::derive(day);
    EXPECT_FALSE(result.ok());
    EXPECT_EQ(result.failure, GetParam().failure);
    EXPECT_EQ(result.code, GetParam().faultCode);
    EXPECT_EQ(result.perEuro, RateSet{});
    EXPECT_EQ(result.perDollar, RateSet{});
}

using F = RateDerivation::Failure;
INSTANTIATE_TEST_SUITE_P(
    Cases, DeriveRefuses,
    testing::Values(FailureCase{"MissingDollar", "USD", std::nullopt, F::MissingCurrency, "USD"},
                    FailureCase{"MissingRenminbi", "CNY", std::nullopt, F::MissingCurrency, "CNY"},
                    FailureCase{"ZeroRate", "JPY", "0", F::InvalidRate, "JPY"},
                    FailureCase{"ZeroDollar", "USD", "0.0", F::InvalidRate, "USD"},
                    FailureCase{"NegativeRate", "GBP", "-1", F::InvalidRate, "GBP"},
                    FailureCase{"Overflowing", "SEK", "1e999", F::InvalidRate, "SEK"},
                    FailureCase{"NotANumber", "CHF", "abc", F::InvalidRate, "CHF"},
                    FailureCase{"NotAvailable", "ISK", "N/A", F::InvalidRate, "ISK"},
                    FailureCase{"EmptyText", "NOK", "", F::MissingCurrency, "NOK"},
                    FailureCase{"BadRateBesidesTheEleven", "ZAR", "abc", F::InvalidRate, "ZAR"},
                    FailureCase{"DecimalComma", "BRL", "5,98", F::InvalidRate, "BRL"},
                    FailureCase{"QuotientOverflowsAtFirstSlot", "USD", "1e-309",
                                F::PerDollarOutOfRange, "ATS"}),
    [](const testing::TestParamInfo<FailureCase>& row) { return std::string(row.param.name); });

// A per-dollar rate out of range is the pair of rates' fault: both are given
// for the message.
TEST(RateDerivation, AnOutOfRangePerDollarRateNamesBothRates) {
    MarketRates day = inventedDay();
    day["USD"] = "1e-310";
    const RateDerivation::Result tiny = RateDerivation::derive(day);
    EXPECT_EQ(tiny.failure, RateDerivation::Failure::PerDollarOutOfRange);
    EXPECT_EQ(tiny.code, "ATS");
    EXPECT_EQ(tiny.perEuroText, "13.7603");
    EXPECT_EQ(tiny.dollarText, "1e-310");

    day["USD"] = "0.5";
    day["JPY"] = "1.5e308";
    const RateDerivation::Result huge = RateDerivation::derive(day);
    EXPECT_EQ(huge.failure, RateDerivation::Failure::PerDollarOutOfRange);
    EXPECT_EQ(huge.code, "JPY");
    EXPECT_EQ(huge.perEuroText, "1.5e308");
    EXPECT_EQ(huge.dollarText, "0.5");
}

}  // namespace
}  // namespace movrant
