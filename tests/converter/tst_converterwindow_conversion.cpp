// A click on a currency button: the click sound, then the amount converted
// into all 24 result boxes, the prompt and the coin's back face.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QTest>
#include <QToolButton>

#include <memory>

#include "tests/support/readablecolours.h"
#include "tests/support/windowfixture.h"
#include "tests/support/windowtest.h"
#include "ui/coin/coinspinner.h"
#include "ui/common/pictures.h"

namespace {

constexpr int Euro = 23, UsDollar = 22, GermanMark = 9, FrenchFranc = 8, ItalianLira = 13;

// "0.000…01e…", ten thousand written with that many zeros after the point.
QString tenThousandWithZeros(int zeros) {
    return QStringLiteral("0.") + QString(zeros, u'0') + QStringLiteral("1e")
           + QString::number(zeros + 5);
}

// Puts the text into the box as a paste from the clipboard does.
void paste(QLineEdit* box, const QString& text) {
    box->clear();
    QGuiApplication::clipboard()->setText(text);
    box->setFocus();
    box->paste();
}

}  // namespace

class ConverterWindowConversionTest : public WindowTest {
    Q_OBJECT

    // The colour the prompt shows on.
    QColor windowColour() {
        return fx_->window().centralWidget()->palette().color(QPalette::Window);
    }

private slots:
    void workedExamples_data() {
        QTest::addColumn<bool>("dollarBase");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("prompt");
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
        if (dollarBase) {
            fx_->store->seed(QStringLiteral("Startup"), QStringLiteral("USDollarBase"),
                             QStringLiteral("True"));
        }
        ConverterWindow& window = fx_->loadWindow();
        fx_->convert(amount, button);

        const QStringList results{fx_->result(Euro), fx_->result(UsDollar), fx_->result(GermanMark),
                                  fx_->result(FrenchFranc), fx_->result(ItalianLira)};
        QCOMPARE(results, expected);
        for (int slot = 0; slot < movrant::SlotCount; ++slot) QVERIFY(!fx_->result(slot).isEmpty());
        QCOMPARE(fx_->box(QStringLiteral("Text1"))->text(), amount);
        auto* label = window.findChild<QLabel*>(QStringLiteral("Label1"));
        QCOMPARE(label->text(), prompt);
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        QVERIFY(fx_->sameImage(window.coin().backImage(),
                               fx_->face(Pictures::currencyPicture(button - 1))));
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
        ConverterWindow& window = fx_->loadWindow();
        fx_->convert(QStringLiteral("100"), 10);
        QStringList before;
        for (int slot = 0; slot < movrant::SlotCount; ++slot) before.append(fx_->result(slot));
        const QImage backBefore = window.coin().backImage();

        fx_->convert(amount, 14);

        QCOMPARE(fx_->box(QStringLiteral("Text1"))->text(), QString());
        auto* label = window.findChild<QLabel*>(QStringLiteral("Label1"));
        QCOMPARE(label->text(), QStringLiteral("Please enter amount here >>>>"));
        QVERIFY(
            ReadableColours::isRed(label->palette().color(QPalette::WindowText), windowColour()));
        QStringList after;
        for (int slot = 0; slot < movrant::SlotCount; ++slot) after.append(fx_->result(slot));
        QCOMPARE(after, before);
        QVERIFY(fx_->sameImage(window.coin().backImage(), backBefore));
        QCOMPARE(fx_->sound.plays, 2);
    }

    void longAmountsConvertWholeOrAreRefused_data() {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<bool>("pasted");  // else set by the program
        QTest::addColumn<bool>("refused");
        // 2 + 40,000 + 7 characters.
        QTest::newRow("40 KB pasted") << tenThousandWithZeros(40000) << true << false;
        QTest::newRow("40 KB set") << tenThousandWithZeros(40000) << false << false;
        QTest::newRow("100,000 characters pasted") << tenThousandWithZeros(99991) << true << false;
        QTest::newRow("100,001 characters pasted") << tenThousandWithZeros(99992) << true << true;
        QTest::newRow("100,001 characters set") << tenThousandWithZeros(99992) << false << true;
        QTest::newRow("200 KB pasted") << tenThousandWithZeros(200000) << true << true;
    }
    void longAmountsConvertWholeOrAreRefused() {
        QFETCH(QString, amount);
        QFETCH(bool, pasted);
        QFETCH(bool, refused);
        ConverterWindow& window = fx_->loadWindow();
        fx_->convert(QStringLiteral("3"), 10);
        QStringList before;
        for (int slot = 0; slot < movrant::SlotCount; ++slot) before.append(fx_->result(slot));
        QLineEdit* amountBox = fx_->box(QStringLiteral("Text1"));
        if (pasted) {
            paste(amountBox, amount);
        } else {
            amountBox->setText(amount);
        }
        QTest::mouseClick(fx_->button(10), Qt::LeftButton);

        auto* label = window.findChild<QLabel*>(QStringLiteral("Label1"));
        QStringList after;
        for (int slot = 0; slot < movrant::SlotCount; ++slot) after.append(fx_->result(slot));
        QCOMPARE(fx_->sound.plays, 2);
        if (refused) {
            QCOMPARE(label->text(), QStringLiteral("Too long: 100,000 characters at most"));
            QVERIFY(ReadableColours::isRed(label->palette().color(QPalette::WindowText),
                                           windowColour()));
            QCOMPARE(amountBox->text(), QString());
            QCOMPARE(after, before);
        } else {
            QCOMPARE(amountBox->text().size(), amount.size());
            QCOMPARE(fx_->result(GermanMark), QStringLiteral("10,000.00"));
            QCOMPARE(fx_->result(Euro), QStringLiteral("5,112.92"));
            QCOMPARE(label->text(), QStringLiteral("German Mark"));
            QCOMPARE(label->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        }
    }

    void aRateTooLongForItsBoxGivesNoResult() {
        fx_->loadWindow();
        paste(fx_->box(QStringLiteral("Text3(8)")), tenThousandWithZeros(100000));
        fx_->convert(QStringLiteral("100"), 10);
        QCOMPARE(fx_->result(FrenchFranc), QString());
        QCOMPARE(fx_->result(Euro), QStringLiteral("51.13"));
    }

    void enterInTheAmountBoxConverts_data() {
        QTest::addColumn<int>("clickedBefore");  // a button clicked with "1" first; 0 none
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("from");        // the button Enter acts as; 0 none
        QTest::addColumn<QString>("amount");  // the amount box afterwards
        QTest::addColumn<QString>("prompt");
        QTest::newRow("100 DEM") << 0 << QStringLiteral("100 DEM") << 10 << QStringLiteral("100")
                                 << QStringLiteral("German Mark");
        QTest::newRow("2.5 usd, after a click on FRF")
            << 9 << QStringLiteral("2.5 usd") << 23 << QStringLiteral("2.5")
            << QStringLiteral("US Dollar");
        QTest::newRow("blanks around, Eur") << 0 << QStringLiteral(" 7 Eur ") << 24
                                            << QStringLiteral("7") << QStringLiteral("Euro");
        QTest::newRow("100 after a click on FRF")
            << 9 << QStringLiteral("100") << 9 << QStringLiteral("100")
            << QStringLiteral("French Franc");
        QTest::newRow("100 with no currency chosen")
            << 0 << QStringLiteral("100") << 0 << QStringLiteral("100") << QString();
        QTest::newRow("100 XYZ after a click on FRF")
            << 9 << QStringLiteral("100 XYZ") << 9 << QString()
            << QStringLiteral("Please enter amount here >>>>");
        QTest::newRow("100 XYZ with no currency chosen")
            << 0 << QStringLiteral("100 XYZ") << 0 << QStringLiteral("100 XYZ") << QString();
    }
    void enterInTheAmountBoxConverts() {
        QFETCH(int, clickedBefore);
        QFETCH(QString, typed);
        QFETCH(int, from);
        QFETCH(QString, amount);
        QFETCH(QString, prompt);
        ConverterWindow& window = fx_->loadWindow();
        if (clickedBefore != 0) fx_->convert(QStringLiteral("1"), clickedBefore);
        const int playsBefore = fx_->sound.plays;
        const QImage backBefore = window.coin().backImage();
        QLineEdit* amountBox = fx_->box(QStringLiteral("Text1"));
        amountBox->setText(typed);
        amountBox->setFocus();

        QTest::keyClick(amountBox, Qt::Key_Return);

        QCOMPARE(amountBox->text(), amount);
        auto* label = window.findChild<QLabel*>(QStringLiteral("Label1"));
        QCOMPARE(label->text(), prompt);
        QCOMPARE(fx_->sound.plays, playsBefore + (from != 0 ? 1 : 0));
        if (from == 0 || amount.isEmpty()) {
            QVERIFY(fx_->sameImage(window.coin().backImage(), backBefore));
            return;
        }
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        // The same as a click on that button with that amount.
        QStringList byEnter;
        for (int slot = 0; slot < movrant::SlotCount; ++slot) byEnter.append(fx_->result(slot));
        QVERIFY(fx_->sameImage(window.coin().backImage(),
                               fx_->face(Pictures::currencyPicture(from - 1))));
        for (int slot = 0; slot < movrant::SlotCount; ++slot) fx_->resultBox(slot)->clear();
        fx_->convert(amount, from);
        QStringList byClick;
        for (int slot = 0; slot < movrant::SlotCount; ++slot) byClick.append(fx_->result(slot));
        QCOMPARE(byEnter, byClick);
    }

    void theSoundPlaysBeforeEachConversion() {
        ConverterWindow& window = fx_->loadWindow();
        auto* label = window.findChild<QLabel*>(QStringLiteral("Label1"));
        QStringList promptsAtPlay;
        QStringList markAtPlay;
        fx_->sound.onPlay = [&] {
            promptsAtPlay.append(label->text());
            markAtPlay.append(fx_->result(GermanMark));
        };

        fx_->convert(QStringLiteral("100"), 10);
        fx_->convert(QStringLiteral("x"), 10);
        fx_->convert(QStringLiteral("5"), 24);

        QCOMPARE(fx_->sound.plays, 3);
        QCOMPARE(promptsAtPlay, (QStringList{QString(), QStringLiteral("German Mark"),
                                             QStringLiteral("Please enter amount here >>>>")}));
        QCOMPARE(markAtPlay,
                 (QStringList{QString(), QStringLiteral("100.00"), QStringLiteral("100.00")}));
    }

    void aButtonWithAForeignTagOnlyPlaysTheSound() {
        ConverterWindow& window = fx_->loadWindow();
        fx_->button(10)->setProperty("Tag", QStringLiteral("010"));
        fx_->convert(QStringLiteral("100"), 10);
        QCOMPARE(fx_->sound.plays, 1);
        QCOMPARE(fx_->result(GermanMark), QString());
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("Label1"))->text(), QString());
    }

    void theTagNotThePlaceChoosesTheCurrency() {
        fx_->loadWindow();
        fx_->button(1)->setProperty("Tag", QStringLiteral("10"));
        fx_->convert(QStringLiteral("100"), 1);
        QCOMPARE(fx_->result(GermanMark), QStringLiteral("100.00"));
        QCOMPARE(fx_->result(Euro), QStringLiteral("51.13"));
    }

    void ratesAreReadFromTheBoxesOfTheSetInForce() {
        fx_->loadWindow();
        // Typed, unsaved rates count; the other set is not read.
        fx_->box(QStringLiteral("Text3(9)"))->setText(QStringLiteral("2"));
        fx_->box(QStringLiteral("Text6(9)"))->setText(QStringLiteral("abc"));
        fx_->convert(QStringLiteral("100"), 10);
        QCOMPARE(fx_->result(Euro), QStringLiteral("50.00"));
        QCOMPARE(fx_->result(UsDollar), QStringLiteral("54.13"));  // 50 x 1.0825
    }

    void aGroupedAmountStaysAsTypedInTheAmountBox() {
        fx_->loadWindow();
        fx_->convert(QStringLiteral("1,000"), 24);
        QCOMPARE(fx_->box(QStringLiteral("Text1"))->text(), QStringLiteral("1,000"));
        QCOMPARE(fx_->result(Euro), QStringLiteral("1,000.00"));
    }

    void aZeroRateForTheChosenCurrencyAsksToCheckIt() {
        ConverterWindow& window = fx_->loadWindow();
        fx_->box(QStringLiteral("Text3(9)"))->setText(QStringLiteral("0"));
        fx_->convert(QStringLiteral("100"), 10);
        auto* label = window.findChild<QLabel*>(QStringLiteral("Label1"));
        QCOMPARE(label->text(), QStringLiteral("Check the rate of German Mark"));
        QVERIFY(
            ReadableColours::isRed(label->palette().color(QPalette::WindowText), windowColour()));
        QCOMPARE(fx_->result(GermanMark), QStringLiteral("100.00"));
        QCOMPARE(fx_->result(Euro), QString());
        QVERIFY(fx_->messages.shown.isEmpty());
    }
};

QTEST_MAIN(ConverterWindowConversionTest)
#include "tst_converterwindow_conversion.moc"
