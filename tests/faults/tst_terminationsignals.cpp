// The platform's requests to end the program: the signals turned into a Qt
// signal on the window thread, and the start sequence ending the run on them
// in each of its states (splash, roll-down, edit mode, About open).
#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <csignal>

#include "app/startsequence.h"
#include "app/terminationsignals.h"
#include "ui/about/aboutwindow.h"
#include "ui/converter/convertermenu.h"
#include "ui/converter/converterwindow.h"

namespace {

std::atomic<int> previousHandlerCalls{0};
extern "C" void CountingHandler(int) { previousHandlerCalls.fetch_add(1); }

// Installs CountingHandler for the three signals and puts the old handlers
// back when it goes.
class CountingHandlers {
public:
    CountingHandlers() {
        struct sigaction action {};
        action.sa_handler = CountingHandler;
        sigemptyset(&action.sa_mask);
        for (std::size_t i = 0; i < TerminationSignals::Caught.size(); ++i)
            sigaction(TerminationSignals::Caught[i], &action, &saved_[i]);
        previousHandlerCalls = 0;
    }
    ~CountingHandlers() {
        for (std::size_t i = 0; i < TerminationSignals::Caught.size(); ++i)
            sigaction(TerminationSignals::Caught[i], &saved_[i], nullptr);
    }

private:
    std::array<struct sigaction, TerminationSignals::Caught.size()> saved_{};
};

// Runs the event loop as main() does; a run that does not end in time ends
// with status 99.
int RunEventLoop() {
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, qApp, [] { QCoreApplication::exit(99); });
    watchdog.start(15000);
    return QApplication::exec();
}

}  // namespace

class TerminationSignalsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();

    void eachSignalIsRequestedOnTheWindowThread_data();
    void eachSignalIsRequestedOnTheWindowThread();
    void aBurstDoesNotBlockAndLaterSignalsStillArrive();
    void previousHandlersComeBack();
    void oneInstanceAtATime();

    void endDuringTheSplash();
    void endBeforeTheEventLoopRuns();
    void endDuringTheRollDown();
    void endInEditModeShowsNoMessage();
    void endWithAboutOpen();

private:
    QTemporaryDir config_;
};

void TerminationSignalsTest::initTestCase() {
    // The start sequence's store is the user's own: keep it in a temporary
    // folder.
    QVERIFY(config_.isValid());
    QStandardPaths::setTestModeEnabled(true);
    qputenv("XDG_CONFIG_HOME", config_.path().toLocal8Bit());
}

void TerminationSignalsTest::eachSignalIsRequestedOnTheWindowThread_data() {
    QTest::addColumn<int>("number");
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGINT") << SIGINT;
    QTest::newRow("SIGHUP") << SIGHUP;
}

void TerminationSignalsTest::eachSignalIsRequestedOnTheWindowThread() {
    QFETCH(int, number);
    CountingHandlers before;
    TerminationSignals termination;
    QVERIFY(termination.isActive());
    QSignalSpy requested(&termination, &TerminationSignals::requested);
    Qt::HANDLE thread = nullptr;
    connect(&termination, &TerminationSignals::requested, this,
            [&thread] { thread = QThread::currentThreadId(); });

    QCOMPARE(std::raise(number), 0);
    // Nothing happens inside the handler; the request comes through the loop.
    QCOMPARE(requested.count(), 0);
    QTRY_COMPARE(requested.count(), 1);
    QCOMPARE(requested.at(0).at(0).toInt(), number);
    QCOMPARE(thread, QThread::currentThreadId());
    QCOMPARE(previousHandlerCalls.load(), 0);
}

void TerminationSignalsTest::aBurstDoesNotBlockAndLaterSignalsStillArrive() {
    TerminationSignals termination;
    QSignalSpy requested(&termination, &TerminationSignals::requested);
    // Far more than the socket pair holds before anyone reads it: the
    // handler never waits, and the whole burst is one request.
    for (int i = 0; i < 100000; ++i) std::raise(SIGTERM);
    QTRY_COMPARE(requested.count(), 1);
    QCOMPARE(requested.at(0).at(0).toInt(), SIGTERM);
    // The pair is drained: the next signal is the next request.
    QCOMPARE(std::raise(SIGHUP), 0);
    QTRY_COMPARE(requested.count(), 2);
    QCOMPARE(requested.at(1).at(0).toInt(), SIGHUP);
}

void TerminationSignalsTest::previousHandlersComeBack() {
    CountingHandlers before;
    {
        TerminationSignals termination;
        QVERIFY(termination.isActive());
        std::raise(SIGINT);
        QSignalSpy requested(&termination, &TerminationSignals::requested);
        QTRY_COMPARE(requested.count(), 1);
        QCOMPARE(previousHandlerCalls.load(), 0);
    }
    for (const int number : TerminationSignals::Caught) std::raise(number);
    QCOMPARE(previousHandlerCalls.load(), 3);
}

void TerminationSignalsTest::oneInstanceAtATime() {
    CountingHandlers before;
    auto first = std::make_unique<TerminationSignals>();
    TerminationSignals second;
    QVERIFY(first->isActive());
    QVERIFY(!second.isActive());
    QSignalSpy firstRequested(first.get(), &TerminationSignals::requested);
    QSignalSpy secondRequested(&second, &TerminationSignals::requested);
    std::raise(SIGTERM);
    QTRY_COMPARE(firstRequested.count(), 1);
    QCOMPARE(secondRequested.count(), 0);

    // The inactive one touches nothing when it goes; after the active one
    // the earlier handlers are back, and a new instance can be active.
    first.reset();
    std::raise(SIGTERM);
    QCOMPARE(previousHandlerCalls.load(), 1);
    TerminationSignals third;
    QVERIFY(third.isActive());
}

void TerminationSignalsTest::endDuringTheSplash() {
    StartSequence start;
    start.start();
    const QPointer<SplashWindow> splash = start.splash();
    QVERIFY(splash && splash->isVisible());
    QTimer::singleShot(0, this, [] { std::raise(SIGTERM); });
    QCOMPARE(RunEventLoop(), 0);
    QVERIFY(!start.converterWindow());
    QTRY_VERIFY(!splash);               // unloaded: gone, its hand-over timer with it
    QVERIFY(!start.converterWindow());  // no converter comes later
}

void TerminationSignalsTest::endBeforeTheEventLoopRuns() {
    // Start-up may process events before main() enters the loop; a request
    // taken then still ends the loop once it runs.
    StartSequence start;
    start.start();
    std::raise(SIGTERM);
    QTRY_VERIFY(!start.splash() || !start.splash()->isVisible());
    QCOMPARE(RunEventLoop(), 0);
    QVERIFY(!start.converterWindow());
}

void TerminationSignalsTest::endDuringTheRollDown() {
    StartSequence start;
    start.start();
    // The request is waiting when the hand-over starts; the roll-down's first
    // pass of pending events takes it.
    QTimer::singleShot(0, this, [&start] {
        std::raise(SIGTERM);
        start.splash()->handOverToConverter();
    });
    QCOMPARE(RunEventLoop(), 0);
    ConverterWindow* main = start.converterWindow();
    QVERIFY(main);
    QVERIFY(!main->isVisible());
    QVERIFY2(main->height() < main->fullHeight(),
             qPrintable(QStringLiteral("%1 of %2").arg(main->height()).arg(main->fullHeight())));
    QTRY_VERIFY(!start.splash());  // unloaded and gone
}

void TerminationSignalsTest::endInEditModeShowsNoMessage() {
    StartSequence start;
    start.start();
    start.splash()->handOverToConverter();
    ConverterWindow* main = start.converterWindow();
    QVERIFY(main && main->isVisible());
    main->menu().editModeAction->trigger();
    QVERIFY(main->inEditMode());

    // A modal message would wait for a user who may not be there; the
    // watchdog would end that loop with 99.
    QTimer::singleShot(0, this, [] { std::raise(SIGTERM); });
    QCOMPARE(RunEventLoop(), 0);
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(main->isVisible());
    QVERIFY(main->inEditMode());
}

void TerminationSignalsTest::endWithAboutOpen() {
    StartSequence start;
    start.start();
    start.splash()->handOverToConverter();
    ConverterWindow* main = start.converterWindow();
    QVERIFY(main && main->isVisible());

    QPointer<AboutWindow> about;
    QTimer probe;
    probe.setInterval(20);
    connect(&probe, &QTimer::timeout, this, [&about, &probe] {
        about = qobject_cast<AboutWindow*>(QApplication::activeModalWidget());
        if (!about || !about->isVisible()) return;
        probe.stop();
        std::raise(SIGTERM);
    });
    probe.start();
    QTimer::singleShot(0, main, [main] { main->menu().aboutAction->trigger(); });
    QCOMPARE(RunEventLoop(), 0);
    QVERIFY(!probe.isActive());  // About was seen open
    QVERIFY(!main->isVisible());
    QVERIFY(!about);  // closed and gone with its modal run
}

QTEST_MAIN(TerminationSignalsTest)
#include "tst_terminationsignals.moc"
