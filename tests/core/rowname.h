#pragma once

#include <cctype>
#include <cstddef>
#include <string>
#include <string_view>

namespace movrant {

// A GoogleTest row name made from a text: letters and digits as they are,
// every other character spelt out, so that a ctest name says which text the
// row tries ("R03_Blank_Tab_42_Blank_Tab"). The row number in front keeps
// names unique and in table order.
inline std::string rowName(std::size_t index, std::string_view text) {
    std::string name = "R";
    if (index < 10) name += '0';
    name += std::to_string(index);
    name += '_';
    if (text.empty()) return name + "Empty";
    for (const char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c))) {
            name += c;
            continue;
        }
        switch (c) {
        case '.':
            name += "_Dot_";
            break;
        case ',':
            name += "_Comma_";
            break;
        case '+':
            name += "_Plus_";
            break;
        case '-':
            name += "_Minus_";
            break;
        case ' ':
            name += "_Blank_";
            break;
        case '\t':
            name += "_Tab_";
            break;
        case '\n':
            name += "_Newline_";
            break;
        case '$':
            name += "_Dollar_";
            break;
        case '(':
            name += "_Open_";
            break;
        case ')':
            name += "_Close_";
            break;
        case '#':
            name += "_Hash_";
            break;
        default:
            name += "_Other_";
            break;
        }
    }
    // GoogleTest names take letters, digits and single underscores.
    std::string tidy;
    for (const char c : name) {
        if (c == '_' && !tidy.empty() && tidy.back() == '_') continue;
        tidy += c;
    }
    while (!tidy.empty() && tidy.back() == '_') tidy.pop_back();
    return tidy;
}

// The display patterns by what they write.
inline std::string patternName(std::string_view fmt) {
    if (fmt == "###,##0") return "Integers";
    if (fmt == "###,##0.0") return "OneDecimal";
    if (fmt == "###,##0.00") return "TwoDecimals";
    return rowName(0, fmt).substr(4);  // without the row number
}

}  // namespace movrant
