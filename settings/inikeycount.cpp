#include "settings/inikeycount.h"

#include <QByteArray>
#include <QSet>

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\f' || c == '\v'; }

bool isLineEnd(char c) { return c == '\n' || c == '\r'; }

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A key or section name with its %XX and %UXXXX escapes decoded; the result
// is only compared, so it stays in bytes (a %U escape as "\x01" plus hex).
QByteArray unescapedName(QByteArrayView name) {
    QByteArray result;
    result.reserve(name.size());
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if (c == '%' && i + 5 < name.size() && name[i + 1] == 'U') {
            result += '\x01';
            result += name.sliced(i + 2, 4).toByteArray().toLower();
            i += 5;
        } else if (c == '%' && i + 2 < name.size() && hexDigit(name[i + 1]) >= 0
                   && hexDigit(name[i + 2]) >= 0) {
            result += static_cast<char>(hexDigit(name[i + 1]) * 16 + hexDigit(name[i + 2]));
            i += 2;
        } else {
            result += c;
        }
    }
    return result;
}

QByteArrayView trimmed(QByteArrayView text) {
    while (!text.isEmpty() && isBlank(text.front())) text = text.sliced(1);
    while (!text.isEmpty() && isBlank(text.back())) text.chop(1);
    return text;
}

// Calls onLine(section, line) for each line that names a key (or is no
// key for Qt at all), with the section it is in.
template <typename OnLine>
void forEachKeyLine(QByteArrayView text, bool decodeSections, OnLine onLine) {
    QByteArray section;
    const qsizetype size = text.size();
    qsizetype pos = 0;
    while (pos < size) {
        qsizetype end = pos;
        while (end < size && !isLineEnd(text[end])) ++end;
        const QByteArrayView line = trimmed(text.sliced(pos, end - pos));
        pos = end + 1;
        if (line.isEmpty() || line.front() == ';') continue;
        if (line.front() == '[') {
            if (decodeSections) {
                const qsizetype close = line.indexOf(']');
                const QByteArray name =
                    unescapedName(trimmed(line.sliced(1, (close < 0 ? line.size() : close) - 1)));
                section = name == "General" ? QByteArray() : name;
            }
            continue;
        }
        onLine(section, line);
    }
}

}  // namespace

qsizetype iniKeyLineCount(QByteArrayView text) {
    qsizetype lines = 0;
    forEachKeyLine(text, false, [&lines](const QByteArray&, QByteArrayView) { ++lines; });
    return lines;
}

qsizetype iniKeyCount(QByteArrayView text) {
    QSet<QByteArray> keys;
    forEachKeyLine(text, true, [&keys](const QByteArray& section, QByteArrayView line) {
        // A line that is no key for Qt is lost at the next rewrite: it
        // counts as a key of its own, which Qt never reads. An empty key is
        // a key too: Qt reads "=x" as one.
        const qsizetype equals = line.indexOf('=');
        if (equals < 0)
            keys.insert(section + '\0' + line.toByteArray());
        else
            keys.insert(section + '/' + unescapedName(trimmed(line.first(equals))));
    });
    return keys.size();
}
