// Reading ECB rates files. Goals: the full history XML (about 6,800 days of
// 30 currencies, some 7 MB) within 50 ms, the daily XML within 50 us, and
// any input of 8 MB, however hostile, read or refused within 1 s.
//
// The files are generated in memory at start in the ECB's layout: one day
// per line, newest first, trailing zeros dropped.
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QDate>

#include <array>
#include <string_view>

#include "rates/ratesreader.h"

namespace {

using namespace movrant;

constexpr std::array<std::string_view, 30> Codes{
    "USD", "JPY", "BGN", "CZK", "DKK", "GBP", "HUF", "PLN", "RON", "SEK",
    "CHF", "ISK", "NOK", "TRY", "AUD", "BRL", "CAD", "CNY", "HKD", "IDR",
    "ILS", "INR", "KRW", "MXN", "MYR", "NZD", "PHP", "SGD", "THB", "ZAR"};
constexpr std::array<double, 30> Rates{
    1.0873, 161.42, 1.9558,  25.147,  7.4589, 0.85312, 398.65, 4.2763, 4.9751, 11.2675,
    0.9741, 149.3,  11.6245, 37.8102, 1.6487, 5.981,   1.4776, 7.8123, 8.4619, 17281.54,
    3.9856, 91.872, 1517.63, 21.4567, 4.812,  1.8234,  62.871, 1.4601, 37.205, 19.1726};

const QDate Today(2026, 12, 13);
constexpr int HistoryDays = 6800;

// A rate of day d, varied a little from day to day, trailing zeros dropped.
QByteArray rateText(std::size_t currency, int day) {
    const double drift = 1 + 0.0004 * ((day * 7 + static_cast<int>(currency) * 13) % 97 - 48);
    return QByteArray::number(Rates[currency] * drift, 'g', 6);
}

// completeFrom: the first day (0 = newest) that quotes CNY; the newer ones
// lack it, so that the reader must go that far.
QByteArray historyXml(int days, int completeFrom) {
    QByteArray xml;
    xml.reserve(days * 1100 + 400);
    xml += "<?xml version=\"1.0\" encoding=\"UTF-8\"?><gesmes:Envelope "
           "xmlns:gesmes=\"http://www.gesmes.org/xml/2002-08-01\" "
           "xmlns=\"http://www.ecb.int/vocabulary/2002-08-01/eurofxref\">"
           "<gesmes:subject>Reference rates</gesmes:subject><gesmes:Sender>"
           "<gesmes:name>European Central Bank</gesmes:name></gesmes:Sender><Cube>";
    QDate date(2026, 12, 11);
    for (int d = 0; d < days; ++d) {
        xml += "<Cube time=\"" + date.toString(Qt::ISODate).toLatin1() + "\">";
        for (std::size_t c = 0; c < Codes.size(); ++c) {
            if (Codes[c] == "CNY" && d < completeFrom) continue;
            xml += "<Cube currency=\"";
            xml += QByteArrayView(Codes[c].data(), static_cast<qsizetype>(Codes[c].size()));
            xml += "\" rate=\"" + rateText(c, d) + "\"/>";
        }
        xml += "</Cube>\n";
        date = date.addDays(date.dayOfWeek() == 1 ? -3 : -1);
    }
    xml += "</Cube></gesmes:Envelope>";
    return xml;
}

QByteArray dailyXml() {
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<gesmes:Envelope "
                     "xmlns:gesmes=\"http://www.gesmes.org/xml/2002-08-01\" "
                     "xmlns=\"http://www.ecb.int/vocabulary/2002-08-01/eurofxref\">\n"
                     "\t<gesmes:subject>Reference rates</gesmes:subject>\n\t<gesmes:Sender>\n"
                     "\t\t<gesmes:name>European Central Bank</gesmes:name>\n\t</gesmes:Sender>\n"
                     "\t<Cube>\n\t\t<Cube time='2026-12-11'>\n";
    for (std::size_t c = 0; c < Codes.size(); ++c) {
        xml += "\t\t\t<Cube currency='";
        xml += QByteArrayView(Codes[c].data(), static_cast<qsizetype>(Codes[c].size()));
        xml += "' rate='" + rateText(c, 0) + "'/>\n";
    }
    xml += "\t\t</Cube>\n\t</Cube>\n</gesmes:Envelope>\n";
    return xml;
}

void readOrFail(benchmark::State& state, const QByteArray& data) {
    for (auto _ : state) {
        RatesReadResult result = RatesReader::read(data, Today);
        if (!result.ok()) {
            state.SkipWithError("the file was refused");
            break;
        }
        benchmark::DoNotOptimize(result);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * data.size());
    state.counters["file_bytes"] = static_cast<double>(data.size());
}

// The ECB's full history: its newest day quotes all eleven currencies.
void BM_ReadFullHistoryXml(benchmark::State& state) {
    static const QByteArray history = historyXml(HistoryDays, 0);
    readOrFail(state, history);
}
BENCHMARK(BM_ReadFullHistoryXml)->Unit(benchmark::kMillisecond);

// The worst case of the same size: only the oldest day is complete, so every
// line is read.
void BM_ReadFullHistoryXmlToTheEnd(benchmark::State& state) {
    static const QByteArray history = historyXml(HistoryDays, HistoryDays - 1);
    readOrFail(state, history);
}
BENCHMARK(BM_ReadFullHistoryXmlToTheEnd)->Unit(benchmark::kMillisecond);

void BM_ReadDailyXml(benchmark::State& state) {
    static const QByteArray daily = dailyXml();
    readOrFail(state, daily);
}
BENCHMARK(BM_ReadDailyXml)->Unit(benchmark::kMicrosecond);

void BM_ReadDailyCsv(benchmark::State& state) {
    static const QByteArray csv = [] {
        QByteArray header = "Date, ";
        QByteArray row = "11 December 2026, ";
        for (std::size_t c = 0; c < Codes.size(); ++c) {
            header += QByteArrayView(Codes[c].data(), static_cast<qsizetype>(Codes[c].size()));
            header += ", ";
            row += rateText(c, 0) + ", ";
        }
        return header + "\n" + row + "\n";
    }();
    readOrFail(state, csv);
}
BENCHMARK(BM_ReadDailyCsv)->Unit(benchmark::kMicrosecond);

// The largest input a download or an import may give.
constexpr qsizetype HostileSize = qsizetype{8} * 1024 * 1024;

// An envelope whose body is made of piece repeated to about 8 MB.
QByteArray hostileXml(const QByteArray& opening, const QByteArray& piece,
                      const QByteArray& closing) {
    const QByteArray head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><gesmes:Envelope "
                            "xmlns:gesmes=\"http://www.gesmes.org/xml/2002-08-01\" "
                            "xmlns=\"http://www.ecb.int/vocabulary/2002-08-01/eurofxref\"><Cube>";
    const QByteArray tail = "</Cube></gesmes:Envelope>";
    const qsizetype room =
        HostileSize - head.size() - tail.size() - opening.size() - closing.size();
    return head + opening + piece.repeated(room / piece.size()) + closing + tail;
}

// Reads data, refused or not, and records the outcome.
void readHostile(benchmark::State& state, const QByteArray& data) {
    bool refused = false;
    for (auto _ : state) {
        RatesReadResult result = RatesReader::read(data, Today);
        refused = !result.ok();
        benchmark::DoNotOptimize(result);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * data.size());
    state.counters["file_bytes"] = static_cast<double>(data.size());
    state.counters["refused"] = refused ? 1 : 0;
}

// One element of some 160,000 attributes: the XML reader's cost grows with
// their square, so it must never see them all.
void BM_HostileAttributes(benchmark::State& state) {
    static const QByteArray xml = hostileXml(
        "<Cube time=\"2026-12-11\"", " a00000=\"1.2345678901234567890123456789\"", "></Cube>");
    readHostile(state, xml);
}
BENCHMARK(BM_HostileAttributes)->Unit(benchmark::kMillisecond);

void BM_HostileComment(benchmark::State& state) {
    static const QByteArray xml = hostileXml("<!--", "comment ", "-->");
    readHostile(state, xml);
}
BENCHMARK(BM_HostileComment)->Unit(benchmark::kMillisecond);

void BM_HostileProcessingInstruction(benchmark::State& state) {
    static const QByteArray xml = hostileXml("<?note", " instruction", "?>");
    readHostile(state, xml);
}
BENCHMARK(BM_HostileProcessingInstruction)->Unit(benchmark::kMillisecond);

// Many short comments and instructions, each within the limit.
void BM_HostileManyComments(benchmark::State& state) {
    static const QByteArray xml = hostileXml("", "<!-- a comment --><?pi an instruction?>", "");
    readHostile(state, xml);
}
BENCHMARK(BM_HostileManyComments)->Unit(benchmark::kMillisecond);

// Elements nested ever deeper.
void BM_HostileNesting(benchmark::State& state) {
    static const QByteArray xml = hostileXml("", "<a>", "");
    readHostile(state, xml);
}
BENCHMARK(BM_HostileNesting)->Unit(benchmark::kMillisecond);

// Days without rates, some 300,000 of them.
void BM_HostileEmptyDays(benchmark::State& state) {
    static const QByteArray xml = [] {
        QByteArray days;
        days.reserve(HostileSize);
        QDate date(2026, 12, 11);
        while (days.size() < HostileSize - 100 && date > QDate(1999, 1, 4)) {
            days += "<Cube time=\"" + date.toString(Qt::ISODate).toLatin1() + "\"/>";
            date = date.addDays(-1);
        }
        return hostileXml(days, " ", "");
    }();
    readHostile(state, xml);
}
BENCHMARK(BM_HostileEmptyDays)->Unit(benchmark::kMillisecond);

// One attribute value of 8 MB.
void BM_HostileLongValue(benchmark::State& state) {
    static const QByteArray xml = hostileXml("<Cube time=\"", "9", "\"/>");
    readHostile(state, xml);
}
BENCHMARK(BM_HostileLongValue)->Unit(benchmark::kMillisecond);

// A CSV header and a row of some 4 million fields.
void BM_HostileCsvRow(benchmark::State& state) {
    static const QByteArray csv =
        "Date, USD, \n11 December 2026" + QByteArray(", 1").repeated(HostileSize / 3);
    readHostile(state, csv);
}
BENCHMARK(BM_HostileCsvRow)->Unit(benchmark::kMillisecond);

void BM_HostileCsvHeader(benchmark::State& state) {
    static const QByteArray csv = "Date" + QByteArray(", ABC").repeated(HostileSize / 5);
    readHostile(state, csv);
}
BENCHMARK(BM_HostileCsvHeader)->Unit(benchmark::kMillisecond);

}  // namespace
