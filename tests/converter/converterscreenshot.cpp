// Opens the converter window with a temporary store, converts 100 German
// Mark and saves a picture of the window: mainwindow_screenshot <file.png>.
#include <QApplication>
#include <QLineEdit>
#include <QPixmap>
#include <QTest>
#include <QToolButton>

#include "tests/support/windowfixture.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QString path =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/main-window.png");
    WindowFixture fx;
    ConverterWindow& window = fx.loadWindow();
    fx.convert(QStringLiteral("100"), 10);
    QTest::qWait(400);  // let the coin turn a few frames before the picture
    const bool saved = window.grab().save(path);
    return saved ? 0 : 1;
}
