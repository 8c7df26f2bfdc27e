#include "core/pastdayderivation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "core/currencycatalogue.h"

namespace movrant {
namespace {

std::size_t idOf(std::string_view code) {
    return static_cast<std::size_t>(*CurrencyCatalogue::idFromCode(code));
}

// Market rates of an invented past day: the drachma, the kuna and the lev
// quoted, the yuan, the real and the krona not.
MarketRates pastDay() {
    return {{"USD", "1.1789"}, {"JPY", "133.73"}, {"GRD", "325.5"},  {"HRK", "7.1855"},
            {"BGN", "1.9558"}, {"GBP", "0.7111"}, {"ZAR", "6.9358"}, {"CNY", ""}};
}

struct PastDayCase {
    const char* name;
    CalendarDay day;
    std::string_view code;
    std::string_view perEuro;  // empty: no rate that day
};

class PastDayRate : public testing::TestWithParam<PastDayCase> {};

TEST_P(PastDayRate, TakesTheRateInForceThatDay) {
    const PastDayCase& row = GetParam();
    const RateDerivation::Result result = PastDayDerivation::derive(pastDay(), row.day);
    ASSERT_TRUE(result.ok()) << result.code;
    EXPECT_EQ(result.perEuro[idOf(row.code)], row.perEuro);
    const bool listed = std::ranges::find(result.notQuoted, row.code) != result.notQuoted.end();
    EXPECT_EQ(listed, row.perEuro.empty());
    EXPECT_EQ(result.perDollar[idOf(row.code)].empty(), row.perEuro.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Days, PastDayRate,
    testing::Values(PastDayCase{"MarkIrrevocableFromTheStart", {1999, 1, 4}, "DEM", "1.95583"},
                    PastDayCase{"DrachmaMarketBeforeItsDay", {2000, 12, 29}, "GRD", "325.5"},
                    PastDayCase{"DrachmaIrrevocableOnItsDay", {2001, 1, 1}, "GRD", "340.750"},
                    PastDayCase{"KunaMarketBeforeItsDay", {2010, 6, 1}, "HRK", "7.1855"},
                    PastDayCase{"KunaIrrevocableAfterItsDay", {2023, 1, 2}, "HRK", "7.53450"},
                    PastDayCase{"PoundNotQuotedHasNoRate", {2004, 1, 5}, "CYP", ""},
                    PastDayCase{"YuanEmptyTextHasNoRate", {2004, 1, 5}, "CNY", ""},
                    PastDayCase{"RealAbsentHasNoRate", {2004, 1, 5}, "BRL", ""},
                    PastDayCase{"KronaAbsentHasNoRate", {2010, 6, 1}, "ISK", ""},
                    PastDayCase{"RandQuoted", {2004, 1, 5}, "ZAR", "6.9358"},
                    PastDayCase{"EuroIsOne", {2004, 1, 5}, "EUR", "1"}),
    [](const testing::TestParamInfo<PastDayCase>& row) { return std::string(row.param.name); });

TEST(PastDayDerivation, OnlyTheDollarMustBeQuoted) {
    const RateDerivation::Result alone =
        PastDayDerivation::derive({{"USD", "1.25"}}, CalendarDay{2005, 3, 1});
    ASSERT_TRUE(alone.ok());
    EXPECT_EQ(alone.perDollar[idOf("USD")], "1");
    EXPECT_EQ(alone.perDollar[idOf("EUR")], "0.8");
    EXPECT_EQ(alone.perDollar[idOf("DEM")], "1.564664");

    MarketRates noDollar = pastDay();
    noDollar.erase("USD");
    const RateDerivation::Result refused =
        PastDayDerivation::derive(noDollar, CalendarDay{2005, 3, 1});
    EXPECT_EQ(refused.failure, RateDerivation::Failure::MissingCurrency);
    EXPECT_EQ(refused.code, "USD");
}

TEST(PastDayDerivation, RefusesAQuotedTextThatIsNoRate) {
    MarketRates rates = pastDay();
    rates["JPY"] = "-4";
    const RateDerivation::Result refused =
        PastDayDerivation::derive(rates, CalendarDay{2005, 3, 1});
    EXPECT_EQ(refused.failure, RateDerivation::Failure::InvalidRate);
    EXPECT_EQ(refused.code, "JPY");
}

TEST(PastDayDerivation, ReplacedByFollowsEachCurrencysOwnDay) {
    EXPECT_FALSE(PastDayDerivation::replacedBy(static_cast<int>(idOf("SKK")), {2008, 12, 31}));
    EXPECT_TRUE(PastDayDerivation::replacedBy(static_cast<int>(idOf("SKK")), {2009, 1, 1}));
    EXPECT_FALSE(PastDayDerivation::replacedBy(static_cast<int>(idOf("USD")), {2030, 1, 1}));
    EXPECT_FALSE(PastDayDerivation::replacedBy(static_cast<int>(idOf("EUR")), {2030, 1, 1}));
}

}  // namespace
}  // namespace movrant
