// Reading the ECB's whole history of reference rates into the index the
// window and the command line look days up in. Goals: the whole history
// (about 6,800 working days of up to 41 currencies) read into the index
// within 150 ms, zipped CSV or XML; looking up any day within 1 ms.
//
// The history is generated in memory at start in the ECB's layouts: one day
// per line, newest first; the currencies the euro replaced stop at their
// day, the newer ones start late, the krona is suspended for years; the
// zip is packed with zlib as the ECB's is.
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QDate>

#include <zlib.h>

#include <array>
#include <string_view>
#include <vector>

#include "rates/historyreader.h"

namespace {

using namespace movrant;

struct HistoryCurrency {
    std::string_view code;
    double rate;
    QDate from;   // quoted from this day
    QDate until;  // quoted before this day
};

const QDate Start(1999, 1, 4);
const QDate End(2100, 1, 1);
const QDate Today(2026, 12, 13);
constexpr int HistoryDays = 6800;

// The 41 currencies of the ECB's history.
const std::array<HistoryCurrency, 41> Currencies{{
    {"USD", 1.0873, Start, End},
    {"JPY", 161.42, Start, End},
    {"BGN", 1.9558, Start, End},
    {"CYP", 0.585274, Start, {2008, 1, 1}},
    {"CZK", 25.147, Start, End},
    {"DKK", 7.4589, Start, End},
    {"EEK", 15.6466, Start, {2011, 1, 1}},
    {"GBP", 0.85312, Start, End},
    {"HUF", 398.65, Start, End},
    {"LTL", 3.4528, Start, {2015, 1, 1}},
    {"LVL", 0.702804, Start, {2014, 1, 1}},
    {"MTL", 0.4293, Start, {2008, 1, 1}},
    {"PLN", 4.2763, Start, End},
    {"ROL", 35000, Start, {2005, 7, 1}},
    {"RON", 4.9751, {2005, 7, 1}, End},
    {"SEK", 11.2675, Start, End},
    {"SIT", 239.64, Start, {2007, 1, 1}},
    {"SKK", 30.126, Start, {2009, 1, 1}},
    {"CHF", 0.9741, Start, End},
    {"ISK", 149.3, Start, End},
    {"NOK", 11.6245, Start, End},
    {"HRK", 7.5345, Start, {2023, 1, 1}},
    {"RUB", 98.12, Start, {2022, 3, 1}},
    {"TRL", 1700000, Start, {2005, 1, 1}},
    {"TRY", 37.8102, {2005, 1, 1}, End},
    {"AUD", 1.6487, Start, End},
    {"BRL", 5.981, {2008, 1, 2}, End},
    {"CAD", 1.4776, Start, End},
    {"CNY", 7.8123, {2005, 4, 1}, End},
    {"HKD", 8.4619, Start, End},
    {"IDR", 17281.54, Start, End},
    {"ILS", 3.9856, {2011, 1, 3}, End},
    {"INR", 91.872, {2009, 1, 2}, End},
    {"KRW", 1517.63, Start, End},
    {"MXN", 21.4567, {2008, 1, 2}, End},
    {"MYR", 4.812, Start, End},
    {"NZD", 1.8234, Start, End},
    {"PHP", 62.871, Start, End},
    {"SGD", 1.4601, Start, End},
    {"THB", 37.205, Start, End},
    {"ZAR", 19.1726, Start, End},
}};

// The working days, newest first.
std::vector<QDate> workingDays() {
    std::vector<QDate> days;
    QDate date = Start;
    for (int d = 0; d < HistoryDays; ++d) {
        days.push_back(date);
        date = date.addDays(date.dayOfWeek() == 5 ? 3 : 1);
    }
    return {days.rbegin(), days.rend()};
}

bool quoted(const HistoryCurrency& currency, QDate day) {
    const bool suspended =
        currency.code == "ISK" && day >= QDate(2008, 12, 9) && day < QDate(2018, 1, 2);
    return day >= currency.from && day < currency.until && !suspended;
}

QByteArray rateText(const HistoryCurrency& currency, std::size_t index, int day) {
    const double drift = 1 + 0.0004 * ((day * 7 + static_cast<int>(index) * 13) % 97 - 48);
    return QByteArray::number(currency.rate * drift, 'g', 6);
}

QByteArray codeOf(const HistoryCurrency& currency) {
    return {currency.code.data(), static_cast<qsizetype>(currency.code.size())};
}

QByteArray historyXml() {
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><gesmes:Envelope "
                     "xmlns:gesmes=\"http://www.gesmes.org/xml/2002-08-01\" "
                     "xmlns=\"http://www.ecb.int/vocabulary/2002-08-01/eurofxref\">"
                     "<gesmes:subject>Reference rates</gesmes:subject><gesmes:Sender>"
                     "<gesmes:name>European Central Bank</gesmes:name></gesmes:Sender><Cube>";
    int d = 0;
    for (const QDate day : workingDays()) {
        xml += "<Cube time=\"" + day.toString(Qt::ISODate).toLatin1() + "\">";
        for (std::size_t c = 0; c < Currencies.size(); ++c) {
            if (!quoted(Currencies[c], day)) continue;
            xml += "<Cube currency=\"" + codeOf(Currencies[c]) + "\" rate=\""
                   + rateText(Currencies[c], c, d) + "\"/>";
        }
        xml += "</Cube>\n";
        ++d;
    }
    xml += "</Cube></gesmes:Envelope>";
    return xml;
}

QByteArray historyCsv() {
    QByteArray csv = "Date,";
    for (const HistoryCurrency& currency : Currencies) csv += codeOf(currency) + ',';
    csv += '\n';
    int d = 0;
    for (const QDate day : workingDays()) {
        csv += day.toString(Qt::ISODate).toLatin1() + ',';
        for (std::size_t c = 0; c < Currencies.size(); ++c)
            csv += (quoted(Currencies[c], day) ? rateText(Currencies[c], c, d) : "N/A") + ',';
        csv += '\n';
        ++d;
    }
    return csv;
}

void appendLittleEndian(QByteArray& out, quint32 value, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// A zip archive of one deflated file, as the ECB's.
QByteArray zipped(const QByteArray& file) {
    QByteArray packed(static_cast<qsizetype>(compressBound(static_cast<uLong>(file.size()))), 0);
    z_stream stream{};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(file.data()));  // NOLINT
    stream.avail_in = static_cast<uInt>(file.size());
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());  // NOLINT
    stream.avail_out = static_cast<uInt>(packed.size());
    deflate(&stream, Z_FINISH);
    packed.truncate(static_cast<qsizetype>(stream.total_out));
    deflateEnd(&stream);
    const QByteArray name = "eurofxref-hist.csv";
    QByteArray zip;
    appendLittleEndian(zip, 0x04034b50, 4);
    appendLittleEndian(zip, 20, 2);
    appendLittleEndian(zip, 0, 2);
    appendLittleEndian(zip, 8, 2);
    appendLittleEndian(zip, 0, 4);
    appendLittleEndian(
        zip,
        static_cast<quint32>(crc32(0, reinterpret_cast<const Bytef*>(file.data()),  // NOLINT
                                   static_cast<uInt>(file.size()))),
        4);
    appendLittleEndian(zip, static_cast<quint32>(packed.size()), 4);
    appendLittleEndian(zip, static_cast<quint32>(file.size()), 4);
    appendLittleEndian(zip, static_cast<quint32>(name.size()), 2);
    appendLittleEndian(zip, 0, 2);
    return zip + name + packed;
}

const QByteArray& xmlHistory() {
    static const QByteArray xml = historyXml();
    return xml;
}

const QByteArray& zipHistory() {
    static const QByteArray zip = zipped(historyCsv());
    return zip;
}

void readInto(benchmark::State& state, const QByteArray& data, HistoryReader::Format format) {
    for (auto _ : state) {
        const HistoryReader::Result read = HistoryReader::read(data, Today, format);
        if (!read.index || read.index->dayCount() != HistoryDays) {
            state.SkipWithError(qPrintable(read.problem));
            return;
        }
        benchmark::DoNotOptimize(read.index->newestDay());
    }
    state.counters["MB"] = static_cast<double>(data.size()) / (1024.0 * 1024.0);
}

void BM_ReadWholeHistoryZippedCsv(benchmark::State& state) {
    readInto(state, zipHistory(), HistoryReader::Format::ZippedCsv);
}
BENCHMARK(BM_ReadWholeHistoryZippedCsv)->Unit(benchmark::kMillisecond);

void BM_ReadWholeHistoryXml(benchmark::State& state) {
    readInto(state, xmlHistory(), HistoryReader::Format::Xml);
}
BENCHMARK(BM_ReadWholeHistoryXml)->Unit(benchmark::kMillisecond);

// The rates in force on every day of the calendar in turn, weekends and
// days before the history's first included.
void BM_LookUpADay(benchmark::State& state) {
    const HistoryReader::Result read =
        HistoryReader::read(zipHistory(), Today, HistoryReader::Format::ZippedCsv);
    if (!read.index) {
        state.SkipWithError(qPrintable(read.problem));
        return;
    }
    QDate asked(1999, 1, 1);
    for (auto _ : state) {
        const QDate used = read.index->dayOnOrBefore(asked);
        benchmark::DoNotOptimize(read.index->ratesOf(used));
        asked = asked > Today ? QDate(1999, 1, 1) : asked.addDays(1);
    }
}
BENCHMARK(BM_LookUpADay)->Unit(benchmark::kMicrosecond);

}  // namespace
