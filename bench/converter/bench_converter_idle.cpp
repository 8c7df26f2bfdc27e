// The converter window idle after start, with its coin turning: the process
// CPU time over 20 s of event loop, as a share of one core. Goal: at most
// 1.0 %. Runs on the offscreen platform unless QT_QPA_PLATFORM says other.
// Usage: bench_converter_idle [seconds]
#include <sys/resource.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

#include "rates/ratesfetcher.h"
#include "settings/settingsstore.h"
#include "ui/coin/coinspinner.h"
#include "ui/common/dialogmessageboxes.h"
#include "ui/converter/converterwindow.h"
#include "ui/converter/soundfileclicksound.h"

namespace {

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
           + static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

void runLoopFor(int milliseconds) {
    QTimer::singleShot(milliseconds, qApp, &QCoreApplication::quit);
    QApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Movrant"));
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 20;

    // The program's own collaborators, with the store in a temporary folder.
    QTemporaryDir dir;
    SettingsStore store(dir.filePath(QStringLiteral("Movrant.ini")));
    SoundFileClickSound clickSound(SoundFileClickSound::defaultPath());
    DialogMessageBoxes messages;
    RatesFetcher fetcher;
    ConverterWindow window(store, clickSound, messages, fetcher);
    window.load();

    runLoopFor(2000);  // settle
    int ticks = 0;
    QObject::connect(&window.coin().timer(), &QTimer::timeout, &window, [&ticks] { ++ticks; });
    const double cpuBefore = cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    runLoopFor(seconds * 1000);
    const double cpu = cpuSeconds() - cpuBefore;
    const double elapsed = static_cast<double>(wall.elapsed()) / 1000.0;

    const double share = 100.0 * cpu / elapsed;
    std::printf(
        "platform %s: idle window with turning coin: %.3f s CPU in %.1f s = %.2f %% of a core "
        "(goal <= 1.0 %%), %d coin frames\n",
        qPrintable(QApplication::platformName()), cpu, elapsed, share, ticks);
    return share <= 1.0 ? 0 : 1;
}
