// The currencies the converter shows: any list of the catalogue in the grid
// (buttons, results, rates, edit mode), the chooser that sets it, and what a
// user sees of the grid (nothing overlaps or is cut, the order kept).
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include "core/currencycatalogue.h"
#include "settings/settingskeys.h"
#include "settings/storedchoices.h"
#include "tests/support/gridlayoutcheck.h"
#include "tests/support/windowfixture.h"
#include "tests/support/windowtest.h"
#include "ui/common/contrast.h"
#include "ui/converter/currencychooser.h"
#include "ui/converter/currencygrid.h"

using movrant::CurrencyCatalogue;
using movrant::CurrencyList;
using movrant::RateSetKind;

namespace {

int idOf(const char* code) { return *CurrencyCatalogue::idFromCode(code); }

QString codesOf(const CurrencyList& ids) {
    QStringList codes;
    for (const int id : ids) {
        const std::string_view code = CurrencyCatalogue::at(id).isoCode;
        codes.append(QString::fromLatin1(code.data(), static_cast<qsizetype>(code.size())));
    }
    return codes.join(u' ');
}

}  // namespace

class ConverterWindowCurrenciesTest : public WindowTest {
    Q_OBJECT

private:
    void showAll() { fx_->seedShownCurrencies(CurrencyCatalogue::allCurrencies()); }

    CurrencyChooser* openChooser() {
        fx_->action(QStringLiteral("mnuChooseCurrencies"))->trigger();
        return fx_->window().findChild<CurrencyChooser*>();
    }

    static void press(CurrencyChooser* chooser, QDialogButtonBox::StandardButton which) {
        chooser->findChild<QDialogButtonBox*>()->button(which)->click();
    }

    // Edit mode over the euro, the Czech Koruna (no rate) and the Slovenian
    // Tolar (a built-in one); the Koruna's per-euro rate box.
    QLineEdit* editEuroCzechAndSlovenian() {
        fx_->store->seed(SettingsKeys::currenciesSection, SettingsKeys::shownKey,
                         QStringLiteral("EUR CZK SIT"));
        fx_->loadWindow();
        fx_->action(QStringLiteral("EditMenu"))->trigger();
        return fx_->rateBox(RateSetKind::PerEuro, idOf("CZK"));
    }

    static void checkLayout(const CurrencyGrid& grid) {
        static_cast<void>(
            QTest::qWaitFor([&grid] { return GridLayoutCheck::faults(grid).isEmpty(); }));
        const QStringList faults = GridLayoutCheck::faults(grid);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

private slots:
    void theGridShowsTheStoredCurrenciesInTheirOrder() {
        fx_->store->seed(SettingsKeys::currenciesSection, SettingsKeys::shownKey,
                         QStringLiteral("BGN HRK CZK PLN EUR"));
        ConverterWindow& window = fx_->loadWindow();
        QCOMPARE(codesOf(window.grid().currencies()), QStringLiteral("BGN HRK CZK PLN EUR"));
        QVERIFY(fx_->button(10) == nullptr || !fx_->button(10)->isVisible());
        checkLayout(window.grid());
    }

    void fiftyOneCurrenciesEachWithButtonAndResult() {
        showAll();
        ConverterWindow& window = fx_->loadWindow();
        const CurrencyGrid& grid = window.grid();
        QCOMPARE(grid.currencies(), CurrencyCatalogue::allCurrencies());
        QCOMPARE(grid.findChildren<QToolButton*>().size(), CurrencyCatalogue::Size);
        int resultBoxes = 0;
        for (const int id : grid.currencies()) resultBoxes += grid.resultBox(id)->isVisible();
        QCOMPARE(resultBoxes, CurrencyCatalogue::Size);
        checkLayout(grid);

        fx_->convert(QStringLiteral("100"), idOf("DEM") + 1);
        QCOMPARE(fx_->promptLabel()->text(), QStringLiteral("German Mark"));
        for (const int id : grid.currencies()) {
            QLineEdit* box = grid.resultBox(id);
            const QString name = QString::fromLatin1(CurrencyCatalogue::at(id).isoCode.data(), 3);
            if (CurrencyCatalogue::hasBuiltInRate(id)) {
                QVERIFY2(!box->text().isEmpty(), qPrintable(name));
                QVERIFY2(!grid.lacksRate(id), qPrintable(name));
            } else {
                QVERIFY2(box->text().isEmpty(), qPrintable(name));
                QVERIFY2(grid.lacksRate(id), qPrintable(name));
                QCOMPARE(box->toolTip(), CurrencyGrid::noRateText());
                QCOMPARE(box->palette().color(QPalette::Base),
                         grid.palette().color(QPalette::Window));
            }
        }
        QCOMPARE(fx_->result(idOf("BGN")), QStringLiteral("100.00"));  // 1.95583 both
    }

    void aCurrencyWithoutARateSaysSoInRed() {
        showAll();
        fx_->loadWindow();
        fx_->convert(QStringLiteral("100"), idOf("DEM") + 1);
        const QString before = fx_->result(idOf("ATS"));
        fx_->convert(QStringLiteral("100"), idOf("CZK") + 1);
        QCOMPARE(fx_->promptLabel()->text(),
                 QStringLiteral("No rate yet: Tools > Update Rates from the ECB"));
        // Red, as readable on the window as a refusal is.
        const QColor behind = fx_->window().centralWidget()->palette().color(QPalette::Window);
        QCOMPARE(fx_->promptLabel()->palette().color(QPalette::WindowText),
                 Contrast::readableOn(QColor(Qt::red), behind));
        QCOMPARE(fx_->result(idOf("ATS")), before);  // nothing converted
        QCOMPARE(fx_->sound.plays, 2);
    }

    void aStoredRateOfAnotherCurrencyConvertsAndEnterTakesItsCode() {
        fx_->store->seed(QStringLiteral("PerEuro"), QStringLiteral("CZK"), QStringLiteral("25"));
        fx_->store->seed(SettingsKeys::currenciesSection, SettingsKeys::shownKey,
                         QStringLiteral("EUR CZK DEM"));
        fx_->loadWindow();
        QLineEdit* amount = fx_->amountBox();
        amount->setText(QStringLiteral("100 czk"));
        QTest::keyClick(amount, Qt::Key_Return);
        QCOMPARE(fx_->promptLabel()->text(), QStringLiteral("Czech Koruna"));
        QCOMPARE(fx_->result(idOf("EUR")), QStringLiteral("4.00"));
        QCOMPARE(fx_->result(idOf("CZK")), QStringLiteral("100.00"));
        QCOMPARE(fx_->result(idOf("DEM")), QStringLiteral("7.82"));
        // The code of a currency not shown is no code: the amount is refused.
        amount->setText(QStringLiteral("5 ATS"));
        QTest::keyClick(amount, Qt::Key_Return);
        QCOMPARE(fx_->promptLabel()->text(), QStringLiteral("Please enter amount here >>>>"));
        QCOMPARE(fx_->result(idOf("EUR")), QStringLiteral("4.00"));
    }

    void copiedResultsFollowTheShownOrder() {
        fx_->store->seed(SettingsKeys::currenciesSection, SettingsKeys::shownKey,
                         QStringLiteral("HRK EUR BGN"));
        fx_->loadWindow();
        fx_->convert(QStringLiteral("1"), idOf("EUR") + 1);
        fx_->action(QStringLiteral("mnuCopyResults"))->trigger();
        QStringList codes;
        const QStringList lines = QApplication::clipboard()->text().split(u'\n');
        for (const QString& line : lines.mid(1)) {
            if (!line.isEmpty()) codes.append(line.section(u'\t', 0, 0));
        }
        QCOMPARE(codes, (QStringList{"HRK", "EUR", "BGN"}));
    }

    void editModeSweepsTheShownRatesIntoTheirPlaces() {
        QLineEdit* czk = editEuroCzechAndSlovenian();
        QLineEdit* sit = fx_->rateBox(RateSetKind::PerEuro, idOf("SIT"));
        QVERIFY(czk->isVisible() && sit->isVisible());
        QVERIFY(!fx_->rateBox(RateSetKind::PerEuro, idOf("DEM"))->isVisible());
        QVERIFY(!fx_->action(QStringLiteral("mnuChooseCurrencies"))->isEnabled());

        czk->setText(QStringLiteral("24,5"));
        fx_->action(QStringLiteral("NormalMenu"))->trigger();
        QVERIFY(fx_->window().inEditMode());  // a decimal comma is refused
        czk->setText(QStringLiteral("24.5"));
        fx_->action(QStringLiteral("NormalMenu"))->trigger();
        QVERIFY(!fx_->window().inEditMode());
        QCOMPARE(fx_->store->storedText(QStringLiteral("PerEuro"), QStringLiteral("CZK")),
                 QStringLiteral("24.5"));
        // Only a changed rate is written: the built-in one stays unstored.
        QVERIFY(fx_->store->storedText(QStringLiteral("PerEuro"), QStringLiteral("SIT")).isEmpty());
        QCOMPARE(sit->text(), QStringLiteral("239.640"));
        QVERIFY(fx_->action(QStringLiteral("mnuChooseCurrencies"))->isEnabled());
        // The currency has a rate now.
        fx_->convert(QStringLiteral("49"), idOf("CZK") + 1);
        QCOMPARE(fx_->result(idOf("EUR")), QStringLiteral("2.00"));
    }

    // A sweep stopped by a refused rate has stored the changed ones before
    // it; Cancel takes them back, and a currency that had no rate has none
    // again, in the boxes and in the store.
    void editModeCancelTakesBackWhatAStoppedSweepStored() {
        QLineEdit* czk = editEuroCzechAndSlovenian();
        QLineEdit* sit = fx_->rateBox(RateSetKind::PerEuro, idOf("SIT"));
        czk->setText(QStringLiteral("24.5"));
        sit->setText(QStringLiteral("x"));
        fx_->action(QStringLiteral("NormalMenu"))->trigger();
        QVERIFY(fx_->window().inEditMode());
        QCOMPARE(fx_->store->storedText(QStringLiteral("PerEuro"), QStringLiteral("CZK")),
                 QStringLiteral("24.5"));
        fx_->action(QStringLiteral("CancelEditMenu"))->trigger();
        QVERIFY(!fx_->window().inEditMode());
        QVERIFY(czk->text().isEmpty());
        QCOMPARE(sit->text(), QStringLiteral("239.640"));
        const QSettings stored(fx_->store->fileName(), QSettings::IniFormat);
        QVERIFY(!stored.contains(QStringLiteral("PerEuro/CZK")));
        fx_->convert(QStringLiteral("49"), idOf("CZK") + 1);
        QCOMPARE(fx_->promptLabel()->text(), CurrencyGrid::noRateText());
    }

    void chooserOkShowsAndStoresTheChoiceInOneWrite() {
        ConverterWindow& window = fx_->loadWindow();
        CurrencyChooser* chooser = openChooser();
        QVERIFY(chooser);
        QTRY_VERIFY(chooser->isVisible());
        QCOMPARE(chooser->chosen(), CurrencyCatalogue::windowCurrencies());
        for (const char* code : {"BGN", "HRK", "CZK", "PLN"}) chooser->setShown(idOf(code), true);
        chooser->setShown(idOf("ATS"), false);
        const qsizetype batchesBefore = fx_->store->batches.size();
        press(chooser, QDialogButtonBox::Ok);

        CurrencyList expected = CurrencyCatalogue::windowCurrencies();
        expected.erase(expected.begin());  // ATS
        for (const char* code : {"BGN", "HRK", "CZK", "PLN"}) expected.push_back(idOf(code));
        QCOMPARE(window.grid().currencies(), expected);
        QCOMPARE(fx_->store->batches.size(), batchesBefore + 1);
        QCOMPARE(fx_->store->storedText(SettingsKeys::currenciesSection, SettingsKeys::shownKey),
                 codesOf(expected));
        checkLayout(window.grid());
        QVERIFY(window.height() <= window.screen()->availableGeometry().height());

        // 100 BGN into all of them: the lev and the kuna at their fixed
        // rates, the koruna and the zloty have none yet.
        fx_->convert(QStringLiteral("100"), idOf("BGN") + 1);
        QCOMPARE(fx_->result(idOf("BGN")), QStringLiteral("100.00"));
        QCOMPARE(fx_->result(idOf("HRK")), QStringLiteral("385.23"));
        QVERIFY(window.grid().lacksRate(idOf("CZK")));

        // The choice survives a restart.
        fx_->destroyWindow();
        QCOMPARE(fx_->loadWindow().grid().currencies(), expected);
    }

    void chooserCancelChangesNothing() {
        ConverterWindow& window = fx_->loadWindow();
        CurrencyChooser* chooser = openChooser();
        chooser->setShown(idOf("PLN"), true);
        const qsizetype savesBefore = fx_->store->saves.size();
        press(chooser, QDialogButtonBox::Cancel);
        QCOMPARE(window.grid().currencies(), CurrencyCatalogue::windowCurrencies());
        QCOMPARE(fx_->store->saves.size(), savesBefore);
    }

    void chooserRestoresTheDefaultsAndKeepsOne() {
        CurrencyChooser chooser(CurrencyList{idOf("PLN"), idOf("EUR")});
        chooser.setShown(idOf("PLN"), false);
        chooser.setShown(idOf("EUR"), false);  // the last one stays
        QCOMPARE(chooser.chosen(), CurrencyList{idOf("EUR")});
        chooser.restoreDefaults();
        QCOMPARE(chooser.chosen(), CurrencyCatalogue::windowCurrencies());
    }

    void chooserMovesTheOrder() {
        CurrencyChooser chooser(CurrencyList{idOf("DEM"), idOf("EUR"), idOf("BGN")});
        chooser.shownList()->setCurrentRow(2);
        chooser.moveUp();
        QCOMPARE(chooser.chosen(), (CurrencyList{idOf("DEM"), idOf("BGN"), idOf("EUR")}));
        chooser.moveUp();
        chooser.moveUp();  // already first
        QCOMPARE(chooser.chosen(), (CurrencyList{idOf("BGN"), idOf("DEM"), idOf("EUR")}));
        chooser.moveDown();
        QCOMPARE(chooser.chosen(), (CurrencyList{idOf("DEM"), idOf("BGN"), idOf("EUR")}));
        // A newly checked currency comes last.
        chooser.setShown(idOf("CZK"), true);
        QCOMPARE(chooser.chosen().back(), idOf("CZK"));
    }

    void chooserListsTheCatalogueInThreeGroups() {
        CurrencyChooser chooser(CurrencyCatalogue::windowCurrencies());
        QTreeWidget* tree = chooser.catalogueTree();
        QCOMPARE(tree->topLevelItemCount(), 3);
        int rows = 0;
        for (int group = 0; group < 3; ++group) rows += tree->topLevelItem(group)->childCount();
        QCOMPARE(rows, CurrencyCatalogue::Size);
        QCOMPARE(tree->topLevelItem(0)->childCount(), 1);
        QCOMPARE(tree->topLevelItem(1)->text(0), QStringLiteral("Replaced by the euro"));
        const QList<QTreeWidgetItem*> lev =
            tree->findItems(QStringLiteral("BGN"), Qt::MatchExactly | Qt::MatchRecursive);
        QCOMPARE(lev.size(), 1);
        QCOMPARE(lev[0]->parent(), tree->topLevelItem(1));
        QCOMPARE(lev[0]->text(1), QStringLiteral("Bulgarian Lev (2026)"));
        QVERIFY(!lev[0]->icon(0).isNull());
        QCOMPARE(lev[0]->checkState(0), Qt::Unchecked);
    }

    void chooserFilter_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("visible");
        QTest::newRow("code") << QStringLiteral("czk") << QStringList{"CZK"};
        QTest::newRow("part of names")
            << QStringLiteral("kron") << QStringList{"DKK", "ISK", "NOK", "SEK"};
        QTest::newRow("nothing") << QStringLiteral("zzz") << QStringList{};
    }
    void chooserFilter() {
        QFETCH(QString, filter);
        QFETCH(QStringList, visible);
        CurrencyChooser chooser(CurrencyCatalogue::windowCurrencies());
        QTest::keyClicks(chooser.filterBox(), filter);
        QStringList shown;
        QTreeWidget* tree = chooser.catalogueTree();
        for (int group = 0; group < tree->topLevelItemCount(); ++group) {
            QTreeWidgetItem* parent = tree->topLevelItem(group);
            int inGroup = 0;
            for (int row = 0; row < parent->childCount(); ++row) {
                if (!parent->child(row)->isHidden()) {
                    shown.append(parent->child(row)->text(0));
                    ++inGroup;
                }
            }
            QCOMPARE(parent->isHidden(), inGroup == 0);
        }
        shown.sort();
        visible.sort();
        QCOMPARE(shown, visible);
    }
};

QTEST_MAIN(ConverterWindowCurrenciesTest)
#include "tst_converterwindow_currencies.moc"
