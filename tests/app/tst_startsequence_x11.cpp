// The program as a user meets it, on a real X display: the splash for three
// seconds, the converter rolling down, About opened and closed, help opened,
// Exit ending the event loop.
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QStandardPaths>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include "app/startsequence.h"
#include "ui/about/aboutwindow.h"
#include "ui/coin/coinspinner.h"
#include "ui/converter/convertermenu.h"
#include "ui/converter/converterwindow.h"
#include "ui/help/helpviewer.h"

class StartSequenceX11 : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void wholeRun();
};

void StartSequenceX11::wholeRun() {
    QElapsedTimer clock;
    clock.start();
    StartSequence start;
    start.start();
    const QPointer<SplashWindow> splash = start.splash();
    QVERIFY(splash);
    QVERIFY(QTest::qWaitForWindowExposed(splash));
    QCOMPARE(splash->productName()->text(), QStringLiteral("Movrant"));
    QCOMPARE(splash->version()->text(), QStringLiteral("Version 2.0"));
    QVERIFY(!start.converterWindow());

    // The converter appears after about three seconds, while the splash is
    // still up; the splash is gone once the roll-down has finished.
    QTRY_VERIFY_WITH_TIMEOUT(start.converterWindow() && start.converterWindow()->isVisible(), 8000);
    QVERIFY2(clock.elapsed() >= 2900, qPrintable(QString::number(clock.elapsed())));
    ConverterWindow* main = start.converterWindow();
    QTRY_VERIFY_WITH_TIMEOUT(!splash, 8000);  // unloaded and destroyed
    QTRY_COMPARE(main->height(), main->fullHeight());
    main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(main));

    // About opens modally; Esc closes it. The coin goes on turning behind it.
    bool aboutSeen = false;
    double coinAngleAtOpen = -1;
    bool coinTurned = false;
    QTimer probe;
    probe.setInterval(50);
    connect(&probe, &QTimer::timeout, this, [&] {
        auto* about = qobject_cast<AboutWindow*>(QApplication::activeModalWidget());
        if (!about || !about->isVisible()) return;
        if (!aboutSeen) {
            aboutSeen = true;
            coinAngleAtOpen = main->coin().angle();
            return;
        }
        if (main->coin().angle() != coinAngleAtOpen) {
            coinTurned = true;
            QTest::keyClick(about, Qt::Key_Escape);
        }
    });
    probe.start();
    QTimer::singleShot(0, main, [main] { main->menu().aboutAction->trigger(); });
    QTRY_VERIFY_WITH_TIMEOUT(aboutSeen && coinTurned, 5000);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    probe.stop();

    // Help opens its window on the contents page, owned by the converter.
    main->menu().helpAction->trigger();
    auto* viewer = main->findChild<HelpViewer*>();
    QVERIFY(viewer);
    QVERIFY(QTest::qWaitForWindowExposed(viewer));
    auto* browser = viewer->findChild<QTextBrowser*>(QStringLiteral("helpBrowser"));
    QVERIFY(browser);
    QVERIFY(browser->source().toString().endsWith(QStringLiteral("help/index.html")));
    QVERIFY(!browser->toPlainText().contains(QStringLiteral("could not be opened")));

    // Exit ends the run: the event loop ends with the last window, with
    // status 0, the help window notwithstanding.
    QTimer::singleShot(0, main, [main] {
        main->activateWindow();
        main->menu().exitAction->trigger();
    });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    connect(&watchdog, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
    watchdog.start(10000);
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!main->isVisible());
}

QTEST_MAIN(StartSequenceX11)
#include "tst_startsequence_x11.moc"
