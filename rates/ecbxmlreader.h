#pragma once

#include <QByteArrayView>
#include <QDate>

#include "rates/ratesdaysink.h"
#include "rates/ratesreadresult.h"

namespace movrant {

// Reads the ECB's XML rates files (the daily file and the 90-day and full
// histories) with QXmlStreamReader:
//
//   <gesmes:Envelope xmlns:gesmes="http://www.gesmes.org/xml/2002-08-01"
//                    xmlns="http://www.ecb.int/vocabulary/2002-08-01/eurofxref">
//     <Cube><Cube time="2024-09-26"><Cube currency="USD" rate="1.1155"/>...
//
// The root must be that Envelope and the days Cube elements of that default
// namespace; anything else is not a rates file, and so is markup beyond the
// shape of one (XmlShapeGuard). Which day is taken is ReferenceDayPicker's
// rule.
class EcbXmlReader {
public:
    static constexpr QLatin1StringView GesmesNamespace{"http://www.gesmes.org/xml/2002-08-01"};
    static constexpr QLatin1StringView EurofxrefNamespace{
        "http://www.ecb.int/vocabulary/2002-08-01/eurofxref"};

    // The XML reader is given the bytes a block at a time, so that reading
    // can stop at a refused block without decoding the rest. The day taken
    // never depends on the block size; for a broken file, the fault reported
    // first may.
    static constexpr qsizetype DefaultBlockSize = qsizetype{16} * 1024;

    [[nodiscard]] static RatesReadResult read(QByteArrayView data, QDate today,
                                              qsizetype blockSize = DefaultBlockSize);
    // Hands every day of the file to sink, in file order, and refuses through
    // it what is no rates file.
    static void readDays(QByteArrayView data, RatesDaySink& sink,
                         qsizetype blockSize = DefaultBlockSize);
};

}  // namespace movrant
