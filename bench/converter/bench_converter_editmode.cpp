// Leaving edit mode through Normal Mode with one rate edited, on a store of
// about 50 MB (see bench/settings/largestore.h), through the real menu
// action of a loaded window on the offscreen platform. Goal: one rewrite of
// the file per leave, whatever its size. Counted per leave: the store's
// rewrites, its batches, and how often the file on disk was replaced (its
// inode changed).
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>

#include <benchmark/benchmark.h>

#include <sys/stat.h>

#include "bench/settings/largestore.h"
#include "tests/support/windowfixture.h"
#include "ui/coin/coinspinner.h"

namespace {

ino_t inodeOf(const QString& path) {
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_ino : 0;
}

void leaveEditModeOnLargeStore(benchmark::State& state) {
    WindowFixture fixture;
    const QString path = fixture.dir.filePath(QStringLiteral("Movrant.conf"));
    {
        QFile file(path);
        const QByteArray text = largeStore(static_cast<int>(state.range(0)));
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size()) {
            state.SkipWithError("cannot write the store");
            return;
        }
    }
    fixture.store = std::make_unique<RecordingStore>(path);
    ConverterWindow& window = fixture.window();
    window.load();
    window.coin().stop();  // only the leave is measured
    QAction* editMode = fixture.action(QStringLiteral("EditMenu"));
    QAction* normalMode = fixture.action(QStringLiteral("NormalMenu"));
    QLineEdit* rate = fixture.box(QStringLiteral("Text3(9)"));

    qint64 replaced = 0;
    const int rewritesBefore = fixture.store->rewriteCount();
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        editMode->trigger();
        rate->setText(QString::number(round++) + QStringLiteral(".95583"));
        const ino_t before = inodeOf(path);
        state.ResumeTiming();

        normalMode->trigger();

        state.PauseTiming();
        if (window.inEditMode() || !fixture.store->problem().isEmpty()) {
            state.SkipWithError(
                qPrintable(QStringLiteral("the leave failed: ") + fixture.store->problem()));
            return;
        }
        replaced += inodeOf(path) != before ? 1 : 0;
        state.ResumeTiming();
    }
    const auto leaves = static_cast<double>(state.iterations());
    state.counters["rewrites_per_leave"] =
        static_cast<double>(fixture.store->rewriteCount() - rewritesBefore) / leaves;
    state.counters["batches_per_leave"] =
        static_cast<double>(fixture.store->batches.size()) / leaves;
    state.counters["file_replaced_per_leave"] = static_cast<double>(replaced) / leaves;
    state.counters["store_MB"] = static_cast<double>(QFile(path).size()) / (1024.0 * 1024.0);
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::RegisterBenchmark("LeaveEditModeOnLargeStore", leaveEditModeOnLargeStore)
        ->ArgName("shape")
        ->Arg(0)
        ->Arg(1)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(5);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
