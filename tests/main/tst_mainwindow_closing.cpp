// Closing the converter window: the other windows close first, edit mode
// refuses the close, and a close during the roll-down ends it cleanly.
#include <QAction>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <functional>
#include <memory>

#include "windowfixture.h"
#include "windowtest.h"

namespace {

// The ways a close request reaches the window.
void RequestClose(WindowFixture& fx, const QString& how) {
    // Each spelling takes its own route: the Exit menu action, close() on the native QWindow as
    // the window system would send it, and otherwise QWidget::close, as from the close box.
    if (how == QLatin1String("Exit")) {
        fx.Entry(QStringLiteral("mnuexit"))->trigger();
    } else if (how == QLatin1String("window system")) {
        fx.Window().windowHandle()->close();
    } else {
        fx.Window().close();
    }
}

}  // namespace

// fx_ comes from WindowTest; most tests use LoadWindow, but the roll-down tests take Window and
// call Load themselves so they can step in while it runs.
class MainWindowClosingTest : public WindowTest {
    Q_OBJECT

private slots:
    void closeInNormalModeClosesEverything_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("Exit") << QStringLiteral("Exit");
        QTest::newRow("close box") << QStringLiteral("close box");
        QTest::newRow("window system") << QStringLiteral("window system");
    }
    void closeInNormalModeClosesEverything() {
        QFETCH(QString, how);
        frmCurr& window = fx_->LoadWindow();
        QWidget splash;
        QWidget about;
        splash.show();
        about.show();
        // Handing both extra windows to the converter window lets the test check that a normal
        // close hides them as well.
        window.SetSplashWindow(&splash);
        window.SetAboutWindow(&about);

        RequestClose(*fx_, how);

        QVERIFY(!window.isVisible());
        QVERIFY(!splash.isVisible());
        QVERIFY(!about.isVisible());
        QVERIFY(fx_->messages.shown.isEmpty());
        QVERIFY(fx_->store->saves.isEmpty());  // nothing written at exit
    }

    void closeInEditModeIsRefused_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("close box") << QStringLiteral("close box");
        QTest::newRow("window system") << QStringLiteral("window system");
    }
    void closeInEditModeIsRefused() {
        QFETCH(QString, how);
        frmCurr& window = fx_->LoadWindow();
        QWidget splash;
        splash.show();
        window.SetSplashWindow(&splash);
        // Edit mode plus an unsaved typed rate make up the state that the refused close must leave
        // untouched.
        fx_->Entry(QStringLiteral("EditMenu"))->trigger();
        fx_->Box(QStringLiteral("Text3(2)"))->setText(QStringLiteral("1.9"));

        RequestClose(*fx_, how);

        QVERIFY(window.isVisible());
        QVERIFY(window.InEditMode());
        // The splash window is hidden even though the close itself is refused.
        QVERIFY(!splash.isVisible());
        QCOMPARE(fx_->messages.shown.size(), 1);
        QCOMPARE(fx_->messages.shown[0].text, QStringLiteral("Sorry, Can't Exit while in Edit Mode"));
        QCOMPARE(fx_->messages.shown[0].icon, QMessageBox::Information);
        QCOMPARE(fx_->Box(QStringLiteral("Text3(2)"))->text(), QStringLiteral("1.9"));
        QVERIFY(fx_->Box(QStringLiteral("Text3(2)"))->isVisible());

        // The Exit entry is disabled meanwhile; Normal Mode works as usual.
        fx_->Entry(QStringLiteral("mnuexit"))->trigger();
        QCOMPARE(fx_->messages.shown.size(), 1);
        fx_->Entry(QStringLiteral("NormalMenu"))->trigger();
        QVERIFY(!window.InEditMode());
        // Back in normal mode a plain close goes through, and the message count stays at one.
        window.close();
        QVERIFY(!window.isVisible());
        QCOMPARE(fx_->messages.shown.size(), 1);
    }

    void aSplashOrAboutWindowAlreadyGoneIsSkipped() {
        frmCurr& window = fx_->LoadWindow();
        auto* splash = new QWidget;
        window.SetSplashWindow(splash);
        // The splash window is destroyed after it was handed over; the later close must still
        // succeed.
        delete splash;
        window.close();
        QVERIFY(!window.isVisible());
    }

    void closeDuringTheRollDown_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("close box") << QStringLiteral("close box");
        QTest::newRow("Exit") << QStringLiteral("Exit");
        QTest::newRow("window destroyed") << QStringLiteral("destroy");
    }
    void closeDuringTheRollDown() {
        QFETCH(QString, how);
        // A QPointer turns null once the window is destroyed, so the destroy row can check that
        // without touching a deleted object.
        QPointer<frmCurr> window = &fx_->Window();
        int heightAtClose = -1;
        // The zero-delay timer can fire only while Load processes events, so the close or the
        // destruction lands midway through the roll-down; heightAtClose > 0 shows that it did.
        QTimer::singleShot(0, window.data(), [&] {
            heightAtClose = window->height();
            if (how == QLatin1String("destroy")) {
                fx_->DestroyWindow();
            } else {
                RequestClose(*fx_, how);
            }
        });

        window->Load();

        QVERIFY(heightAtClose > 0);
        if (how == QLatin1String("destroy")) {
            QVERIFY(window.isNull());
        } else {
            // The roll-down stopped where the close found it.
            QVERIFY(!window->isVisible());
            // Height kept and below FullHeight shows the roll-down stopped at the close and never
            // reached its end.
            QCOMPARE(window->height(), heightAtClose);
            QVERIFY(window->height() < window->FullHeight());
        }
        QVERIFY(fx_->messages.shown.isEmpty());
    }

    void closeRefusedDuringTheRollDownLetsItFinish() {
        frmCurr& window = fx_->Window();
        // Entering edit mode before the close makes it refused from inside the roll-down, which
        // must then run on to FullHeight with one message shown.
        QTimer::singleShot(0, &window, [&] {
            fx_->Entry(QStringLiteral("EditMenu"))->trigger();
            window.close();
        });
        window.Load();
        QVERIFY(window.isVisible());
        QCOMPARE(window.height(), window.FullHeight());
        QCOMPARE(fx_->messages.shown.size(), 1);
        QVERIFY(window.InEditMode());
    }

    void helpEntriesAnnounceTheirRequests() {
        frmCurr& window = fx_->LoadWindow();
        // Each spy counts every emission, so two About triggers must give two signals and one Help
        // trigger one.
        QSignalSpy help(&window, &frmCurr::HelpRequested);
        QSignalSpy about(&window, &frmCurr::AboutRequested);
        fx_->Entry(QStringLiteral("mnuh"))->trigger();
        fx_->Entry(QStringLiteral("mnuabout"))->trigger();
        fx_->Entry(QStringLiteral("mnuabout"))->trigger();
        QCOMPARE(help.count(), 1);
        QCOMPARE(about.count(), 2);
    }
};

QTEST_MAIN(MainWindowClosingTest)
#include "tst_mainwindow_closing.moc"
