// A click on a currency button until all 24 result boxes are written, on the
// offscreen platform: through the real button and through the handler.
// Goal: at most 0.5 ms per click.
#include <QApplication>
#include <QLineEdit>
#include <QToolButton>

#include <benchmark/benchmark.h>

#include <string>

#include "tests/support/windowfixture.h"
#include "ui/coin/coinspinner.h"
#include "ui/converter/converterwindow.h"

namespace {

// One loaded window for all runs: the window fixture of the tests, with its
// recording store, counting click sound and recorded messages.
class LoadedWindow {
public:
    LoadedWindow() {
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
    LoadedWindow loaded;
    ConverterWindow& w = loaded.window();
    for (int button : {10, 24}) {
        benchmark::RegisterBenchmark(
            ("ClickRealButton/" + std::to_string(button)).c_str(),
            [&w, button](benchmark::State& state) { clickRealButton(state, w, button); })
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(
            ("ClickHandler/" + std::to_string(button)).c_str(),
            [&w, button](benchmark::State& state) { clickHandler(state, w, button); })
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
