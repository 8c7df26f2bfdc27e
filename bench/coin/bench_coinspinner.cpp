// One tick of the spinning coin: the buffer work alone (display not shown),
// and the tick with the repaint of a shown display, on a screen of device
// pixel ratio 1 and on one of ratio 2 (where every image holds four times the
// pixels). Each benchmark also reports the heap allocations made per tick.
// The tick comes every 100 ms; its budget is 1 ms.
//
// Runs on the offscreen platform with those two screens unless
// QT_QPA_PLATFORM says otherwise (then the ratio-2 cases need such a screen).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

#include "core/currencytable.h"
#include "ui/coin/coinspinner.h"
#include "ui/common/pictures.h"

// Allocation counters of this executable: every operator new, and every call
// of the C allocator (which also serves Qt's image data and operator new).
namespace {
std::atomic<std::size_t> newCalls{0};
std::atomic<std::size_t> mallocCalls{0};
}  // namespace

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* pointer, std::size_t size);
void __libc_free(void* pointer);

void* malloc(std::size_t size) {
    mallocCalls.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) {
    mallocCalls.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(count, size);
}
void* realloc(void* pointer, std::size_t size) {
    mallocCalls.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(pointer, size);
}
void free(void* pointer) { __libc_free(pointer); }
}

void* operator new(std::size_t size) {
    newCalls.fetch_add(1, std::memory_order_relaxed);
    if (void* pointer = std::malloc(size == 0 ? 1 : size)) return pointer;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    newCalls.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
    return operator new(size, tag);
}
void operator delete(void* pointer) noexcept { std::free(pointer); }
void operator delete[](void* pointer) noexcept { std::free(pointer); }
void operator delete(void* pointer, std::size_t) noexcept { std::free(pointer); }
void operator delete[](void* pointer, std::size_t) noexcept { std::free(pointer); }

namespace {

struct Layout {
    QSize face;
    QSize buffer;
    QSize display;
    bool banner;
};

// The main and splash windows' coin, and the About window's banner.
constexpr Layout Coin{{32, 32}, {32, 32}, {32, 32}, false};
constexpr Layout About{{275, 71}, {279, 58}, {254, 58}, true};

void setFaces(CoinSpinner& spinner, const Layout& layout) {
    // As the windows give them: drawn at the window's ratio.
    if (layout.banner) {
        spinner.setFrontFace(CoinSpinner::FacePicture(Pictures::banner));
        spinner.setBackFace(CoinSpinner::FacePicture(Pictures::mirroredBanner));
    } else {
        spinner.setFrontFace(
            [](qreal ratio) { return Pictures::currencyPicture(movrant::EuroSlot, ratio); });
        spinner.setBackFace(CoinSpinner::FacePicture(Pictures::dollarSign));
    }
}

void runTicks(benchmark::State& state, CoinSpinner& spinner) {
    for (int i = 0; i < 36; ++i) spinner.tick();  // one turn first: every path warmed up
    const std::size_t newsBefore = newCalls.load();
    const std::size_t mallocsBefore = mallocCalls.load();
    for (auto _ : state) {
        spinner.tick();
    }
    state.counters["new_per_tick"] = benchmark::Counter(double(newCalls.load() - newsBefore),
                                                        benchmark::Counter::kAvgIterations);
    state.counters["malloc_per_tick"] = benchmark::Counter(
        double(mallocCalls.load() - mallocsBefore), benchmark::Counter::kAvgIterations);
}

// The first screen of the given device pixel ratio; null if there is none.
QScreen* screenOfRatio(qreal ratio) {
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->devicePixelRatio() == ratio) return screen;
    }
    return nullptr;
}

// Puts a window on a screen of the ratio; false (and the benchmark skipped) if none.
bool placeOnScreen(benchmark::State& state, QWidget& window, qreal ratio) {
    QScreen* screen = screenOfRatio(ratio);
    if (!screen) {
        state.SkipWithError("no screen of that device pixel ratio");
        return false;
    }
    window.setScreen(screen);
    window.move(screen->geometry().topLeft() + QPoint(50, 50));
    return true;
}

void tickBuffer(benchmark::State& state, Layout layout, qreal ratio) {
    QWidget window;  // never shown: the repaint has nothing to do
    if (!placeOnScreen(state, window, ratio)) return;
    CoinSpinner spinner(&window, layout.face, layout.buffer, layout.display, Qt::white);
    setFaces(spinner, layout);
    if (spinner.devicePixelRatio() != ratio) {
        state.SkipWithError("the coin did not take the screen's ratio");
        return;
    }
    runTicks(state, spinner);
}

void tickShown(benchmark::State& state, Layout layout, qreal ratio) {
    QWidget window;
    if (!placeOnScreen(state, window, ratio)) return;
    window.resize(layout.display + QSize(20, 20));
    CoinSpinner spinner(&window, layout.face, layout.buffer, layout.display, Qt::white);
    setFaces(spinner, layout);
    spinner.display()->move(10, 10);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        state.SkipWithError("the window was not exposed");
        return;
    }
    spinner.tick();
    if (spinner.devicePixelRatio() != ratio) {
        state.SkipWithError("the coin did not take the screen's ratio");
        return;
    }
    runTicks(state, spinner);
}

// Two offscreen screens side by side, of device pixel ratio 1 and 2.
constexpr const char* TwoScreens = R"({"screens": [
    {"name": "ratio1", "x": 0, "y": 0, "width": 1024, "height": 768, "dpr": 1.0},
    {"name": "ratio2", "x": 1024, "y": 0, "width": 1024, "height": 768, "dpr": 2.0}]})";

}  // namespace

BENCHMARK_CAPTURE(tickBuffer, Coin32, Coin, 1.0);
BENCHMARK_CAPTURE(tickBuffer, AboutBanner, About, 1.0);
BENCHMARK_CAPTURE(tickShown, Coin32, Coin, 1.0);
BENCHMARK_CAPTURE(tickShown, AboutBanner, About, 1.0);
BENCHMARK_CAPTURE(tickBuffer, Coin32_dpr2, Coin, 2.0);
BENCHMARK_CAPTURE(tickBuffer, AboutBanner_dpr2, About, 2.0);
BENCHMARK_CAPTURE(tickShown, Coin32_dpr2, Coin, 2.0);
BENCHMARK_CAPTURE(tickShown, AboutBanner_dpr2, About, 2.0);

int main(int argc, char** argv) {
    QTemporaryDir folder;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && folder.isValid()) {
        QFile config(folder.filePath(QStringLiteral("screens.json")));
        if (config.open(QIODevice::WriteOnly) && config.write(TwoScreens) > 0) {
            config.close();
            qputenv("QT_QPA_PLATFORM",
                    "offscreen:configfile=" + QFile::encodeName(config.fileName()));
        }
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    QApplication app(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
