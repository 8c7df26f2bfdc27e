// The converter in German on a real X11 display, the language chosen by
// LANGUAGE and LANG as a user chooses it: the menus speak German with the
// same shortcuts, and a conversion typed and clicked gives the same numbers
// as in English, with the German prompt. (The menu shortcut suite runs in
// German too: tst_converterwindow_shortcuts_x11_de.)
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <memory>

#include "i18n/translations.h"
#include "tests/support/windowfixture.h"
#include "tests/support/windowtest.h"

namespace {

constexpr int GermanMarkButton = 10, GermanMark = 9;

// Types an amount into the focused amount box and clicks a button with the mouse.
QStringList typeAndConvert(WindowFixture& fx, const QString& amount, int buttonIndex) {
    QLineEdit* box = fx.amountBox();
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, amount);
    QTest::mouseClick(fx.button(buttonIndex), Qt::LeftButton);
    QStringList results;
    for (int slot = 0; slot < movrant::SlotCount; ++slot) results.append(fx.result(slot));
    return results;
}

}  // namespace

class TranslationsX11Test : public WindowTest {
    Q_OBJECT

private:
    std::unique_ptr<Translations> german_;

private slots:
    void initTestCase() {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        german_ = std::make_unique<Translations>();
        QCOMPARE(german_->language(), QStringLiteral("de"));
        QVERIFY(german_->hasQtTexts());
    }

    void menusSpeakGerman() {
        fx_->loadWindow();
        QCOMPARE(fx_->action(QStringLiteral("EditMenu"))->text(),
                 QStringLiteral("&Bearbeitungsmodus"));
        QCOMPARE(fx_->action(QStringLiteral("EditMenu"))->shortcut(),
                 QKeySequence(Qt::CTRL | Qt::Key_E));
    }

    void conversionGivesTheEnglishNumbers_data() {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("prompt");
        QTest::newRow("100 D-Mark") << "100" << GermanMarkButton << "D-Mark";
        QTest::newRow("1,234.56 euro") << "1,234.56" << 24 << "Euro";
        QTest::newRow("a decimal comma is refused")
            << "1,5" << GermanMarkButton << "Bitte Betrag hier eingeben >>>>";
    }
    void conversionGivesTheEnglishNumbers() {
        QFETCH(QString, amount);
        QFETCH(int, button);
        QFETCH(QString, prompt);
        german_.reset();
        QStringList english;
        {
            WindowFixture fx;
            fx.loadWindow();
            QVERIFY(fx.activeAfterLoad);
            english = typeAndConvert(fx, amount, button);
        }
        german_ = std::make_unique<Translations>();
        QCOMPARE(german_->language(), QStringLiteral("de"));
        ConverterWindow& window = fx_->loadWindow();
        QVERIFY(fx_->activeAfterLoad);
        QCOMPARE(typeAndConvert(*fx_, amount, button), english);
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("Label1"))->text(), prompt);
    }

    void germanNumbersAreRefused() {
        // A German system locale does not make "1.000,5" a number.
        fx_->loadWindow();
        QVERIFY(fx_->activeAfterLoad);
        const QStringList results =
            typeAndConvert(*fx_, QStringLiteral("1.000,5"), GermanMarkButton);
        QCOMPARE(results.at(GermanMark), QString());
        QCOMPARE(fx_->promptLabel()->text(), QStringLiteral("Bitte Betrag hier eingeben >>>>"));
    }
};

QTEST_MAIN(TranslationsX11Test)
#include "tst_translations_x11.moc"
