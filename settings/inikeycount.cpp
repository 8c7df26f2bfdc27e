#include "settings/inikeycount.h"

#include <QByteArray>
#include <QSet>

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\f' || c == '\v';
}

bool isLineEnd(char c)
{
    return c == '\n' || c == '\r';
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// A key or section name with its %XX and %UXXXX escapes decoded; the result
// is only compared, so it stays in bytes (a %U escape as "\x01" plus hex).
QByteArray unescapedName(QByteArrayView name)
{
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

QByteArrayView trimmed(QByteArrayView text)
{
    while (!text.isEmpty() && isBlank(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && isBlank(text.back()))
        text.chop(1);
    return text;
}

}  // namespace

qsizetype iniKeyCount(QByteArrayView text)
{
    QSet<QByteArray> keys;
    QByteArray section;
    const qsizetype size = text.size();
    qsizetype pos = 0;
    while (pos < size) {
        // The start of a line: blanks and empty lines skipped.
        while (pos < size && (isBlank(text[pos]) || isLineEnd(text[pos])))
            ++pos;
        if (pos == size)
            break;
        const qsizetype start = pos;
        if (text[pos] == ';') {
            while (pos < size && !isLineEnd(text[pos]))
                ++pos;
            continue;
        }
        // The line's end, and its first "=" outside quotes.
        bool inQuotes = false;
        qsizetype equals = -1;
        while (pos < size) {
            const char c = text[pos];
            if (isLineEnd(c) && !inQuotes)
                break;
            if (c == ';' && !inQuotes)
                break;
            ++pos;
            if (c == '=' && !inQuotes && equals < 0)
                equals = pos - 1;
            else if (c == '"')
                inQuotes = !inQuotes;
            else if (c == '\\' && pos < size)
                pos += (pos + 1 < size && isLineEnd(text[pos]) && isLineEnd(text[pos + 1])
                        && text[pos] != text[pos + 1]) ? 2 : 1;
        }
        // What follows a ";" up to the line end is a comment.
        while (pos < size && !isLineEnd(text[pos]))
            ++pos;
        const QByteArrayView line = text.sliced(start, pos - start);
        if (line.front() == '[') {
            const qsizetype close = line.indexOf(']');
            const QByteArray name =
                unescapedName(trimmed(line.sliced(1, (close < 0 ? line.size() : close) - 1)));
            section = name == "General" ? QByteArray() : name;
            continue;
        }
        if (equals < 0)
            continue;
        // An empty key is a key too: Qt reads "=x" as one.
        const QByteArrayView key = trimmed(text.sliced(start, equals - start));
        keys.insert(section + '/' + unescapedName(key));
    }
    return keys.size();
}
