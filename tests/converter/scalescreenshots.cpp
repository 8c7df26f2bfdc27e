// Pictures of the splash, the converter window after 123456789012 German
// Mark were converted, and the About window, at the screen's scale (set
// QT_SCALE_FACTOR), for looking at: movrant_scale_screenshots <folder>
// [<font scale>]. The font scale (e.g. 1.5) enlarges the application font
// before any window is made, as a user's larger desktop font would.
// Writes splash.png, main.png and about.png in device pixels.
#include <QApplication>
#include <QDir>
#include <QFont>
#include <QPixmap>
#include <QTest>

#include "tests/support/windowfixture.h"
#include "ui/about/aboutwindow.h"
#include "ui/common/appinfo.h"
#include "ui/splash/splashwindow.h"

namespace {

bool save(QWidget& window, const QDir& folder, const QString& name) {
    QTest::qWait(400);  // let the coin or banner turn a few frames
    return window.grab().save(folder.filePath(name));
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp"));
    if (argc > 2) {
        QFont font = QApplication::font();
        font.setPointSizeF(font.pointSizeF() * QString::fromLocal8Bit(argv[2]).toDouble());
        QApplication::setFont(font);
    }
    bool saved = true;
    {
        SplashWindow splash(AppInfo::build());
        splash.load();
        saved = QTest::qWaitForWindowExposed(&splash)
                && save(splash, folder, QStringLiteral("splash.png"));
        splash.unload();
    }
    WindowFixture fx;
    ConverterWindow& window = fx.loadWindow();
    fx.convert(QStringLiteral("123456789012"), 10);  // button 10: the German Mark
    saved = save(window, folder, QStringLiteral("main.png")) && saved;
    AboutWindow about(AppInfo::build());
    about.load();
    about.show();
    saved = QTest::qWaitForWindowExposed(&about) && save(about, folder, QStringLiteral("about.png"))
            && saved;
    return saved ? 0 : 1;
}
