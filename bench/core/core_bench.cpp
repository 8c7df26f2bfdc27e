// Conversion of one amount into all 24 boxes, and the number texts it uses.
#include "core/conversion.h"
#include "core/numbertext.h"

#include <benchmark/benchmark.h>

namespace {

using namespace movrant;

void BM_ConvertAmount(benchmark::State& state) {
    const BaseMode mode = state.range(0) == 0 ? BaseMode::EuroBase : BaseMode::DollarBase;
    const RateSet rates = CurrencyTable::defaultRates(CurrencyTable::rateSetInForce(mode));
    ResultTexts previous;
    for (auto _ : state) {
        ConversionResult r = convertAmount("1234.567", 9, mode, rates, DefaultFmt, previous);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_ConvertAmount)->Arg(0)->Arg(1);

void BM_TextToNumber(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(textToNumber("1936.270000"));
}
BENCHMARK(BM_TextToNumber);

void BM_NumberToText(benchmark::State& state) {
    double x = 100 / 1.95583;
    for (auto _ : state) {
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(numberToText(x));
    }
}
BENCHMARK(BM_NumberToText);

void BM_FormatForDisplay(benchmark::State& state) {
    std::string out;
    for (auto _ : state) {
        const bool written = formatForDisplay("98999.9104541704", DefaultFmt, out);
        benchmark::DoNotOptimize(written);
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(BM_FormatForDisplay);

}  // namespace
