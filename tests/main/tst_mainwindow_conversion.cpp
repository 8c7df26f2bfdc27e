// A click on a currency button: the click sound, then the amount converted
// into all 24 result boxes, the prompt and the coin's back face.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QTest>
#include <QToolButton>

#include <memory>

#include "ui/decor/coinspinner.h"
#include "ui/decor/pictures.h"
#include "windowfixture.h"
#include "windowtest.h"

namespace {

// Zero-based result slots; the buttons count one higher, so button 10 is German Mark in slot 9,
// and the coin face is looked up as Pictures::Currency(button - 1).
constexpr int Euro = 23, UsDollar = 22, GermanMark = 9, FrenchFranc = 8, ItalianLira = 13;

}  // namespace

class MainWindowConversionTest : public WindowTest {
    Q_OBJECT

private slots:
    void workedExamples_data() {
        QTest::addColumn<bool>("dollarBase");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("prompt");
        // The two German Mark rows expect the same figures, so switching the base must not change
        // these results.
        QTest::addColumn<QStringList>("expected");  // Euro, US Dollar, DEM, FRF, ITL
        QTest::newRow("100 German Mark, euro base")
            << false << QStringLiteral("100") << 10 << QStringLiteral("German Mark")
            << QStringList{"51.13", "55.35", "100.00", "335.39", "98,999.91"};
        QTest::newRow("100 German Mark, dollar base")
            << true << QStringLiteral("100") << 10 << QStringLiteral("German Mark")
            << QStringList{"51.13", "55.35", "100.00", "335.39", "98,999.91"};
        QTest::newRow("1 US Dollar, euro base")
            << false << QStringLiteral("1") << 23 << QStringLiteral("US Dollar")
            << QStringList{"0.92", "1.00", "1.81", "6.06", "1,788.70"};
        QTest::newRow("1 Euro, dollar base")
            << true << QStringLiteral("1") << 24 << QStringLiteral("Euro")
            << QStringList{"1.00", "1.08", "1.96", "6.56", "1,936.27"};
    }
    void workedExamples() {
        QFETCH(bool, dollarBase);
        QFETCH(QString, amount);
        QFETCH(int, button);
        QFETCH(QString, prompt);
        QFETCH(QStringList, expected);
        // The base is seeded into the store before the window loads, so the dollar base is in
        // force from the start.
        if (dollarBase) {
            fx_->store->Seed(QStringLiteral("Startup"), QStringLiteral("USDollarBase"),
                             QStringLiteral("True"));
        }
        frmCurr& window = fx_->LoadWindow();
        fx_->Convert(amount, button);

        const QStringList results{fx_->Result(Euro), fx_->Result(UsDollar),
                                  fx_->Result(GermanMark), fx_->Result(FrenchFranc),
                                  fx_->Result(ItalianLira)};
        QCOMPARE(results, expected);
        // Beyond the five currencies checked by value, every slot must have been filled.
        for (int slot = 0; slot < movrant::SlotCount; ++slot) QVERIFY(!fx_->Result(slot).isEmpty());
        QCOMPARE(fx_->Box(QStringLiteral("Text1"))->text(), amount);
        auto* label = window.findChild<QLabel*>(QStringLiteral("Label1"));
        QCOMPARE(label->text(), prompt);
        // Blue marks an accepted amount; refusedAmount and the zero-rate test expect red.
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        QVERIFY(fx_->SameImage(window.Coin().BackImage(),
                               fx_->Face(Pictures::Currency(button - 1))));
        QCOMPARE(fx_->sound.plays, 1);
    }

    void refusedAmount_data() {
        QTest::addColumn<QString>("amount");
        QTest::newRow("empty") << QString();
        QTest::newRow("letters") << QStringLiteral("abc");
        QTest::newRow("blanks") << QStringLiteral("   ");
        QTest::newRow("two points") << QStringLiteral("1.2.3");
    }
    void refusedAmount() {
        QFETCH(QString, amount);
        frmCurr& window = fx_->LoadWindow();
        fx_->Convert(QStringLiteral("100"), 10);
        QStringList before;
        for (int slot = 0; slot < movrant::SlotCount; ++slot) before.append(fx_->Result(slot));
        // State after a good conversion, kept so the refused one can be shown to change no result
        // and no coin face.
        const QImage backBefore = window.Coin().BackImage();

        fx_->Convert(amount, 14);

        // The refused amount is cleared from the amount box, whatever was typed.
        QCOMPARE(fx_->Box(QStringLiteral("Text1"))->text(), QString());
        auto* label = window.findChild<QLabel*>(QStringLiteral("Label1"));
        QCOMPARE(label->text(), QStringLiteral("Please enter amount here >>>>"));
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        QStringList after;
        for (int slot = 0; slot < movrant::SlotCount; ++slot) after.append(fx_->Result(slot));
        QCOMPARE(after, before);
        QVERIFY(fx_->SameImage(window.Coin().BackImage(), backBefore));
        // Two plays: the click sound sounds for the refused click too.
        QCOMPARE(fx_->sound.plays, 2);
    }

    void theSoundPlaysBeforeEachConversion() {
        frmCurr& window = fx_->LoadWindow();
        auto* label = window.findChild<QLabel*>(QStringLiteral("Label1"));
        QStringList promptsAtPlay;
        QStringList markAtPlay;
        // onPlay records the prompt and the Mark result at the moment of each play; finding the
        // previous click's values there proves the sound comes before the conversion.
        fx_->sound.onPlay = [&] {
            promptsAtPlay.append(label->text());
            markAtPlay.append(fx_->Result(GermanMark));
        };

        fx_->Convert(QStringLiteral("100"), 10);
        fx_->Convert(QStringLiteral("x"), 10);
        fx_->Convert(QStringLiteral("5"), 24);

        QCOMPARE(fx_->sound.plays, 3);
        QCOMPARE(promptsAtPlay, (QStringList{QString(), QStringLiteral("German Mark"),
                                             QStringLiteral("Please enter amount here >>>>")}));
        // The third entry is still 100.00 because the refused "x" left the results as they were.
        QCOMPARE(markAtPlay, (QStringList{QString(), QStringLiteral("100.00"),
                                          QStringLiteral("100.00")}));
    }

    void aButtonWithAForeignTagOnlyPlaysTheSound() {
        frmCurr& window = fx_->LoadWindow();
        // With Tag "010" the click plays the sound but converts nothing and sets no prompt, so
        // "010" is not taken as button 10's tag.
        fx_->Button(10)->setProperty("Tag", QStringLiteral("010"));
        fx_->Convert(QStringLiteral("100"), 10);
        QCOMPARE(fx_->sound.plays, 1);
        QCOMPARE(fx_->Result(GermanMark), QString());
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("Label1"))->text(), QString());
    }

    void theTagNotThePlaceChoosesTheCurrency() {
        fx_->LoadWindow();
        // Button 1 given Tag "10" converts as German Mark, giving the same 51.13 euro as a click
        // on button 10.
        fx_->Button(1)->setProperty("Tag", QStringLiteral("10"));
        fx_->Convert(QStringLiteral("100"), 1);
        QCOMPARE(fx_->Result(GermanMark), QStringLiteral("100.00"));
        QCOMPARE(fx_->Result(Euro), QStringLiteral("51.13"));
    }

    void ratesAreReadFromTheBoxesOfTheSetInForce() {
        fx_->LoadWindow();
        // Typed, unsaved rates count; the other set is not read.
        fx_->Box(QStringLiteral("Text3(9)"))->setText(QStringLiteral("2"));
        fx_->Box(QStringLiteral("Text6(9)"))->setText(QStringLiteral("abc"));
        fx_->Convert(QStringLiteral("100"), 10);
        QCOMPARE(fx_->Result(Euro), QStringLiteral("50.00"));
        QCOMPARE(fx_->Result(UsDollar), QStringLiteral("54.13"));  // 50 x 1.0825
    }

    void aGroupedAmountStaysAsTypedInTheAmountBox() {
        fx_->LoadWindow();
        // Button 24 is Euro, so the grouped amount converts to 1,000.00 in the euro box.
        fx_->Convert(QStringLiteral("1,000"), 24);
        QCOMPARE(fx_->Box(QStringLiteral("Text1"))->text(), QStringLiteral("1,000"));
        QCOMPARE(fx_->Result(Euro), QStringLiteral("1,000.00"));
    }

    void aZeroRateForTheChosenCurrencyAsksToCheckIt() {
        frmCurr& window = fx_->LoadWindow();
        // A zero rate for the chosen currency: the Mark box still shows the amount, the other
        // boxes stay empty, and the prompt turns red with no message box.
        fx_->Box(QStringLiteral("Text3(9)"))->setText(QStringLiteral("0"));
        fx_->Convert(QStringLiteral("100"), 10);
        auto* label = window.findChild<QLabel*>(QStringLiteral("Label1"));
        QCOMPARE(label->text(), QStringLiteral("Check the rate of German Mark"));
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        QCOMPARE(fx_->Result(GermanMark), QStringLiteral("100.00"));
        QCOMPARE(fx_->Result(Euro), QString());
        QVERIFY(fx_->messages.shown.isEmpty());
    }
};

QTEST_MAIN(MainWindowConversionTest)
#include "tst_mainwindow_conversion.moc"
