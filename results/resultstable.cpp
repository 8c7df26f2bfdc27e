#include "results/resultstable.h"

#include <QLatin1StringView>

#include <algorithm>
#include <string>
#include <utility>

#include "core/numbertext.h"
#include "i18n/currencytexts.h"

using movrant::CurrencyCatalogue;

namespace {

QString fromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// How many digits a number text shows after its ".".
qsizetype shownDecimals(const QString& text) {
    const qsizetype point = text.indexOf(u'.');
    if (point < 0) return 0;
    qsizetype end = point + 1;
    while (end < text.size() && text.at(end).isDigit()) ++end;
    return end - point - 1;
}

QString csvField(const QString& field) {
    static const QString needsQuotes = QStringLiteral(",\"\r\n");
    if (std::none_of(field.begin(), field.end(), [](QChar c) { return needsQuotes.contains(c); }))
        return field;
    QString quoted = field;
    quoted.replace(u'"', QLatin1StringView("\"\""));
    return u'"' + quoted + u'"';
}

}  // namespace

const QString ResultsTable::CsvHeader = QStringLiteral("code,name,shown,value");

ResultsTable::ResultsTable(QString heading, const movrant::CurrencyList& currencies,
                           const QStringList& shownResults)
    : heading_(std::move(heading)) {
    rows_.reserve(static_cast<qsizetype>(currencies.size()));
    qsizetype index = 0;
    for (const int id : currencies) {
        const QString shown = index < shownResults.size() ? shownResults.at(index) : QString();
        ++index;
        if (!CurrencyCatalogue::contains(id)) continue;
        rows_.append({fromView(CurrencyCatalogue::at(id).isoCode), CurrencyTexts::name(id), shown,
                      plainNumber(shown)});
    }
}

ResultsTable::ResultsTable(QString heading, const QStringList& shownResults)
    : ResultsTable(std::move(heading), CurrencyCatalogue::windowCurrencies(), shownResults) {}

QString ResultsTable::headingFor(const QString& amountText, int chosen,
                                 const QString& rateSourceLine) {
    if (!CurrencyCatalogue::contains(chosen)) return rateSourceLine;
    return QStringLiteral("%1 %2 (%3), %4")
        .arg(amountText, CurrencyTexts::name(chosen),
             fromView(CurrencyCatalogue::at(chosen).isoCode), rateSourceLine);
}

QString ResultsTable::plainNumber(const QString& shown) {
    const std::string text = shown.toStdString();
    if (!movrant::isNumericText(text)) return {};
    const qsizetype decimals = shownDecimals(shown);
    const QString pattern =
        decimals > 0 ? QStringLiteral("0.") + QString(decimals, u'0') : QStringLiteral("0");
    const std::optional<std::string> plain = movrant::formatForDisplay(text, pattern.toStdString());
    return plain ? QString::fromStdString(*plain) : QString();
}

QString ResultsTable::toPlainText() const {
    QString text = heading_ + u'\n';
    for (const Row& row : rows_)
        text += QStringList{row.code, row.name, row.shown, row.value}.join(u'\t') + u'\n';
    return text;
}

QString ResultsTable::toHtml() const {
    QString html = QStringLiteral("<html><head><meta charset=\"utf-8\"/></head><body><table>\n"
                                  "<caption>%1</caption>\n")
                       .arg(heading_.toHtmlEscaped());
    for (const Row& row : rows_) {
        html += QStringLiteral("<tr>");
        for (const QString& cell : {row.code, row.name, row.shown, row.value})
            html += QStringLiteral("<td>") + cell.toHtmlEscaped() + QStringLiteral("</td>");
        html += QStringLiteral("</tr>\n");
    }
    html += QStringLiteral("</table></body></html>\n");
    return html;
}

QByteArray ResultsTable::toCsv() const {
    QString csv = CsvHeader + QStringLiteral("\r\n");
    for (const Row& row : rows_) {
        csv += QStringList{csvField(row.code), csvField(row.name), csvField(row.shown),
                           csvField(row.value)}
                   .join(u',')
               + QStringLiteral("\r\n");
    }
    return csv.toUtf8();
}

QString ResultsTable::toAlignedText() const {
    qsizetype nameWidth = 0;
    qsizetype shownWidth = 0;
    for (const Row& row : rows_) {
        nameWidth = std::max(nameWidth, row.name.size());
        shownWidth = std::max(shownWidth, row.shown.size());
    }
    QString text;
    for (const Row& row : rows_) {
        QString line = row.code + QStringLiteral("  ") + row.name.leftJustified(nameWidth)
                       + QStringLiteral("  ") + row.shown.rightJustified(shownWidth);
        // An empty result leaves no blanks at the end of its line.
        while (line.endsWith(u' ')) line.chop(1);
        text += line;
        text += u'\n';
    }
    return text;
}
