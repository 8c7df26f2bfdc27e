// The converter window on a real X11 display: the roll-down, the design
// position, a conversion click with the mouse and an update of the rates
// with F5 from a local server.
#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QToolButton>

#include <memory>

#include "tests/support/scriptedserver.h"
#include "tests/support/windoweventlog.h"
#include "tests/support/windowfixture.h"
#include "tests/support/windowtest.h"
#include "ui/converter/ratescommands.h"
#include "ui/converter/statusline.h"

class ConverterWindowX11Test : public WindowTest {
    Q_OBJECT

private slots:
    void initTestCase() { QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb")); }

    void rollsDownToTheFullHeightAtTheDesignPosition() {
        ConverterWindow& window = fx_->window();
        WindowEventLog log(&window);
        window.load();

        QCOMPARE(log.heightAtFirstShow, 27);
        QVERIFY(log.heights.size() > 50);
        QCOMPARE(window.height(), window.fullHeight());
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_COMPARE(window.windowHandle()->height(), window.fullHeight());
        QCOMPARE(window.centralWidget()->size(), window.centralWidget()->sizeHint());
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

    void f5InTheAmountBoxUpdatesTheRates() {
        QFile daily(QStringLiteral(MOVRANT_RATES_FIXTURES "/daily.xml"));
        QVERIFY(daily.open(QIODevice::ReadOnly));
        const QByteArray body = daily.readAll();
        ScriptedServer server({"HTTP/1.1 200 OK\r\nContent-Length: "
                               + QByteArray::number(body.size()) + "\r\n\r\n" + body});
        QVERIFY(server.listen());
        qputenv("MOVRANT_RATES_URL", server.url().toEncoded());

        ConverterWindow& window = fx_->loadWindow();
        QVERIFY(fx_->activeAfterLoad);
        QLineEdit* amount = fx_->box(QStringLiteral("Text1"));
        amount->setFocus();
        QTest::keyClick(amount, Qt::Key_F5);
        QTRY_VERIFY(!window.ratesCommands().isUpdating());
        qunsetenv("MOVRANT_RATES_URL");

        QCOMPARE(server.requests().size(), 1);
        QCOMPARE(fx_->box(QStringLiteral("Text3(22)"))->text(), QStringLiteral("1.0873"));
        StatusLine* line = window.statusLine();
        QVERIFY(line->isVisible());
        QVERIFY2(line->text().startsWith(QStringLiteral("ECB reference rates of ")),
                 qPrintable(line->text()));
        QVERIFY(fx_->messages.shown.isEmpty());
    }
};

QTEST_MAIN(ConverterWindowX11Test)
#include "tst_converterwindow_x11.moc"
