// The start sequence offscreen: the splash window is destroyed once it is
// unloaded, at the hand-over or when the run ends during it, and nothing
// of it stays among the program's windows.

#include <QApplication>
#include <QPointer>
#include <QStandardPaths>
#include <QTest>

#include "app/startsequence.h"
#include "settings/settingsstore.h"
#include "ui/coin/coinspinner.h"
#include "ui/converter/converterwindow.h"
#include "ui/splash/splashwindow.h"

namespace {

bool anySplashAmongTheWindows() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (qobject_cast<SplashWindow*>(window)) return true;
    }
    return false;
}

}  // namespace

class StartSequenceTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void splashIsDestroyedAfterTheHandOver() {
        StartSequence start;
        start.start();
        const QPointer<SplashWindow> splash = start.splash();
        QVERIFY(splash);
        QVERIFY(QTest::qWaitForWindowExposed(splash));
        QVERIFY(anySplashAmongTheWindows());

        splash->handOverToConverter();
        ConverterWindow* main = start.converterWindow();
        QVERIFY(main && main->isVisible());
        QTRY_VERIFY(!splash);
        QVERIFY(!start.splash());
        QVERIFY(!anySplashAmongTheWindows());

        // The converter's close flow, which closes the splash first, goes on without it.
        QVERIFY(main->close());
        QVERIFY(!main->isVisible());
    }

    void storedAnimationsChoiceReachesTheSplash_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("turning");
        QTest::newRow("off") << QStringLiteral("False") << false;
        QTest::newRow("on") << QStringLiteral("True") << true;
    }

    void storedAnimationsChoiceReachesTheSplash() {
        QFETCH(QString, stored);
        QFETCH(bool, turning);
        {
            SettingsStore store;
            QVERIFY(store.save(QStringLiteral("Startup"), QStringLiteral("Animations"), stored));
        }
        StartSequence start;
        start.start();
        QVERIFY(start.splash());
        QCOMPARE(start.splash()->coinTimer().isActive(), turning);
        if (!turning) QCOMPARE(start.splash()->coin().angle(), 0.0);
        start.splash()->unload();
    }

    void splashIsDestroyedWhenTheRunEndsDuringIt() {
        StartSequence start;
        start.start();
        const QPointer<SplashWindow> splash = start.splash();
        QVERIFY(splash);
        start.end();
        QTRY_VERIFY(!splash);
        QVERIFY(!anySplashAmongTheWindows());
        QVERIFY(!start.converterWindow());
    }
};

QTEST_MAIN(StartSequenceTest)
#include "tst_startsequence.moc"
