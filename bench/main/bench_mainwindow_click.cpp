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
#include "ui/decor/coinspinner.h"
#include "ui/main/clicksound.h"
#include "ui/main/frmcurr.h"
#include "ui/main/messageboxes.h"

namespace {

class SilentClick : public ClickSound {
public:
    void Play() override {}
};

class NoMessages : public MessageBoxes {
public:
    void Show(QWidget*, const QString&, QMessageBox::Icon) override {}
};

// One loaded window for all runs.
class LoadedWindow {
public:
    LoadedWindow()
        : store_(dir_.filePath(QStringLiteral("Movrant.ini"))), window_(store_, sound_, messages_) {
        window_.Load();
        window_.Coin().Stop();  // only the click is measured
    }
    frmCurr& Window() { return window_; }

private:
    QTemporaryDir dir_;
    SettingsStore store_;
    SilentClick sound_;
    NoMessages messages_;
    frmCurr window_;
};

void ClickRealButton(benchmark::State& state, frmCurr& w, int buttonIndex) {
    w.AmountBox()->setText(QStringLiteral("100"));
    QToolButton* button = w.Grid().Button(buttonIndex);
    for (auto _ : state) {
        button->click();
        benchmark::DoNotOptimize(w.Grid().ResultBox(0));
    }
}

void ClickHandler(benchmark::State& state, frmCurr& w, int buttonIndex) {
    w.AmountBox()->setText(QStringLiteral("1234.567"));
    for (auto _ : state) {
        w.Cmd1Click(buttonIndex);
        benchmark::DoNotOptimize(w.Grid().ResultBox(0));
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    LoadedWindow loaded;
    frmCurr& w = loaded.Window();
    for (int button : {10, 24}) {
        benchmark::RegisterBenchmark(("ClickRealButton/" + std::to_string(button)).c_str(),
                                     [&w, button](benchmark::State& state) {
                                         ClickRealButton(state, w, button);
                                     })->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("ClickHandler/" + std::to_string(button)).c_str(),
                                     [&w, button](benchmark::State& state) {
                                         ClickHandler(state, w, button);
                                     })->Unit(benchmark::kMicrosecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
