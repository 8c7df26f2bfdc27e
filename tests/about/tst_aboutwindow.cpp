// The About window: layout, texts and their design texts, the blink and the
// animations switched off, the ways to close it, readable text under a dark
// palette, and modal openings, each starting from the design look.

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "ui/about/aboutwindow.h"
#include "ui/coin/coinspinner.h"
#include "ui/common/appinfo.h"
#include "ui/common/contrast.h"
#include "ui/common/shapewidget.h"

namespace {

AppInfo::Lookup gives(const QString& text) {
    return [text]() -> std::optional<QString> { return text; };
}
AppInfo::Lookup fails() {
    return []() -> std::optional<QString> { return std::nullopt; };
}

QColor textColour(const QLabel* label) { return label->palette().color(QPalette::WindowText); }
QColor ButtonText(const QWidget* window) {
    return window->palette().color(QPalette::Active, QPalette::ButtonText);
}
QColor WindowText(const QWidget* window) {
    return window->palette().color(QPalette::Active, QPalette::WindowText);
}

// The three things that blink, as one value a failed comparison can print.
struct Look {
    QRgb badge;
    QRgb frame;
    bool bandShown;
    bool operator==(const Look&) const = default;
};

char* toString(const Look& look) {
    return QTest::toString(
        QStringLiteral("badge %1, frame %2, band %3")
            .arg(QColor(look.badge).name(), QColor(look.frame).name(),
                 look.bandShown ? QStringLiteral("shown") : QStringLiteral("hidden")));
}

Look lookOf(const AboutWindow& about) {
    return {textColour(about.badge()).rgb(), about.badgeFrame()->borderColor().rgb(),
            !about.band()->isHidden()};
}

Look designLook(const AboutWindow& about) {
    return {ButtonText(&about).rgb(), WindowText(&about).rgb(), true};
}
Look redBadgeLook(const AboutWindow& about) {  // 500 ms, 1500 ms, ...
    return {qRgb(255, 0, 0), ButtonText(&about).rgb(), false};
}
Look redFrameLook(const AboutWindow& about) {  // 1000 ms, 2000 ms, ...
    return {ButtonText(&about).rgb(), qRgb(255, 0, 0), true};
}

// Closes a modal window that a test failed to close, so the run ends.
class ModalGuard : public QObject {
public:
    ModalGuard() {
        timer_.setSingleShot(true);
        timer_.setInterval(10000);
        connect(&timer_, &QTimer::timeout, this, [this] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                fired_ = true;
                modal->close();
            }
        });
        timer_.start();
    }
    bool fired() const { return fired_; }

private:
    QTimer timer_;
    bool fired_ = false;
};

// A stand-in for the main window with a turning coin; closing it closes an
// open About window first, as the real one's close flow does.
class FakeMainWindow : public QWidget {
public:
    FakeMainWindow() : coin(this, QSize(32, 32), QSize(32, 32), QSize(32, 32), Qt::white) {
        coin.start();
    }
    CoinSpinner coin;
    QPointer<QWidget> about;

protected:
    void closeEvent(QCloseEvent* event) override {
        if (about) about->close();
        event->accept();
    }
};

}  // namespace

class AboutTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void layout();
    void windowFlags();
    void textsAfterLoad();
    void designTextsStayWhenTheyCannotBeSet_data();
    void designTextsStayWhenTheyCannotBeSet();
    void timersRunFromTheLoad();
    void blinkAlternatesTheTwoLooks();
    void firstTimerTickGivesTheRedBadge();
    void animationsOffStopTheBlinkAndTheBanner();
    void animationsOffBeforeTheLoadStartNothing();
    void textReadableOnWhiteUnderADarkPalette();
    void closesWith_data();
    void closesWith();
    void secondOpeningStartsFromTheDesignLook();
    void mainWindowCoinTurnsBehindIt();
    void mainWindowCloseFlowClosesItFirst();
    void mainWindowDestroyedWhileOpen();
};

void AboutTest::init() { QVERIFY(QApplication::topLevelWidgets().isEmpty()); }

void AboutTest::cleanup() {
    // Windows owned by another window go with it.
    std::vector<QPointer<QWidget>> windows;
    for (QWidget* window : QApplication::topLevelWidgets()) windows.emplace_back(window);
    for (const QPointer<QWidget>& window : windows) delete window.data();
}

void AboutTest::layout() {
    AboutWindow about;
    QCOMPARE(about.objectName(), QStringLiteral("frmAbout"));
    QCOMPARE(about.size(), QSize(427, 266));  // 6405 × 3990 twips
    QCOMPARE(about.palette().color(QPalette::Window), QColor(Qt::white));
    QVERIFY(about.autoFillBackground());

    struct Place {
        const char* name;
        QRect geometry;
    };
    const auto places = std::to_array<Place>({
        {"picIcon", QRect(58, 16, 34, 34)},  // 32 × 32 euro and a thin border
        {"lblTitle", QRect(112, 16, 259, 32)},
        {"lblVersion", QRect(57, 54, 85, 15)},
        {"Line1(1)", QRect(30, 75, 371, 1)},
        {"Line1(0)", QRect(31, 76, 370, 2)},
        {"picDisplay", QRect(177, 81, 254, 58)},
        {"Shape1", QRect(6, 90, 169, 31)},
        {"lblBadge", QRect(12, 96, 157, 20)},
        {"cmdOK", QRect(324, 162, 84, 26)},
        {"Label2", QRect(6, 216, 415, 16)},
        {"Shape2", QRect(3, 204, 421, 37)},
    });
    for (const Place& place : places) {
        const auto* widget = about.findChild<QWidget*>(QString::fromLatin1(place.name));
        QVERIFY2(widget, place.name);
        QCOMPARE(widget->geometry(), place.geometry);
    }

    QCOMPARE(about.icon()->pixmap().size(), QSize(32, 32));
    QCOMPARE(about.icon()->frameWidth(), 1);
    QCOMPARE(textColour(about.title()),
             about.palette().color(QPalette::Active, QPalette::Highlight));
    QCOMPARE(about.title()->font().pointSizeF(), 18.0);
    QCOMPARE(
        about.findChild<QFrame*>(QStringLiteral("Line1(1)"))->palette().color(QPalette::Window),
        QColor(128, 128, 128));
    QCOMPARE(
        about.findChild<QFrame*>(QStringLiteral("Line1(0)"))->palette().color(QPalette::Window),
        QColor(Qt::white));

    // The banner: 275 × 71 faces cut to a 279 × 58 buffer.
    QCOMPARE(about.banner().frontImage().size(), QSize(275, 71));
    QCOMPARE(about.banner().backImage().size(), QSize(275, 71));
    QCOMPARE(about.banner().backImage(), about.banner().frontImage().mirrored(true, false));
    QCOMPARE(about.banner().buffer().size(), QSize(279, 58));

    QCOMPARE(about.badgeFrame()->shapeKind(), ShapeWidget::Kind::RoundedRectangle);
    QCOMPARE(about.badgeFrame()->fillColor(), std::nullopt);
    QVERIFY(about.badge()->font().bold());
    QCOMPARE(about.badge()->font().pointSizeF(), 12.0);
    QVERIFY(about.badge()->alignment().testFlag(Qt::AlignRight));
    QVERIFY(!about.badge()->autoFillBackground());
    QVERIFY(!about.badge()->text().isEmpty());
    QVERIFY2(about.badge()->fontMetrics().horizontalAdvance(about.badge()->text())
                 <= about.badge()->width(),
             "the badge's text fits inside its frame");

    QCOMPARE(about.band()->shapeKind(), ShapeWidget::Kind::Rectangle);
    QCOMPARE(about.band()->fillColor(), std::optional<QColor>(QColor(255, 192, 192)));
    QCOMPARE(about.band()->borderColor(), WindowText(&about));
    QVERIFY(!about.note()->autoFillBackground());
    QVERIFY(!about.note()->wordWrap());
    QVERIFY(about.note()->alignment().testFlag(Qt::AlignHCenter));
    QVERIFY(!about.note()->text().isEmpty());
    QVERIFY2(about.note()->fontMetrics().horizontalAdvance(about.note()->text())
                 <= about.note()->width(),
             "the note fits its one line");
    // The band lies behind the note, the frame behind the badge.
    const QObjectList& children = about.children();
    QVERIFY(children.indexOf(about.band()) < children.indexOf(about.note()));
    QVERIFY(children.indexOf(about.badgeFrame()) < children.indexOf(about.badge()));

    QCOMPARE(about.okButton()->text(), QStringLiteral("OK"));
    QVERIFY(about.okButton()->isDefault());
}

void AboutTest::windowFlags() {
    AboutWindow about;
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    const Qt::WindowFlags flags = about.windowFlags();
    QCOMPARE(about.windowType(), Qt::Dialog);
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    // Sizable.
    QVERIFY(about.minimumSize().width() < about.maximumSize().width());
    QVERIFY(about.minimumSize().height() < about.maximumSize().height());
    QVERIFY(!about.windowIcon().isNull());
}

void AboutTest::textsAfterLoad() {
    AboutWindow about;
    QCOMPARE(about.windowTitle(), QStringLiteral("About MyApp"));
    QCOMPARE(about.title()->text(), QStringLiteral("Application Title"));
    QCOMPARE(about.version()->text(), QStringLiteral("Version"));
    about.load();
    QCOMPARE(about.windowTitle(), QStringLiteral("About Movrant"));
    QCOMPARE(about.title()->text(), QStringLiteral("Movrant"));
    QCOMPARE(about.version()->text(), QStringLiteral("Version 2.0"));
}

void AboutTest::designTextsStayWhenTheyCannotBeSet_data() {
    QTest::addColumn<bool>("titleFails");
    QTest::addColumn<bool>("versionFails");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("version");
    // clang-format off
    QTest::newRow("title fails")
        << true << false << "About MyApp" << "Application Title" << "Version 2.0";
    QTest::newRow("version fails")
        << false << true << "About Movrant" << "Movrant" << "Version";
    QTest::newRow("both fail") << true << true << "About MyApp" << "Application Title"
                               << "Version";
    // clang-format on
}

void AboutTest::designTextsStayWhenTheyCannotBeSet() {
    QFETCH(bool, titleFails);
    QFETCH(bool, versionFails);
    QFETCH(QString, caption);
    QFETCH(QString, title);
    QFETCH(QString, version);
    AboutWindow about(AppInfo(titleFails ? fails() : gives(QStringLiteral("Movrant")),
                              versionFails ? fails() : gives(AppInfo::versionText(2, 0))));
    about.load();
    QCOMPARE(about.windowTitle(), caption);
    QCOMPARE(about.title()->text(), title);
    QCOMPARE(about.version()->text(), version);
    QVERIFY(about.bannerTimer().isActive());
    QVERIFY(about.blinkTimer().isActive());
}

void AboutTest::timersRunFromTheLoad() {
    AboutWindow about;
    QCOMPARE(about.bannerTimer().objectName(), QStringLiteral("Timer1"));
    QCOMPARE(about.bannerTimer().interval(), 100);
    QCOMPARE(about.blinkTimer().objectName(), QStringLiteral("Timer2"));
    QCOMPARE(about.blinkTimer().interval(), 500);
    QVERIFY(!about.bannerTimer().isActive());
    QVERIFY(!about.blinkTimer().isActive());
    about.load();
    QVERIFY(about.bannerTimer().isActive());
    QVERIFY(about.blinkTimer().isActive());
    QTRY_VERIFY(about.banner().angle() >= 20.0);
}

void AboutTest::animationsOffStopTheBlinkAndTheBanner() {
    AboutWindow about;
    about.load();
    about.blink();  // the red badge
    QTRY_VERIFY(about.banner().angle() >= 20.0);

    about.setAnimated(false);
    QVERIFY(!about.isAnimated());
    QVERIFY(!about.blinkTimer().isActive());
    QVERIFY(!about.bannerTimer().isActive());
    QCOMPARE(lookOf(about), designLook(about));
    // The banner rests on its front face.
    QCOMPARE(about.banner().angle(), 0.0);
    const QImage& front = about.banner().frontImage();
    const QRect shared =
        QRect(QPoint(0, 0), front.size()).intersected(about.banner().buffer().rect());
    QCOMPARE(about.banner().buffer().copy(shared), front.copy(shared));

    about.setAnimated(true);
    QVERIFY(about.blinkTimer().isActive());
    QVERIFY(about.bannerTimer().isActive());
    QTRY_COMPARE(lookOf(about), redBadgeLook(about));
    QTRY_VERIFY(about.banner().angle() >= 20.0);
}

void AboutTest::animationsOffBeforeTheLoadStartNothing() {
    AboutWindow about;
    about.setAnimated(false);
    about.load();
    QVERIFY(!about.blinkTimer().isActive());
    QVERIFY(!about.bannerTimer().isActive());
    QCOMPARE(lookOf(about), designLook(about));
    // Closing and turning them on again starts nothing either.
    about.done(0);
    about.setAnimated(true);
    QVERIFY(!about.blinkTimer().isActive());
    QVERIFY(!about.bannerTimer().isActive());
}

void AboutTest::textReadableOnWhiteUnderADarkPalette() {
    const QPalette before = QApplication::palette();
    QPalette dark = before;
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
        dark.setColor(role, QColor(238, 238, 236));
    }
    dark.setColor(QPalette::Window, QColor(53, 53, 53));
    dark.setColor(QPalette::Button, QColor(53, 53, 53));
    QApplication::setPalette(dark);
    {
        AboutWindow about;
        about.load();
        const QColor white(Qt::white);
        QCOMPARE(about.palette().color(QPalette::Window), white);
        for (const QLabel* label : {about.version(), about.note(), about.badge()}) {
            QVERIFY2(Contrast::ratio(textColour(label), white) >= Contrast::Readable,
                     qPrintable(label->objectName()));
        }
        // The blink keeps the badge readable between its red turns.
        about.blink();
        about.blink();
        QVERIFY(Contrast::ratio(textColour(about.badge()), white) >= Contrast::Readable);
    }
    QApplication::setPalette(before);
}

void AboutTest::blinkAlternatesTheTwoLooks() {
    AboutWindow about;
    about.load();
    QCOMPARE(lookOf(about), designLook(about));
    about.blink();  // 500 ms
    QCOMPARE(lookOf(about), redBadgeLook(about));
    about.blink();  // 1000 ms
    QCOMPARE(lookOf(about), redFrameLook(about));
    about.blink();  // 1500 ms
    QCOMPARE(lookOf(about), redBadgeLook(about));
    about.blink();
    QCOMPARE(lookOf(about), redFrameLook(about));
}

void AboutTest::firstTimerTickGivesTheRedBadge() {
    AboutWindow about;
    about.show();
    about.load();
    QCOMPARE(lookOf(about), designLook(about));
    QTRY_COMPARE(lookOf(about), redBadgeLook(about));
    QTRY_COMPARE(lookOf(about), redFrameLook(about));
}

void AboutTest::closesWith_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("result");
    QTest::newRow("Enter") << "Enter" << int(QDialog::Accepted);
    QTest::newRow("Esc") << "Esc" << int(QDialog::Rejected);
    QTest::newRow("OK") << "OK" << int(QDialog::Accepted);
    QTest::newRow("close box") << "close box" << int(QDialog::Rejected);
}

void AboutTest::closesWith() {
    QFETCH(QString, how);
    QFETCH(int, result);

    ModalGuard guard;
    QPointer<AboutWindow> opened;
    std::optional<int> finished;
    bool timersStopped = false;
    AboutWindow::showModal(nullptr, [&](AboutWindow* about) {
        opened = about;
        connect(about, &QDialog::finished, about, [&, about](int code) {
            finished = code;
            timersStopped = !about->bannerTimer().isActive() && !about->blinkTimer().isActive();
        });
        QTimer::singleShot(0, about, [&, about] {
            QVERIFY(about->isModal());
            QCOMPARE(QApplication::activeModalWidget(), about);
            QWidget* focus = about->focusWidget() ? about->focusWidget() : about;
            if (how == QLatin1String("Enter")) {
                QTest::keyClick(focus, Qt::Key_Return);
            } else if (how == QLatin1String("Esc")) {
                QTest::keyClick(focus, Qt::Key_Escape);
            } else if (how == QLatin1String("OK")) {
                QTest::mouseClick(about->okButton(), Qt::LeftButton);
            } else {
                about->close();
            }
        });
    });
    QVERIFY(!guard.fired());
    QCOMPARE(finished, std::optional<int>(result));
    QVERIFY(timersStopped);
    QVERIFY2(opened.isNull(), "the window is gone when the command returns");
}

void AboutTest::secondOpeningStartsFromTheDesignLook() {
    ModalGuard guard;
    std::optional<Look> firstAtClose;
    double firstAngle = 0;
    AboutWindow::showModal(nullptr, [&](AboutWindow* about) {
        QCOMPARE(lookOf(*about), designLook(*about));
        about->blink();
        about->banner().tick();
        about->banner().tick();
        firstAtClose = lookOf(*about);
        firstAngle = about->banner().angle();
        QTimer::singleShot(0, about, [about] { about->close(); });
    });
    QVERIFY(firstAtClose.has_value());
    QCOMPARE(firstAngle, 20.0);

    std::optional<Look> second;
    std::optional<Look> secondDesign;
    double secondAngle = -1;
    QString secondCaption;
    AboutWindow::showModal(nullptr, [&](AboutWindow* about) {
        second = lookOf(*about);
        secondDesign = designLook(*about);
        secondAngle = about->banner().angle();
        secondCaption = about->windowTitle();
        QTimer::singleShot(0, about, [about] { about->close(); });
    });
    QVERIFY(!guard.fired());
    QVERIFY(second.has_value());
    QVERIFY(*firstAtClose != *second);
    QCOMPARE(*second, *secondDesign);
    QCOMPARE(secondAngle, 0.0);
    QCOMPARE(secondCaption, QStringLiteral("About Movrant"));
}

void AboutTest::mainWindowCoinTurnsBehindIt() {
    FakeMainWindow mainWindow;
    mainWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));
    ModalGuard guard;
    double atOpening = -1;
    bool turned = false;
    AboutWindow::showModal(&mainWindow, [&](AboutWindow* about) {
        atOpening = mainWindow.coin.angle();
        auto* poll = new QTimer(about);
        connect(poll, &QTimer::timeout, about, [&, about] {
            if (mainWindow.coin.angle() != atOpening
                && QApplication::activeModalWidget() == about) {
                turned = true;
                about->close();
            }
        });
        poll->start(20);
    });
    QVERIFY(!guard.fired());
    QVERIFY(turned);
}

void AboutTest::mainWindowCloseFlowClosesItFirst() {
    FakeMainWindow mainWindow;
    mainWindow.show();
    ModalGuard guard;
    AboutWindow::showModal(&mainWindow, [&](AboutWindow* about) {
        mainWindow.about = about;
        QTimer::singleShot(0, &mainWindow, [&] { mainWindow.close(); });
    });
    QVERIFY(!guard.fired());
    QVERIFY(mainWindow.about.isNull());
    QVERIFY(!mainWindow.isVisible());
}

void AboutTest::mainWindowDestroyedWhileOpen() {
    auto mainWindow = std::make_unique<FakeMainWindow>();
    mainWindow->show();
    ModalGuard guard;
    QPointer<AboutWindow> opened;
    AboutWindow::showModal(mainWindow.get(), [&](AboutWindow* about) {
        opened = about;
        mainWindow->about = about;
        QTimer::singleShot(0, about, [&, about] {
            mainWindow.reset();  // gone while the About window runs
            about->close();
        });
    });
    QVERIFY(!guard.fired());
    QVERIFY(!mainWindow);
    QVERIFY(opened.isNull());
}

QTEST_MAIN(AboutTest)
#include "tst_aboutwindow.moc"
