#include "rates/ecbxmlreader.h"

#include <algorithm>

#include <QCoreApplication>
#include <QXmlStreamReader>

#include "rates/referencedaypicker.h"
#include "rates/xmlshapeguard.h"

namespace movrant {

namespace {

QString damaged(const QXmlStreamReader& xml, QString what) {
    if (what.endsWith(u'.')) what.chop(1);
    return QCoreApplication::translate("RatesReader",
                                       "The rates file is damaged or incomplete (line %1: %2).")
        .arg(xml.lineNumber())
        .arg(what);
}

// Hands the bytes to the XML reader a block at a time, each looked over by
// the shape guard first, so that a file the guard refuses is never parsed
// past the block that shows it.
class BlockFeeder {
public:
    BlockFeeder(QXmlStreamReader& xml, QByteArrayView data, qsizetype blockSize)
        : xml_(xml), data_(data), blockSize_(std::max<qsizetype>(blockSize, 1)) {}

    QXmlStreamReader::TokenType readNext() {
        for (;;) {
            const QXmlStreamReader::TokenType token = xml_.readNext();
            if (token != QXmlStreamReader::Invalid
                || xml_.error() != QXmlStreamReader::PrematureEndOfDocumentError
                || fed_ == data_.size() || guard_.refused()) {
                return token;
            }
            const qsizetype size = std::min(blockSize_, data_.size() - fed_);
            const QByteArrayView block = data_.sliced(fed_, size);
            fed_ += size;
            if (!guard_.scan(block)) return QXmlStreamReader::Invalid;
            // Borrows the caller's bytes, which outlive the reader.
            xml_.addData(QByteArray::fromRawData(block.data(), block.size()));
        }
    }

    [[nodiscard]] const XmlShapeGuard& guard() const { return guard_; }

private:
    QXmlStreamReader& xml_;
    QByteArrayView data_;
    qsizetype blockSize_;
    qsizetype fed_ = 0;
    XmlShapeGuard guard_;
};

// Reads the Cube elements below the root to the end, or until the picker
// refuses.
void readCubes(QXmlStreamReader& xml, BlockFeeder& feeder, RatesDaySink& picker) {
    // Depth of nested eurofxref Cube elements (1 the outer Cube, 2 a day,
    // 3 a rate), and the depth of the day being read.
    int cubeDepth = 0;
    int dayDepth = 0;
    bool sawCube = false;
    while (!picker.refused()) {
        const QXmlStreamReader::TokenType token = feeder.readNext();
        if (token == QXmlStreamReader::Invalid) break;
        if (token == QXmlStreamReader::EndDocument) break;
        const bool isCube =
            (token == QXmlStreamReader::StartElement || token == QXmlStreamReader::EndElement)
            && xml.name() == u"Cube" && xml.namespaceUri() == EcbXmlReader::EurofxrefNamespace;
        if (!isCube) continue;
        if (token == QXmlStreamReader::StartElement) {
            sawCube = true;
            ++cubeDepth;
            const QXmlStreamAttributes attributes = xml.attributes();
            if (attributes.hasAttribute(QLatin1String("time"))) {
                const QStringView time = attributes.value(QLatin1String("time"));
                dayDepth = cubeDepth;
                (void)picker.beginDay(QDate::fromString(time, Qt::ISODate), time);
            } else if (attributes.hasAttribute(QLatin1String("currency"))) {
                if (!attributes.hasAttribute(QLatin1String("rate"))) {
                    picker.refuse(RatesRefusalReason::Malformed,
                                  damaged(xml, QCoreApplication::translate(
                                                   "RatesReader", "a currency without a rate")));
                    return;
                }
                (void)picker.addRate(attributes.value(QLatin1String("currency")),
                                     attributes.value(QLatin1String("rate")));
            } else if (picker.inDay()) {
                picker.refuse(RatesRefusalReason::Malformed,
                              damaged(xml, QCoreApplication::translate(
                                               "RatesReader", "a Cube that is neither a day nor "
                                                              "a rate")));
                return;
            }
        } else {
            if (cubeDepth == dayDepth && picker.inDay()) (void)picker.endDay();
            --cubeDepth;
        }
    }
    if (picker.refused()) return;
    if (feeder.guard().refused()) {
        picker.refuse(RatesRefusalReason::NotRatesFile, feeder.guard().refusal());
    } else if (xml.hasError()) {
        picker.refuse(RatesRefusalReason::Malformed, damaged(xml, xml.errorString()));
    } else if (!sawCube) {
        picker.refuse(RatesRefusalReason::NotRatesFile,
                      QCoreApplication::translate(
                          "RatesReader", "The file is not a rates file of the European Central "
                                         "Bank: it holds no exchange rates."));
    }
}

}  // namespace

RatesReadResult EcbXmlReader::read(QByteArrayView data, QDate today, qsizetype blockSize) {
    ReferenceDayPicker picker(today);
    readDays(data, picker, blockSize);
    return picker.result();
}

void EcbXmlReader::readDays(QByteArrayView data, RatesDaySink& picker, qsizetype blockSize) {
    // The ECB writes UTF-8. Checked here for the whole file, because the XML
    // reader finds a bad byte only when it reaches it, and it may stop before.
    if (!data.isValidUtf8()) {
        picker.refuse(RatesRefusalReason::Malformed,
                      QCoreApplication::translate(
                          "RatesReader", "The rates file is damaged: it is not UTF-8 text."));
        return;
    }
    QXmlStreamReader xml;
    BlockFeeder feeder(xml, data, blockSize);
    // The root element tells a rates file from an error page or anything else.
    for (;;) {
        const QXmlStreamReader::TokenType token = feeder.readNext();
        if (token == QXmlStreamReader::StartElement || token == QXmlStreamReader::Invalid
            || token == QXmlStreamReader::EndDocument) {
            break;
        }
    }
    if (feeder.guard().refused()) {
        picker.refuse(RatesRefusalReason::NotRatesFile, feeder.guard().refusal());
        return;
    }
    if (!xml.isStartElement() || xml.name() != u"Envelope"
        || xml.namespaceUri() != GesmesNamespace) {
        picker.refuse(RatesRefusalReason::NotRatesFile,
                      QCoreApplication::translate(
                          "RatesReader", "The file is not a rates file of the European Central "
                                         "Bank."));
        return;
    }
    readCubes(xml, feeder, picker);
}

}  // namespace movrant
