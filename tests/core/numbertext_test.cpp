#include "core/numbertext.h"

#include <gtest/gtest.h>

#include "tests/core/rowname.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

namespace movrant {
namespace {

struct NumericCase {
    const char* text;
    bool numeric;
    double value;
};

class NumericGrammar : public ::testing::TestWithParam<NumericCase> {};

TEST_P(NumericGrammar, AcceptsExactlyTheNumberForms) {
    const NumericCase& c = GetParam();
    EXPECT_EQ(isNumericText(c.text), c.numeric) << '"' << c.text << '"';
    const std::optional<double> value = textToNumber(c.text);
    ASSERT_EQ(value.has_value(), c.numeric);
    if (c.numeric) {
        EXPECT_DOUBLE_EQ(*value, c.value);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Forms, NumericGrammar,
    ::testing::Values(
        NumericCase{"100", true, 100}, NumericCase{"13.760300", true, 13.7603},
        NumericCase{" \t42 \t", true, 42}, NumericCase{"+7", true, 7},
        NumericCase{"-7.5", true, -7.5}, NumericCase{".5", true, 0.5}, NumericCase{"5.", true, 5},
        NumericCase{"1e3", true, 1000}, NumericCase{"1E+3", true, 1000},
        NumericCase{"2.5e-2", true, 0.025}, NumericCase{"1,000", true, 1000},
        NumericCase{"12,345,678.5", true, 12345678.5}, NumericCase{"-1,234", true, -1234},
        NumericCase{"0", true, 0}, NumericCase{"-0", true, 0}, NumericCase{"1e-400", true, 0},
        // A decimal comma typed by habit is refused, never read as a larger number.
        NumericCase{"1,5", false, 0}, NumericCase{"1,00", false, 0}, NumericCase{",5", false, 0},
        NumericCase{"1,,000", false, 0}, NumericCase{"1,000,00", false, 0},
        NumericCase{"1234,567", false, 0}, NumericCase{"1,0000", false, 0},
        NumericCase{"1.000,5", false, 0}, NumericCase{"1,000.5,000", false, 0},
        NumericCase{"", false, 0}, NumericCase{"   ", false, 0}, NumericCase{".", false, 0},
        NumericCase{"+", false, 0}, NumericCase{"1.2.3", false, 0}, NumericCase{"1e", false, 0},
        NumericCase{"e5", false, 0}, NumericCase{"1e+", false, 0}, NumericCase{"$5", false, 0},
        NumericCase{"(5)", false, 0}, NumericCase{"0x1A", false, 0}, NumericCase{"5-", false, 0},
        NumericCase{"inf", false, 0}, NumericCase{"nan", false, 0}, NumericCase{"1e999", false, 0},
        NumericCase{"-1e999", false, 0}, NumericCase{"1 000", false, 0},
        NumericCase{"abc", false, 0}, NumericCase{"--1", false, 0}, NumericCase{"1\n", false, 0}),
    [](const ::testing::TestParamInfo<NumericCase>& row) {
        return rowName(row.index, row.param.text) + (row.param.numeric ? "_Numeric" : "_Refused");
    });

struct FaultCase {
    const char* text;
    NumberTextFault fault;
};

class NumberFaults : public ::testing::TestWithParam<FaultCase> {};

TEST_P(NumberFaults, TellWhyATextIsNotNumeric) {
    const FaultCase& c = GetParam();
    EXPECT_EQ(numberTextFault(c.text), c.fault) << '"' << c.text << '"';
    EXPECT_EQ(c.fault == NumberTextFault::None, isNumericText(c.text)) << '"' << c.text << '"';
}

INSTANTIATE_TEST_SUITE_P(Reasons, NumberFaults,
                         ::testing::Values(FaultCase{"1.5", NumberTextFault::None},
                                           FaultCase{"1,500", NumberTextFault::None},
                                           FaultCase{"0", NumberTextFault::None},
                                           FaultCase{"1e-999", NumberTextFault::None},
                                           FaultCase{"1,5", NumberTextFault::DecimalComma},
                                           FaultCase{"1,95583", NumberTextFault::DecimalComma},
                                           FaultCase{" -0,5e3 ", NumberTextFault::DecimalComma},
                                           FaultCase{",5", NumberTextFault::DecimalComma},
                                           FaultCase{"1.000,5", NumberTextFault::NotANumber},
                                           FaultCase{"1,000,5", NumberTextFault::NotANumber},
                                           FaultCase{"1,", NumberTextFault::DecimalComma},
                                           FaultCase{",", NumberTextFault::NotANumber},
                                           FaultCase{"a,5", NumberTextFault::NotANumber},
                                           FaultCase{"", NumberTextFault::NotANumber},
                                           FaultCase{"abc", NumberTextFault::NotANumber},
                                           FaultCase{"inf", NumberTextFault::NotANumber},
                                           FaultCase{"1e999", NumberTextFault::NotFinite},
                                           FaultCase{"-1,000e999", NumberTextFault::NotFinite},
                                           FaultCase{"1,5e999", NumberTextFault::DecimalComma}),
                         [](const ::testing::TestParamInfo<FaultCase>& row) {
                             return rowName(row.index, row.param.text);
                         });

TEST(NumberToText, WritesFifteenSignificantDigits) {
    EXPECT_EQ(numberToText(1.0 / 3), "0.333333333333333");
    EXPECT_EQ(numberToText(100 / 1.95583), "51.1291881196219");
    EXPECT_EQ(numberToText(100 / 1.806771363), "55.347346126827");
    EXPECT_EQ(numberToText(2.5), "2.5");
    EXPECT_EQ(numberToText(-1234.5), "-1234.5");
    EXPECT_EQ(numberToText(1e6), "1000000");
}

// The largest doubles round up past the largest double at 15 digits; their
// text is cut to the largest 15-digit number instead, so that it reads back.
TEST(NumberToText, LargestDoublesStayReadable) {
    EXPECT_EQ(numberToText(std::numeric_limits<double>::max()), "1.79769313486231e+308");
    EXPECT_EQ(numberToText(-std::numeric_limits<double>::max()), "-1.79769313486231e+308");
    EXPECT_EQ(numberToText(1.7976931348623e308), "1.7976931348623e+308");
}

TEST(NumberToText, FailsOnlyForNonFiniteNumbers) {
    EXPECT_FALSE(numberToText(std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(numberToText(-std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(numberToText(std::nan("")));
    EXPECT_TRUE(numberToText(std::numeric_limits<double>::max()));
    EXPECT_TRUE(numberToText(std::numeric_limits<double>::denorm_min()));
}

TEST(NumberToText, ExponentFormsReadBack) {
    for (double x : {1e20, -3.5e-7, 1.7976931348623157e308, 4.9e-324, 123456789012345678.0}) {
        const std::optional<std::string> text = numberToText(x);
        ASSERT_TRUE(text);
        ASSERT_TRUE(isNumericText(*text)) << *text;
        const double back = *textToNumber(*text);
        EXPECT_NEAR(back, x, std::abs(x) * 1e-14) << *text;
        EXPECT_TRUE(formatForDisplay(*text, "###,##0.00")) << *text;
    }
}

struct FormatCase {
    const char* text;
    const char* fmt;
    const char* expected;
};

class Formatting : public ::testing::TestWithParam<FormatCase> {};

TEST_P(Formatting, RoundsTheDecimalDigitsOfTheText) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(formatForDisplay(c.text, c.fmt), std::optional<std::string>(c.expected))
        << c.text << " | " << c.fmt;
}

INSTANTIATE_TEST_SUITE_P(
    Patterns, Formatting,
    ::testing::Values(
        FormatCase{"1234.567", "###,##0", "1,235"}, FormatCase{"1234.567", "###,##0.0", "1,234.6"},
        FormatCase{"1234.567", "###,##0.00", "1,234.57"}, FormatCase{"0", "###,##0", "0"},
        FormatCase{"0", "###,##0.0", "0.0"}, FormatCase{"0", "###,##0.00", "0.00"},
        // A double would give 2.67 and 1.00 here.
        FormatCase{"2.675", "###,##0.00", "2.68"}, FormatCase{"1.005", "###,##0.00", "1.01"},
        FormatCase{"-2.675", "###,##0.00", "-2.68"}, FormatCase{"0.5", "###,##0", "1"},
        FormatCase{"-0.5", "###,##0", "-1"}, FormatCase{"999.995", "###,##0.00", "1,000.00"},
        FormatCase{"99999.96", "###,##0.0", "100,000.0"},
        FormatCase{"-0.001", "###,##0.00", "0.00"}, FormatCase{"-0", "###,##0.00", "0.00"},
        FormatCase{"1.5e3", "###,##0.00", "1,500.00"}, FormatCase{"1.5E-3", "###,##0.00", "0.00"},
        FormatCase{"5e-3", "###,##0.00", "0.01"}, FormatCase{"1,000", "###,##0.00", "1,000.00"},
        FormatCase{" 100 ", "###,##0.00", "100.00"},
        FormatCase{"1e20", "###,##0", "100,000,000,000,000,000,000"},
        FormatCase{"1e-400", "###,##0.00", "0.00"}, FormatCase{"007.5", "###,##0.00", "7.50"},
        FormatCase{"123456", "###,##0", "123,456"},
        FormatCase{"1234567.891", "###,##0.0", "1,234,567.9"},
        // Stored patterns of the same shape, and anything else as two decimals.
        FormatCase{"2.0005", "###,##0.000", "2.001"}, FormatCase{"1234.5", "###0.0", "1234.5"},
        FormatCase{"1234.5", "0", "1235"}, FormatCase{"1234.567", "", "1,234.57"},
        FormatCase{"1234.567", "###,##0.00 ", "1,234.57"},
        FormatCase{"1234.567", "abc", "1,234.57"}, FormatCase{"1234.567", "#.#", "1,234.57"}),
    [](const ::testing::TestParamInfo<FormatCase>& row) {
        return rowName(row.index, row.param.text) + "_By_" + patternName(row.param.fmt);
    });

TEST(Formatting, FailsOnTextsThatAreNotNumbers) {
    for (const char* text : {"", "abc", "1,5", "1e999", "   "}) {
        EXPECT_FALSE(formatForDisplay(text, "###,##0.00")) << '"' << text << '"';
    }
}

}  // namespace
}  // namespace movrant

namespace movrant {
namespace {

// Formatting a computed number must give what formatting its 15-digit text
// gives, whatever shortcut it takes to the digits.
TEST(DisplayFormat, FormatNumberMatchesFormattingItsText) {
    std::vector<double> values = {0.0,
                                  -0.0,
                                  1.0,
                                  0.5,
                                  -2.675,
                                  100000000000000.5,
                                  100000000000001.5,
                                  999999999999999.4,
                                  999999999999999.6,
                                  9.9999999999999995,
                                  0.30000000000000004,
                                  1e21,
                                  1e-7,
                                  5e-324,
                                  1.7976931348623157e308,
                                  -1.7976931348623157e308};
    std::uint64_t seed = 88172645463325252ull;
    auto next = [&seed] {
        seed ^= seed << 13;
        seed ^= seed >> 7;
        seed ^= seed << 17;
        return seed;
    };
    for (int i = 0; i < 200000; ++i) {
        // Products of realistic amounts and rates, and arbitrary bit patterns.
        values.push_back(static_cast<double>(next() % 100000000) / 1000.0
                         * (static_cast<double>(next() % 10000000) / 1e5));
        double any;
        const std::uint64_t bits = next();
        std::memcpy(&any, &bits, sizeof any);
        if (std::isfinite(any)) values.push_back(any);
    }
    // Doubles next to the halfway points between two 15-digit numbers,
    // where taking the digits apart the quick way could round the wrong way.
    for (int i = 0; i < 20000; ++i) {
        const auto fifteen = static_cast<double>(100000000000000ull + next() % 900000000000000ull);
        const int power = static_cast<int>(next() % 40) - 25;
        const double half = (fifteen + 0.5) * std::pow(10.0, power);
        double x = half;
        for (int step = 0; step < 3; ++step) x = std::nextafter(x, 0.0);
        for (int step = 0; step < 7; ++step, x = std::nextafter(x, HUGE_VAL)) values.push_back(x);
    }
    for (const char* fmt : {"###,##0", "###,##0.00", "###,##0.0000"}) {
        const DisplayFormat format(fmt);
        std::string direct;
        std::string viaText;
        for (double x : values) {
            ASSERT_TRUE(format.formatNumber(x, direct));
            ASSERT_TRUE(format.format(*numberToText(x), viaText));
            ASSERT_EQ(direct, viaText) << x << " as " << *numberToText(x);
        }
    }
}

}  // namespace
}  // namespace movrant
