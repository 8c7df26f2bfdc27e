// The display options on the Tools menu: the number of decimals and the base
// switch. Both are stored at once and recompute nothing.
#include <QAction>
#include <QLineEdit>
#include <QTest>

#include <memory>

#include "ui/decor/coinspinner.h"
#include "ui/decor/pictures.h"
#include "windowfixture.h"
#include "windowtest.h"

namespace {

constexpr int Euro = 23, UsDollar = 22, GermanMark = 9;

QStringList Saves(const QList<RecordingStore::Call>& calls) {
    QStringList saves;
    for (const RecordingStore::Call& call : calls) {
        saves.append(call.section + u'/' + call.key + u'=' + call.text);
    }
    return saves;
}

}  // namespace

class MainWindowOptionsTest : public WindowTest {
    Q_OBJECT

private slots:
    void decimalEntries_data() {
        QTest::addColumn<QString>("storedFormat");  // empty: none stored
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("fmt");
        QTest::addColumn<QString>("nextMark");  // German Mark after the next click
        QTest::newRow("integers") << QString() << "IntegerMenu" << "###,##0" << "100";
        QTest::newRow("one decimal") << QString() << "OneMenu" << "###,##0.0" << "100.0";
        QTest::newRow("two decimals, already marked") << QString() << "TwoMenu" << "###,##0.00"
                                                      << "100.00";
        QTest::newRow("two decimals over a stored other text")
            << QStringLiteral("###,##0.000") << "TwoMenu" << "###,##0.00" << "100.00";
        QTest::newRow("integers over a stored other text")
            << QStringLiteral("###,##0.000") << "IntegerMenu" << "###,##0" << "100";
    }
    void decimalEntries() {
        QFETCH(QString, storedFormat);
        QFETCH(QString, entry);
        QFETCH(QString, fmt);
        QFETCH(QString, nextMark);
        if (!storedFormat.isEmpty()) {
            fx_->store->Seed(QStringLiteral("DP"), QStringLiteral("DP"), storedFormat);
        }
        frmCurr& window = fx_->LoadWindow();
        fx_->Convert(QStringLiteral("100"), 10);
        const QString shownBefore = fx_->Result(GermanMark);

        fx_->Entry(entry)->trigger();

        QCOMPARE(window.Fmt(), fmt);
        QCOMPARE(Saves(fx_->store->saves), QStringList{QStringLiteral("DP/DP=") + fmt});
        QCOMPARE(fx_->store->StoredText(QStringLiteral("DP"), QStringLiteral("DP")), fmt);
        for (const QString& other : {QStringLiteral("IntegerMenu"), QStringLiteral("OneMenu"),
                                     QStringLiteral("TwoMenu")}) {
            QCOMPARE(fx_->Entry(other)->isChecked(), other == entry);
        }
        // Shown results keep their format until the next click.
        QCOMPARE(fx_->Result(GermanMark), shownBefore);
        fx_->Convert(QStringLiteral("100"), 10);
        QCOMPARE(fx_->Result(GermanMark), nextMark);
    }

    void anEntryIsStoredEachTimeEvenWhenUnchanged() {
        fx_->LoadWindow();
        fx_->Entry(QStringLiteral("OneMenu"))->trigger();
        fx_->Entry(QStringLiteral("OneMenu"))->trigger();
        QCOMPARE(Saves(fx_->store->saves),
                 (QStringList{"DP/DP=###,##0.0", "DP/DP=###,##0.0"}));
        QVERIFY(fx_->Entry(QStringLiteral("OneMenu"))->isChecked());
    }

    void baseSwitchTurnsTheCoinAndIsStored() {
        frmCurr& window = fx_->LoadWindow();
        fx_->Convert(QStringLiteral("100"), 10);
        const QString euroBefore = fx_->Result(Euro);
        const QString dollarBefore = fx_->Result(UsDollar);
        QAction* swit = fx_->Entry(QStringLiteral("MnuSwit"));
        const QImage dollar = fx_->Face(Pictures::Currency(UsDollar));
        const QImage euro = fx_->Face(Pictures::Currency(Euro));

        swit->trigger();
        QVERIFY(swit->isChecked());
        QCOMPARE(window.Base(), movrant::BaseMode::DollarBase);
        QVERIFY(fx_->SameImage(window.Coin().FrontImage(), dollar));
        QVERIFY(fx_->SameImage(window.Coin().BackImage(), dollar));
        QCOMPARE(fx_->store->StoredText(QStringLiteral("Startup"), QStringLiteral("USDollarBase")),
                 QStringLiteral("True"));
        // Nothing is recomputed.
        QCOMPARE(fx_->Result(Euro), euroBefore);
        QCOMPARE(fx_->Result(UsDollar), dollarBefore);

        swit->trigger();
        QVERIFY(!swit->isChecked());
        QCOMPARE(window.Base(), movrant::BaseMode::EuroBase);
        QVERIFY(fx_->SameImage(window.Coin().FrontImage(), euro));
        QVERIFY(fx_->SameImage(window.Coin().BackImage(), dollar));
        QCOMPARE(Saves(fx_->store->saves),
                 (QStringList{"Startup/USDollarBase=True", "Startup/USDollarBase=False"}));
        QCOMPARE(fx_->Result(Euro), euroBefore);
    }

    void theNextClickConvertsUnderTheNewBase() {
        fx_->LoadWindow();
        // Distinct rates in the two sets show which one the click reads.
        fx_->Box(QStringLiteral("Text3(9)"))->setText(QStringLiteral("2"));
        fx_->Box(QStringLiteral("Text6(9)"))->setText(QStringLiteral("4"));
        fx_->Entry(QStringLiteral("MnuSwit"))->trigger();
        fx_->Convert(QStringLiteral("100"), 10);
        QCOMPARE(fx_->Result(UsDollar), QStringLiteral("25.00"));
        fx_->Entry(QStringLiteral("MnuSwit"))->trigger();
        fx_->Convert(QStringLiteral("100"), 10);
        QCOMPARE(fx_->Result(Euro), QStringLiteral("50.00"));
    }

    void optionsStayEnabledInEditMode() {
        frmCurr& window = fx_->LoadWindow();
        fx_->Entry(QStringLiteral("EditMenu"))->trigger();
        QVERIFY(window.InEditMode());
        fx_->Entry(QStringLiteral("IntegerMenu"))->trigger();
        fx_->Entry(QStringLiteral("MnuSwit"))->trigger();
        QCOMPARE(window.Fmt(), QStringLiteral("###,##0"));
        QCOMPARE(window.Base(), movrant::BaseMode::DollarBase);
        QCOMPARE(fx_->store->saves.size(), 2);
    }
};

QTEST_MAIN(MainWindowOptionsTest)
#include "tst_mainwindow_options.moc"
