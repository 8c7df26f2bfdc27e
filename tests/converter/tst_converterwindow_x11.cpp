// The converter window on a real X11 display: the roll-down, the design
// position and a conversion click with the mouse.
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QToolButton>

#include <memory>

#include "tests/support/windoweventlog.h"
#include "tests/support/windowfixture.h"
#include "tests/support/windowtest.h"

class ConverterWindowX11Test : public WindowTest {
    Q_OBJECT

private slots:
    void initTestCase() {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    }

    void rollsDownToTheFullHeightAtTheDesignPosition() {
        ConverterWindow& window = fx_->window();
        WindowEventLog log(&window);
        window.load();

        QCOMPARE(log.heightAtFirstShow, 27);
        QVERIFY(log.heights.size() > 50);
        QCOMPARE(window.height(), window.fullHeight());
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_COMPARE(window.windowHandle()->height(), window.fullHeight());
        QCOMPARE(window.centralWidget()->size(), QSize(620, 392));
        const QPoint corner = window.screen()->geometry().topLeft();
        QTRY_COMPARE(window.centralWidget()->mapToGlobal(QPoint(0, 0)), corner + QPoint(7, 44));
    }

    void aMouseClickConverts() {
        ConverterWindow& window = fx_->loadWindow();
        QVERIFY(fx_->activeAfterLoad);
        QLineEdit* amount = fx_->box(QStringLiteral("Text1"));
        amount->setFocus();
        amount->selectAll();
        QTest::keyClicks(amount, QStringLiteral("100"));
        QCOMPARE(amount->text(), QStringLiteral("100"));
        QTest::mouseClick(fx_->button(10), Qt::LeftButton);

        QCOMPARE(fx_->result(9), QStringLiteral("100.00"));
        QCOMPARE(fx_->result(23), QStringLiteral("51.13"));
        QCOMPARE(fx_->result(13), QStringLiteral("98,999.91"));
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("Label1"))->text(),
                 QStringLiteral("German Mark"));
        QCOMPARE(fx_->sound.plays, 1);
    }
};

QTEST_MAIN(ConverterWindowX11Test)
#include "tst_converterwindow_x11.moc"
