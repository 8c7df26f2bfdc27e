// Opens the converter window with a temporary store, converts 100 German
// Mark and saves a picture of the window, and, when asked, one of the About
// window: movrant_converter_screenshot <file.png> [<about.png>]. Both speak
// the user's language (LANGUAGE, LANG), as the program does.
#include <QApplication>
#include <QLineEdit>
#include <QPixmap>
#include <QTest>
#include <QToolButton>

#include "i18n/translations.h"
#include "tests/support/windowfixture.h"
#include "ui/about/aboutwindow.h"
#include "ui/common/appinfo.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const Translations translations;
    const QString path =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/main-window.png");
    WindowFixture fx;
    ConverterWindow& window = fx.loadWindow();
    fx.convert(QStringLiteral("100"), 10);
    QTest::qWait(400);  // let the coin turn a few frames before the picture
    bool saved = window.grab().save(path);
    if (argc > 2) {
        AboutWindow about(AppInfo::build());
        about.load();
        about.show();
        saved = QTest::qWaitForWindowExposed(&about) && saved;
        QTest::qWait(400);
        saved = about.grab().save(QString::fromLocal8Bit(argv[2])) && saved;
    }
    return saved ? 0 : 1;
}
