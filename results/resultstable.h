#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include "core/currencycatalogue.h"

// The results of one conversion as a table of a list of currencies, in the
// forms they leave the program in: tab-separated plain text and
// an HTML table for the clipboard, CSV for a file, and an aligned table for
// the command line. Built from the texts the result boxes show.
class ResultsTable {
public:
    struct Row {
        QString code;   // ISO 4217 code, "DEM"
        QString name;   // "German Mark", in the language installed
        QString shown;  // the result as shown, "98,999.91"; empty for an empty box
        QString value;  // the same as a plain number, "98999.91"; empty when not a number
        friend bool operator==(const Row&, const Row&) = default;
    };

    // heading: what was converted and on which rates (see headingFor).
    // currencies: catalogue ids, one row each in their order; shownResults:
    // their result texts in the same order, missing ones empty.
    ResultsTable(QString heading, const movrant::CurrencyList& currencies,
                 const QStringList& shownResults);
    // The converter window's 24 currencies in button order.
    ResultsTable(QString heading, const QStringList& shownResults);

    // "100 German Mark (DEM), ECB reference rates of 11 Dec 2026": the amount
    // text, the currency converted from (a catalogue id) and the line that
    // names the rates.
    static QString headingFor(const QString& amountText, int chosen, const QString& rateSourceLine);
    // A shown number with "." for decimals, no grouping and as many decimals
    // as it shows ("98,999.91" gives "98999.91"); empty for a text that is
    // not a number.
    static QString plainNumber(const QString& shown);

    const QString& heading() const { return heading_; }
    const QList<Row>& rows() const { return rows_; }

    // The heading, then one line per row: code, name, shown and value
    // separated by tabs; every line ends with "\n".
    QString toPlainText() const;
    // The same as an HTML table: the heading as its caption, one row per
    // currency, every text escaped.
    QString toHtml() const;
    // RFC 4180 in UTF-8: the header row "code,name,shown,value", one record
    // per row, fields quoted where they hold a comma, a quote or a line end,
    // every line ending with "\r\n". No heading.
    QByteArray toCsv() const;
    // Code, name and shown result in aligned columns (the result right-aligned),
    // one line per row, each ending with "\n". No heading.
    QString toAlignedText() const;

    static const QString CsvHeader;

private:
    QString heading_;
    QList<Row> rows_;
};
