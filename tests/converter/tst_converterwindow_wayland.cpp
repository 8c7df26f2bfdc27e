// The converter window on Wayland, in a headless Weston compositor
// (rununderweston.sh): it opens, is shown and converts.
#include <QGuiApplication>
#include <QLabel>
#include <QTest>

#include "tests/support/windowfixture.h"
#include "tests/support/windowtest.h"

class ConverterWindowWaylandTest : public WindowTest {
    Q_OBJECT

private slots:
    void opensAndConverts() {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
        ConverterWindow& window = fx_->loadWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        fx_->convert(QStringLiteral("100"), 10);  // German Mark

        QCOMPARE(fx_->result(9), QStringLiteral("100.00"));
        QCOMPARE(fx_->result(movrant::EuroSlot), QStringLiteral("51.13"));
        QCOMPARE(fx_->promptLabel()->text(), QStringLiteral("German Mark"));
        QVERIFY(window.close());
    }
};

QTEST_MAIN(ConverterWindowWaylandTest)
#include "tst_converterwindow_wayland.moc"
