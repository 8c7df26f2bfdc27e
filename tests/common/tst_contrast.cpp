// Contrast of text and background by the WCAG 2 formulas, and the colours
// chosen to stay readable on any background.

#include <QColor>
#include <QTest>

#include "ui/common/contrast.h"

namespace {

const QColor PromptBlue(0, 0, 255);
const QColor RefusalRed(255, 0, 0);
const QColor LightWindow(239, 239, 239);  // Qt's own light window colour
const QColor DarkWindow(53, 53, 53);      // a dark desktop's window colour
const QColor PaleYellow(255, 255, 192);
const QColor PaleGreen(192, 255, 192);

}  // namespace

class ContrastTest : public QObject {
    Q_OBJECT

private slots:
    void luminanceAndRatioFollowTheGuidelines_data() {
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<double>("expected");
        // Published WCAG figures.
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("white on black") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
        QTest::newRow("same colour") << PaleYellow << PaleYellow << 1.0;
        QTest::newRow("blue on white") << PromptBlue << QColor(Qt::white) << 8.59;
        QTest::newRow("red on white") << RefusalRed << QColor(Qt::white) << 4.00;
        QTest::newRow("#767676 on white") << QColor(0x76, 0x76, 0x76) << QColor(Qt::white) << 4.54;
        QTest::newRow("#777777 on white") << QColor(0x77, 0x77, 0x77) << QColor(Qt::white) << 4.48;
    }

    void luminanceAndRatioFollowTheGuidelines() {
        QFETCH(QColor, text);
        QFETCH(QColor, background);
        QFETCH(double, expected);
        QVERIFY2(qAbs(Contrast::ratio(text, background) - expected) < 0.01,
                 qPrintable(QString::number(Contrast::ratio(text, background))));
    }

    void luminanceRunsFromBlackToWhite() {
        QCOMPARE(Contrast::relativeLuminance(Qt::black), 0.0);
        QCOMPARE(Contrast::relativeLuminance(Qt::white), 1.0);
        QVERIFY(qAbs(Contrast::relativeLuminance(RefusalRed) - 0.2126) < 1e-9);
        QVERIFY(qAbs(Contrast::relativeLuminance(PromptBlue) - 0.0722) < 1e-9);
    }

    void readableColourKeepsWhatPasses_data() {
        QTest::addColumn<QColor>("wanted");
        QTest::addColumn<QColor>("background");
        QTest::newRow("blue on a light window") << PromptBlue << LightWindow;
        QTest::newRow("blue on white") << PromptBlue << QColor(Qt::white);
        QTest::newRow("black on pale yellow") << QColor(Qt::black) << PaleYellow;
    }

    void readableColourKeepsWhatPasses() {
        QFETCH(QColor, wanted);
        QFETCH(QColor, background);
        QCOMPARE(Contrast::readableOn(wanted, background), wanted);
    }

    void readableColourMovesWhatFails_data() {
        QTest::addColumn<QColor>("wanted");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<bool>("lighter");
        QTest::newRow("red on a light window") << RefusalRed << LightWindow << false;
        QTest::newRow("red on white") << RefusalRed << QColor(Qt::white) << false;
        QTest::newRow("blue on a dark window") << PromptBlue << DarkWindow << true;
        QTest::newRow("red on a dark window") << RefusalRed << DarkWindow << true;
        QTest::newRow("blue on black") << PromptBlue << QColor(Qt::black) << true;
    }

    void readableColourMovesWhatFails() {
        QFETCH(QColor, wanted);
        QFETCH(QColor, background);
        QFETCH(bool, lighter);
        QVERIFY(Contrast::ratio(wanted, background) < Contrast::Readable);
        const QColor chosen = Contrast::readableOn(wanted, background);
        QVERIFY2(Contrast::ratio(chosen, background) >= Contrast::Readable,
                 qPrintable(chosen.name()));
        // No further than needed: just past the threshold.
        QVERIFY2(Contrast::ratio(chosen, background) < Contrast::Readable + 0.15,
                 qPrintable(chosen.name()));
        // Lighter on a dark background, darker on a light one, and of the same hue.
        QCOMPARE(Contrast::relativeLuminance(chosen) > Contrast::relativeLuminance(wanted),
                 lighter);
        QCOMPARE(chosen.hslHue(), wanted.hslHue());
    }

    void readableColourOnEveryGrey() {
        // Any window a palette may give, from black to white.
        for (int grey = 0; grey <= 255; ++grey) {
            const QColor background(grey, grey, grey);
            for (const QColor& wanted : {PromptBlue, RefusalRed}) {
                const QColor chosen = Contrast::readableOn(wanted, background);
                QVERIFY2(Contrast::ratio(chosen, background) >= Contrast::Readable,
                         qPrintable(chosen.name() + QStringLiteral(" on ") + background.name()));
            }
        }
    }

    void textOnABackground_data() {
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("preferred");
        QTest::addColumn<QColor>("expected");
        // A dark palette's white text on the rate boxes' pale colours.
        QTest::newRow("white on pale yellow")
            << PaleYellow << QColor(Qt::white) << QColor(Qt::black);
        QTest::newRow("white on pale green") << PaleGreen << QColor(Qt::white) << QColor(Qt::black);
        QTest::newRow("light grey on red")
            << RefusalRed << QColor(238, 238, 236) << QColor(Qt::black);
        QTest::newRow("black on a dark window")
            << DarkWindow << QColor(Qt::black) << QColor(Qt::white);
        // The palette's own colour where it reads well.
        QTest::newRow("black on pale yellow")
            << PaleYellow << QColor(Qt::black) << QColor(Qt::black);
        QTest::newRow("light grey on a dark window")
            << DarkWindow << QColor(238, 238, 236) << QColor(238, 238, 236);
    }

    void textOnABackground() {
        QFETCH(QColor, background);
        QFETCH(QColor, preferred);
        QFETCH(QColor, expected);
        QCOMPARE(Contrast::textOn(background, preferred), expected);
    }
};

QTEST_MAIN(ContrastTest)
#include "tst_contrast.moc"
