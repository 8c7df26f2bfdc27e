// A click on a currency button until all 24 result boxes are written, on the
// offscreen platform: through the real button and through the handler.
// Goal: at most 0.5 ms per click.
#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QToolButton>

#include <benchmark/benchmark.h>

#include <string>

#include "settings/settingsstore.h"
#include "ui/coin/coinspinner.h"
#include "ui/converter/clicksound.h"
#include "ui/converter/converterwindow.h"
#include "ui/common/messageboxes.h"

namespace {

class SilentClick : public ClickSound {
public:
    void play() override {}
};

class NoMessages : public MessageBoxes {
public:
    void show(QWidget*, const QString&, QMessageBox::Icon) override {}
};

// One loaded window for all runs.
class LoadedWindow {
public:
    LoadedWindow()
        : store_(dir_.filePath(QStringLiteral("Movrant.ini"))), window_(store_, sound_, messages_) {
        window_.load();
        window_.coin().stop();  // only the click is measured
    }
    ConverterWindow& window() { return window_; }

private:
    QTemporaryDir dir_;
    SettingsStore store_;
    SilentClick sound_;
    NoMessages messages_;
    ConverterWindow window_;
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
        benchmark::RegisterBenchmark(("ClickRealButton/" + std::to_string(button)).c_str(),
                                     [&w, button](benchmark::State& state) {
                                         clickRealButton(state, w, button);
                                     })->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("ClickHandler/" + std::to_string(button)).c_str(),
                                     [&w, button](benchmark::State& state) {
                                         clickHandler(state, w, button);
                                     })->Unit(benchmark::kMicrosecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
