// The start-up window: layout and flags, the labels and their design texts,
// the coin, and the hand-over to the main window once, 3000 ms after the load.

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "ui/coin/coinspinner.h"
#include "ui/common/appinfo.h"
#include "ui/common/shapewidget.h"
#include "ui/splash/splashwindow.h"

namespace {

AppInfo::Lookup gives(const QString& text) {
    return [text]() -> std::optional<QString> { return text; };
}
AppInfo::Lookup fails() {
    return []() -> std::optional<QString> { return std::nullopt; };
}

// A stand-in for the main window: closing it closes the splash first, as the
// real one's close flow does.
class FakeMainWindow : public QWidget {
public:
    QPointer<QWidget> splash;

protected:
    void closeEvent(QCloseEvent* event) override {
        if (splash) splash->close();
        event->accept();
    }
};

// Runs the application's event loop as the program does, `start` being its
// first event. True when the loop ended by itself (the program quit), false
// when it still ran after a generous limit.
bool programEnds(const std::function<void()>& start) {
    QObject context;
    bool limitReached = false;
    QTimer::singleShot(0, &context, start);
    QTimer::singleShot(10000, &context, [&] {
        limitReached = true;
        QCoreApplication::exit(1);
    });
    QApplication::exec();
    return !limitReached;
}

}  // namespace

class SplashTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void layoutAndFlags();
    void waitCursorEverywhere();
    void labelsAfterLoad();
    void labelKeepsDesignTextWhenItCannotBeSet_data();
    void labelKeepsDesignTextWhenItCannotBeSet();
    void coinTurnsFromTheLoad();
    void handOverTimerIsOnceAfter3000ms();
    void handOverRunsOnceAndUnloads_data();
    void handOverRunsOnceAndUnloads();
    void splashStaysWhileTheMainWindowOpens();
    void programEndsWhenNoMainWindowCameUp();
    void programGoesOnWithTheMainWindow();
    void mainWindowClosedDuringRollDown();
    void splashDestroyedDuringHandOver();
    void keysAndClicksDoNothing();
};

void SplashTest::init() { QVERIFY(QApplication::topLevelWidgets().isEmpty()); }

void SplashTest::cleanup() {
    // Every test leaves no window behind.
    // Windows owned by another window go with it.
    std::vector<QPointer<QWidget>> windows;
    for (QWidget* window : QApplication::topLevelWidgets()) windows.emplace_back(window);
    for (const QPointer<QWidget>& window : windows) delete window.data();
}

void SplashTest::layoutAndFlags() {
    SplashWindow splash;
    splash.load();
    QVERIFY(QTest::qWaitForWindowExposed(&splash));

    QCOMPARE(splash.objectName(), QStringLiteral("frmSplash"));
    QCOMPARE(splash.size(), QSize(382, 121));  // 5730 × 1815 twips
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QVERIFY2(qAbs(splash.frameGeometry().center().x() - screen.center().x()) <= 1,
             "centred across the screen");
    QVERIFY2(qAbs(splash.frameGeometry().center().y() - screen.center().y()) <= 1,
             "centred down the screen");

    // No title bar, no close control, not in the task bar.
    const Qt::WindowFlags flags = splash.windowFlags();
    QVERIFY(flags.testFlag(Qt::FramelessWindowHint));
    QCOMPARE(splash.windowType(), Qt::SplashScreen);
    QVERIFY(!flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowTitleHint));

    // The controls where the window's designer put them.
    auto* frame = splash.findChild<QFrame*>(QStringLiteral("Frame1"));
    QVERIFY(frame);
    QCOMPARE(frame->size(), QSize(369, 109));
    auto* coinTile = splash.findChild<ShapeWidget*>(QStringLiteral("Shape1"));
    QVERIFY(coinTile);
    QCOMPARE(coinTile->parentWidget(), frame);
    QCOMPARE(coinTile->geometry(), QRect(12, 33, 38, 38));
    QCOMPARE(coinTile->fillColor(), std::optional<QColor>(QColor(Qt::white)));
    auto* display = splash.findChild<QWidget*>(QStringLiteral("picDisplay"));
    QVERIFY(display);
    QCOMPARE(display->parentWidget(), frame);
    QCOMPARE(display->geometry(), QRect(15, 36, 32, 32));
    QVERIFY2(frame->children().indexOf(display) > frame->children().indexOf(coinTile),
             "the coin lies in front of its tile");
    auto* product = splash.findChild<QLabel*>(QStringLiteral("lblProductName"));
    QVERIFY(product);
    QCOMPARE(product->geometry(), QRect(57, 33, 302, 44));
    QCOMPARE(product->alignment(), Qt::AlignCenter);
    QVERIFY(product->font().bold());
    QCOMPARE(product->font().pointSizeF(), 27.75);
    auto* version = splash.findChild<QLabel*>(QStringLiteral("lblVersion"));
    QVERIFY(version);
    QCOMPARE(version->geometry(), QRect(12, 87, 69, 15));
    QCOMPARE(version->font().pointSizeF(), 9.0);
}

void SplashTest::waitCursorEverywhere() {
    SplashWindow splash;
    splash.load();
    QCOMPARE(splash.cursor().shape(), Qt::WaitCursor);
    for (const QWidget* child : splash.findChildren<QWidget*>()) {
        QVERIFY2(child->cursor().shape() == Qt::WaitCursor, qPrintable(child->objectName()));
    }
}

void SplashTest::labelsAfterLoad() {
    SplashWindow splash;
    QCOMPARE(splash.productName()->text(), QStringLiteral("Product"));
    QCOMPARE(splash.version()->text(), QStringLiteral("Version"));
    splash.load();
    QCOMPARE(splash.productName()->text(), QStringLiteral("Movrant"));
    QCOMPARE(splash.version()->text(), QStringLiteral("Version 2.0"));
    QVERIFY(splash.isVisible());
}

void SplashTest::labelKeepsDesignTextWhenItCannotBeSet_data() {
    QTest::addColumn<bool>("titleFails");
    QTest::addColumn<bool>("versionFails");
    QTest::addColumn<QString>("product");
    QTest::addColumn<QString>("version");
    // clang-format off
    QTest::newRow("title fails") << true << false << "Product" << "Version 2.0";
    QTest::newRow("version fails") << false << true << "Movrant" << "Version";
    QTest::newRow("both fail") << true << true << "Product" << "Version";
    // clang-format on
}

void SplashTest::labelKeepsDesignTextWhenItCannotBeSet() {
    QFETCH(bool, titleFails);
    QFETCH(bool, versionFails);
    QFETCH(QString, product);
    QFETCH(QString, version);

    SplashWindow splash(AppInfo(titleFails ? fails() : gives(QStringLiteral("Movrant")),
                                versionFails ? fails() : gives(AppInfo::versionText(2, 0))));
    splash.load();
    QCOMPARE(splash.productName()->text(), product);
    QCOMPARE(splash.version()->text(), version);
    // The rest of the load went on.
    QVERIFY(splash.isVisible());
    QVERIFY(splash.handOverTimer().isActive());
    QVERIFY(splash.coinTimer().isActive());
}

void SplashTest::coinTurnsFromTheLoad() {
    SplashWindow splash;
    QCOMPARE(splash.coinTimer().objectName(), QStringLiteral("Timer2"));
    QCOMPARE(splash.coinTimer().interval(), 100);
    QVERIFY(!splash.coinTimer().isActive());
    // The euro and the dollar sign, 32 × 32.
    QCOMPARE(splash.coin().frontImage().size(), QSize(32, 32));
    QCOMPARE(splash.coin().backImage().size(), QSize(32, 32));
    QVERIFY(splash.coin().frontImage() != splash.coin().backImage());

    splash.load();
    QVERIFY(splash.coinTimer().isActive());
    QCOMPARE(splash.coin().angle(), 0.0);
    // The timer drives the coin: it turns on its own.
    QTRY_VERIFY(splash.coin().angle() >= 20.0);
    // The first frame shows the euro at full width.
    SplashWindow fresh;
    fresh.coin().tick();
    QCOMPARE(fresh.coin().displayImage().convertToFormat(QImage::Format_RGB32),
             fresh.coin().frontImage().convertToFormat(QImage::Format_RGB32));
}

void SplashTest::handOverTimerIsOnceAfter3000ms() {
    SplashWindow splash;
    QCOMPARE(splash.handOverTimer().objectName(), QStringLiteral("Timer1"));
    QCOMPARE(splash.handOverTimer().interval(), 3000);
    QVERIFY(splash.handOverTimer().isSingleShot());
    QCOMPARE(splash.handOverTimer().timerType(), Qt::PreciseTimer);
    QVERIFY(!splash.handOverTimer().isActive());
    splash.load();
    QVERIFY(splash.handOverTimer().isActive());
    QVERIFY(splash.handOverTimer().remainingTime() > 2000);
}

void SplashTest::handOverRunsOnceAndUnloads_data() {
    QTest::addColumn<bool>("mainWindowOpened");
    QTest::newRow("main window opened") << true;
    QTest::newRow("opening the main window failed") << false;
}

void SplashTest::handOverRunsOnceAndUnloads() {
    QFETCH(bool, mainWindowOpened);
    SplashWindow splash;
    int calls = 0;
    splash.setHandOver([&]() {
        ++calls;
        return mainWindowOpened;
    });
    splash.load();
    QVERIFY(QTest::qWaitForWindowExposed(&splash));

    splash.handOverToConverter();  // the hand-over timer's tick
    QCOMPARE(calls, 1);
    QVERIFY(splash.handedOver());
    QVERIFY(!splash.isVisible());
    QVERIFY(!splash.handOverTimer().isActive());
    QVERIFY(!splash.coinTimer().isActive());

    // A second tick, or a late timer, does not hand over again.
    splash.handOverToConverter();
    QCOMPARE(calls, 1);
    QVERIFY(!splash.isVisible());
}

void SplashTest::splashStaysWhileTheMainWindowOpens() {
    SplashWindow splash;
    bool visibleDuring = false;
    bool coinTurningDuring = false;
    splash.setHandOver([&]() {
        visibleDuring = splash.isVisible();
        // The roll-down lets events run: the splash's coin goes on turning.
        const double before = splash.coin().angle();
        coinTurningDuring = QTest::qWaitFor([&] { return splash.coin().angle() != before; });
        return true;
    });
    splash.load();
    splash.handOverToConverter();
    QVERIFY(visibleDuring);
    QVERIFY(coinTurningDuring);
    QVERIFY(!splash.isVisible());
}

void SplashTest::programEndsWhenNoMainWindowCameUp() {
    QSignalSpy lastWindowClosed(qApp, &QGuiApplication::lastWindowClosed);
    SplashWindow splash;
    splash.setHandOver([] { return false; });
    const bool ended = programEnds([&] {
        splash.load();
        splash.handOverToConverter();
    });
    QVERIFY(ended);
    QCOMPARE(lastWindowClosed.count(), 1);
    QVERIFY(!splash.isVisible());
}

void SplashTest::programGoesOnWithTheMainWindow() {
    QSignalSpy lastWindowClosed(qApp, &QGuiApplication::lastWindowClosed);
    SplashWindow splash;
    FakeMainWindow mainWindow;
    splash.setHandOver([&]() {
        mainWindow.splash = &splash;
        mainWindow.show();
        return QTest::qWaitForWindowExposed(&mainWindow);
    });
    int closedAtHandOver = -1;
    const bool ended = programEnds([&] {
        splash.load();
        splash.handOverToConverter();
        closedAtHandOver = static_cast<int>(lastWindowClosed.count());
        // Closing the main window later closes the already unloaded splash
        // again, to no effect, and ends the program.
        mainWindow.close();
    });
    QCOMPARE(closedAtHandOver, 0);
    QVERIFY(ended);
    QCOMPARE(lastWindowClosed.count(), 1);
}

void SplashTest::mainWindowClosedDuringRollDown() {
    QSignalSpy lastWindowClosed(qApp, &QGuiApplication::lastWindowClosed);
    SplashWindow splash;
    auto mainWindow = std::make_unique<FakeMainWindow>();
    bool closedDuringRollDown = false;
    splash.setHandOver([&]() {
        mainWindow->splash = &splash;
        mainWindow->show();
        // The user closes the main window while it rolls down; its close
        // flow unloads the splash first.
        QTimer::singleShot(0, mainWindow.get(), [&] { mainWindow->close(); });
        closedDuringRollDown = QTest::qWaitFor([&] { return !mainWindow->isVisible(); });
        return false;
    });
    const bool ended = programEnds([&] {
        splash.load();
        splash.handOverToConverter();
    });
    QVERIFY(closedDuringRollDown);
    QVERIFY(ended);
    QCOMPARE(lastWindowClosed.count(), 1);
    QVERIFY(!splash.isVisible());
    QVERIFY(!splash.handOverTimer().isActive());
    QVERIFY(!splash.coinTimer().isActive());
}

void SplashTest::splashDestroyedDuringHandOver() {
    QPointer<SplashWindow> splash = new SplashWindow;
    int calls = 0;
    bool destroyedDuringHandOver = false;
    splash->setHandOver([&]() {
        ++calls;
        // The owner lets go of the splash while the main window opens.
        splash->deleteLater();
        destroyedDuringHandOver = QTest::qWaitFor([&] { return splash.isNull(); });
        return true;
    });
    splash->load();
    splash->handOverToConverter();  // must not touch the destroyed window
    QCOMPARE(calls, 1);
    QVERIFY(destroyedDuringHandOver);
    QVERIFY(splash.isNull());
}

void SplashTest::keysAndClicksDoNothing() {
    SplashWindow splash;
    int calls = 0;
    splash.setHandOver([&]() {
        ++calls;
        return true;
    });
    splash.load();
    QVERIFY(QTest::qWaitForWindowExposed(&splash));

    QTest::keyClick(&splash, Qt::Key_Escape);
    QTest::keyClick(&splash, Qt::Key_Return);
    QTest::keyClick(&splash, Qt::Key_Space);
    QTest::keyClick(&splash, Qt::Key_F4, Qt::AltModifier);
    QTest::mouseClick(&splash, Qt::LeftButton);
    QTest::mouseDClick(splash.productName(), Qt::LeftButton);
    QTest::mouseClick(splash.frame(), Qt::RightButton);

    QVERIFY(splash.isVisible());
    QVERIFY(splash.handOverTimer().isActive());
    QVERIFY(splash.coinTimer().isActive());
    QCOMPARE(calls, 0);
    QCOMPARE(splash.productName()->text(), QStringLiteral("Movrant"));
}

QTEST_MAIN(SplashTest)
#include "tst_splashwindow.moc"
