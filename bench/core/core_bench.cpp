// Conversion of one amount into all 24 boxes and into the whole catalogue
// (goal: one conversion into all 51 currencies within 10 us), and the number
// texts it uses.
#include "core/conversion.h"
#include "core/currencycatalogue.h"
#include "core/numbertext.h"

#include <benchmark/benchmark.h>

namespace {

using namespace movrant;

void BM_ConvertAmount(benchmark::State& state) {
    const BaseMode mode = state.range(0) == 0 ? BaseMode::EuroBase : BaseMode::DollarBase;
    const RateSet rates = CurrencyTable::defaultRates(CurrencyTable::rateSetInForce(mode));
    const ResultTexts previous(SlotCount);
    for (auto _ : state) {
        ConversionResult r = convertAmount("1234.567", 9, mode, rates, DefaultFmt,
                                           CurrencyCatalogue::windowCurrencies(), previous);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_ConvertAmount)->Arg(0)->Arg(1);

// From the Bulgarian lev into every currency of the catalogue, each with a
// rate as after an update that quoted all of them.
void BM_ConvertIntoTheCatalogue(benchmark::State& state) {
    const BaseMode mode = state.range(0) == 0 ? BaseMode::EuroBase : BaseMode::DollarBase;
    RateSet rates = CurrencyCatalogue::defaultRates(CurrencyCatalogue::rateSetInForce(mode));
    for (std::string& rate : rates) {
        if (rate.empty()) rate = "17281.54";
    }
    const CurrencyList& all = CurrencyCatalogue::allCurrencies();
    const int lev = *CurrencyCatalogue::idFromCode("BGN");
    const ResultTexts previous(all.size());
    for (auto _ : state) {
        ConversionResult r = convertAmount("1234.567", lev, mode, rates, DefaultFmt, all, previous);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_ConvertIntoTheCatalogue)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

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
