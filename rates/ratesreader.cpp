#include "rates/ratesreader.h"

#include <QCoreApplication>

#include "rates/ecbcsvreader.h"
#include "rates/ecbxmlreader.h"

namespace movrant {

RatesReader::Format RatesReader::detectFormat(QByteArrayView data) {
    if (data.startsWith("\xEF\xBB\xBF")) data = data.sliced(3);
    while (!data.isEmpty()
           && (data.front() == ' ' || data.front() == '\t' || data.front() == '\r'
               || data.front() == '\n')) {
        data = data.sliced(1);
    }
    if (data.startsWith("<")) return Format::Xml;
    if (data.startsWith("Date")) return Format::Csv;
    return Format::Unknown;
}

RatesReadResult RatesReader::read(QByteArrayView data, QDate today) {
    switch (detectFormat(data)) {
    case Format::Xml:
        return EcbXmlReader::read(data, today);
    case Format::Csv:
        return EcbCsvReader::read(data, today);
    case Format::Unknown:
        break;
    }
    RatesReadResult result;
    result.refusal.reason = RatesRefusalReason::NotRatesFile;
    result.refusal.detail =
        data.isEmpty() ? QCoreApplication::translate("RatesReader", "The rates file is empty.")
                       : QCoreApplication::translate("RatesReader",
                                                     "The file is not a rates file of the European "
                                                     "Central Bank.");
    return result;
}

}  // namespace movrant
