// The inspection aids on a real X11 display: F9 held down on the X server's
// keyboard, with the server's own auto-repeat, and tooltips that appear when
// the real pointer rests on a control.

#include <QAction>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QToolButton>
#include <QToolTip>

#include <memory>

#include "tests/inspectionaids/xtestkeyboard.h"
#include "tests/support/windowfixture.h"
#include "ui/converter/converterwindow.h"

namespace {

// Watches the F9 events that reach a box. It is installed after the aids, so
// it sees each event before them: at a press the magnifier still shows what
// the release before it left.
class F9Watch : public QObject {
public:
    F9Watch(QWidget* box, QWidget* magnifier) : magnifier_(magnifier) {
        box->installEventFilter(this);
    }

    int presses = 0;
    int repeatedPresses = 0;
    int repeatedReleases = 0;
    int realReleases = 0;
    // Presses that found the magnifier hidden by a release flagged as a repeat.
    int hiddenByRepeatedRelease = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_F9) return false;
        if (event->type() == QEvent::KeyPress) {
            ++presses;
            if (key->isAutoRepeat()) ++repeatedPresses;
            if (lastWasRepeatedRelease_ && magnifier_->isHidden()) ++hiddenByRepeatedRelease;
            lastWasRepeatedRelease_ = false;
        } else {
            ++(key->isAutoRepeat() ? repeatedReleases : realReleases);
            lastWasRepeatedRelease_ = key->isAutoRepeat();
        }
        return false;
    }

private:
    QWidget* magnifier_;
    bool lastWasRepeatedRelease_ = false;
};

}  // namespace

class InspectionAidsX11Test : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void heldF9KeepsTheMagnifierUntilReleased();
    void buttonTipAppearsOnHover();
    void resultTipAppearsOnHover();

private:
    // Moves the real pointer away from everything, then onto the control.
    void pointAt(QWidget* control);

    std::unique_ptr<WindowFixture> w_;
};

void InspectionAidsX11Test::initTestCase() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        QSKIP("needs a real X11 display (run under xvfb-run)");
    }
}

void InspectionAidsX11Test::init() {
    w_ = std::make_unique<WindowFixture>();
    w_->loadWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w_->window()));
}

void InspectionAidsX11Test::cleanup() {
    QToolTip::hideText();
    const QStringList failures = w_->watchdog.failures();
    w_.reset();
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u'\n')));
}

void InspectionAidsX11Test::pointAt(QWidget* control) {
    const QPoint away = w_->window().mapToGlobal(QPoint(w_->window().width() / 2, 2));
    QCursor::setPos(away);
    QTRY_COMPARE(QCursor::pos(), away);
    const QPoint onto = control->mapToGlobal(control->rect().center());
    QCursor::setPos(onto);
    QTRY_COMPARE(QCursor::pos(), onto);
}

void InspectionAidsX11Test::heldF9KeepsTheMagnifierUntilReleased() {
    XTestKeyboard keyboard;
    if (!keyboard.available()) QSKIP("the X server has no XTEST extension");

    w_->convert(QStringLiteral("100"), 10);
    QLineEdit* lira = w_->resultBox(13);
    QCOMPARE(lira->text(), QStringLiteral("98,999.91"));
    lira->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(lira->hasFocus());
    F9Watch watch(lira, w_->magnifierBox());

    QVERIFY(keyboard.press("F9"));
    QTRY_VERIFY(!w_->magnifierBox()->isHidden());
    QCOMPARE(w_->magnifierBox()->text(), QStringLiteral("98,999.91"));
    QVERIFY(!w_->magnifierPicture()->isHidden());
    QCOMPARE(w_->shownPicture(), w_->buttonPicture(14));

    // Held for about a second: the server repeats the key as release and
    // press pairs. A release that Qt flags as a repeat must hide nothing.
    // (Qt tells a repeat by the press already waiting behind the release; on
    // a slow run it may arrive too late, and then that release counts as
    // real and hides the magnifier until the next press.)
    QTRY_VERIFY_WITH_TIMEOUT(watch.repeatedReleases >= 8, 10000);
    qInfo("F9 held: %d presses, %d repeated presses, %d repeated releases, %d real releases",
          watch.presses, watch.repeatedPresses, watch.repeatedReleases, watch.realReleases);
    QCOMPARE(watch.hiddenByRepeatedRelease, 0);
    QTRY_VERIFY(!w_->magnifierBox()->isHidden());
    QVERIFY(!w_->magnifierPicture()->isHidden());
    const int realReleasesWhileHeld = watch.realReleases;

    // A picture of the screen while F9 is held, for a look by eye.
    const QByteArray shotPath = qgetenv("MOVRANT_MAGNIFIER_SCREENSHOT");
    if (!shotPath.isEmpty()) {
        QVERIFY(
            QGuiApplication::primaryScreen()->grabWindow(0).save(QString::fromLocal8Bit(shotPath)));
    }

    QVERIFY(keyboard.release("F9"));
    QTRY_VERIFY(w_->magnifierBox()->isHidden());
    QVERIFY(w_->magnifierPicture()->isHidden());
    QCOMPARE(watch.realReleases, realReleasesWhileHeld + 1);
}

void InspectionAidsX11Test::buttonTipAppearsOnHover() {
    // An edited rate shows before it is saved.
    w_->action(QStringLiteral("EditMenu"))->trigger();
    QLineEdit* rate = w_->box(QStringLiteral("Text3(17)"));
    QTRY_VERIFY(rate->isVisible());
    rate->setText(QStringLiteral("170.5"));

    pointAt(w_->button(18));
    QTRY_VERIFY(QToolTip::isVisible());
    QTRY_COMPARE(QToolTip::text(), QStringLiteral("One EURO = 170.5 Spanish Peseta"));

    // The euro button's tooltip under the dollar base, trailing blank kept.
    QToolTip::hideText();
    w_->action(QStringLiteral("MnuSwit"))->setChecked(true);
    pointAt(w_->button(24));
    QTRY_VERIFY(QToolTip::isVisible());
    QTRY_COMPARE(QToolTip::text(), QStringLiteral("One US Dollar = 0.923787529 "));
}

void InspectionAidsX11Test::resultTipAppearsOnHover() {
    w_->convert(QStringLiteral("100"), 10);
    pointAt(w_->resultBox(13));
    QTRY_VERIFY(QToolTip::isVisible());
    QTRY_COMPARE(QToolTip::text(), QStringLiteral("98,999.91"));
}

QTEST_MAIN(InspectionAidsX11Test)
#include "tst_inspection_aids_x11.moc"
