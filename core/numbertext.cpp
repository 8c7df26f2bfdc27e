#include "core/numbertext.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>

namespace movrant {

namespace {

bool isBlank(char ch) { return ch == ' ' || ch == '\t'; }
bool isDigit(char ch) { return ch >= '0' && ch <= '9'; }

// Exponents are clamped well beyond any finite double, so that a long run of
// exponent digits cannot overflow the arithmetic below.
constexpr std::int64_t ExponentClamp = 1'000'000'000;

// Above this, 15 digits rounded to nearest would write a number larger than
// the largest double, which no reader could read back.
constexpr double LargestFifteenDigits = 1.79769313486231e308;

// A numeric text taken apart by the grammar: the digits of the mantissa,
// the group separators removed, and where its decimal point falls.
struct Scanned {
    bool negative = false;
    std::string_view text;     // the text without surrounding blanks
    std::size_t intBegin = 0;  // integer part within text (may hold ',')
    std::size_t intEnd = 0;
    std::size_t fracBegin = 0;  // fraction digits within text
    std::size_t fracEnd = 0;
    std::int64_t exponent = 0;
};

std::optional<Scanned> scan(std::string_view text) {
    std::size_t b = 0;
    std::size_t e = text.size();
    while (b < e && isBlank(text[b])) ++b;
    while (e > b && isBlank(text[e - 1])) --e;
    Scanned s;
    s.text = text.substr(b, e - b);
    const std::string_view t = s.text;
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
        s.negative = t[i] == '-';
        ++i;
    }
    // Integer part: a first run of digits, then ",ddd" groups; a first run
    // of one to three digits when groups follow.
    s.intBegin = i;
    std::size_t firstRun = 0;
    while (i < t.size() && isDigit(t[i])) ++i, ++firstRun;
    if (i < t.size() && t[i] == ',') {
        if (firstRun < 1 || firstRun > 3) return std::nullopt;
        while (i < t.size() && t[i] == ',') {
            ++i;
            std::size_t group = 0;
            while (i < t.size() && isDigit(t[i]) && group < 4) ++i, ++group;
            if (group != 3) return std::nullopt;
        }
    }
    s.intEnd = i;
    std::size_t fracDigits = 0;
    if (i < t.size() && t[i] == '.') {
        ++i;
        s.fracBegin = i;
        while (i < t.size() && isDigit(t[i])) ++i, ++fracDigits;
        s.fracEnd = i;
    } else {
        s.fracBegin = s.fracEnd = i;
    }
    if (s.intEnd == s.intBegin && fracDigits == 0) return std::nullopt;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
            negativeExponent = t[i] == '-';
            ++i;
        }
        if (i == t.size() || !isDigit(t[i])) return std::nullopt;
        std::int64_t exponent = 0;
        while (i < t.size() && isDigit(t[i])) {
            if (exponent < ExponentClamp) exponent = exponent * 10 + (t[i] - '0');
            ++i;
        }
        s.exponent = negativeExponent ? -exponent : exponent;
    }
    if (i != t.size()) return std::nullopt;
    return s;
}

// The mantissa digits without group separators, and the position of the
// decimal point counted from their start, with the exponent applied.
template <typename Sink>
std::int64_t forEachDigit(const Scanned& s, Sink&& sink) {
    std::int64_t intDigits = 0;
    for (std::size_t k = s.intBegin; k < s.intEnd; ++k) {
        if (s.text[k] != ',') {
            sink(s.text[k]);
            ++intDigits;
        }
    }
    for (std::size_t k = s.fracBegin; k < s.fracEnd; ++k) sink(s.text[k]);
    return intDigits + s.exponent;
}

// Reads the value of a scanned text; no value when it is not a finite double.
std::optional<double> valueOf(const Scanned& s) {
    // The common plain form ("13.760300", "-2.5e3") reads as it stands.
    if (s.text.front() != '+' && s.text.size() < 64
        && s.text.substr(s.intBegin, s.intEnd - s.intBegin).find(',') == std::string_view::npos) {
        double value = 0;
        const char* const end = s.text.data() + s.text.size();
        const auto [stop, ec] = std::from_chars(s.text.data(), end, value);
        if (stop == end && ec == std::errc()) {
            if (!std::isfinite(value)) return std::nullopt;
            return value;
        }
    }
    // Most texts fit the stack buffer; a longer one goes to the heap.
    std::array<char, 96> small;
    std::string large;
    const std::size_t needed = s.text.size() + 24;
    char* const buf = needed <= small.size() ? small.data() : (large.resize(needed), large.data());
    char* p = buf;
    if (s.negative) *p++ = '-';
    std::int64_t firstNonZero = -1;
    std::int64_t index = 0;
    const std::int64_t point = forEachDigit(s, [&](char d) {
        if (firstNonZero < 0 && d != '0') firstNonZero = index;
        ++index;
        *p++ = d;
    });
    const std::int64_t exponent = point - index;  // value = digits × 10^exponent
    *p++ = 'e';
    p = std::to_chars(p, buf + needed, exponent).ptr;
    double value = 0;
    const auto [end, ec] = std::from_chars(buf, p, value, std::chars_format::scientific);
    if (end != p) return std::nullopt;
    if (ec == std::errc::result_out_of_range) {
        if (firstNonZero < 0) return s.negative ? -0.0 : 0.0;
        // The power of ten of the leading digit tells overflow from underflow.
        const std::int64_t magnitude = point - 1 - firstNonZero;
        if (magnitude > 0) return std::nullopt;
        return s.negative ? -0.0 : 0.0;
    }
    if (ec != std::errc() || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

bool isNumericText(std::string_view text) { return textToNumber(text).has_value(); }

std::optional<double> textToNumber(std::string_view text) {
    const std::optional<Scanned> s = scan(text);
    if (!s) return std::nullopt;
    return valueOf(*s);
}

NumberTextFault numberTextFault(std::string_view text) {
    if (const std::optional<Scanned> s = scan(text)) {
        return valueOf(*s) ? NumberTextFault::None : NumberTextFault::NotFinite;
    }
    // One comma and no point: the comma read as a point makes a number.
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos || text.find(',', comma + 1) != std::string_view::npos
        || text.find('.') != std::string_view::npos) {
        return NumberTextFault::NotANumber;
    }
    std::string pointed(text);
    pointed[comma] = '.';
    return scan(pointed) ? NumberTextFault::DecimalComma : NumberTextFault::NotANumber;
}

std::optional<std::string> numberToText(double x) {
    std::string out;
    if (!numberToText(x, out)) return std::nullopt;
    return out;
}

bool numberToText(double x, std::string& out) {
    if (!std::isfinite(x)) return false;
    if (std::abs(x) > LargestFifteenDigits) {
        out.assign(x < 0 ? "-1.79769313486231e+308" : "1.79769313486231e+308");
        return true;
    }
    std::array<char, 40> buf;
    const auto [end, ec] =
        std::to_chars(buf.data(), buf.data() + buf.size(), x, std::chars_format::general, 15);
    if (ec != std::errc()) return false;
    out.assign(buf.data(), end);
    return true;
}

DisplayFormat::DisplayFormat(std::string_view fmt) {
    const std::size_t dot = fmt.find('.');
    const std::string_view integer = fmt.substr(0, dot);
    const std::string_view fraction =
        dot == std::string_view::npos ? std::string_view{} : fmt.substr(dot + 1);
    const bool shaped = !integer.empty() && integer.find_first_of("#0") != std::string_view::npos
                        && integer.find_first_not_of("#0,") == std::string_view::npos
                        && fraction.find_first_not_of('0') == std::string_view::npos;
    if (shaped) {
        decimals_ = fraction.size();
        grouping_ = integer.find(',') != std::string_view::npos;
    }
}

bool DisplayFormat::format(std::string_view text, std::string& out) const {
    const std::optional<Scanned> s = scan(text);
    if (!s) return false;
    // The significant digits, leading zeros dropped, and the point position.
    std::array<char, 96> small;
    std::string large;
    const std::size_t capacity = s->text.size();
    char* const digits =
        capacity <= small.size() ? small.data() : (large.resize(capacity), large.data());
    std::int64_t count = 0;
    std::int64_t leadingZeros = 0;
    const std::int64_t point = forEachDigit(*s,
                                            [&](char d) {
                                                if (count == 0 && d == '0') {
                                                    ++leadingZeros;
                                                    return;
                                                }
                                                digits[count++] = d;
                                            })
                               - leadingZeros;
    // Below 1e308 a value is surely finite; only larger ones need reading.
    if (count != 0 && point > 308 && !valueOf(*s)) return false;
    writeDigits(s->negative, digits, count, point, out);
    return true;
}

namespace {

// Takes "d.ddde+XX" apart into its digits and the power of ten of the first.
std::int64_t readScientific(const char* p, const char* end, std::array<char, 20>& digits,
                            std::int64_t& count) {
    count = 0;
    for (; p != end && *p != 'e'; ++p) {
        if (*p != '.') digits[static_cast<std::size_t>(count++)] = *p;
    }
    if (p == end) return 0;
    ++p;  // 'e'
    const bool negative = *p == '-';
    ++p;  // the exponent always has its sign
    std::int64_t exponent = 0;
    for (; p != end; ++p) exponent = exponent * 10 + (*p - '0');
    return negative ? -exponent : exponent;
}

}  // namespace

bool DisplayFormat::formatNumber(double x, std::string& out) const {
    if (!std::isfinite(x)) return false;
    const double magnitude = std::abs(x);
    std::array<char, 20> digits;
    std::int64_t count = 0;
    std::int64_t exponent = 0;
    std::array<char, 40> buf;
    // The shortest digits that read back as x are the closest such digits to
    // x: with 17 digits within a twentieth of a unit in the 16th digit, with
    // 16 within half a unit, and with 15 or fewer they are the 15 digits
    // numberToText writes. So rounding them at the 15th digit gives those 15
    // digits, except when the digits dropped are exactly 5 or 50, where x
    // may lie on either side of the half: those are written exactly.
    std::to_chars_result written = std::to_chars(buf.data(), buf.data() + buf.size(), magnitude,
                                                 std::chars_format::scientific);
    if (written.ec != std::errc()) return false;
    exponent = readScientific(buf.data(), written.ptr, digits, count);
    if (count > 15) {
        const char next = digits[15];
        if (next == '5' && (count == 16 || digits[16] == '0')) {
            written = std::to_chars(buf.data(), buf.data() + buf.size(), magnitude,
                                    std::chars_format::scientific, 14);
            if (written.ec != std::errc()) return false;
            exponent = readScientific(buf.data(), written.ptr, digits, count);
        } else {
            count = 15;
            if (next >= '5') {
                std::int64_t k = count;
                while (k-- > 0 && digits[static_cast<std::size_t>(k)] == '9') {
                    digits[static_cast<std::size_t>(k)] = '0';
                }
                if (k >= 0) {
                    ++digits[static_cast<std::size_t>(k)];
                } else {
                    digits[0] = '1';
                    ++exponent;
                }
            }
        }
    }
    if (digits[0] == '0') count = 0;  // zero
    if (magnitude > LargestFifteenDigits) {
        // As numberToText: cut to the largest 15-digit number.
        constexpr std::string_view Largest = "179769313486231";
        std::copy(Largest.begin(), Largest.end(), digits.begin());
        count = 15;
        exponent = 308;
    }
    writeDigits(std::signbit(x), digits.data(), count, exponent + 1, out);
    return true;
}

// Writes digits × 10^(point − count) by the pattern, rounded half away from
// zero on the first digit dropped.
void DisplayFormat::writeDigits(bool negative, const char* digits, std::int64_t count,
                                std::int64_t point, std::string& out) const {
    auto digitAt = [&](std::int64_t k) { return k >= 0 && k < count ? digits[k] : '0'; };
    // Fixed-point digits: a place for a carry, the integer part, then the
    // decimals. A finite double has at most 309 integer digits.
    const auto decimals = static_cast<std::int64_t>(decimals_);
    const std::int64_t intLength = count == 0 ? 0 : std::clamp<std::int64_t>(point, 0, 400);
    const auto fixedLength = static_cast<std::size_t>(1 + intLength + decimals);
    std::array<char, 128> small;
    std::string large;
    char* const fixed =
        fixedLength <= small.size() ? small.data() : (large.resize(fixedLength), large.data());
    std::size_t n = 0;
    fixed[n++] = '0';
    for (std::int64_t k = 0; k < intLength; ++k) fixed[n++] = digitAt(k);
    for (std::int64_t k = 0; k < decimals; ++k) fixed[n++] = digitAt(point + k);
    if (digitAt(point + decimals) >= '5') {
        for (std::size_t k = n; k-- > 0;) {
            if (fixed[k] != '9') {
                ++fixed[k];
                break;
            }
            fixed[k] = '0';
        }
    }
    // Integer digits without leading zeros, but at least one.
    const std::size_t fracPos = n - static_cast<std::size_t>(decimals);
    std::size_t first = 0;
    while (first + 1 < fracPos && fixed[first] == '0') ++first;
    bool zero = true;
    for (std::size_t k = 0; k < n && zero; ++k) zero = fixed[k] == '0';

    out.clear();
    if (negative && !zero) out.push_back('-');
    const std::size_t intDigits = fracPos - first;
    for (std::size_t k = 0; k < intDigits; ++k) {
        if (grouping_ && k > 0 && (intDigits - k) % 3 == 0) out.push_back(',');
        out.push_back(fixed[first + k]);
    }
    if (decimals > 0) {
        out.push_back('.');
        out.append(fixed + fracPos, static_cast<std::size_t>(decimals));
    }
}

bool formatForDisplay(std::string_view text, std::string_view fmt, std::string& out) {
    return DisplayFormat(fmt).format(text, out);
}

std::optional<std::string> formatForDisplay(std::string_view text, std::string_view fmt) {
    std::string out;
    if (!formatForDisplay(text, fmt, out)) return std::nullopt;
    return out;
}

}  // namespace movrant
