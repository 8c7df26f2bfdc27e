// Saving into a very large store: leaving edit mode stores the 23 rates of
// one set in one batch, which must cost one rewrite of the file, however
// large it is. Counted per batch: the store's own rewrites, and how often
// the file on disk was replaced (its inode changed).
#include "settings/settingskeys.h"
#include "settings/settingsstore.h"

#include "bench/settings/largestore.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sys/stat.h>

namespace {

ino_t inodeOf(const QString& path) {
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_ino : 0;
}

void BM_LeaveEditModeOnLargeStore(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Movrant.conf"));
    {
        QFile file(path);
        const QByteArray text = largeStore(static_cast<int>(state.range(0)));
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size()) {
            state.SkipWithError("cannot write the store");
            return;
        }
    }
    SettingsStore store(path);
    qint64 replaced = 0;
    int round = 0;
    for (auto _ : state) {
        QList<SettingsStore::Entry> rates;
        for (int slot = 0; slot <= 22; ++slot)
            rates.append({SettingsKeys::ratesSection,
                          SettingsKeys::rateKey(movrant::RateSetKind::PerEuro, slot),
                          QString::number(round) + QStringLiteral(".5")});
        const ino_t before = inodeOf(path);
        if (!store.saveBatch(rates)) {
            state.SkipWithError(qPrintable(store.problem()));
            return;
        }
        replaced += inodeOf(path) != before ? 1 : 0;
        ++round;
    }
    const auto batches = static_cast<double>(state.iterations());
    state.counters["rewrites_per_batch"] = static_cast<double>(store.rewriteCount()) / batches;
    state.counters["file_replaced_per_batch"] = static_cast<double>(replaced) / batches;
    state.counters["store_MB"] = static_cast<double>(QFile(path).size()) / (1024.0 * 1024.0);
}
BENCHMARK(BM_LeaveEditModeOnLargeStore)
    ->ArgName("shape")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);

}  // namespace
