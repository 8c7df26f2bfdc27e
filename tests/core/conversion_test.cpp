#include "core/conversion.h"

#include <gtest/gtest.h>
#include <array>

namespace movrant {
namespace {

constexpr int GermanMark = 9;
constexpr int FrenchFranc = 8;
constexpr int ItalianLira = 13;

const CurrencyList& Window = CurrencyCatalogue::windowCurrencies();

RateSet defaults(BaseMode mode) {
    return CurrencyTable::defaultRates(CurrencyTable::rateSetInForce(mode));
}

ConversionResult convert(std::string_view amount, int slot, BaseMode mode,
                         std::string_view fmt = DefaultFmt, const ResultTexts& previous = {}) {
    return convertAmount(amount, slot, mode, defaults(mode), fmt, Window, previous);
}

struct WorkedExample {
    const char* name;
    const char* amount;
    int slot;
    BaseMode mode;
    const char* fmt;
    const char* euro;
    const char* dollar;
    const char* mark;
    const char* franc;
    const char* lira;
};

class WorkedExamples : public ::testing::TestWithParam<WorkedExample> {};

TEST_P(WorkedExamples, HoldToTheDigit) {
    const WorkedExample& e = GetParam();
    const ConversionResult r = convert(e.amount, e.slot, e.mode, e.fmt);
    EXPECT_EQ(r.results[EuroSlot], e.euro);
    EXPECT_EQ(r.results[DollarSlot], e.dollar);
    EXPECT_EQ(r.results[GermanMark], e.mark);
    if (*e.franc) {
        EXPECT_EQ(r.results[FrenchFranc], e.franc);
    }
    EXPECT_EQ(r.results[ItalianLira], e.lira);
    EXPECT_EQ(r.amountText, e.amount);
    EXPECT_EQ(r.promptColour, PromptBlue);
    EXPECT_EQ(r.backFaceSlot, e.slot);
    for (const std::string& box : r.results) EXPECT_FALSE(box.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Clicks, WorkedExamples,
    ::testing::Values(
        WorkedExample{"MarkEuroBase", "100", GermanMark, BaseMode::EuroBase, "###,##0.00", "51.13",
                      "55.35", "100.00", "335.39", "98,999.91"},
        WorkedExample{"MarkDollarBase", "100", GermanMark, BaseMode::DollarBase, "###,##0.00",
                      "51.13", "55.35", "100.00", "335.39", "98,999.91"},
        WorkedExample{"DollarEuroBase", "1", DollarSlot, BaseMode::EuroBase, "###,##0.00", "0.92",
                      "1.00", "1.81", "6.06", "1,788.70"},
        WorkedExample{"EuroDollarBase", "1", EuroSlot, BaseMode::DollarBase, "###,##0.00", "1.00",
                      "1.08", "1.96", "6.56", "1,936.27"},
        WorkedExample{"EuroIntegers", "1234.567", EuroSlot, BaseMode::EuroBase, "###,##0", "1,235",
                      "1,336", "2,415", "", "2,390,455"},
        WorkedExample{"EuroOneDecimal", "1234.567", EuroSlot, BaseMode::EuroBase, "###,##0.0",
                      "1,234.6", "1,336.4", "2,414.6", "", "2,390,455.0"},
        WorkedExample{"DollarDollarBase", "100", DollarSlot, BaseMode::DollarBase, "###,##0.00",
                      "92.38", "100.00", "180.68", "605.96", "178,870.21"}),
    [](const auto& row) { return std::string(row.param.name); });

// With fifteen decimals the base box shows the text every product read.
TEST(ConvertAmount, BaseAmountPassesAsItsFifteenDigitText) {
    const std::string fmt = "###,##0.000000000000000";
    struct Case {
        const char* amount;
        int slot;
        BaseMode mode;
        const char* base;
    };
    const auto cases = std::to_array<Case>({
        {"100", GermanMark, BaseMode::EuroBase, "51.129188119621900"},
        {"100", GermanMark, BaseMode::DollarBase, "55.347346126827000"},
        {"1", DollarSlot, BaseMode::EuroBase, "0.923787528868360"},
        {"1", EuroSlot, BaseMode::DollarBase, "1.082499999845740"},
    });
    for (const auto& c : cases) {
        const ConversionResult r = convert(c.amount, c.slot, c.mode, fmt);
        EXPECT_EQ(r.results[static_cast<std::size_t>(CurrencyTable::baseSlot(c.mode))], c.base)
            << c.amount << " " << c.slot;
    }
}

TEST(ConvertAmount, ChosenBaseCurrencyNeedsNoDivision) {
    for (BaseMode mode : {BaseMode::EuroBase, BaseMode::DollarBase}) {
        RateSet rates = defaults(mode);
        const int b = CurrencyTable::baseSlot(mode);
        rates[static_cast<std::size_t>(b)] = "not read";
        const ConversionResult r = convertAmount("250", b, mode, rates, DefaultFmt, Window, {});
        EXPECT_EQ(r.results[static_cast<std::size_t>(b)], "250.00");
        EXPECT_EQ(r.prompt, CurrencyTable::slot(b).name);
    }
}

TEST(ConvertAmount, NamesTheChosenCurrencyInBlue) {
    EXPECT_EQ(convert("1", GermanMark, BaseMode::EuroBase).prompt, "German Mark");
    const ConversionResult euro = convert("1", EuroSlot, BaseMode::EuroBase);
    EXPECT_EQ(euro.prompt, "Euro");
    EXPECT_EQ(euro.promptColour, PromptBlue);
}

TEST(ConvertAmount, SignsZeroAndGroupedAmounts) {
    const ConversionResult negative = convert("-100", GermanMark, BaseMode::EuroBase);
    EXPECT_EQ(negative.results[EuroSlot], "-51.13");
    EXPECT_EQ(negative.results[ItalianLira], "-98,999.91");

    for (const char* fmt : {"###,##0", "###,##0.0", "###,##0.00"}) {
        const ConversionResult zero = convert("0", 3, BaseMode::DollarBase, fmt);
        const std::string expected = fmt == std::string("###,##0")     ? "0"
                                     : fmt == std::string("###,##0.0") ? "0.0"
                                                                       : "0.00";
        for (const std::string& box : zero.results) EXPECT_EQ(box, expected) << fmt;
    }

    const ConversionResult grouped = convert("1,000", EuroSlot, BaseMode::EuroBase);
    EXPECT_EQ(grouped.amountText, "1,000");
    EXPECT_EQ(grouped.results[EuroSlot], "1,000.00");
    EXPECT_EQ(grouped.results[GermanMark], "1,955.83");
}

TEST(ConvertAmount, RefusedAmountKeepsResultsAndBackFace) {
    const ResultTexts previous(SlotCount, "7.00");
    for (const char* amount : {"", "abc", "1,5", "   "}) {
        const ConversionResult r =
            convertAmount(amount, GermanMark, BaseMode::EuroBase, defaults(BaseMode::EuroBase),
                          DefaultFmt, Window, previous);
        EXPECT_EQ(r.amountText, "");
        EXPECT_EQ(r.prompt, "Please enter amount here >>>>");
        EXPECT_EQ(r.promptColour, RefusalRed);
        EXPECT_EQ(r.results, previous);
        EXPECT_FALSE(r.backFaceSlot.has_value());
    }
}

// A result that cannot be computed is left empty, never stale.
TEST(ConvertAmount, UncomputableResultsAreEmpty) {
    const ResultTexts previous(SlotCount, "stale");
    RateSet rates = defaults(BaseMode::EuroBase);
    rates[0] = "abc";
    rates[1] = "0";
    rates[2] = "1e300";
    const ConversionResult r =
        convertAmount("1e10", GermanMark, BaseMode::EuroBase, rates, DefaultFmt, Window, previous);
    EXPECT_EQ(r.results[0], "");
    EXPECT_EQ(r.results[1], "");
    EXPECT_EQ(r.results[2], "") << "an infinite product has no text";
    // 1e10 / 1.95583 = 5112918811.96218 (15 digits), times 1.574856.
    EXPECT_EQ(r.results[3], "8,052,110,868.53");
    EXPECT_EQ(r.prompt, "German Mark");
    for (const std::string& box : r.results) EXPECT_NE(box, "stale");
}

TEST(ConvertAmount, UncomputableBaseAmountAsksToCheckTheRate) {
    const ResultTexts previous(SlotCount, "stale");
    for (const char* badRate : {"0", "abc", "", "1e-320"}) {
        for (BaseMode mode : {BaseMode::EuroBase, BaseMode::DollarBase}) {
            RateSet rates = defaults(mode);
            rates[GermanMark] = badRate;
            const ConversionResult r =
                convertAmount("1e300", GermanMark, mode, rates, "###,##0.0", Window, previous);
            for (int i = 0; i < SlotCount; ++i) {
                if (i == GermanMark) continue;
                EXPECT_EQ(r.results[static_cast<std::size_t>(i)], "") << badRate << " slot " << i;
            }
            EXPECT_EQ(r.results[GermanMark].substr(0, 6), "1,000,") << badRate;
            EXPECT_EQ(r.prompt, "Check the rate of German Mark") << badRate;
            EXPECT_EQ(r.promptColour, RefusalRed);
            EXPECT_EQ(r.backFaceSlot, GermanMark);
            EXPECT_EQ(r.amountText, "1e300");
        }
    }
    RateSet rates = defaults(BaseMode::DollarBase);
    rates[EuroSlot] = "0";
    const ConversionResult euro =
        convertAmount("5", EuroSlot, BaseMode::DollarBase, rates, DefaultFmt, Window, {});
    EXPECT_EQ(euro.results[EuroSlot], "5.00");
    EXPECT_EQ(euro.prompt, "Check the rate of Euro");
}

TEST(ConvertAmount, UsesOnlyTheRateSetItIsGiven) {
    RateSet rates{};
    rates.fill("2");
    const ConversionResult r =
        convertAmount("10", 0, BaseMode::EuroBase, rates, DefaultFmt, Window, {});
    EXPECT_EQ(r.results[EuroSlot], "5.00");
    EXPECT_EQ(r.results[DollarSlot], "10.00");
    EXPECT_EQ(r.results[5], "10.00");
}

// ---------------------------------------------------------------------------
// Any list of catalogue currencies.

int idOf(std::string_view code) { return *CurrencyCatalogue::idFromCode(code); }

TEST(ConvertAmountOnAList, BetweenTwoReplacedCurrenciesGoesThroughTheEuro) {
    // 100 / 1.95583 = 51.1291881196219 (15 digits), times 7.53450.
    const CurrencyList list{idOf("HRK"), idOf("EUR"), idOf("BGN")};
    for (const BaseMode mode : {BaseMode::EuroBase, BaseMode::DollarBase}) {
        const RateSet rates =
            CurrencyCatalogue::defaultRates(CurrencyCatalogue::rateSetInForce(mode));
        const ConversionResult r =
            convertAmount("100", idOf("BGN"), mode, rates, DefaultFmt, list, {});
        ASSERT_EQ(r.results.size(), 3u);
        EXPECT_EQ(r.results[2], "100.00");
        if (mode == BaseMode::EuroBase) {
            EXPECT_EQ(r.results[0], "385.23");
            EXPECT_EQ(r.results[1], "51.13");
        }
        EXPECT_EQ(r.prompt, "Bulgarian Lev");
        EXPECT_EQ(r.backFaceSlot, idOf("BGN"));
    }
}

TEST(ConvertAmountOnAList, FollowsTheListsOrderWithoutTheBaseOrTheChosenCurrency) {
    const RateSet rates = CurrencyCatalogue::defaultRates(RateSetKind::PerEuro);
    // Neither the lev nor the euro is in the list: the base amount still
    // passes through its 15-digit text.
    const CurrencyList list{idOf("USD"), idOf("HRK")};
    const ConversionResult r =
        convertAmount("100", idOf("BGN"), BaseMode::EuroBase, rates, DefaultFmt, list, {});
    EXPECT_EQ(r.results, (ResultTexts{"55.35", "385.23"}));
}

TEST(ConvertAmountOnAList, CurrenciesWithoutARateStayEmpty) {
    const RateSet rates = CurrencyCatalogue::defaultRates(RateSetKind::PerEuro);
    ASSERT_EQ(rates[static_cast<std::size_t>(idOf("CZK"))], "") << "no built-in rate";
    const ConversionResult r = convertAmount("100", idOf("DEM"), BaseMode::EuroBase, rates,
                                             DefaultFmt, CurrencyCatalogue::allCurrencies(), {});
    ASSERT_EQ(r.results.size(), static_cast<std::size_t>(CurrencyCatalogue::Size));
    for (std::size_t id = 0; id < r.results.size(); ++id) {
        EXPECT_EQ(r.results[id].empty(), rates[id].empty())
            << CurrencyCatalogue::at(int(id)).isoCode;
    }
    EXPECT_EQ(r.results[static_cast<std::size_t>(idOf("BGN"))], "100.00");

    // From a currency without a rate nothing can be computed.
    const ConversionResult from = convertAmount("100", idOf("CZK"), BaseMode::EuroBase, rates,
                                                DefaultFmt, CurrencyCatalogue::allCurrencies(), {});
    EXPECT_EQ(from.prompt, "Check the rate of Czech Koruna");
    EXPECT_EQ(from.promptColour, RefusalRed);
}

TEST(ConvertAmountOnAList, AChosenIdOutsideTheCatalogueChangesNothing) {
    const ResultTexts previous{"a", "b"};
    for (const int chosen : {-1, CurrencyCatalogue::Size}) {
        const ConversionResult r = convertAmount(
            "1", chosen, BaseMode::EuroBase, CurrencyCatalogue::defaultRates(RateSetKind::PerEuro),
            DefaultFmt, CurrencyList{0, 1}, previous);
        EXPECT_EQ(r.results, previous);
        EXPECT_FALSE(r.backFaceSlot.has_value());
    }
}

}  // namespace
}  // namespace movrant
