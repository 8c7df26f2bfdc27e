#pragma once

#include <QByteArrayView>
#include <QDate>

#include "rates/ratesreadresult.h"

namespace movrant {

// Reads an ECB rates file or download, XML or CSV as its content shows (a
// UTF-8 byte order mark and blanks before it allowed): the reference day it
// gives, or why it was refused. today is the user's date; a reference day
// after it is refused.
class RatesReader {
public:
    enum class Format { Unknown, Xml, Csv };

    [[nodiscard]] static Format detectFormat(QByteArrayView data);
    [[nodiscard]] static RatesReadResult read(QByteArrayView data, QDate today);
};

}  // namespace movrant
