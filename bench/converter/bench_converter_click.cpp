// A click on a currency button until all result boxes are written, on the
// offscreen platform: through the real button and through the handler, with
// the window's 24 currencies shown and with all 51.
// Goals: at most 0.5 ms per click into 24 boxes, at most 2 ms into 51.
#include <QApplication>
#include <QLineEdit>
#include <QToolButton>

#include <benchmark/benchmark.h>

#include <string>
#include <utility>

#include "core/currencycatalogue.h"
#include "tests/support/windowfixture.h"
#include "ui/coin/coinspinner.h"
#include "ui/converter/converterwindow.h"

namespace {

// One loaded window for all runs: the window fixture of the tests, with its
// recording store, counting click sound and recorded messages.
class LoadedWindow {
public:
    explicit LoadedWindow(bool allCurrencies) {
        if (allCurrencies)
            fixture_.seedShownCurrencies(movrant::CurrencyCatalogue::allCurrencies());
        fixture_.window().load();
        fixture_.window().coin().stop();  // only the click is measured
    }
    ConverterWindow& window() { return fixture_.window(); }

private:
    WindowFixture fixture_;
};

void clickRealButton(benchmark::State& state, ConverterWindow& w, int buttonIndex) {
    w.amountBox()->setText(QStringLiteral("100"));
    QToolButton* button = w.grid().button(buttonIndex - 1);
    for (auto _ : state) {
        button->click();
        benchmark::DoNotOptimize(w.grid().resultBox(0));
    }
}

void clickHandler(benchmark::State& state, ConverterWindow& w, int buttonIndex) {
    w.amountBox()->setText(QStringLiteral("1234.567"));
    for (auto _ : state) {
        w.convertFrom(buttonIndex - 1);
        benchmark::DoNotOptimize(w.grid().resultBox(0));
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    LoadedWindow window24(false);
    LoadedWindow window51(true);
    for (auto [shown, loaded] : {std::pair{24, &window24}, std::pair{51, &window51}}) {
        ConverterWindow& w = loaded->window();
        for (int button : {10, 24}) {
            const std::string name = std::to_string(button) + "/shown:" + std::to_string(shown);
            benchmark::RegisterBenchmark(
                ("ClickRealButton/" + name).c_str(),
                [&w, button](benchmark::State& state) { clickRealButton(state, w, button); })
                ->Unit(benchmark::kMicrosecond);
            benchmark::RegisterBenchmark(
                ("ClickHandler/" + name).c_str(),
                [&w, button](benchmark::State& state) { clickHandler(state, w, button); })
                ->Unit(benchmark::kMicrosecond);
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
