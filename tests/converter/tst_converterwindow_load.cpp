// Start-up of the converter window: the stored settings it reads, in which
// order, and the roll-down from a thin strip to the full height.
#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <array>
#include <memory>

#include "core/currencytable.h"
#include "core/numbertext.h"
#include "settings/settingskeys.h"
#include "tests/support/windoweventlog.h"
#include "tests/support/windowfixture.h"
#include "tests/support/windowtest.h"
#include "ui/coin/coinspinner.h"
#include "ui/common/pictures.h"

using movrant::CurrencyTable;
using movrant::RateSetKind;
using movrant::SlotCount;

namespace {

QStringList readOrder(const QList<RecordingStore::Call>& calls) {
    QStringList order;
    for (const RecordingStore::Call& call : calls) order.append(call.section + u'/' + call.key);
    return order;
}

}  // namespace

class ConverterWindowLoadTest : public WindowTest {
    Q_OBJECT

private slots:
    void emptyStoreGivesTheDesignState() {
        ConverterWindow& window = fx_->loadWindow();

        QCOMPARE(window.windowTitle(), QStringLiteral("Movrant"));
        QCOMPARE(window.base(), movrant::BaseMode::EuroBase);
        QVERIFY(!fx_->action(QStringLiteral("MnuSwit"))->isChecked());
        QVERIFY(fx_->sameImage(window.coin().frontImage(),
                               fx_->face(Pictures::currencyPicture(movrant::EuroSlot))));
        QVERIFY(fx_->sameImage(window.coin().backImage(), fx_->face(Pictures::dollarSign())));
        QVERIFY(fx_->action(QStringLiteral("TwoMenu"))->isChecked());
        QVERIFY(!fx_->action(QStringLiteral("OneMenu"))->isChecked());
        QVERIFY(!fx_->action(QStringLiteral("IntegerMenu"))->isChecked());
        QCOMPARE(window.displayFormat(), QStringLiteral("###,##0.00"));
        QCOMPARE(fx_->box(QStringLiteral("Text1"))->text(), QStringLiteral("1"));
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("Label1"))->text(), QString());
        for (int slot = 0; slot < movrant::SlotCount; ++slot) {
            QCOMPARE(fx_->result(slot), QString());
            for (RateSetKind set : {RateSetKind::PerEuro, RateSetKind::PerDollar}) {
                const QString name = SettingsKeys::rateKey(set, slot);
                QCOMPARE(fx_->box(name)->text(), QString::fromStdString(CurrencyTable::defaultRates(
                                                     set)[static_cast<std::size_t>(slot)]));
                QVERIFY(fx_->box(name)->isHidden());
            }
        }
        // Nothing is written at start-up: the store is still empty.
        QVERIFY(fx_->store->saves.isEmpty());
        QCOMPARE(fx_->store->storedKeys(), QStringList());
    }

    void settingsAreReadOnceInOrderWithTheBoxTextsAsDefaults() {
        fx_->loadWindow();

        QStringList expected{QStringLiteral("Startup/USDollarBase"), QStringLiteral("DP/DP")};
        for (int slot = 0; slot <= 22; ++slot)
            expected.append(QStringLiteral("Values/Text3(%1)").arg(slot));
        for (int slot = 0; slot <= 21; ++slot)
            expected.append(QStringLiteral("Values/Text6(%1)").arg(slot));
        expected.append(QStringLiteral("Values/Text6(23)"));
        // The catalogue's other currencies under their codes, after the 24
        // of each set.
        for (const QString& set : {QStringLiteral("PerEuro"), QStringLiteral("PerDollar")}) {
            const qsizetype at = set == QLatin1String("PerEuro") ? 25 : expected.size();
            for (int id = movrant::CurrencyCatalogue::Size - 1; id >= SlotCount; --id) {
                const std::string_view code = movrant::CurrencyCatalogue::at(id).isoCode;
                expected.insert(at, set + u'/' + QString::fromLatin1(code.data(), 3));
            }
        }
        // Then where the rates come from, for the status line, and the
        // currencies shown.
        expected << QStringLiteral("Rates/Source") << QStringLiteral("Rates/Date")
                 << QStringLiteral("Rates/Updated") << QStringLiteral("Currencies/Shown");
        // Then whether a past day was shown at the last exit.
        expected << QStringLiteral("Rates/PastDay");
        // Then whether the coin turns.
        expected << QStringLiteral("Startup/Animations");
        QCOMPARE(readOrder(fx_->store->gets), expected);

        const QList<RecordingStore::Call>& gets = fx_->store->gets;
        QCOMPARE(gets[0].text, QStringLiteral("False"));
        QCOMPARE(gets[1].text, QStringLiteral("###,##0.00"));
        QCOMPARE(gets[2].text, QStringLiteral("13.760300"));     // per euro, slot 0
        QCOMPARE(gets[24].text, QStringLiteral("1.082500"));     // per euro, slot 22
        QCOMPARE(gets[25].text, QStringLiteral("239.640"));      // SIT per euro, built in
        QCOMPARE(gets[52].text, QStringLiteral("12.71159353"));  // per US dollar, slot 0
        QCOMPARE(gets[74].text, QStringLiteral("0.923787529"));  // per US dollar, slot 23
    }

    void storedBase_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("dollarBase");
        QTest::newRow("True") << QStringLiteral("True") << true;
        QTest::newRow("true") << QStringLiteral("true") << true;
        QTest::newRow("1") << QStringLiteral("1") << true;
        QTest::newRow("False") << QStringLiteral("False") << false;
        QTest::newRow("0") << QStringLiteral("0") << false;
        QTest::newRow("no truth value") << QStringLiteral("no") << false;
    }
    void storedBase() {
        QFETCH(QString, stored);
        QFETCH(bool, dollarBase);
        fx_->store->seed(QStringLiteral("Startup"), QStringLiteral("USDollarBase"), stored);
        // The base is in force before the roll-down lets the first coin frame run.
        QImage frontAtRollDown;
        QTimer::singleShot(0, &fx_->window(), [this, &frontAtRollDown] {
            frontAtRollDown = fx_->window().coin().frontImage();
        });
        ConverterWindow& window = fx_->loadWindow();

        QCOMPARE(fx_->action(QStringLiteral("MnuSwit"))->isChecked(), dollarBase);
        QCOMPARE(window.base(),
                 dollarBase ? movrant::BaseMode::DollarBase : movrant::BaseMode::EuroBase);
        const int frontSlot = dollarBase ? movrant::DollarSlot : movrant::EuroSlot;
        QVERIFY(fx_->sameImage(window.coin().frontImage(),
                               fx_->face(Pictures::currencyPicture(frontSlot))));
        QVERIFY(fx_->sameImage(frontAtRollDown, fx_->face(Pictures::currencyPicture(frontSlot))));
        QVERIFY(fx_->store->saves.isEmpty());
    }

    void storedFormat_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("checked");  // the one marked entry
        QTest::newRow("integers") << QStringLiteral("###,##0") << QStringLiteral("IntegerMenu");
        QTest::newRow("one decimal") << QStringLiteral("###,##0.0") << QStringLiteral("OneMenu");
        QTest::newRow("two decimals") << QStringLiteral("###,##0.00") << QStringLiteral("TwoMenu");
        QTest::newRow("trailing blank")
            << QStringLiteral("###,##0.00 ") << QStringLiteral("TwoMenu");
        QTest::newRow("three decimals")
            << QStringLiteral("###,##0.000") << QStringLiteral("TwoMenu");
    }
    void storedFormat() {
        QFETCH(QString, stored);
        QFETCH(QString, checked);
        fx_->store->seed(QStringLiteral("DP"), QStringLiteral("DP"), stored);
        ConverterWindow& window = fx_->loadWindow();

        QCOMPARE(window.displayFormat(), stored);
        for (const QString& entry : {QStringLiteral("IntegerMenu"), QStringLiteral("OneMenu"),
                                     QStringLiteral("TwoMenu")}) {
            QCOMPARE(fx_->action(entry)->isChecked(), entry == checked);
        }
        // Results are written with the stored text, whatever it holds.
        fx_->convert(QStringLiteral("1234.567"), 24);
        const std::optional<std::string> expected =
            movrant::formatForDisplay("1234.567", stored.toStdString());
        QVERIFY(expected.has_value());
        QCOMPARE(fx_->result(movrant::EuroSlot), QString::fromStdString(*expected));
    }

    void storedRatesLoadUnchangedWithoutACheck() {
        fx_->store->seed(QStringLiteral("Values"), QStringLiteral("Text3(5)"),
                         QStringLiteral("abc"));
        fx_->store->seed(QStringLiteral("Values"), QStringLiteral("Text6(4)"),
                         QStringLiteral("8.1300"));
        fx_->store->seed(QStringLiteral("Values"), QStringLiteral("Text6(23)"),
                         QStringLiteral(" 0.9 "));
        fx_->loadWindow();

        QCOMPARE(fx_->box(QStringLiteral("Text3(5)"))->text(), QStringLiteral("abc"));
        QCOMPARE(fx_->box(QStringLiteral("Text6(4)"))->text(), QStringLiteral("8.1300"));
        QCOMPARE(fx_->box(QStringLiteral("Text6(23)"))->text(), QStringLiteral(" 0.9 "));
        QCOMPARE(fx_->box(QStringLiteral("Text3(4)"))->text(), QStringLiteral("8.802"));
        QCOMPARE(fx_->box(QStringLiteral("Text6(5)"))->text(), QStringLiteral("6.878976443"));
    }

    void fixedRatesAreNeverRead() {
        fx_->store->seed(QStringLiteral("Values"), QStringLiteral("Text3(23)"),
                         QStringLiteral("5"));
        fx_->store->seed(QStringLiteral("Values"), QStringLiteral("Text6(22)"),
                         QStringLiteral("7"));
        fx_->loadWindow();

        const QStringList order = readOrder(fx_->store->gets);
        QVERIFY(!order.contains(QStringLiteral("Values/Text3(23)")));
        QVERIFY(!order.contains(QStringLiteral("Values/Text6(22)")));
        for (const QString& fixed : {QStringLiteral("Text3(23)"), QStringLiteral("Text6(22)")}) {
            QCOMPARE(fx_->box(fixed)->text(), QStringLiteral("1"));
            QVERIFY(fx_->box(fixed)->isReadOnly());
        }
    }

    void opensAsAThinStripShownBeforeTheSettingsAreRead() {
        ConverterWindow& window = fx_->window();
        WindowEventLog log(&window);
        bool visibleAtFirstRead = false;
        fx_->store->onFirstGet = [&] { visibleAtFirstRead = window.isVisible(); };
        window.load();

        QCOMPARE(log.heightAtFirstShow, 27);  // 405 twips
        QVERIFY(visibleAtFirstRead);
    }

    void rollsDownInStepsOfAHundredTwipsToTheFullHeight() {
        ConverterWindow& window = fx_->window();
        WindowEventLog log(&window);
        window.load();

        const int full = window.fullHeight();
        QCOMPARE(window.height(), full);
        // The menu bar, the client area as tall as its contents need and the
        // status line below it; the window keeps that size.
        const int client = window.centralWidget()->sizeHint().height();
        QCOMPARE(window.centralWidget()->height(), client);
        QVERIFY(window.statusBar()->height() > 0);
        QCOMPARE(full, window.menuBar()->height() + client + window.statusBar()->height());
        QCOMPARE(window.minimumSize(), window.size());
        QCOMPARE(window.maximumSize(), window.size());
        // 405 twips, then 100 more per pass until past the full height, then
        // trimmed to it.
        QList<int> expected{27};
        int twips = 405;
        do {
            twips += 100;
            expected.append(qRound(twips / 15.0));
        } while (twips <= full * 15);
        expected.append(full);
        QCOMPARE(log.heights, expected);
    }

    void opensAtTheDesignPosition() {
        ConverterWindow& window = fx_->loadWindow();
        const QPoint corner = window.screen()->geometry().topLeft();
        QCOMPARE(window.centralWidget()->mapToGlobal(QPoint(0, 0)), corner + QPoint(7, 44));
    }

    // The window's 24 at the design's font look as designed: three columns
    // of eight in a client area of 620 × 392 pixels, within a few pixels.
    void theWindowsTwentyFourKeepTheDesignedSize() {
        ConverterWindow& window = fx_->loadWindow();
        QCOMPARE(window.grid().columnCount(), 3);
        QCOMPARE(window.grid().rowCount(), 8);
        const QSize client = window.centralWidget()->size();
        QVERIFY2(qAbs(client.width() - 620) <= 4 && qAbs(client.height() - 392) <= 4,
                 qPrintable(QStringLiteral("%1 x %2").arg(client.width()).arg(client.height())));
    }

    void aWindowThatWillNotGrowEndsTheRollDownAtThePassLimit() {
        ConverterWindow& window = fx_->window();
        QTimer::singleShot(0, &window, [&window] { window.setMaximumHeight(60); });
        window.load();
        QCOMPARE(window.height(), 60);
        QVERIFY(window.isVisible());
    }

    void aClickDuringTheRollDownConvertsWithTheStoredSettings() {
        fx_->store->seed(QStringLiteral("Startup"), QStringLiteral("USDollarBase"),
                         QStringLiteral("True"));
        fx_->store->seed(QStringLiteral("DP"), QStringLiteral("DP"), QStringLiteral("###,##0.0"));
        fx_->store->seed(QStringLiteral("Values"), QStringLiteral("Text6(9)"), QStringLiteral("2"));
        ConverterWindow& window = fx_->window();
        int heightAtClick = -1;
        QTimer::singleShot(0, &window, [&] {
            heightAtClick = window.height();
            fx_->convert(QStringLiteral("100"), 10);
        });
        window.load();

        QVERIFY(heightAtClick > 0);
        QVERIFY(heightAtClick < window.fullHeight());
        QCOMPARE(fx_->sound.plays, 1);
        QCOMPARE(fx_->result(9), QStringLiteral("100.0"));
        QCOMPARE(fx_->result(movrant::DollarSlot), QStringLiteral("50.0"));  // 100 / 2
        QCOMPARE(fx_->result(movrant::EuroSlot), QStringLiteral("46.2"));    // 50 x 0.923787529
        QCOMPARE(window.height(), window.fullHeight());
    }

    void controlsCarryTheirNames() {
        ConverterWindow& window = fx_->loadWindow();
        for (const char* name :
             {"Text1", "Label1", "Frame1", "Text4", "Image1", "Shape1", "picDisplay", "Cmd1(1)",
              "Cmd1(24)", "Text2(0)", "Text3(12)", "Text6(23)"}) {
            QVERIFY2(window.findChild<QWidget*>(QString::fromLatin1(name)), name);
        }
        QCOMPARE(window.coin().timer().objectName(), QStringLiteral("Timer1"));
        QCOMPARE(window.coin().timer().interval(), 100);
        QVERIFY(window.coin().timer().isActive());
        for (const char* hidden : {"Text4", "Image1"}) {
            QVERIFY(window.findChild<QWidget*>(QString::fromLatin1(hidden))->isHidden());
        }
    }

    void buttonsShowTheirPictureAboveTheCaption() {
        fx_->loadWindow();
        for (const movrant::CurrencySlot& slot : CurrencyTable::allSlots()) {
            QToolButton* button = fx_->button(slot.slot + 1);
            QVERIFY(button);
            QCOMPARE(button->text(), QString::fromStdString(std::string(slot.caption)));
            QCOMPARE(button->property("Tag").toString(), QString::number(slot.slot + 1));
            QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
            QCOMPARE(button->iconSize(), QSize(32, 32));
            QVERIFY(!button->icon().isNull());
        }
    }

    void screenReadersHearTheControlNames() {
        fx_->loadWindow();
        QCOMPARE(fx_->box(QStringLiteral("Text1"))->accessibleName(), QStringLiteral("Amount"));
        QCOMPARE(fx_->button(24)->accessibleName(), QStringLiteral("Euro"));
        QCOMPARE(fx_->button(10)->accessibleName(), QStringLiteral("German Mark"));
        QCOMPARE(fx_->box(QStringLiteral("Text2(9)"))->accessibleName(),
                 QStringLiteral("German Mark result"));
        QCOMPARE(fx_->box(QStringLiteral("Text3(23)"))->accessibleName(),
                 QStringLiteral("Euro rate per euro"));
        QCOMPARE(fx_->box(QStringLiteral("Text6(0)"))->accessibleName(),
                 QStringLiteral("Austrian Schilling rate per US dollar"));
        QCOMPARE(fx_->window().findChild<QLabel*>(QStringLiteral("Label1"))->accessibleName(),
                 QString());
    }

    void menusHoldTheirEntriesInOrder() {
        fx_->loadWindow();
        struct Expected {
            const char* name;
            const char* caption;
            QKeySequence shortcut;
            bool enabled;
            bool checked;
        };
        const auto entries = std::to_array<Expected>({
            {"mnuImportRates", "&Import Rates File...", {}, true, false},
            {"mnuCopyResults", "&Copy Results", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C),
             false, false},
            {"mnuSaveResults", "&Save Results As...", QKeySequence(Qt::CTRL | Qt::Key_S), false,
             false},
            {"mnuexit", "E&xit", {}, true, false},
            {"EditMenu", "&Edit Mode", QKeySequence(Qt::CTRL | Qt::Key_E), true, false},
            {"NormalMenu", "&Normal Mode", QKeySequence(Qt::CTRL | Qt::Key_N), false, false},
            {"CancelEditMenu", "&Cancel Edit Mode", QKeySequence(Qt::Key_Escape), false, false},
            {"IntegerMenu", "&Integers Only", QKeySequence(Qt::CTRL | Qt::Key_I), true, false},
            {"OneMenu", "&1 Decimal", QKeySequence(Qt::Key_F11), true, false},
            {"TwoMenu", "&2 Decimals", QKeySequence(Qt::Key_F12), true, true},
            {"MnuSwit", "Switch to &US Dollar Base", QKeySequence(Qt::CTRL | Qt::Key_U), true,
             false},
            {"mnuChooseCurrencies", "Choose &Currencies...", {}, true, false},
            {"mnuUpdateRates", "&Update Rates from the ECB", QKeySequence(Qt::Key_F5), true, false},
            {"mnuPastDay", "Rates of a &Past Day...", {}, true, false},
            {"mnuCurrentRates", "Back to &Current Rates", {}, false, false},
            {"mnuAnimations", "&Animations", {}, true, true},
            {"mnuh", "&Movrant Help...", QKeySequence(Qt::Key_F1), true, false},
            {"mnuabout", "&About Movrant...", {}, true, false},
        });
        for (const Expected& e : entries) {
            QAction* entry = fx_->action(QString::fromLatin1(e.name));
            QVERIFY2(entry, e.name);
            QCOMPARE(entry->text(), QString::fromLatin1(e.caption));
            QCOMPARE(entry->shortcut(), e.shortcut);
            QCOMPARE(entry->isEnabled(), e.enabled);
            QCOMPARE(entry->isChecked(), e.checked);
        }
        const QList<QAction*> bar = fx_->window().menuBar()->actions();
        QCOMPARE(bar.size(), 3);
        QCOMPARE(bar[0]->menu()->objectName(), QStringLiteral("mnufile"));
        QCOMPARE(bar[0]->text(), QStringLiteral("&File"));
        QCOMPARE(bar[1]->menu()->objectName(), QStringLiteral("mnutools"));
        QCOMPARE(bar[1]->text(), QStringLiteral("&Tools"));
        QCOMPARE(bar[2]->menu()->objectName(), QStringLiteral("mnuhelp"));
        QCOMPARE(bar[2]->text(), QStringLiteral("&Help"));
        QStringList file;
        for (QAction* entry : bar[0]->menu()->actions()) {
            file.append(entry->isSeparator() ? QStringLiteral("-") : entry->objectName());
        }
        QCOMPARE(file, (QStringList{"mnuImportRates", "-", "mnuCopyResults", "mnuSaveResults", "-",
                                    "mnuexit"}));
        QStringList tools;
        for (QAction* entry : bar[1]->menu()->actions()) {
            tools.append(entry->isSeparator() ? QStringLiteral("-") : entry->objectName());
        }
        QCOMPARE(tools, (QStringList{"EditMenu", "NormalMenu", "CancelEditMenu", "-", "IntegerMenu",
                                     "OneMenu", "TwoMenu", "-", "MnuSwit", "-",
                                     "mnuChooseCurrencies", "mnuUpdateRates", "mnuResetRates",
                                     "mnuPastDay", "mnuCurrentRates", "-", "mnuAnimations"}));
    }

    void theAmountBoxHasTheFocusWhenTheWindowOpens() {
        ConverterWindow& window = fx_->loadWindow();
        QVERIFY(fx_->activeAfterLoad);
        QCOMPARE(QApplication::focusWidget(), fx_->box(QStringLiteral("Text1")));
        // Tab goes on to the first currency button.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(fx_->button(1)));
        QVERIFY(window.isActiveWindow());
    }

    void theWindowHasAMinimiseBoxButNoMaximiseBox() {
        const Qt::WindowFlags flags = fx_->window().windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!fx_->window().windowIcon().isNull());
    }
};

QTEST_MAIN(ConverterWindowLoadTest)
#include "tst_converterwindow_load.moc"
