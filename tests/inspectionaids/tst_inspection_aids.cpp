// The converter window's inspection aids on the offscreen platform: rate and
// value tooltips, the F9 magnifier and the amount box's select-all.

#include <QAction>
#include <QApplication>
#include <QFontInfo>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <QToolTip>

#include <memory>

#include "tests/support/windowfixture.h"
#include "ui/converter/converterwindow.h"
#include "ui/converter/inspectionaids.h"

namespace {

// Counts the F9 presses that reach a widget's parent: a box that got F9 and
// had no use for it passes it on there.
class PassedOnKeys : public QObject {
public:
    explicit PassedOnKeys(QWidget* parent) { parent->installEventFilter(this); }
    int f9Presses = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress
            && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F9) {
            ++f9Presses;
        }
        return false;
    }
};

}  // namespace

class InspectionAidsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void windowInstallsTheAids();

    void buttonTips_data();
    void buttonTips();
    void buttonTipsAreAllRebuiltOnEachMove();
    void buttonTipShownIsBuiltAtTheRequest();
    void buttonTipShowingKeepsItsTextUntilTheNextMove();
    void buttonTipsShowUnsavedRateEdits();

    void resultTips_data();
    void resultTips();
    void emptyResultShowsNoTip();

    void magnifier_data();
    void magnifier();
    void magnifierLooksAndLies();
    void keysGoOnToTheBox_data();
    void keysGoOnToTheBox();
    void anyKeyReleaseHides_data();
    void anyKeyReleaseHides();
    void otherKeyReleasedWhileF9Held();
    void autoRepeatedF9KeepsTheMagnifier();
    void secondResultBoxReplacesTheFirst();
    void releaseElsewhereAfterFocusLeftHidesNothing();
    void amountF9LeavesThePictureAlone();
    void noAidsOnRateBoxesAndMagnifier_data();
    void noAidsOnRateBoxesAndMagnifier();

    void selectAll_data();
    void selectAll();
    void clickInFocusedAmountPlacesTheCursor();

private:
    QWindow* handle() { return w_->window().windowHandle(); }
    // Gives a control the keyboard focus as the program does.
    void focus(QWidget* control);
    // A real key event to the window, delivered to the focus widget.
    void sendKey(bool press, Qt::Key key, Qt::KeyboardModifiers modifiers = {},
                 bool autoRepeat = false);
    // Moves the mouse over a control; each move lands on a new point.
    void hover(QWidget* control);
    bool magnifierShown() { return !w_->magnifierBox()->isHidden(); }
    bool pictureShown() { return !w_->magnifierPicture()->isHidden(); }

    std::unique_ptr<WindowFixture> w_;
    int hoverStep_ = 0;
};

void InspectionAidsTest::init() {
    w_ = std::make_unique<WindowFixture>();
    w_->loadWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w_->window()));
}

void InspectionAidsTest::cleanup() {
    QToolTip::hideText();
    const QStringList failures = w_->watchdog.failures();
    w_.reset();
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u'\n')));
}

void InspectionAidsTest::focus(QWidget* control) {
    control->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(control->hasFocus());
}

void InspectionAidsTest::sendKey(bool press, Qt::Key key, Qt::KeyboardModifiers modifiers,
                                 bool autoRepeat) {
    QTest::simulateEvent(handle(), press, key, modifiers, QString(), autoRepeat);
}

void InspectionAidsTest::hover(QWidget* control) {
    hoverStep_ = (hoverStep_ + 1) % 5;
    QTest::mouseMove(control, control->rect().center() + QPoint(hoverStep_, 0));
}

// ---- The window --------------------------------------------------------------

void InspectionAidsTest::windowInstallsTheAids() {
    QCOMPARE(w_->window().findChildren<InspectionAids*>().size(), 1);
}

// ---- Button tooltips -----------------------------------------------------------

void InspectionAidsTest::buttonTips_data() {
    QTest::addColumn<bool>("dollarBase");
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("rateBox");
    QTest::addColumn<QString>("rate");  // empty: the box keeps its text
    QTest::addColumn<QString>("tip");

    // clang-format off
    QTest::newRow("euro, Austrian Schilling")
        << false << 1 << "Text3(0)" << "13.760300"
        << "One EURO = 13.760300 Austrian Schilling";
    QTest::newRow("dollar, Austrian Schilling")
        << true << 1 << "Text6(0)" << "12.71159353"
        << "One US Dollar = 12.71159353 Austrian Schilling";
    QTest::newRow("euro, US Dollar")
        << false << 23 << "Text3(22)" << "1.082500" << "One EURO = 1.082500 US Dollar";
    QTest::newRow("dollar, US Dollar, its fixed 1")
        << true << 23 << "Text6(22)" << "" << "One US Dollar = 1 US Dollar";
    QTest::newRow("euro, euro button, fixed 1 and a trailing blank")
        << false << 24 << "Text3(23)" << "" << "One EURO = 1 ";
    QTest::newRow("dollar, euro button, trailing blank")
        << true << 24 << "Text6(23)" << "0.923787529" << "One US Dollar = 0.923787529 ";
    QTest::newRow("all digits, whatever the format")
        << false << 14 << "Text3(13)" << "1936.270000" << "One EURO = 1936.270000 Italian Lira";
    QTest::newRow("a text that is no number, unchanged")
        << false << 5 << "Text3(4)" << " 8,80 x" << "One EURO =  8,80 x China Renminbi";
    QTest::newRow("an empty rate box")
        << true << 12 << "Text6(11)" << "<empty>" << "One US Dollar =  Iceland Krona";
    // clang-format on
}

void InspectionAidsTest::buttonTips() {
    QFETCH(bool, dollarBase);
    QFETCH(int, button);
    QFETCH(QString, rateBox);
    QFETCH(QString, rate);
    QFETCH(QString, tip);

    if (rate == QLatin1String("<empty>")) {
        w_->box(rateBox)->clear();
    } else if (!rate.isEmpty()) {
        w_->box(rateBox)->setText(rate);
    }
    w_->setDollarBase(dollarBase);
    QVERIFY(w_->button(button)->toolTip().isEmpty());

    // A move over another button sets this one's tooltip too.
    hover(w_->button(button == 7 ? 8 : 7));
    QCOMPARE(w_->button(button)->toolTip(), tip);
}

void InspectionAidsTest::buttonTipsAreAllRebuiltOnEachMove() {
    hover(w_->button(3));
    for (int k = 1; k <= 24; ++k) {
        const QString rate = w_->box(QStringLiteral("Text3(%1)").arg(k - 1))->text();
        QCOMPARE(w_->button(k)->toolTip(),
                 QStringLiteral("One EURO = ") + rate + QLatin1Char(' ') + w_->button(k)->text());
    }

    // Nothing is cached: a changed rate and a switched base show at the next
    // move over any button, for every button.
    w_->box(QStringLiteral("Text6(9)"))->setText(QStringLiteral("1.9"));
    w_->action(QStringLiteral("MnuSwit"))->trigger();
    QCOMPARE(w_->button(10)->toolTip(), QStringLiteral("One EURO = 1.955830 German Mark"));
    hover(w_->button(20));
    QCOMPARE(w_->button(10)->toolTip(), QStringLiteral("One US Dollar = 1.9 German Mark"));
    for (int k = 1; k <= 24; ++k) {
        QVERIFY2(w_->button(k)->toolTip().startsWith(QStringLiteral("One US Dollar = ")),
                 qPrintable(w_->button(k)->toolTip()));
    }
}

void InspectionAidsTest::buttonTipShownIsBuiltAtTheRequest() {
    hover(w_->button(10));
    w_->box(QStringLiteral("Text3(9)"))->setText(QStringLiteral("2.5"));

    // Qt asks for the tooltip after the pointer rested: the text it shows is
    // built at that moment, from the rate box as it stands.
    QToolButton* button = w_->button(10);
    const QPoint at = button->rect().center();
    QHelpEvent request(QEvent::ToolTip, at, button->mapToGlobal(at));
    QApplication::sendEvent(button, &request);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QStringLiteral("One EURO = 2.5 German Mark"));
}

void InspectionAidsTest::buttonTipShowingKeepsItsTextUntilTheNextMove() {
    // The pointer rests on the button until Qt shows its tooltip.
    hover(w_->button(1));
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QStringLiteral("One EURO = 13.760300 Austrian Schilling"));

    w_->action(QStringLiteral("MnuSwit"))->trigger();
    QCOMPARE(QToolTip::text(), QStringLiteral("One EURO = 13.760300 Austrian Schilling"));

    hover(w_->button(1));
    QTRY_COMPARE(QToolTip::text(),
                 QStringLiteral("One US Dollar = 12.71159353 Austrian Schilling"));
}

void InspectionAidsTest::buttonTipsShowUnsavedRateEdits() {
    w_->action(QStringLiteral("EditMenu"))->trigger();
    QLineEdit* rate = w_->box(QStringLiteral("Text3(17)"));
    QTRY_VERIFY(rate->isVisible());
    QVERIFY(w_->resultBox(17)->isHidden());

    rate->selectAll();
    focus(rate);
    QTest::keyClicks(rate, QStringLiteral("170.5"));
    QCOMPARE(rate->text(), QStringLiteral("170.5"));
    hover(w_->button(18));
    QCOMPARE(w_->button(18)->toolTip(), QStringLiteral("One EURO = 170.5 Spanish Peseta"));
    // Nothing was saved: the store still has no rates.
    w_->action(QStringLiteral("MnuSwit"))->setChecked(true);
    hover(w_->button(18));
    QCOMPARE(w_->button(18)->toolTip(),
             QStringLiteral("One US Dollar = 153.7053118 Spanish Peseta"));
}

// ---- Result tooltips -----------------------------------------------------------

void InspectionAidsTest::resultTips_data() {
    QTest::addColumn<QString>("amount");  // empty: no conversion
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("handEditedSlot");  // -1: none
    QTest::addColumn<QString>("handText");

    QTest::newRow("before any conversion: all empty") << "" << 0 << -1 << "";
    QTest::newRow("100 German Mark") << "100" << 10 << -1 << "";
    QTest::newRow("one box typed over by hand") << "100" << 10 << 4 << "not a number";
    QTest::newRow("one box emptied by hand") << "2.5" << 24 << 13 << "";
}

void InspectionAidsTest::resultTips() {
    QFETCH(QString, amount);
    QFETCH(int, button);
    QFETCH(int, handEditedSlot);
    QFETCH(QString, handText);

    if (!amount.isEmpty()) {
        w_->convert(amount, button);
        QVERIFY(!w_->resultBox(0)->text().isEmpty());
    }
    if (handEditedSlot >= 0) w_->resultBox(handEditedSlot)->setText(handText);
    for (int i = 0; i < 24; ++i) QVERIFY(w_->resultBox(i)->toolTip().isEmpty());

    hover(w_->resultBox(20));
    for (int i = 0; i < 24; ++i) {
        QCOMPARE(w_->resultBox(i)->toolTip(), w_->resultBox(i)->text());
    }
    if (handEditedSlot >= 0) QCOMPARE(w_->resultBox(handEditedSlot)->toolTip(), handText);
}

void InspectionAidsTest::emptyResultShowsNoTip() {
    w_->convert(QStringLiteral("100"), 10);
    hover(w_->resultBox(13));
    QCOMPARE(w_->resultBox(13)->toolTip(), QStringLiteral("98,999.91"));
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QStringLiteral("98,999.91"));
    QToolTip::hideText();
    QTRY_VERIFY(!QToolTip::isVisible());

    // Emptied, the box's tooltip follows at the request and shows nothing.
    w_->resultBox(13)->clear();
    QLineEdit* box = w_->resultBox(13);
    const QPoint at = box->rect().center();
    QHelpEvent request(QEvent::ToolTip, at, box->mapToGlobal(at));
    QApplication::sendEvent(box, &request);
    QCOMPARE(box->toolTip(), QString());
    QVERIFY(!QToolTip::isVisible());
}

// ---- Magnifier -------------------------------------------------------------------

void InspectionAidsTest::magnifier_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("convertFirst");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("pictureButton");  // 0: no picture

    const int none = Qt::NoModifier;
    const int shift = Qt::ShiftModifier;
    const int ctrl = Qt::ControlModifier;
    const int all = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    QTest::newRow("amount") << "Text1" << none << true << "100" << 0;
    QTest::newRow("amount, Shift+F9") << "Text1" << shift << true << "100" << 0;
    QTest::newRow("amount before any conversion") << "Text1" << none << false << "1" << 0;
    QTest::newRow("Italian Lira result") << "Text2(13)" << none << true << "98,999.91" << 14;
    QTest::newRow("Italian Lira result, Shift+F9")
        << "Text2(13)" << shift << true << "98,999.91" << 14;
    QTest::newRow("Italian Lira result, Ctrl+F9")
        << "Text2(13)" << ctrl << true << "98,999.91" << 14;
    QTest::newRow("euro result, Ctrl+Shift+Alt+F9") << "Text2(23)" << all << true << "51.13" << 24;
    QTest::newRow("empty result before any conversion") << "Text2(0)" << none << false << "" << 1;
}

void InspectionAidsTest::magnifier() {
    QFETCH(QString, box);
    QFETCH(int, modifiers);
    QFETCH(bool, convertFirst);
    QFETCH(QString, shown);
    QFETCH(int, pictureButton);

    if (convertFirst) w_->convert(QStringLiteral("100"), 10);
    QVERIFY(!magnifierShown());
    QVERIFY(!pictureShown());

    focus(w_->box(box));
    const auto mods = Qt::KeyboardModifiers(modifiers);
    QTest::keyPress(handle(), Qt::Key_F9, mods);
    QVERIFY(magnifierShown());
    QCOMPARE(w_->magnifierBox()->text(), shown);
    QCOMPARE(pictureShown(), pictureButton != 0);
    if (pictureButton != 0) QCOMPARE(w_->shownPicture(), w_->buttonPicture(pictureButton));

    QTest::keyRelease(handle(), Qt::Key_F9, mods);
    QVERIFY(!magnifierShown());
    QVERIFY(!pictureShown());
    // Hidden, both keep what they showed.
    QCOMPARE(w_->magnifierBox()->text(), shown);
}

void InspectionAidsTest::magnifierLooksAndLies() {
    w_->convert(QStringLiteral("100"), 10);
    focus(w_->resultBox(13));
    sendKey(true, Qt::Key_F9);
    QLineEdit* magnifier = w_->magnifierBox();
    QLabel* picture = w_->magnifierPicture();

    // Large sans-serif type, centred.
    QCOMPARE(magnifier->font().pointSize(), 24);
    QCOMPARE(magnifier->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QCOMPARE(QFontInfo(magnifier->font()).styleHint(), QFont::SansSerif);
    QVERIFY(magnifier->toolTip().isEmpty());

    // Drawn over the prompt and the amount box.
    QWidget* client = magnifier->parentWidget();
    for (QWidget* under :
         {static_cast<QWidget*>(w_->promptLabel()), static_cast<QWidget*>(w_->amountBox())}) {
        const QPoint middle = under->geometry().center();
        QVERIFY(magnifier->geometry().contains(middle));
        QCOMPARE(client->childAt(middle), magnifier);
    }

    // The 32 x 32 picture at its natural size.
    QCOMPARE(picture->size(), QSize(32, 32));
    QVERIFY(!picture->hasScaledContents());
    QCOMPARE(picture->pixmap().deviceIndependentSize().toSize(), QSize(32, 32));
    QCOMPARE(client->childAt(picture->geometry().center()), picture);
    sendKey(false, Qt::Key_F9);
}

void InspectionAidsTest::keysGoOnToTheBox_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");  // the box's text after typing "3", Backspace, "4"
    QTest::newRow("amount") << "Text1"
                            << "124";
    QTest::newRow("result, read-only") << "Text2(5)"
                                       << "12";
}

void InspectionAidsTest::keysGoOnToTheBox() {
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QLineEdit* edit = w_->box(box);
    edit->setText(QStringLiteral("12"));
    focus(edit);
    edit->setCursorPosition(2);
    PassedOnKeys passedOn(edit->parentWidget());

    // F9 reaches the box, which has no use for it and passes it on.
    QTest::keyPress(handle(), Qt::Key_F9);
    QVERIFY(magnifierShown());
    QCOMPARE(passedOn.f9Presses, 1);
    QTest::keyRelease(handle(), Qt::Key_F9);

    // Typed keys edit the box as usual, even while the magnifier shows.
    QTest::keyPress(handle(), Qt::Key_F9);
    QTest::keyClick(handle(), Qt::Key_3);
    QTest::keyClick(handle(), Qt::Key_Backspace);
    QTest::keyClick(handle(), Qt::Key_4);
    QCOMPARE(edit->text(), typed);
    QCOMPARE(passedOn.f9Presses, 2);
}

void InspectionAidsTest::anyKeyReleaseHides_data() {
    QTest::addColumn<QString>("f9Box");
    QTest::addColumn<QString>("releaseBox");
    QTest::addColumn<int>("key");

    // clang-format off
    QTest::newRow("F9 in a result, F9 released there")
        << "Text2(2)" << "Text2(2)" << int(Qt::Key_F9);
    QTest::newRow("F9 in a result, A released in the amount")
        << "Text2(2)" << "Text1" << int(Qt::Key_A);
    QTest::newRow("F9 in a result, Escape released in another result")
        << "Text2(2)" << "Text2(20)" << int(Qt::Key_Escape);
    QTest::newRow("F9 in the amount, Shift released in a result")
        << "Text1" << "Text2(7)" << int(Qt::Key_Shift);
    // clang-format on
}

void InspectionAidsTest::anyKeyReleaseHides() {
    QFETCH(QString, f9Box);
    QFETCH(QString, releaseBox);
    QFETCH(int, key);

    w_->convert(QStringLiteral("100"), 10);
    // A picture left over from an earlier F9 in a result box.
    focus(w_->resultBox(0));
    sendKey(true, Qt::Key_F9);
    focus(w_->box(f9Box));
    sendKey(true, Qt::Key_F9);
    QVERIFY(magnifierShown());
    QVERIFY(pictureShown());

    focus(w_->box(releaseBox));
    sendKey(false, Qt::Key(key));
    QVERIFY(!magnifierShown());
    QVERIFY(!pictureShown());
}

void InspectionAidsTest::otherKeyReleasedWhileF9Held() {
    w_->convert(QStringLiteral("100"), 10);
    focus(w_->resultBox(13));
    sendKey(true, Qt::Key_F9);
    sendKey(true, Qt::Key_Shift);
    QVERIFY(magnifierShown());
    sendKey(false, Qt::Key_Shift);
    QVERIFY(!magnifierShown());
    QVERIFY(!pictureShown());

    // F9, still down, repeats and shows it again; its release hides it.
    sendKey(true, Qt::Key_F9, {}, true);
    QVERIFY(magnifierShown());
    sendKey(false, Qt::Key_F9);
    QVERIFY(!magnifierShown());
}

void InspectionAidsTest::autoRepeatedF9KeepsTheMagnifier() {
    w_->convert(QStringLiteral("100"), 10);
    QLineEdit* box = w_->resultBox(13);
    focus(box);
    sendKey(true, Qt::Key_F9);
    // On X11 a held key repeats as release and press pairs, both flagged as
    // repeats; every repeated press does the steps again.
    for (int repeat = 0; repeat < 5; ++repeat) {
        sendKey(false, Qt::Key_F9, {}, true);
        QVERIFY(magnifierShown());
        QVERIFY(pictureShown());
        box->setText(QStringLiteral("value %1").arg(repeat));
        sendKey(true, Qt::Key_F9, {}, true);
        QVERIFY(magnifierShown());
        QCOMPARE(w_->magnifierBox()->text(), QStringLiteral("value %1").arg(repeat));
    }
    sendKey(false, Qt::Key_F9);
    QVERIFY(!magnifierShown());
    QVERIFY(!pictureShown());
}

void InspectionAidsTest::secondResultBoxReplacesTheFirst() {
    w_->convert(QStringLiteral("100"), 10);
    focus(w_->resultBox(9));
    sendKey(true, Qt::Key_F9);
    QCOMPARE(w_->magnifierBox()->text(), QStringLiteral("100.00"));
    QCOMPARE(w_->shownPicture(), w_->buttonPicture(10));
    sendKey(false, Qt::Key_F9);

    focus(w_->resultBox(13));
    sendKey(true, Qt::Key_F9);
    QCOMPARE(w_->magnifierBox()->text(), QStringLiteral("98,999.91"));
    QCOMPARE(w_->shownPicture(), w_->buttonPicture(14));
    QVERIFY(w_->shownPicture() != w_->buttonPicture(10));
    sendKey(false, Qt::Key_F9);
}

void InspectionAidsTest::releaseElsewhereAfterFocusLeftHidesNothing() {
    w_->convert(QStringLiteral("100"), 10);
    focus(w_->resultBox(13));
    sendKey(true, Qt::Key_F9);

    // The focus goes to a currency button while F9 is held.
    w_->button(5)->setFocus(Qt::MouseFocusReason);
    QTRY_VERIFY(w_->button(5)->hasFocus());
    sendKey(false, Qt::Key_F9);
    QVERIFY(magnifierShown());
    QVERIFY(pictureShown());
    sendKey(true, Qt::Key_A);
    sendKey(false, Qt::Key_A);
    QVERIFY(magnifierShown());

    // The next release in the amount box hides both.
    focus(w_->amountBox());
    sendKey(false, Qt::Key_Control);
    QVERIFY(!magnifierShown());
    QVERIFY(!pictureShown());
}

void InspectionAidsTest::amountF9LeavesThePictureAlone() {
    w_->convert(QStringLiteral("100"), 10);
    focus(w_->resultBox(13));
    sendKey(true, Qt::Key_F9);
    sendKey(false, Qt::Key_F9);
    const QImage lira = w_->shownPicture();

    w_->amountBox()->clear();
    focus(w_->amountBox());
    sendKey(true, Qt::Key_F9);
    QVERIFY(magnifierShown());
    QCOMPARE(w_->magnifierBox()->text(), QString());
    QVERIFY(!pictureShown());
    QCOMPARE(w_->shownPicture(), lira);
    sendKey(false, Qt::Key_F9);
}

void InspectionAidsTest::noAidsOnRateBoxesAndMagnifier_data() {
    QTest::addColumn<QString>("box");
    QTest::newRow("per-euro rate box") << "Text3(0)";
    QTest::newRow("per-dollar rate box") << "Text6(5)";
    QTest::newRow("magnifier box") << "Text4";
}

void InspectionAidsTest::noAidsOnRateBoxesAndMagnifier() {
    QFETCH(QString, box);
    QLineEdit* edit = w_->box(box);
    if (box == QLatin1String("Text4")) {
        // Shown by F9 in the amount box, which keeps it while the focus moves.
        focus(w_->amountBox());
        sendKey(true, Qt::Key_F9);
    } else {
        w_->action(QStringLiteral("MnuSwit"))->setChecked(box.startsWith(QLatin1String("Text6")));
        w_->action(QStringLiteral("EditMenu"))->trigger();
    }
    QTRY_VERIFY(edit->isVisible());
    const bool magnifierBefore = magnifierShown();
    const QString magnifiedBefore = w_->magnifierBox()->text();

    hover(edit);
    QVERIFY(edit->toolTip().isEmpty());
    focus(edit);
    sendKey(true, Qt::Key_F9);
    QCOMPARE(magnifierShown(), magnifierBefore);
    QCOMPARE(w_->magnifierBox()->text(), magnifiedBefore);
    sendKey(false, Qt::Key_F9);
    QCOMPARE(magnifierShown(), magnifierBefore);
    QVERIFY(!pictureShown());
}

// ---- Select-all --------------------------------------------------------------------

void InspectionAidsTest::selectAll_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("amount");

    for (const char* how : {"Tab", "Backtab", "click", "program"}) {
        QTest::newRow(qPrintable(QStringLiteral("%1, 1234.5").arg(QLatin1String(how))))
            << how << "1234.5";
        QTest::newRow(qPrintable(QStringLiteral("%1, empty").arg(QLatin1String(how)))) << how << "";
    }
}

void InspectionAidsTest::selectAll() {
    QFETCH(QString, how);
    QFETCH(QString, amount);

    QLineEdit* amountBox = w_->amountBox();
    amountBox->setText(amount);
    amountBox->setCursorPosition(0);
    // Start from the box before or after the amount box in the Tab order.
    QWidget* start = amountBox;
    do {
        start = how == QLatin1String("Backtab") ? start->nextInFocusChain()
                                                : start->previousInFocusChain();
    } while (
        start != amountBox
        && (!(start->focusPolicy() & Qt::TabFocus) || !start->isVisible() || !start->isEnabled()));
    QVERIFY(start != amountBox);
    focus(start);

    if (how == QLatin1String("Tab")) {
        QTest::keyClick(handle(), Qt::Key_Tab);
    } else if (how == QLatin1String("Backtab")) {
        QTest::keyClick(handle(), Qt::Key_Backtab, Qt::ShiftModifier);
    } else if (how == QLatin1String("click")) {
        // Near the left end, where the press alone would put the cursor.
        QTest::mouseClick(amountBox, Qt::LeftButton, {}, QPoint(4, amountBox->height() / 2));
    } else {
        amountBox->setFocus();
    }
    QTRY_VERIFY(amountBox->hasFocus());

    QCOMPARE(amountBox->selectedText(), amount);
    QCOMPARE(amountBox->cursorPosition(), amount.size());
    if (amount.isEmpty()) {
        QVERIFY(!amountBox->hasSelectedText());
    } else {
        QCOMPARE(amountBox->selectionStart(), 0);
        QCOMPARE(amountBox->selectionLength(), amount.size());
    }

    // The next typed character replaces the amount.
    QTest::keyClick(handle(), Qt::Key_7);
    QCOMPARE(amountBox->text(), QStringLiteral("7"));
}

void InspectionAidsTest::clickInFocusedAmountPlacesTheCursor() {
    QLineEdit* amountBox = w_->amountBox();
    amountBox->setText(QStringLiteral("1234.5"));
    focus(w_->resultBox(0));
    QTest::mouseClick(amountBox, Qt::LeftButton, {}, QPoint(4, amountBox->height() / 2));
    QTRY_VERIFY(amountBox->hasFocus());
    QCOMPARE(amountBox->selectedText(), QStringLiteral("1234.5"));

    // Already focused, a click only places the cursor.
    QTest::mouseClick(amountBox, Qt::LeftButton, {}, QPoint(4, amountBox->height() / 2));
    QVERIFY(!amountBox->hasSelectedText());
    QCOMPARE(amountBox->cursorPosition(), 0);
}

QTEST_MAIN(InspectionAidsTest)
#include "tst_inspection_aids.moc"
