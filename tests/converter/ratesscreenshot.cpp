// Opens the converter window with a temporary store, updates the rates (F5)
// from a server on 127.0.0.1 that serves the ECB's daily file of the rates
// fixtures, converts 100 German Mark and saves a picture of the window, its
// status line naming the new reference day:
//   movrant_rates_screenshot <file.png>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPixmap>
#include <QTest>

#include "tests/support/scriptedserver.h"
#include "tests/support/windowfixture.h"
#include "ui/converter/ratescommands.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QString path =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/rates-window.png");

    QFile daily(QStringLiteral(MOVRANT_RATES_FIXTURES "/daily.xml"));
    if (!daily.open(QIODevice::ReadOnly)) return 1;
    const QByteArray body = daily.readAll();
    ScriptedServer server({"HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(body.size())
                           + "\r\n\r\n" + body});
    if (!server.listen()) return 1;
    qputenv("MOVRANT_RATES_URL", server.url().toEncoded());

    WindowFixture fx;
    ConverterWindow& window = fx.loadWindow();
    QTest::keyClick(fx.amountBox(), Qt::Key_F5);
    if (!QTest::qWaitFor([&window] { return !window.ratesCommands().isUpdating(); }, 15'000))
        return 1;
    fx.convert(QStringLiteral("100"), 10);
    QTest::qWait(400);  // let the coin turn a few frames before the picture
    return window.grab().save(path) ? 0 : 1;
}
