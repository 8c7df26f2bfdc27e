// The display options on the Tools menu: the number of decimals, the base
// switch and the animations. Each is stored at once and recomputes nothing.
#include <QAction>
#include <QLineEdit>
#include <QLockFile>
#include <QTest>

#include <memory>

#include "tests/support/windowfixture.h"
#include "tests/support/windowtest.h"
#include "ui/coin/coinspinner.h"
#include "ui/common/pictures.h"
#include "ui/converter/statusline.h"

namespace {

constexpr int Euro = 23, UsDollar = 22, GermanMark = 9;

QStringList saves(const QList<RecordingStore::Call>& calls) {
    QStringList saves;
    for (const RecordingStore::Call& call : calls) {
        saves.append(call.section + u'/' + call.key + u'=' + call.text);
    }
    return saves;
}

}  // namespace

class ConverterWindowOptionsTest : public WindowTest {
    Q_OBJECT

private slots:
    void decimalEntries_data() {
        QTest::addColumn<QString>("storedFormat");  // empty: none stored
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("fmt");
        QTest::addColumn<QString>("nextMark");  // German Mark after the next click
        // clang-format off
        QTest::newRow("integers") << QString() << "IntegerMenu" << "###,##0" << "100";
        QTest::newRow("one decimal") << QString() << "OneMenu" << "###,##0.0" << "100.0";
        QTest::newRow("two decimals, already marked") << QString() << "TwoMenu" << "###,##0.00"
                                                      << "100.00";
        QTest::newRow("two decimals over a stored other text")
            << QStringLiteral("###,##0.000") << "TwoMenu" << "###,##0.00" << "100.00";
        QTest::newRow("integers over a stored other text")
            << QStringLiteral("###,##0.000") << "IntegerMenu" << "###,##0" << "100";
        // clang-format on
    }
    void decimalEntries() {
        QFETCH(QString, storedFormat);
        QFETCH(QString, entry);
        QFETCH(QString, fmt);
        QFETCH(QString, nextMark);
        if (!storedFormat.isEmpty()) {
            fx_->store->seed(QStringLiteral("DP"), QStringLiteral("DP"), storedFormat);
        }
        ConverterWindow& window = fx_->loadWindow();
        fx_->convert(QStringLiteral("100"), 10);
        const QString shownBefore = fx_->result(GermanMark);

        fx_->action(entry)->trigger();

        QCOMPARE(window.displayFormat(), fmt);
        QCOMPARE(saves(fx_->store->saves), QStringList{QStringLiteral("DP/DP=") + fmt});
        QCOMPARE(fx_->store->storedText(QStringLiteral("DP"), QStringLiteral("DP")), fmt);
        for (const QString& other : {QStringLiteral("IntegerMenu"), QStringLiteral("OneMenu"),
                                     QStringLiteral("TwoMenu")}) {
            QCOMPARE(fx_->action(other)->isChecked(), other == entry);
        }
        // Shown results keep their format until the next click.
        QCOMPARE(fx_->result(GermanMark), shownBefore);
        fx_->convert(QStringLiteral("100"), 10);
        QCOMPARE(fx_->result(GermanMark), nextMark);
    }

    void anEntryIsStoredEachTimeEvenWhenUnchanged() {
        fx_->loadWindow();
        fx_->action(QStringLiteral("OneMenu"))->trigger();
        fx_->action(QStringLiteral("OneMenu"))->trigger();
        QCOMPARE(saves(fx_->store->saves), (QStringList{"DP/DP=###,##0.0", "DP/DP=###,##0.0"}));
        QVERIFY(fx_->action(QStringLiteral("OneMenu"))->isChecked());
    }

    void baseSwitchTurnsTheCoinAndIsStored() {
        ConverterWindow& window = fx_->loadWindow();
        fx_->convert(QStringLiteral("100"), 10);
        const QString euroBefore = fx_->result(Euro);
        const QString dollarBefore = fx_->result(UsDollar);
        QAction* swit = fx_->action(QStringLiteral("MnuSwit"));
        const QImage dollar = fx_->face(Pictures::currencyPicture(UsDollar));
        const QImage euro = fx_->face(Pictures::currencyPicture(Euro));

        swit->trigger();
        QVERIFY(swit->isChecked());
        QCOMPARE(window.base(), movrant::BaseMode::DollarBase);
        QVERIFY(fx_->sameImage(window.coin().frontImage(), dollar));
        QVERIFY(fx_->sameImage(window.coin().backImage(), dollar));
        QCOMPARE(fx_->store->storedText(QStringLiteral("Startup"), QStringLiteral("USDollarBase")),
                 QStringLiteral("True"));
        // Nothing is recomputed.
        QCOMPARE(fx_->result(Euro), euroBefore);
        QCOMPARE(fx_->result(UsDollar), dollarBefore);

        swit->trigger();
        QVERIFY(!swit->isChecked());
        QCOMPARE(window.base(), movrant::BaseMode::EuroBase);
        QVERIFY(fx_->sameImage(window.coin().frontImage(), euro));
        QVERIFY(fx_->sameImage(window.coin().backImage(), dollar));
        QCOMPARE(saves(fx_->store->saves),
                 (QStringList{"Startup/USDollarBase=True", "Startup/USDollarBase=False"}));
        QCOMPARE(fx_->result(Euro), euroBefore);
    }

    void theNextClickConvertsUnderTheNewBase() {
        fx_->loadWindow();
        // Distinct rates in the two sets show which one the click reads.
        fx_->box(QStringLiteral("Text3(9)"))->setText(QStringLiteral("2"));
        fx_->box(QStringLiteral("Text6(9)"))->setText(QStringLiteral("4"));
        fx_->action(QStringLiteral("MnuSwit"))->trigger();
        fx_->convert(QStringLiteral("100"), 10);
        QCOMPARE(fx_->result(UsDollar), QStringLiteral("25.00"));
        fx_->action(QStringLiteral("MnuSwit"))->trigger();
        fx_->convert(QStringLiteral("100"), 10);
        QCOMPARE(fx_->result(Euro), QStringLiteral("50.00"));
    }

    void aChoiceMadeWhileTheStoreIsBusyIsSavedWhenItFrees_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        QTest::newRow("one decimal") << QStringLiteral("OneMenu") << QStringLiteral("DP")
                                     << QStringLiteral("DP") << QStringLiteral("###,##0.0");
        QTest::newRow("dollar base") << QStringLiteral("MnuSwit") << QStringLiteral("Startup")
                                     << QStringLiteral("USDollarBase") << QStringLiteral("True");
    }
    void aChoiceMadeWhileTheStoreIsBusyIsSavedWhenItFrees() {
        QFETCH(QString, action);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, text);
        ConverterWindow& window = fx_->loadWindow();
        // Another live program holds the store's lock.
        QLockFile busy(fx_->store->fileName() + QStringLiteral(".lock"));
        QVERIFY(busy.lock());

        fx_->action(action)->trigger();
        QVERIFY2(window.statusLine()->text().endsWith(QStringLiteral("locked by another program")),
                 qPrintable(window.statusLine()->text()));
        QCOMPARE(fx_->store->storedText(section, key), QString());

        busy.unlock();
        QTRY_COMPARE(fx_->store->storedText(section, key), text);
        QTRY_VERIFY(!window.statusLine()->isAlert());
    }

    void animationsSwitchStopsAndStartsTheCoin() {
        ConverterWindow& window = fx_->loadWindow();
        QAction* animations = fx_->action(QStringLiteral("mnuAnimations"));
        QVERIFY(animations->isChecked());
        QVERIFY(window.animationsOn());
        QVERIFY(window.coin().timer().isActive());
        // Somewhere in a turn: the display does not show the front face flat.
        QTRY_VERIFY(window.coin().angle() >= 90);

        animations->trigger();
        QVERIFY(!animations->isChecked());
        QVERIFY(!window.animationsOn());
        QVERIFY(!window.coin().timer().isActive());
        QCOMPARE(window.coin().angle(), 0.0);
        QVERIFY(fx_->sameImage(window.coin().displayImage(),
                               fx_->face(Pictures::currencyPicture(Euro))));
        QCOMPARE(fx_->store->storedText(QStringLiteral("Startup"), QStringLiteral("Animations")),
                 QStringLiteral("False"));
        // At rest the coin still shows the base: a switch turns the face it shows.
        fx_->action(QStringLiteral("MnuSwit"))->trigger();
        QVERIFY(fx_->sameImage(window.coin().displayImage(),
                               fx_->face(Pictures::currencyPicture(UsDollar))));
        QVERIFY(!window.coin().timer().isActive());

        animations->trigger();
        QVERIFY(animations->isChecked());
        QVERIFY(window.coin().timer().isActive());
        QTRY_VERIFY(window.coin().angle() > 0);
        QCOMPARE(saves(fx_->store->saves),
                 (QStringList{"Startup/Animations=False", "Startup/USDollarBase=True",
                              "Startup/Animations=True"}));
    }

    void animationsChoiceSurvivesARestart_data() {
        QTest::addColumn<bool>("on");
        QTest::newRow("off") << false;
        QTest::newRow("on again") << true;
    }

    void animationsChoiceSurvivesARestart() {
        QFETCH(bool, on);
        fx_->loadWindow();
        fx_->action(QStringLiteral("mnuAnimations"))->trigger();
        if (on) fx_->action(QStringLiteral("mnuAnimations"))->trigger();
        fx_->destroyWindow();

        // A new window on the same store.
        ConverterWindow& window = fx_->loadWindow();
        QCOMPARE(fx_->action(QStringLiteral("mnuAnimations"))->isChecked(), on);
        QCOMPARE(window.animationsOn(), on);
        QCOMPARE(window.coin().timer().isActive(), on);
        if (!on) {
            QVERIFY(fx_->sameImage(window.coin().displayImage(),
                                   fx_->face(Pictures::currencyPicture(Euro))));
        }
    }

    void optionsStayEnabledInEditMode() {
        ConverterWindow& window = fx_->loadWindow();
        fx_->action(QStringLiteral("EditMenu"))->trigger();
        QVERIFY(window.inEditMode());
        fx_->action(QStringLiteral("IntegerMenu"))->trigger();
        fx_->action(QStringLiteral("MnuSwit"))->trigger();
        QCOMPARE(window.displayFormat(), QStringLiteral("###,##0"));
        QCOMPARE(window.base(), movrant::BaseMode::DollarBase);
        QCOMPARE(fx_->store->saves.size(), 2);
    }
};

QTEST_MAIN(ConverterWindowOptionsTest)
#include "tst_converterwindow_options.moc"
