#include "rates/ecbcsvreader.h"

#include <QCoreApplication>
#include <QList>
#include <QLocale>

#include "rates/referencedaypicker.h"

namespace movrant {

namespace {

QByteArrayView trimmed(QByteArrayView field) {
    while (!field.isEmpty() && (field.front() == ' ' || field.front() == '\t')) {
        field = field.sliced(1);
    }
    while (!field.isEmpty()
           && (field.back() == ' ' || field.back() == '\t' || field.back() == '\r')) {
        field.chop(1);
    }
    return field;
}

// The fields of one line, blanks around each removed; a trailing separator
// gives an empty last field. False, with maxFields fields read, when the line
// has more.
bool splitFields(QByteArrayView line, QList<QByteArrayView>& fields, qsizetype maxFields) {
    fields.clear();
    qsizetype start = 0;
    for (;;) {
        if (fields.size() == maxFields) return false;
        const qsizetype comma = line.indexOf(',', start);
        if (comma < 0) {
            fields.append(trimmed(line.sliced(start)));
            return true;
        }
        fields.append(trimmed(line.sliced(start, comma - start)));
        start = comma + 1;
    }
}

bool isCurrencyCode(QByteArrayView field) {
    if (field.size() != 3) return false;
    for (const char ch : field) {
        if (ch < 'A' || ch > 'Z') return false;
    }
    return true;
}

QDate parseDate(const QString& text) {
    const QDate iso = QDate::fromString(text, Qt::ISODate);
    if (iso.isValid()) return iso;
    return QLocale::c().toDate(text, QStringLiteral("d MMMM yyyy"));
}

QString damaged(qsizetype line, const QString& what) {
    return QCoreApplication::translate("RatesReader",
                                       "The rates file is damaged or incomplete (line %1: %2).")
        .arg(line)
        .arg(what);
}

}  // namespace

RatesReadResult EcbCsvReader::read(QByteArrayView data, QDate today) {
    ReferenceDayPicker picker(today);
    readDays(data, picker);
    return picker.result();
}

void EcbCsvReader::readDays(QByteArrayView data, RatesDaySink& picker) {
    if (data.startsWith("\xEF\xBB\xBF")) data = data.sliced(3);
    if (!data.isValidUtf8()) {
        picker.refuse(RatesRefusalReason::Malformed,
                      QCoreApplication::translate(
                          "RatesReader", "The rates file is damaged: it is not UTF-8 text."));
        return;
    }

    QList<QByteArrayView> fields;
    QList<QString> codes;
    bool trailingSeparator = false;
    bool haveHeader = false;
    qsizetype lineNumber = 0;
    qsizetype start = 0;
    while (start < data.size() && !picker.refused()) {
        qsizetype end = data.indexOf('\n', start);
        if (end < 0) end = data.size();
        const QByteArrayView line = trimmed(data.sliced(start, end - start));
        start = end + 1;
        ++lineNumber;
        if (line.isEmpty()) continue;
        // The date, the values and an empty field after a trailing separator.
        const qsizetype maxFields = haveHeader ? codes.size() + 2 : MaxCurrencies + 2;
        if (!splitFields(line, fields, maxFields)) {
            picker.refuse(
                haveHeader ? RatesRefusalReason::Malformed : RatesRefusalReason::NotRatesFile,
                haveHeader
                    ? damaged(lineNumber,
                              QCoreApplication::translate(
                                  "RatesReader", "more values than the %1 currencies of the header")
                                  .arg(codes.size()))
                    : QCoreApplication::translate("RatesReader",
                                                  "The file is not a rates file of the European "
                                                  "Central Bank: its header names more than %1 "
                                                  "currencies.")
                          .arg(MaxCurrencies));
            break;
        }
        const bool endsWithSeparator = fields.size() > 1 && fields.back().isEmpty();
        if (endsWithSeparator) fields.removeLast();

        if (!haveHeader) {
            if (fields.size() < 2 || fields.front() != "Date") break;
            for (qsizetype i = 1; i < fields.size(); ++i) {
                if (!isCurrencyCode(fields[i])) {
                    picker.refuse(RatesRefusalReason::NotRatesFile,
                                  QCoreApplication::translate(
                                      "RatesReader", "The file is not a rates file of the European "
                                                     "Central Bank: its header names no "
                                                     "currencies."));
                    return;
                }
                codes.append(QString::fromLatin1(fields[i]));
            }
            trailingSeparator = endsWithSeparator;
            haveHeader = true;
            continue;
        }

        if (fields.size() != codes.size() + 1 || endsWithSeparator != trailingSeparator) {
            picker.refuse(RatesRefusalReason::Malformed,
                          damaged(lineNumber, QCoreApplication::translate(
                                                  "RatesReader", "%1 values where the header names "
                                                                 "%2 currencies")
                                                  .arg(fields.size() - 1)
                                                  .arg(codes.size())));
            break;
        }
        const QString dateText = QString::fromUtf8(fields.front());
        if (!picker.beginDay(parseDate(dateText), dateText)) break;
        for (qsizetype i = 0; i < codes.size(); ++i) {
            if (!picker.addRate(codes[i], QString::fromUtf8(fields[i + 1]))) break;
        }
        (void)picker.endDay();
    }
    if (!haveHeader && !picker.refused()) {
        picker.refuse(RatesRefusalReason::NotRatesFile,
                      QCoreApplication::translate(
                          "RatesReader", "The file is not a rates file of the European Central "
                                         "Bank."));
    }
}

}  // namespace movrant
