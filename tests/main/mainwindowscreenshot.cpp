// Opens the converter window with a temporary store, converts 100 German
// Mark and saves a picture of the window: mainwindow_screenshot <file.png>.
#include <QApplication>
#include <QLineEdit>
#include <QPixmap>
#include <QTest>
#include <QToolButton>

#include "windowfixture.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QString path =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/main-window.png");
    WindowFixture fx;
    frmCurr& window = fx.LoadWindow();
    fx.Convert(QStringLiteral("100"), 10);
    QTest::qWait(400);  // let the coin turn a few frames before the picture
    const bool saved = window.grab().save(path);
    return saved ? 0 : 1;
}
