// The program's start up to the splash window on the screen, as main() does
// it: the application object, the splash created and loaded, then the main
// window's collaborators (settings store, click sound, message boxes, help
// command) made ready for the hand-over. When the
// splash's window is first exposed (and painted), prints one line:
//   shown rss_kb=<resident set size in KiB>
// and quits. Timing is taken by splash_startup_launcher, which starts this
// program and waits for that line.
//
// With --bare a plain QWidget window takes the splash's place: the cost of
// any Qt window on this machine, for comparison. With --converter the
// converter window takes it, loaded from an empty store (the window's 24
// currencies), with --converter-all from a store that shows all 51; the
// line comes at the converter's first expose, as it starts rolling down. With --phases the times of
// the steps since main() was entered go to standard error.

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QMetaObject>
#include <QTemporaryDir>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <cstring>
#include <memory>

#include "core/currencycatalogue.h"
#include "rates/ratesfetcher.h"
#include "settings/settingsstore.h"
#include "settings/storedchoices.h"
#include "ui/common/dialogmessageboxes.h"
#include "ui/converter/converterwindow.h"
#include "ui/converter/soundfileclicksound.h"
#include "ui/help/helpcommand.h"
#include "ui/splash/splashwindow.h"

namespace {

long residentKiB() {
    // /proc files have no size: read to the end, not up to atEnd().
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// Milliseconds since main() was entered, to standard error, when asked for.
class Phases {
public:
    explicit Phases(bool on) : on_(on) { clock_.start(); }
    void mark(const char* step) const {
        if (on_)
            std::fprintf(stderr, "%8.2f ms  %s\n", static_cast<double>(clock_.nsecsElapsed()) / 1e6,
                         step);
    }

private:
    bool on_;
    QElapsedTimer clock_;
};

// Reports once, after the first expose of the watched window has been handled.
class FirstExpose : public QObject {
public:
    FirstExpose(QWindow* window, const Phases& phases) : phases_(phases) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* window = qobject_cast<QWindow*>(watched);
        if (!reported_ && event->type() == QEvent::Expose && window && window->isExposed()) {
            reported_ = true;
            phases_.mark("first expose");
            // Queued: the expose is painted first.
            QMetaObject::invokeMethod(this, &FirstExpose::report, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void report() {
        phases_.mark("painted");
        std::printf("shown rss_kb=%ld\n", residentKiB());
        std::fflush(stdout);
        QCoreApplication::exit(0);
    }

    const Phases& phases_;
    bool reported_ = false;
};

// The converter window on a store of its own, to its first expose.
int runConverter(bool allCurrencies, const Phases& phases) {
    const QTemporaryDir dir;
    SettingsStore store(dir.filePath(QStringLiteral("Movrant.ini")));
    if (allCurrencies) {
        static_cast<void>(store.saveBatch({StoredChoices::shownCurrenciesEntry(
            store, movrant::CurrencyCatalogue::allCurrencies())}));
    }
    SoundFileClickSound clickSound(SoundFileClickSound::defaultPath());
    DialogMessageBoxes messages;
    RatesFetcher fetcher;
    phases.mark("collaborators");
    ConverterWindow window(store, clickSound, messages, fetcher);
    phases.mark("window built");
    window.winId();
    FirstExpose watcher(window.windowHandle(), phases);
    window.load();
    return QApplication::exec();
}

}  // namespace

int main(int argc, char* argv[]) {
    bool bare = false;
    bool converter = false;
    bool allCurrencies = false;
    bool phasesWanted = false;
    for (int i = 1; i < argc; ++i) {
        bare = bare || std::strcmp(argv[i], "--bare") == 0;
        allCurrencies = allCurrencies || std::strcmp(argv[i], "--converter-all") == 0;
        converter = converter || allCurrencies || std::strcmp(argv[i], "--converter") == 0;
        phasesWanted = phasesWanted || std::strcmp(argv[i], "--phases") == 0;
    }
    const Phases phases(phasesWanted);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Movrant"));
    phases.mark("application object");

    if (converter) return runConverter(allCurrencies, phases);

    std::unique_ptr<QWidget> window;
    SplashWindow* splash = nullptr;
    if (bare) {
        window = std::make_unique<QWidget>();
        window->resize(382, 121);
    } else {
        auto owned = std::make_unique<SplashWindow>();
        splash = owned.get();
        window = std::move(owned);
    }
    phases.mark("window built");
    window->winId();  // the native window, so its first expose can be watched
    FirstExpose watcher(window->windowHandle(), phases);
    phases.mark("native window");
    if (splash) {
        splash->load();
    } else {
        window->show();
    }
    phases.mark("loaded and shown");

    SettingsStore store;
    SoundFileClickSound clickSound(SoundFileClickSound::defaultPath());
    DialogMessageBoxes messages;
    HelpCommand help(HelpCommand::buildHelpFile(), messages);
    phases.mark("main window's collaborators");
    return QApplication::exec();
}
