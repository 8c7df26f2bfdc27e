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

#include "tests/support/windowfixture.h"
#include "tests/support/windowtest.h"

namespace {

// The ways a close request reaches the window.
void requestClose(WindowFixture& fx, const QString& how) {
    if (how == QLatin1String("Exit")) {
        fx.action(QStringLiteral("mnuexit"))->trigger();
    } else if (how == QLatin1String("window system")) {
        fx.window().windowHandle()->close();
    } else {
        fx.window().close();
    }
}

}  // namespace

class ConverterWindowClosingTest : public WindowTest {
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
        ConverterWindow& window = fx_->loadWindow();
        QWidget splash;
        QWidget about;
        splash.show();
        about.show();
        window.setSplashWindow(&splash);
        window.setAboutWindow(&about);

        requestClose(*fx_, how);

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
        ConverterWindow& window = fx_->loadWindow();
        QWidget splash;
        splash.show();
        window.setSplashWindow(&splash);
        fx_->action(QStringLiteral("EditMenu"))->trigger();
        fx_->box(QStringLiteral("Text3(2)"))->setText(QStringLiteral("1.9"));

        requestClose(*fx_, how);

        QVERIFY(window.isVisible());
        QVERIFY(window.inEditMode());
        QVERIFY(!splash.isVisible());
        QCOMPARE(fx_->messages.shown.size(), 1);
        QCOMPARE(fx_->messages.shown[0].text,
                 QStringLiteral("Sorry, Can't Exit while in Edit Mode"));
        QCOMPARE(fx_->messages.shown[0].icon, QMessageBox::Information);
        QCOMPARE(fx_->box(QStringLiteral("Text3(2)"))->text(), QStringLiteral("1.9"));
        QVERIFY(fx_->box(QStringLiteral("Text3(2)"))->isVisible());

        // The Exit entry is disabled meanwhile; Normal Mode works as usual.
        fx_->action(QStringLiteral("mnuexit"))->trigger();
        QCOMPARE(fx_->messages.shown.size(), 1);
        fx_->action(QStringLiteral("NormalMenu"))->trigger();
        QVERIFY(!window.inEditMode());
        window.close();
        QVERIFY(!window.isVisible());
        QCOMPARE(fx_->messages.shown.size(), 1);
    }

    void aSplashOrAboutWindowAlreadyGoneIsSkipped() {
        ConverterWindow& window = fx_->loadWindow();
        auto* splash = new QWidget;
        window.setSplashWindow(splash);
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
        QPointer<ConverterWindow> window = &fx_->window();
        int heightAtClose = -1;
        QTimer::singleShot(0, window.data(), [&] {
            heightAtClose = window->height();
            if (how == QLatin1String("destroy")) {
                fx_->destroyWindow();
            } else {
                requestClose(*fx_, how);
            }
        });

        window->load();

        QVERIFY(heightAtClose > 0);
        if (how == QLatin1String("destroy")) {
            QVERIFY(window.isNull());
        } else {
            // The roll-down stopped where the close found it.
            QVERIFY(!window->isVisible());
            QCOMPARE(window->height(), heightAtClose);
            QVERIFY(window->height() < window->fullHeight());
        }
        QVERIFY(fx_->messages.shown.isEmpty());
    }

    void closeRefusedDuringTheRollDownLetsItFinish() {
        ConverterWindow& window = fx_->window();
        QTimer::singleShot(0, &window, [&] {
            fx_->action(QStringLiteral("EditMenu"))->trigger();
            window.close();
        });
        window.load();
        QVERIFY(window.isVisible());
        QCOMPARE(window.height(), window.fullHeight());
        QCOMPARE(fx_->messages.shown.size(), 1);
        QVERIFY(window.inEditMode());
    }

    void helpEntriesAnnounceTheirRequests() {
        ConverterWindow& window = fx_->loadWindow();
        QSignalSpy help(&window, &ConverterWindow::helpRequested);
        QSignalSpy about(&window, &ConverterWindow::aboutRequested);
        fx_->action(QStringLiteral("mnuh"))->trigger();
        fx_->action(QStringLiteral("mnuabout"))->trigger();
        fx_->action(QStringLiteral("mnuabout"))->trigger();
        QCOMPARE(help.count(), 1);
        QCOMPARE(about.count(), 2);
    }
};

QTEST_MAIN(ConverterWindowClosingTest)
#include "tst_converterwindow_closing.moc"
