// libFuzzer target over the number texts and the conversion.
//
// One input is read in several ways at once:
//  - all its bytes as one text, formatted under the three display patterns;
//  - split at the first '\n' into a text and a display pattern of its own;
//  - its first eight bytes as a double, to reach every finite value;
//  - its first byte as slot and base mode, the rest as '\n'-separated
//    fields: amount, pattern, then rates that replace the defaults in order.
// A broken property prints what broke and aborts, so that libFuzzer keeps
// the input as a crash file.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "core/conversion.h"
#include "core/currencycatalogue.h"
#include "core/numbertext.h"

namespace {

using namespace movrant;

constexpr std::array<std::string_view, 3> DisplayPatterns{"###,##0", "###,##0.0", "###,##0.00"};

[[noreturn]] void broken(const char* property, std::string_view text, std::string_view detail) {
    std::fprintf(stderr, "Broken: %s\n  text (%zu bytes): \"", property, text.size());
    for (const char ch : text) {
        const auto byte = static_cast<unsigned char>(ch);
        if (byte >= 0x20 && byte < 0x7f && byte != '"' && byte != '\\') {
            std::fputc(byte, stderr);
        } else {
            std::fprintf(stderr, "\\x%02x", byte);
        }
    }
    std::fprintf(stderr, "\"\n  %.*s\n", static_cast<int>(detail.size()), detail.data());
    std::abort();
}

void expect(bool holds, const char* property, std::string_view text, std::string_view detail = {}) {
    if (!holds) broken(property, text, detail);
}

bool isDigit(char ch) { return ch >= '0' && ch <= '9'; }

// Whether out is a number written by the pattern: an optional "-" before a
// value that is not zero, at least one integer digit without leading zeros,
// groups of three after a first group of one to three when the pattern
// groups, and exactly the pattern's decimals.
bool isWrittenBy(std::string_view out, const DisplayFormat& format) {
    std::size_t i = 0;
    const bool negative = i < out.size() && out[i] == '-';
    if (negative) ++i;
    const std::size_t intBegin = i;
    std::size_t digits = 0;
    std::size_t run = 0;
    bool grouped = false;
    for (; i < out.size() && (isDigit(out[i]) || out[i] == ','); ++i) {
        if (out[i] == ',') {
            if (!format.grouping() || run == 0 || run > 3 || (grouped && run != 3)) return false;
            grouped = true;
            run = 0;
        } else {
            ++digits;
            ++run;
        }
    }
    if (digits == 0 || (grouped && run != 3)) return false;
    if (format.grouping() && !grouped && run > 3) return false;
    if (out[intBegin] == '0' && digits > 1) return false;
    if (format.decimals() > 0) {
        if (i == out.size() || out[i] != '.') return false;
        ++i;
        if (out.size() - i != format.decimals()) return false;
        for (; i < out.size(); ++i) {
            if (!isDigit(out[i])) return false;
        }
    }
    if (i != out.size()) return false;
    if (negative) return out.find_first_of("123456789") != std::string_view::npos;
    return true;
}

// A written number is the value rounded to the pattern's decimals: within
// half a unit of its last place (and a few units of double rounding), and
// itself a numeric text that the same pattern writes unchanged.
void checkRounded(std::string_view out, double v, std::string_view fmt, std::string_view text) {
    const DisplayFormat format(fmt);
    expect(isNumericText(out), "a written number is numeric", text, out);
    expect(formatForDisplay(out, fmt) == out, "a written number is written unchanged", text,
           std::string(out) + " under " + std::string(fmt));
    const std::optional<double> shown = textToNumber(out);
    if (!shown || format.decimals() > 300) return;
    const double halfUnit = 0.5 * std::pow(10.0, -static_cast<double>(format.decimals()));
    const double slack = 4 * 2.220446049250313e-16 * std::max(std::abs(v), std::abs(*shown));
    expect(std::abs(*shown - v) <= halfUnit * (1 + 1e-9) + slack,
           "a written number is within half a unit of the value", text,
           std::string(out) + " under " + std::string(fmt));
}

// Writing a double straight by a pattern gives what formatting its 15-digit
// text gives.
void checkFormatNumber(double x, std::string_view fmt, std::string_view text) {
    const DisplayFormat format(fmt);
    std::string direct;
    std::string viaText;
    const bool directOk = format.formatNumber(x, direct);
    const std::optional<std::string> written = numberToText(x);
    expect(directOk == std::isfinite(x), "FormatNumber succeeds exactly for finite values", text);
    expect(written.has_value() == std::isfinite(x),
           "NumberToText succeeds exactly for finite values", text);
    if (!written) return;
    expect(format.format(*written, viaText), "Format reads a NumberToText text", text, *written);
    expect(direct == viaText, "FormatNumber(v) == Format(NumberToText(v))", text,
           *written + " -> " + direct + " vs " + viaText + " under " + std::string(fmt));
    expect(isWrittenBy(direct, format), "FormatNumber writes by the pattern", text,
           direct + " under " + std::string(fmt));
    // FormatNumber writes the 15-digit value, not x itself.
    checkRounded(direct, textToNumber(*written).value_or(x), fmt, text);
}

// numberToText(v) reads back as a double whose 15-digit text is the same,
// within 1e-14 of v.
void checkRoundTrip(double v, std::string_view text) {
    const std::optional<std::string> written = numberToText(v);
    expect(written.has_value(), "NumberToText succeeds on a finite value", text);
    expect(isNumericText(*written), "NumberToText writes a numeric text", text, *written);
    const std::optional<double> back = textToNumber(*written);
    expect(back.has_value() && std::isfinite(*back), "NumberToText's text reads back", text,
           *written);
    const std::optional<std::string> again = numberToText(*back);
    expect(again == written, "the 15-digit text is a fixed point", text,
           *written + " vs " + again.value_or("(none)"));
    expect(std::abs(*back - v) <= 1e-14 * std::abs(v), "read back within 1e-14", text, *written);
}

// The number-text properties of one text, under the three patterns and one
// more pattern of the input's own (empty when there is none).
void checkText(std::string_view text, std::optional<std::string_view> ownFmt) {
    const bool numeric = isNumericText(text);
    const std::optional<double> value = textToNumber(text);
    expect(value.has_value() == numeric, "TextToNumber succeeds exactly when IsNumericText", text);
    std::array<std::string_view, 4> patterns{DisplayPatterns[0], DisplayPatterns[1],
                                             DisplayPatterns[2]};
    std::size_t patternCount = DisplayPatterns.size();
    if (ownFmt) patterns[patternCount++] = *ownFmt;

    for (std::size_t k = 0; k < patternCount; ++k) {
        const std::optional<std::string> out = formatForDisplay(text, patterns[k]);
        expect(out.has_value() == numeric, "FormatWithFmt succeeds exactly when IsNumericText",
               text, patterns[k]);
        if (out) {
            expect(isWrittenBy(*out, DisplayFormat(patterns[k])),
                   "FormatWithFmt writes by the pattern", text,
                   *out + " under " + std::string(patterns[k]));
            checkRounded(*out, *value, patterns[k], text);
        }
    }
    if (!numeric) return;

    const double v = *value;
    expect(std::isfinite(v), "an accepted text reads as a finite value", text);
    checkRoundTrip(v, text);
    for (std::size_t k = 0; k < patternCount; ++k) checkFormatNumber(v, patterns[k], text);
}

// Any eight bytes as a double: subnormals, huge values, halfway digits.
void checkDouble(const std::uint8_t* data, std::size_t size) {
    if (size < sizeof(double)) return;
    double x = 0;
    std::memcpy(&x, data, sizeof x);
    const std::string_view raw(reinterpret_cast<const char*>(data), sizeof x);
    if (std::isfinite(x)) checkRoundTrip(x, raw);
    for (const std::string_view fmt : DisplayPatterns) checkFormatNumber(x, fmt, raw);
}

// Splits off the text up to the next '\n'; no value when nothing is left.
std::optional<std::string_view> nextField(std::string_view& rest) {
    if (rest.data() == nullptr) return std::nullopt;
    const std::size_t end = rest.find('\n');
    const std::string_view field = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    return field;
}

void checkConversion(std::string_view input) {
    if (input.empty()) return;
    const auto control = static_cast<unsigned char>(input.front());
    // Ids 51 and 52 are outside the catalogue and must leave everything alone.
    const int slot = control % (CurrencyCatalogue::Size + 2);
    const BaseMode mode = (control & 0x80) != 0 ? BaseMode::DollarBase : BaseMode::EuroBase;
    std::string_view rest = input.substr(1);
    const std::string_view amount = nextField(rest).value_or(std::string_view{});
    const std::string_view fmt = nextField(rest).value_or(DisplayPatterns[control % 3]);
    RateSet rates = CurrencyCatalogue::defaultRates(CurrencyCatalogue::rateSetInForce(mode));
    for (std::string& rate : rates) {
        const std::optional<std::string_view> field = nextField(rest);
        if (!field) break;
        rate = *field;
    }
    // Into the whole catalogue: a result's place is its currency's id.
    const CurrencyList& all = CurrencyCatalogue::allCurrencies();
    ResultTexts previous(all.size());
    for (std::size_t i = 0; i < previous.size(); ++i) previous[i] = "stale " + std::to_string(i);

    const ConversionResult r = convertAmount(amount, slot, mode, rates, fmt, all, previous);
    if (!CurrencyCatalogue::contains(slot)) {
        expect(r.results == previous && !r.backFaceSlot, "no slot changes nothing", input);
        return;
    }
    if (!isNumericText(amount)) {
        expect(r.results == previous, "a refused amount leaves the results", input);
        expect(r.amountText.empty() && r.prompt == AmountPrompt && r.promptColour == RefusalRed
                   && !r.backFaceSlot,
               "a refused amount empties the box and shows the red prompt", input);
        return;
    }
    expect(r.amountText == amount && r.backFaceSlot == slot,
           "an accepted amount keeps its text and turns the coin", input);
    const DisplayFormat format(fmt);
    expect(r.results[static_cast<std::size_t>(slot)] == formatForDisplay(amount, fmt),
           "the chosen box shows the amount formatted", input,
           r.results[static_cast<std::size_t>(slot)]);
    for (const std::string& box : r.results) {
        expect(box.empty() || isWrittenBy(box, format), "every result is empty or formatted", input,
               box + " under " + std::string(fmt));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    checkText(input, std::nullopt);
    const std::size_t newline = input.find('\n');
    if (newline != std::string_view::npos) {
        checkText(input.substr(0, newline), input.substr(newline + 1));
    }
    checkDouble(data, size);
    checkConversion(input);
    return 0;
}
