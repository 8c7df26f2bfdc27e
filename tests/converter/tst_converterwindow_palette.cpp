// The converter window under the desktop's palette, light or dark: every box
// that has a colour of its own shows its text readably on it, and the
// prompt's blue and red stand out from the window (WCAG AA, 4.5:1).
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QTest>

#include "tests/support/windowfixture.h"
#include "tests/support/windowtest.h"
#include "ui/common/contrast.h"
#include "ui/converter/statusline.h"

namespace {

constexpr int Euro = 23, UsDollar = 22, GermanMark = 9;

// A dark desktop palette such as GTK's Adwaita-dark hands to Qt: light text
// on dark windows and boxes.
QPalette darkPalette() {
    QPalette dark;
    const QColor window(53, 53, 53), text(238, 238, 236), base(45, 45, 45);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        dark.setColor(group, QPalette::Window, window);
        dark.setColor(group, QPalette::WindowText, text);
        dark.setColor(group, QPalette::Base, base);
        dark.setColor(group, QPalette::AlternateBase, window);
        dark.setColor(group, QPalette::Text, text);
        dark.setColor(group, QPalette::Button, window);
        dark.setColor(group, QPalette::ButtonText, text);
        dark.setColor(group, QPalette::ToolTipBase, base);
        dark.setColor(group, QPalette::ToolTipText, text);
        dark.setColor(group, QPalette::Highlight, QColor(21, 83, 158));
        dark.setColor(group, QPalette::HighlightedText, Qt::white);
    }
    return dark;
}

QColor textOf(const QLineEdit* box) { return box->palette().color(QPalette::Text); }
QColor backgroundOf(const QLineEdit* box) { return box->palette().color(QPalette::Base); }
QColor windowOf(const QWidget* widget) { return widget->palette().color(QPalette::Window); }
QColor promptColour(const QLabel* label) { return label->palette().color(QPalette::WindowText); }

QString ratio(const QColor& a, const QColor& b) {
    return a.name() + QStringLiteral(" on ") + b.name() + QStringLiteral(": ")
           + QString::number(Contrast::ratio(a, b), 'f', 2);
}

}  // namespace

class ConverterWindowPaletteTest : public WindowTest {
    Q_OBJECT

    QPalette light_;

    void usePalette(bool dark) { QApplication::setPalette(dark ? darkPalette() : light_); }

    // Every visible rate box's text stands out from its background.
    void checkRateBoxesReadable(bool perDollar) {
        for (int slot = 0; slot < movrant::SlotCount; ++slot) {
            const QLineEdit* box = fx_->rateBox(
                perDollar ? movrant::RateSetKind::PerDollar : movrant::RateSetKind::PerEuro, slot);
            QVERIFY(box->isVisible());
            QVERIFY2(Contrast::ratio(textOf(box), backgroundOf(box)) >= Contrast::Readable,
                     qPrintable(box->objectName() + u' ' + ratio(textOf(box), backgroundOf(box))));
        }
    }

private slots:
    void initTestCase() { light_ = QApplication::palette(); }
    void cleanupTestCase() { QApplication::setPalette(light_); }

    void editModeTextIsReadable_data() {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<bool>("dollarBase");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("dark, per euro") << true << false << QColor(255, 255, 192);
        QTest::newRow("dark, per dollar") << true << true << QColor(192, 255, 192);
        QTest::newRow("light, per euro") << false << false << QColor(255, 255, 192);
        QTest::newRow("light, per dollar") << false << true << QColor(192, 255, 192);
    }

    void editModeTextIsReadable() {
        QFETCH(bool, dark);
        QFETCH(bool, dollarBase);
        QFETCH(QColor, colour);
        usePalette(dark);
        ConverterWindow& window = fx_->loadWindow();
        fx_->setDollarBase(dollarBase);
        fx_->action(QStringLiteral("EditMenu"))->trigger();
        QVERIFY(window.inEditMode());
        checkRateBoxesReadable(dollarBase);
        // The pale colours stay; the fixed "1" takes the window's colour.
        QCOMPARE(backgroundOf(fx_->rateBox(
                     dollarBase ? movrant::RateSetKind::PerDollar : movrant::RateSetKind::PerEuro,
                     GermanMark)),
                 colour);
        const QLineEdit* fixed = fx_->rateBox(
            dollarBase ? movrant::RateSetKind::PerDollar : movrant::RateSetKind::PerEuro,
            dollarBase ? UsDollar : Euro);
        QCOMPARE(backgroundOf(fixed), windowOf(&window));
        if (!dark) {
            // The light palette's look is as it was: black on the pale colours.
            QCOMPARE(textOf(fx_->rateBox(movrant::RateSetKind::PerEuro, GermanMark)),
                     QColor(Qt::black));
        }

        // A refused rate turns its box red, still readable.
        QLineEdit* refused = fx_->rateBox(
            dollarBase ? movrant::RateSetKind::PerDollar : movrant::RateSetKind::PerEuro, 3);
        refused->setText(QStringLiteral("abc"));
        fx_->action(QStringLiteral("NormalMenu"))->trigger();
        QVERIFY(window.inEditMode());
        QCOMPARE(backgroundOf(refused), QColor(255, 0, 0));
        QVERIFY2(Contrast::ratio(textOf(refused), backgroundOf(refused)) >= Contrast::Readable,
                 qPrintable(ratio(textOf(refused), backgroundOf(refused))));

        // Back to its own colour, and readable again, once put right.
        refused->setText(QStringLiteral("2"));
        fx_->action(QStringLiteral("NormalMenu"))->trigger();
        QVERIFY(!window.inEditMode());
        fx_->action(QStringLiteral("EditMenu"))->trigger();
        checkRateBoxesReadable(dollarBase);
    }

    void promptColoursStandOut_data() {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<int>("hue");
        QTest::newRow("dark, a currency in blue") << true << QStringLiteral("100") << 240;
        QTest::newRow("dark, a refusal in red") << true << QStringLiteral("abc") << 0;
        QTest::newRow("light, a currency in blue") << false << QStringLiteral("100") << 240;
        QTest::newRow("light, a refusal in red") << false << QStringLiteral("abc") << 0;
    }

    void promptColoursStandOut() {
        QFETCH(bool, dark);
        QFETCH(QString, amount);
        QFETCH(int, hue);
        usePalette(dark);
        ConverterWindow& window = fx_->loadWindow();
        fx_->convert(amount, GermanMark + 1);
        const QColor shown = promptColour(fx_->promptLabel());
        const QColor behind = windowOf(window.centralWidget());
        QVERIFY2(Contrast::ratio(shown, behind) >= Contrast::Readable,
                 qPrintable(ratio(shown, behind)));
        // Still blue or red, fully saturated.
        QCOMPARE(shown.hslHue(), hue);
        QCOMPARE(shown.hslSaturation(), 255);
        if (!dark && hue == 240) QCOMPARE(shown, QColor(0, 0, 255));  // passes as it is
    }

    void statusLineProblemStandsOut_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("dark") << true;
        QTest::newRow("light") << false;
    }

    void statusLineProblemStandsOut() {
        QFETCH(bool, dark);
        usePalette(dark);
        ConverterWindow& window = fx_->loadWindow();
        window.statusLine()->setProblem(QStringLiteral("The settings file cannot be written"));
        const QColor shown = window.statusLine()->palette().color(QPalette::WindowText);
        const QColor behind = windowOf(window.statusLine());
        QVERIFY2(Contrast::ratio(shown, behind) >= Contrast::Readable,
                 qPrintable(ratio(shown, behind)));
        QCOMPARE(shown.hslHue(), 0);
    }
};

QTEST_MAIN(ConverterWindowPaletteTest)
#include "tst_converterwindow_palette.moc"
