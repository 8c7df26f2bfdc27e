#pragma once

#include <QByteArrayView>
#include <QDate>
#include <QString>

#include <optional>

#include "rates/historyindex.h"

namespace movrant {

// Reads the ECB's whole history of reference rates into a HistoryIndex: the
// XML (eurofxref-hist.xml, the daily file's shape with a Cube for every
// working day, read by EcbXmlReader) or the zipped CSV (eurofxref-hist.zip,
// one row for every working day, unpacked by ZippedFile and read by
// EcbCsvReader). HistoryIndexBuilder says what is kept and refused.
class HistoryReader {
public:
    enum class Format { Detect, Xml, ZippedCsv, Csv };

    // The history's CSV is some 2 MB; a file larger unpacked is refused.
    static constexpr qsizetype MaxUnpackedSize = qsizetype{64} * 1024 * 1024;

    struct Result {
        std::optional<HistoryIndex> index;
        QString problem;  // a sentence, without an index
    };

    // The format an address names by its ending (".zip", ".xml", ".csv"),
    // else Detect.
    [[nodiscard]] static Format formatOfName(const QString& name);
    // today: a day after it is refused. Detect tells a zip archive, XML and
    // CSV apart by their first bytes.
    [[nodiscard]] static Result read(QByteArrayView data, QDate today,
                                     Format format = Format::Detect);
};

}  // namespace movrant
