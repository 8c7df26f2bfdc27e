#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace movrant {

// Number texts. Amounts and rates live as texts; these read and write them.
// Separators are fixed whatever the locale: "." decimal, "," digit groups.
//
// Numeric grammar: optional blanks (space, tab) around; an optional leading
// sign; at least one mantissa digit; at most one "."; "," only between groups
// of exactly three integer digits ("1,000", "12,345,678.5"); an optional
// exponent ("e"/"E", optional sign, digits). The value must be a finite
// double: "1e999" is not numeric, so textToNumber never fails on a text that
// isNumericText accepts.

[[nodiscard]] bool isNumericText(std::string_view text);

// The double a numeric text reads as; no value for a text that is not numeric.
[[nodiscard]] std::optional<double> textToNumber(std::string_view text);

// Why a text is not numeric, for telling the user.
enum class NumberTextFault {
    None,          // the text is numeric
    NotANumber,    // outside the grammar
    DecimalComma,  // a number but for one comma typed for the decimal point ("1,5")
    NotFinite,     // in the grammar, but too large for a double ("1e999")
};
[[nodiscard]] NumberTextFault numberTextFault(std::string_view text);

// x with at most 15 significant digits, rounded to nearest, trailing zeros
// dropped, no grouping; exponent form for very large or small magnitudes.
// No value when x is not finite.
[[nodiscard]] std::optional<std::string> numberToText(double x);
// The same into a caller's buffer, which is reused; false when not finite.
[[nodiscard]] bool numberToText(double x, std::string& out);

// The text's number written by a display pattern such as "###,##0.00":
// grouping by threes when the pattern's integer part has a ",", as many
// decimals as the zeros after its ".". Any other pattern writes two decimals
// with grouping. Rounds the decimal digits of the text (not a double), halves
// away from zero; a negative that rounds to zero shows no minus.
// No value for a text that is not numeric.
[[nodiscard]] std::optional<std::string> formatForDisplay(std::string_view text,
                                                          std::string_view fmt);

// The same into a caller's buffer, which is reused; false when not numeric.
[[nodiscard]] bool formatForDisplay(std::string_view text, std::string_view fmt, std::string& out);

// A display pattern read once, for formatting many numbers.
class DisplayFormat {
public:
    explicit DisplayFormat(std::string_view fmt);

    std::size_t decimals() const { return decimals_; }
    [[nodiscard]] bool grouping() const { return grouping_; }

    // formatForDisplay(text) by this pattern.
    [[nodiscard]] bool format(std::string_view text, std::string& out) const;
    // Formats numberToText(x) by this pattern without writing it first;
    // false when x is not finite.
    [[nodiscard]] bool formatNumber(double x, std::string& out) const;

private:
    void writeDigits(bool negative, const char* digits, std::int64_t count, std::int64_t point,
                     std::string& out) const;

    std::size_t decimals_ = 2;
    bool grouping_ = true;
};

}  // namespace movrant
