// The rates of a past day in the window: Tools > Rates of a Past Day...
// brings a day's ECB rates into force from the history kept in the cache
// folder (the test's own), without writing rates to the store; Tools > Back
// to Current Rates restores exactly what was in force; the day survives a
// restart; edit mode waits until going back.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "core/currencytable.h"
#include "rates/historycache.h"
#include "settings/settingskeys.h"
#include "tests/support/ratesfixtures.h"
#include "tests/support/scriptedserver.h"
#include "tests/support/windowfixture.h"
#include "tests/support/windowtest.h"
#include "ui/converter/currencygrid.h"
#include "ui/converter/pastdaycommands.h"
#include "ui/converter/statusline.h"

using movrant::CurrencyTable;
using movrant::RateSetKind;

namespace {

int slotOf(const char* code) { return *CurrencyTable::slotFromIsoCode(code); }

}  // namespace

class ConverterWindowPastDayTest : public WindowTest {
    Q_OBJECT

    QTemporaryDir cacheHome_;

    PastDayCommands& commands() { return fx_->window().pastDayCommands(); }
    QAction* pastDayAction() { return fx_->action(QStringLiteral("mnuPastDay")); }
    QAction* currentRatesAction() { return fx_->action(QStringLiteral("mnuCurrentRates")); }
    QString perEuroBox(const char* code) {
        return fx_->rateBox(RateSetKind::PerEuro, slotOf(code))->text();
    }
    QString pastDayKey() {
        return fx_->store->storedText(SettingsKeys::rateSourceSection, SettingsKeys::pastDayKey);
    }
    // Every stored rate of the window's 24.
    QStringList storedRates() {
        QStringList rates;
        for (const auto set : {RateSetKind::PerEuro, RateSetKind::PerDollar}) {
            for (int slot = 0; slot < movrant::SlotCount; ++slot)
                rates.append(fx_->store->storedText(SettingsKeys::ratesSection,
                                                    SettingsKeys::rateKey(set, slot)));
        }
        return rates;
    }

    // The small history of the fixtures, kept in the cache folder.
    static void keepHistory() {
        QVERIFY(movrant::HistoryCache().save(ratesFixture(QStringLiteral("history.zip"))));
    }

    // Chooses day through the menu and waits for its rates or a message.
    void choose(QDate day) {
        commands().setDayChooser([day](QWidget*, QDate) { return day; });
        pastDayAction()->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(!commands().isLookingUp(), 15'000);
    }

    // The window on 29 December 2000, chosen as New Year's Day 2001.
    void checkNewYear2001() {
        QVERIFY(commands().isShowingPastDay());
        QCOMPARE(perEuroBox("USD"), QStringLiteral("0.9305"));
        QCOMPARE(perEuroBox("DEM"), QStringLiteral("1.95583"));  // fixed since 1999
        QCOMPARE(perEuroBox("GRD"), QStringLiteral("340.65"));   // still the market's
        QCOMPARE(perEuroBox("CNY"), QString());                  // not quoted yet
        QCOMPARE(fx_->window().statusLine()->text(),
                 QStringLiteral("ECB reference rates of 29 Dec 2000 (a past day)"));
        QVERIFY(!fx_->window().statusLine()->isAlert());
        QVERIFY(!fx_->action(QStringLiteral("EditMenu"))->isEnabled());
        QVERIFY(currentRatesAction()->isEnabled());
    }

private slots:
    void initTestCase() {
        QVERIFY(cacheHome_.isValid());
        qputenv("XDG_CACHE_HOME", cacheHome_.path().toLocal8Bit());
        // Nothing to download from: the history kept answers.
        qputenv("MOVRANT_HISTORY_URL",
                "http://127.0.0.1:" + QByteArray::number(ScriptedServer::closedPort())
                    + "/eurofxref-hist.zip");
    }

    void aPastDayComesIntoForceWithoutStoringRates() {
        keepHistory();
        fx_->loadWindow();
        const QStringList before = storedRates();
        choose(QDate(2001, 1, 1));
        checkNewYear2001();
        QCOMPARE(fx_->messages.shown.size(), 0);
        QCOMPARE(storedRates(), before);
        QCOMPARE(pastDayKey(), QStringLiteral("2001-01-01"));
        // 5,000 marks in dollars at that day's rates.
        fx_->amountBox()->setText(QStringLiteral("5000"));
        QTest::mouseClick(fx_->window().grid().button(slotOf("DEM")), Qt::LeftButton);
        QCOMPARE(fx_->result(slotOf("USD")), QStringLiteral("2,378.79"));
        // The results are headed by the day whose rates made them.
        fx_->window().copyResults();
        QVERIFY2(QApplication::clipboard()->text().contains(
                     QStringLiteral("ECB reference rates of 29 Dec 2000 (a past day)")),
                 qPrintable(QApplication::clipboard()->text()));

        // Going back does the conversion again on the rates in force before.
        currentRatesAction()->trigger();
        QCOMPARE(fx_->result(slotOf("USD")), QStringLiteral("2,767.37"));
        QCOMPARE(fx_->amountBox()->text(), QStringLiteral("5000"));
    }

    void backToCurrentRatesRestoresExactlyWhatWasInForce() {
        keepHistory();
        fx_->loadWindow();
        const QStringList boxes = fx_->rateTexts();
        const QString line = fx_->window().statusLine()->text();
        choose(QDate(2010, 6, 6));
        QCOMPARE(fx_->window().statusLine()->text(),
                 QStringLiteral("ECB reference rates of 4 Jun 2010 (a past day)"));
        QVERIFY(fx_->rateTexts() != boxes);

        currentRatesAction()->trigger();
        QCOMPARE(fx_->rateTexts(), boxes);
        QCOMPARE(fx_->window().statusLine()->text(), line);
        QVERIFY(!commands().isShowingPastDay());
        QCOMPARE(pastDayKey(), QString());
        QVERIFY(fx_->action(QStringLiteral("EditMenu"))->isEnabled());
        QVERIFY(!currentRatesAction()->isEnabled());
    }

    void aRestartShowsThePastDayAgain() {
        keepHistory();
        fx_->loadWindow();
        choose(QDate(2001, 1, 1));
        fx_->destroyWindow();
        fx_->loadWindow();
        QTRY_VERIFY_WITH_TIMEOUT(commands().isShowingPastDay(), 15'000);
        checkNewYear2001();
    }

    void offlineWithoutHistoryChangesNothing() {
        QFile::remove(movrant::HistoryCache().filePath());
        fx_->loadWindow();
        const QStringList boxes = fx_->rateTexts();
        const QString line = fx_->window().statusLine()->text();
        choose(QDate(2001, 1, 1));
        QCOMPARE(fx_->messages.shown.size(), 1);
        QVERIFY2(fx_->messages.shown.first().text.contains(u"not kept on this computer"),
                 qPrintable(fx_->messages.shown.first().text));
        QVERIFY(!commands().isShowingPastDay());
        QCOMPARE(fx_->rateTexts(), boxes);
        QCOMPARE(fx_->window().statusLine()->text(), line);
        QCOMPARE(pastDayKey(), QString());
    }

    void noPastDayInEditMode() {
        fx_->loadWindow();
        QVERIFY(pastDayAction()->isEnabled());
        fx_->action(QStringLiteral("EditMenu"))->trigger();
        QVERIFY(!pastDayAction()->isEnabled());
        fx_->action(QStringLiteral("NormalMenu"))->trigger();
        QVERIFY(pastDayAction()->isEnabled());
    }
};

QTEST_MAIN(ConverterWindowPastDayTest)
#include "tst_converterwindow_pastday.moc"
