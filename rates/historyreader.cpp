#include "rates/historyreader.h"

#include <QCoreApplication>

#include "rates/ecbcsvreader.h"
#include "rates/ecbxmlreader.h"
#include "rates/historyindexbuilder.h"
#include "rates/ratesreader.h"
#include "rates/zippedfile.h"

namespace movrant {

HistoryReader::Format HistoryReader::formatOfName(const QString& name) {
    if (name.endsWith(QLatin1StringView(".zip"), Qt::CaseInsensitive)) return Format::ZippedCsv;
    if (name.endsWith(QLatin1StringView(".xml"), Qt::CaseInsensitive)) return Format::Xml;
    if (name.endsWith(QLatin1StringView(".csv"), Qt::CaseInsensitive)) return Format::Csv;
    return Format::Detect;
}

HistoryReader::Result HistoryReader::read(QByteArrayView data, QDate today, Format format) {
    if (format == Format::Detect) {
        if (ZippedFile::looksZipped(data)) {
            format = Format::ZippedCsv;
        } else {
            format = RatesReader::detectFormat(data) == RatesReader::Format::Xml ? Format::Xml
                                                                                 : Format::Csv;
        }
    }
    ZippedFile::Result unpacked;
    if (format == Format::ZippedCsv) {
        unpacked = ZippedFile::unpackFirst(data, MaxUnpackedSize);
        if (!unpacked.ok()) return {std::nullopt, unpacked.problem};
        data = unpacked.data;
    }
    HistoryIndexBuilder builder(today);
    if (format == Format::Xml) {
        EcbXmlReader::readDays(data, builder);
    } else {
        EcbCsvReader::readDays(data, builder);
    }
    if (builder.refusal()) return {std::nullopt, builder.refusal()->detail};
    HistoryIndex index = builder.build();
    if (index.isEmpty()) {
        return {std::nullopt, QCoreApplication::translate(
                                  "HistoryReader", "The rates history holds no working day.")};
    }
    return {std::move(index), {}};
}

}  // namespace movrant
