// Rate edit mode: entering it, the sweep that tests and stores the rates of
// the set in force, and the base switched while it is on.
#include <QAction>
#include <QClipboard>
#include <QDateTime>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMap>
#include <QPalette>
#include <QTest>

#include <memory>

#include "settings/settingsstore.h"
#include "tests/support/windowfixture.h"
#include "tests/support/windowtest.h"
#include "ui/converter/statusline.h"

namespace {

constexpr int Euro = 23, GermanMark = 9;

const QColor Yellow(255, 255, 192);
const QColor Green(192, 255, 192);
const QColor Red(255, 0, 0);

QString boxName(bool perDollar, int slot) {
    return (perDollar ? QStringLiteral("Text6(%1)") : QStringLiteral("Text3(%1)")).arg(slot);
}

QColor background(QLineEdit* box) { return box->palette().color(QPalette::Base); }

}  // namespace

class ConverterWindowEditModeTest : public WindowTest {
    Q_OBJECT

    // Normal mode as a sweep or a cancel leaves it: the results, the amount
    // box and the prompt shown, no rate box, the menu's mode actions.
    void checkNormalModeShown() {
        QVERIFY(!fx_->window().inEditMode());
        QVERIFY(fx_->action(QStringLiteral("EditMenu"))->isEnabled());
        QVERIFY(!fx_->action(QStringLiteral("NormalMenu"))->isEnabled());
        QVERIFY(!fx_->action(QStringLiteral("CancelEditMenu"))->isEnabled());
        for (int slot = 0; slot < movrant::SlotCount; ++slot) {
            QVERIFY(fx_->box(boxName(false, slot))->isHidden());
            QVERIFY(fx_->box(boxName(true, slot))->isHidden());
            QVERIFY(fx_->box(QStringLiteral("Text2(%1)").arg(slot))->isVisible());
        }
        QVERIFY(fx_->box(QStringLiteral("Text1"))->isVisible());
        QVERIFY(fx_->promptLabel()->isVisible());
    }

private slots:
    void enteringShowsTheRateBoxesOfTheSetInForce_data() {
        QTest::addColumn<bool>("dollarBase");
        QTest::newRow("euro base") << false;
        QTest::newRow("dollar base") << true;
    }
    void enteringShowsTheRateBoxesOfTheSetInForce() {
        QFETCH(bool, dollarBase);
        if (dollarBase) {
            fx_->store->seed(QStringLiteral("Startup"), QStringLiteral("USDollarBase"),
                             QStringLiteral("True"));
        }
        ConverterWindow& window = fx_->loadWindow();
        fx_->action(QStringLiteral("EditMenu"))->trigger();

        QVERIFY(window.inEditMode());
        QVERIFY(!fx_->action(QStringLiteral("EditMenu"))->isEnabled());
        QVERIFY(fx_->action(QStringLiteral("NormalMenu"))->isEnabled());
        QVERIFY(!fx_->action(QStringLiteral("mnuexit"))->isEnabled());
        for (int slot = 0; slot < movrant::SlotCount; ++slot) {
            QVERIFY(fx_->box(boxName(dollarBase, slot))->isVisible());
            QVERIFY(fx_->box(boxName(!dollarBase, slot))->isHidden());
            QVERIFY(fx_->box(QStringLiteral("Text2(%1)").arg(slot))->isHidden());
        }
        QVERIFY(fx_->box(QStringLiteral("Text1"))->isHidden());
        QVERIFY(window.findChild<QLabel*>(QStringLiteral("Label1"))->isHidden());
        QVERIFY(fx_->store->saves.isEmpty());

        // The fixed box shows "1" and refuses input.
        QLineEdit* fixed = fx_->box(boxName(dollarBase, dollarBase ? 22 : 23));
        QCOMPARE(fixed->text(), QStringLiteral("1"));
        fixed->setFocus();
        QTest::keyClicks(fixed, QStringLiteral("9"));
        QCOMPARE(fixed->text(), QStringLiteral("1"));
    }

    void leavingTestsAndStoresTheRatesInSlotOrder_data() {
        QTest::addColumn<bool>("dollarBase");
        QTest::addColumn<int>("badSlot");
        QTest::addColumn<QString>("badText");
        QTest::addColumn<int>("storedBefore");  // editable slots stored before the bad one
        QTest::newRow("euro base, slot 5 abc") << false << 5 << QStringLiteral("abc") << 5;
        QTest::newRow("dollar base, slot 5 abc") << true << 5 << QStringLiteral("abc") << 5;
        QTest::newRow("euro base, slot 0 empty") << false << 0 << QString() << 0;
        QTest::newRow("dollar base, slot 23 blank") << true << 23 << QStringLiteral(" ") << 22;
        QTest::newRow("euro base, slot 22 two points")
            << false << 22 << QStringLiteral("1.0.8") << 22;
    }
    void leavingTestsAndStoresTheRatesInSlotOrder() {
        QFETCH(bool, dollarBase);
        QFETCH(int, badSlot);
        QFETCH(QString, badText);
        QFETCH(int, storedBefore);
        if (dollarBase) {
            fx_->store->seed(QStringLiteral("Startup"), QStringLiteral("USDollarBase"),
                             QStringLiteral("True"));
        }
        ConverterWindow& window = fx_->loadWindow();
        fx_->convert(QStringLiteral("100"), 10);
        const QString markBefore = fx_->result(GermanMark);
        fx_->action(QStringLiteral("EditMenu"))->trigger();
        // Every rate changed (the same number, written longer): each one
        // that passes is stored.
        for (int slot = 0; slot < movrant::SlotCount; ++slot) {
            QLineEdit* box = fx_->box(boxName(dollarBase, slot));
            if (!box->isReadOnly()) box->setText(box->text() + QStringLiteral("0"));
        }
        QLineEdit* bad = fx_->box(boxName(dollarBase, badSlot));
        bad->setText(badText);

        fx_->action(QStringLiteral("NormalMenu"))->trigger();

        // The editable slots in order, the fixed one skipped.
        QStringList editable;
        for (int slot = 0; slot < movrant::SlotCount; ++slot) {
            if (slot != (dollarBase ? 22 : 23)) editable.append(boxName(dollarBase, slot));
        }
        QStringList saved;
        for (const RecordingStore::Call& call : fx_->store->saves) {
            if (call.section != QStringLiteral("Values")) continue;
            QCOMPARE(call.text, fx_->box(call.key)->text());
            saved.append(call.key);
        }
        QCOMPARE(saved, editable.mid(0, storedBefore));
        QCOMPARE(background(bad), Red);
        QCOMPARE(fx_->messages.shown.size(), 1);
        QCOMPARE(fx_->messages.shown[0].text, QStringLiteral("Please enter a number"));
        QCOMPARE(fx_->messages.shown[0].icon, QMessageBox::NoIcon);
        QCOMPARE(fx_->messages.shown[0].parent.data(), &window);
        QVERIFY(window.inEditMode());
        QVERIFY(fx_->action(QStringLiteral("NormalMenu"))->isEnabled());
        QVERIFY(bad->isVisible());

        // Corrected, the next sweep stores all 23 and brings the results back.
        bad->setText(QStringLiteral("1e3"));
        fx_->store->saves.clear();
        fx_->action(QStringLiteral("NormalMenu"))->trigger();
        saved.clear();
        for (const RecordingStore::Call& call : fx_->store->saves) {
            if (call.section == QStringLiteral("Values")) saved.append(call.key);
        }
        QCOMPARE(saved, editable);
        QCOMPARE(fx_->store->storedText(QStringLiteral("Values"), boxName(dollarBase, badSlot)),
                 QStringLiteral("1e3"));
        QCOMPARE(background(bad), dollarBase ? Green : Yellow);
        QCOMPARE(fx_->messages.shown.size(), 1);
        checkNormalModeShown();
        if (QTest::currentTestFailed()) return;
        // Nothing recomputed: the old results show again.
        QCOMPARE(fx_->result(GermanMark), markBefore);
    }

    void theSweepKeepsItsRatesInOneBatch_data() {
        QTest::addColumn<bool>("dollarBase");
        QTest::addColumn<QStringList>(
            "edits");  // "slot=text" in this order; "slot=" the text on entry
        QTest::addColumn<QList<int>>("stored");  // the slots kept: the changed ones
        QTest::addColumn<bool>("byHand");        // the source becomes "hand", today
        QTest::newRow("nothing edited") << false << QStringList() << QList<int>() << false;
        QTest::newRow("one rate edited")
            << false << QStringList{QStringLiteral("9=2")} << QList<int>{9} << true;
        QTest::newRow("dollar base, last rate edited")
            << true << QStringList{QStringLiteral("23=0.9")} << QList<int>{23} << true;
        QTest::newRow("two edited before a bad rate")
            << false
            << QStringList{QStringLiteral("3=2"), QStringLiteral("1=3"), QStringLiteral("5=abc")}
            << QList<int>{1, 3} << true;
        QTest::newRow("edited only past a bad rate")
            << false << QStringList{QStringLiteral("5=abc"), QStringLiteral("9=2")} << QList<int>()
            << false;
        QTest::newRow("edited and typed back")
            << false << QStringList{QStringLiteral("9=7"), QStringLiteral("9=")} << QList<int>()
            << false;
        QTest::newRow("bad first rate")
            << true << QStringList{QStringLiteral("0=1,5")} << QList<int>() << false;
    }
    void theSweepKeepsItsRatesInOneBatch() {
        QFETCH(bool, dollarBase);
        QFETCH(QStringList, edits);
        QFETCH(QList<int>, stored);
        QFETCH(bool, byHand);
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        if (dollarBase) {
            fx_->store->seed(QStringLiteral("Startup"), QStringLiteral("USDollarBase"),
                             QStringLiteral("True"));
        }
        ConverterWindow& window = fx_->loadWindow();
        const QString sourceBefore = window.statusLine()->text();
        fx_->action(QStringLiteral("EditMenu"))->trigger();
        QMap<QLineEdit*, QString> onEntry;
        for (const QString& edit : edits) {
            QLineEdit* box = fx_->box(boxName(dollarBase, edit.section(u'=', 0, 0).toInt()));
            if (!onEntry.contains(box)) onEntry.insert(box, box->text());
            const QString text = edit.section(u'=', 1);
            box->setText(text.isEmpty() ? onEntry[box] : text);
        }
        const int rewritesBefore = fx_->store->rewriteCount();
        const QDateTime before = QDateTime::currentDateTime();

        fx_->action(QStringLiteral("NormalMenu"))->trigger();
        const QDateTime after = QDateTime::currentDateTime();

        QStringList storedKeys;
        for (const int slot : stored) storedKeys.append(boxName(dollarBase, slot));
        const int batches = stored.isEmpty() ? 0 : 1;
        QCOMPARE(fx_->store->batches.size(), batches);
        QCOMPARE(fx_->store->rewriteCount(), rewritesBefore + batches);
        if (batches == 0) {
            QVERIFY(fx_->store->saves.isEmpty());
            QVERIFY(window.statusLine()->rateSource() == RateSource());
            return;
        }
        QCOMPARE(fx_->store->saves.size(), fx_->store->batches[0].size());
        QStringList rates;
        QMap<QString, QString> source;
        for (const RecordingStore::Call& call : fx_->store->batches[0]) {
            if (call.section == QStringLiteral("Values")) {
                QCOMPARE(call.text, fx_->box(call.key)->text());
                rates.append(call.key);
            } else {
                QCOMPARE(call.section, QStringLiteral("Rates"));
                source.insert(call.key, call.text);
            }
        }
        QCOMPARE(rates, storedKeys);
        if (!byHand) {
            QVERIFY(source.isEmpty());
            QVERIFY(window.statusLine()->rateSource() == RateSource());
            if (!window.inEditMode()) QCOMPARE(window.statusLine()->text(), sourceBefore);
            return;
        }
        QCOMPARE(source.keys(), (QStringList{QStringLiteral("Date"), QStringLiteral("Source"),
                                             QStringLiteral("Updated")}));
        QCOMPARE(source[QStringLiteral("Source")], QStringLiteral("hand"));
        const QDateTime updated =
            QDateTime::fromString(source[QStringLiteral("Updated")], Qt::ISODate);
        QVERIFY2(updated >= before.addMSecs(-1) && updated <= after,
                 qPrintable(updated.toString()));
        const QDate day = QDate::fromString(source[QStringLiteral("Date")], Qt::ISODate);
        QCOMPARE(day, updated.date());
        // On disk as recorded.
        QCOMPARE(fx_->store->storedText(QStringLiteral("Rates"), QStringLiteral("Source")),
                 QStringLiteral("hand"));
        QCOMPARE(fx_->store->storedText(QStringLiteral("Rates"), QStringLiteral("Date")),
                 source[QStringLiteral("Date")]);
        QCOMPARE(window.statusLine()->rateSource().kind, RateSource::Kind::Hand);
        QCOMPARE(window.statusLine()->rateSource().date, day);
        if (!window.inEditMode()) {
            QCOMPARE(window.statusLine()->text(), QStringLiteral("Rates edited by hand on ")
                                                      + day.toString(QStringLiteral("d MMM yyyy")));
            QVERIFY(!window.statusLine()->isAlert());
        }
    }

    void aRateTooLongForItsBoxIsNeverStoredCut_data() {
        QTest::addColumn<QString>("stored");  // the rate in the store at load
        QTest::addColumn<QString>("pasted");  // then pasted into the box
        const QString megabyte(1 << 20, u'9');
        const QString tooLong = QStringLiteral("1.") + QString(200000, u'5');
        QTest::newRow("200 KB pasted") << QString() << tooLong;
        QTest::newRow("100,001 characters pasted")
            << QString() << QStringLiteral("1.") + QString(99999, u'5');
        QTest::newRow("a megabyte read from the store") << megabyte << QString();
    }
    void aRateTooLongForItsBoxIsNeverStoredCut() {
        QFETCH(QString, stored);
        QFETCH(QString, pasted);
        if (!stored.isEmpty())
            fx_->store->seed(QStringLiteral("Values"), boxName(false, 5), stored);
        ConverterWindow& window = fx_->loadWindow();
        fx_->action(QStringLiteral("EditMenu"))->trigger();
        fx_->box(boxName(false, 4))->setText(QStringLiteral("2"));
        QLineEdit* box = fx_->box(boxName(false, 5));
        if (!pasted.isEmpty()) {
            box->clear();
            QGuiApplication::clipboard()->setText(pasted);
            box->setFocus();
            box->paste();
        }

        fx_->action(QStringLiteral("NormalMenu"))->trigger();

        QVERIFY(window.inEditMode());
        QCOMPARE(fx_->messages.shown.size(), 1);
        QCOMPARE(background(box), Red);
        QStringList saved;
        for (const RecordingStore::Call& call : fx_->store->saves) {
            if (call.section == QStringLiteral("Values")) saved.append(call.key);
        }
        QCOMPARE(saved, QStringList{boxName(false, 4)});
        QCOMPARE(fx_->store->storedText(QStringLiteral("Values"), boxName(false, 5)), stored);
    }

    void theStatusLineGuidesThroughEditMode_data() {
        QTest::addColumn<QString>("badText");  // of the first rate, for the first sweep
        QTest::newRow("left at once") << QString(u'7');
        QTest::newRow("left after a refused rate") << QStringLiteral("x");
    }
    void theStatusLineGuidesThroughEditMode() {
        QFETCH(QString, badText);
        const QString guidance = QStringLiteral(
            "Edit the rates, then Tools > Normal Mode (Ctrl+N) checks and keeps them; Esc "
            "discards the changes");
        ConverterWindow& window = fx_->loadWindow();
        StatusLine* line = window.statusLine();
        QCOMPARE(line->text(), QStringLiteral("Built-in rates"));

        fx_->action(QStringLiteral("EditMenu"))->trigger();
        QCOMPARE(line->text(), guidance);
        QVERIFY(!line->isAlert());

        fx_->box(boxName(false, 0))->setText(badText);
        fx_->action(QStringLiteral("NormalMenu"))->trigger();
        if (window.inEditMode()) {
            fx_->box(boxName(false, 0))->setText(QStringLiteral("7"));
            fx_->action(QStringLiteral("NormalMenu"))->trigger();
        }
        QVERIFY(!window.inEditMode());
        QVERIFY(line->text().startsWith(QStringLiteral("Rates edited by hand on ")));
        QVERIFY(!line->isAlert());
    }

    void cancelEditModeRestoresTheRatesAndStoresNothing_data() {
        QTest::addColumn<QStringList>("edits");  // "box=text"
        QTest::addColumn<bool>("sweepFirst");    // a refused sweep before the cancel
        QTest::newRow("nothing edited") << QStringList() << false;
        QTest::newRow("edits in both sets") << QStringList{
            QStringLiteral("Text3(5)=2"), QStringLiteral("Text6(0)=abc"),
            QStringLiteral("Text3(0)=")} << false;
        QTest::newRow("after a sweep refused before any change")
            << QStringList{QStringLiteral("Text3(5)=abc"), QStringLiteral("Text3(7)=2")} << true;
    }
    void cancelEditModeRestoresTheRatesAndStoresNothing() {
        QFETCH(QStringList, edits);
        QFETCH(bool, sweepFirst);
        ConverterWindow& window = fx_->loadWindow();
        fx_->convert(QStringLiteral("100"), 10);
        const QString markBefore = fx_->result(GermanMark);
        QAction* cancel = fx_->action(QStringLiteral("CancelEditMenu"));
        QVERIFY(!cancel->isEnabled());
        fx_->action(QStringLiteral("EditMenu"))->trigger();
        QVERIFY(cancel->isEnabled());
        QMap<QString, QString> onEntry;
        for (int slot = 0; slot < movrant::SlotCount; ++slot) {
            for (bool perDollar : {false, true})
                onEntry.insert(boxName(perDollar, slot),
                               fx_->box(boxName(perDollar, slot))->text());
        }
        for (const QString& edit : edits)
            fx_->box(edit.section(u'=', 0, 0))->setText(edit.section(u'=', 1));
        if (sweepFirst) {
            fx_->action(QStringLiteral("NormalMenu"))->trigger();
            QVERIFY(window.inEditMode());
        }
        const qsizetype savesBefore = fx_->store->saves.size();
        const QStringList keysBefore = fx_->store->storedKeys();
        const qsizetype messagesBefore = fx_->messages.shown.size();

        cancel->trigger();

        for (auto entry = onEntry.cbegin(); entry != onEntry.cend(); ++entry)
            QCOMPARE(fx_->box(entry.key())->text(), entry.value());
        QCOMPARE(background(fx_->box(boxName(false, 5))), Yellow);
        QCOMPARE(fx_->store->saves.size(), savesBefore);
        QCOMPARE(fx_->store->storedKeys(), keysBefore);
        QCOMPARE(fx_->messages.shown.size(), messagesBefore);
        checkNormalModeShown();
        if (QTest::currentTestFailed()) return;
        QCOMPARE(fx_->result(GermanMark), markBefore);
        QVERIFY(!window.statusLine()->text().startsWith(QStringLiteral("Edit the rates")));
        // The window closes again.
        QVERIFY(window.close());
    }

    void aRefusedRateIsNamedWithItsReason_data() {
        QTest::addColumn<bool>("dollarBase");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("problem");
        QTest::addColumn<QString>("message");  // of the message box
        QTest::addColumn<bool>("thenCancel");  // else corrected and swept again
        const QString mark = QStringLiteral("German Mark rate per euro ");
        const QString number = QStringLiteral("Please enter a number");
        QTest::newRow("letters") << false << QStringLiteral("abc") << mark + "is not a number"
                                 << number << false;
        QTest::newRow("empty") << false << QString() << mark + "is not a number" << number << true;
        QTest::newRow("decimal comma")
            << false << QStringLiteral("1,95583")
            << mark
                   + "has a decimal comma: use '.' for decimals, ',' only between groups of "
                     "three digits"
            << number << false;
        QTest::newRow("zero") << false << QStringLiteral("0")
                              << QStringLiteral(
                                     "German Mark rate per euro: 0 is not a positive rate")
                              << QStringLiteral("0 is not a positive rate") << true;
        QTest::newRow("minus zero")
            << false << QStringLiteral("-0.0e5")
            << QStringLiteral("German Mark rate per euro: -0.0e5 is not a positive rate")
            << QStringLiteral("-0.0e5 is not a positive rate") << false;
        QTest::newRow("negative") << false << QStringLiteral("-5")
                                  << QStringLiteral(
                                         "German Mark rate per euro: -5 is not a positive rate")
                                  << QStringLiteral("-5 is not a positive rate") << true;
        QTest::newRow("dollar base, negative")
            << true << QStringLiteral("-1.2e3")
            << QStringLiteral("German Mark rate per US dollar: -1.2e3 is not a positive rate")
            << QStringLiteral("-1.2e3 is not a positive rate") << false;
        QTest::newRow("not finite")
            << false << QStringLiteral("1e999") << mark + "is not finite" << number << false;
        QTest::newRow("too long") << false
                                  << QStringLiteral("1.") + QString(99999, u'5')  // 100,001
                                  << mark + "is longer than 100,000 characters" << number << true;
    }
    void aRefusedRateIsNamedWithItsReason() {
        QFETCH(bool, dollarBase);
        QFETCH(QString, text);
        QFETCH(QString, problem);
        QFETCH(QString, message);
        QFETCH(bool, thenCancel);
        if (dollarBase) {
            fx_->store->seed(QStringLiteral("Startup"), QStringLiteral("USDollarBase"),
                             QStringLiteral("True"));
        }
        ConverterWindow& window = fx_->loadWindow();
        fx_->action(QStringLiteral("EditMenu"))->trigger();
        QLineEdit* mark = fx_->box(boxName(dollarBase, GermanMark));
        QGuiApplication::clipboard()->setText(text);
        mark->selectAll();
        mark->paste();
        QCOMPARE(mark->text(), text);

        fx_->action(QStringLiteral("NormalMenu"))->trigger();

        QVERIFY(window.inEditMode());
        QCOMPARE(background(mark), Red);
        QCOMPARE(fx_->messages.shown.size(), 1);
        QCOMPARE(fx_->messages.shown[0].text, message);
        QCOMPARE(window.statusLine()->text(), problem);
        QVERIFY(window.statusLine()->isAlert());

        if (thenCancel) {
            fx_->action(QStringLiteral("CancelEditMenu"))->trigger();
        } else {
            mark->setText(QStringLiteral("2"));
            fx_->action(QStringLiteral("NormalMenu"))->trigger();
        }
        QVERIFY(!window.inEditMode());
        QVERIFY(!window.statusLine()->isAlert());
        QVERIFY2(
            window.statusLine()->text().endsWith(QStringLiteral("rates"))
                || window.statusLine()->text().startsWith(QStringLiteral("Rates edited by hand")),
            qPrintable(window.statusLine()->text()));
    }

    void cancelAfterAStoppedSweepPutsTheStoreBack() {
        ConverterWindow& window = fx_->loadWindow();
        fx_->action(QStringLiteral("EditMenu"))->trigger();
        const QString oneOnEntry = fx_->box(boxName(false, 1))->text();
        const QString threeOnEntry = fx_->box(boxName(false, 3))->text();
        fx_->box(boxName(false, 3))->setText(QStringLiteral("2"));
        fx_->box(boxName(false, 1))->setText(QStringLiteral("3"));
        fx_->box(boxName(false, 5))->setText(QStringLiteral("abc"));
        fx_->action(QStringLiteral("NormalMenu"))->trigger();
        QVERIFY(window.inEditMode());
        QCOMPARE(fx_->store->storedText(QStringLiteral("Values"), boxName(false, 3)),
                 QStringLiteral("2"));
        QCOMPARE(fx_->store->batches.size(), 1);

        fx_->action(QStringLiteral("CancelEditMenu"))->trigger();

        // One batch puts back both rates the sweep stored and their source.
        QCOMPARE(fx_->store->batches.size(), 2);
        QStringList keys;
        for (const RecordingStore::Call& call : fx_->store->batches[1]) keys.append(call.key);
        QVERIFY2(keys.contains(boxName(false, 1)) && keys.contains(boxName(false, 3))
                     && keys.contains(QStringLiteral("Source")),
                 qPrintable(keys.join(u' ')));
        QCOMPARE(fx_->store->storedText(QStringLiteral("Values"), boxName(false, 1)), oneOnEntry);
        QCOMPARE(fx_->store->storedText(QStringLiteral("Values"), boxName(false, 3)), threeOnEntry);
        QCOMPARE(fx_->box(boxName(false, 3))->text(), threeOnEntry);
        QCOMPARE(fx_->store->storedText(QStringLiteral("Rates"), QStringLiteral("Source")),
                 QStringLiteral("builtin"));
        QCOMPARE(window.statusLine()->text(), QStringLiteral("Built-in rates"));
        QVERIFY(!window.inEditMode());
    }

    void aStoreChangedUnderEditModeIsSaidBeforeStoring_data() {
        QTest::addColumn<bool>("cancel");  // else Normal Mode
        QTest::newRow("normal mode") << false;
        QTest::newRow("cancelled") << true;
    }
    void aStoreChangedUnderEditModeIsSaidBeforeStoring() {
        QFETCH(bool, cancel);
        ConverterWindow& window = fx_->loadWindow();
        fx_->action(QStringLiteral("EditMenu"))->trigger();
        // Another instance stores newer rates of both sets meanwhile.
        {
            SettingsStore other(fx_->store->fileName());
            QVERIFY(other.saveBatch({{QStringLiteral("Values"), boxName(false, 0), "44.4"},
                                     {QStringLiteral("Values"), boxName(true, 0), "41.1"}}));
        }
        const QString markOnEntry = fx_->box(boxName(false, GermanMark))->text();
        fx_->box(boxName(false, GermanMark))->setText(QStringLiteral("2"));

        fx_->action(cancel ? QStringLiteral("CancelEditMenu") : QStringLiteral("NormalMenu"))
            ->trigger();

        QVERIFY(!window.inEditMode());
        if (cancel) {
            // Nothing stored, nothing to say; the newer rates show.
            QVERIFY(fx_->messages.shown.isEmpty());
            QVERIFY(fx_->store->batches.isEmpty());
            QCOMPARE(fx_->box(boxName(false, 0))->text(), QStringLiteral("44.4"));
            QCOMPARE(fx_->box(boxName(true, 0))->text(), QStringLiteral("41.1"));
            QCOMPARE(fx_->box(boxName(false, GermanMark))->text(), markOnEntry);
            return;
        }
        QCOMPARE(fx_->messages.shown.size(), 1);
        QVERIFY2(fx_->messages.shown[0].text.startsWith(
                     QStringLiteral("Another Movrant window or the command line changed")),
                 qPrintable(fx_->messages.shown[0].text));
        QCOMPARE(fx_->messages.shown[0].icon, QMessageBox::Information);
        // Only the edited rate written; the newer ones stay and show.
        QCOMPARE(fx_->store->storedText(QStringLiteral("Values"), boxName(false, GermanMark)),
                 QStringLiteral("2"));
        QCOMPARE(fx_->store->storedText(QStringLiteral("Values"), boxName(false, 0)),
                 QStringLiteral("44.4"));
        QCOMPARE(fx_->store->storedText(QStringLiteral("Values"), boxName(true, 0)),
                 QStringLiteral("41.1"));
        QCOMPARE(fx_->box(boxName(false, 0))->text(), QStringLiteral("44.4"));
        QCOMPARE(fx_->box(boxName(true, 0))->text(), QStringLiteral("41.1"));
        QCOMPARE(fx_->box(boxName(false, GermanMark))->text(), QStringLiteral("2"));
    }

    void acceptedBoxesKeepTheirDesignColours() {
        fx_->loadWindow();
        QCOMPARE(background(fx_->box(QStringLiteral("Text3(0)"))), Yellow);
        QCOMPARE(background(fx_->box(QStringLiteral("Text6(0)"))), Green);
    }

    void theFixedRateBoxLooksReadOnly_data() {
        QTest::addColumn<bool>("dollarBase");
        QTest::newRow("euro base, the euro's 1") << false;
        QTest::newRow("dollar base, the dollar's 1") << true;
    }
    void theFixedRateBoxLooksReadOnly() {
        QFETCH(bool, dollarBase);
        ConverterWindow& window = fx_->loadWindow();
        fx_->setDollarBase(dollarBase);
        fx_->action(QStringLiteral("EditMenu"))->trigger();
        QLineEdit* fixed = fx_->box(boxName(dollarBase, dollarBase ? 22 : 23));
        QVERIFY(fixed->isVisible());
        QVERIFY(fixed->isReadOnly());
        const QColor readOnly = window.palette().color(QPalette::Window);
        QCOMPARE(background(fixed), readOnly);
        QVERIFY(background(fixed) != background(fx_->resultBox(0)));
        // A sweep and a cancel leave its look.
        fx_->action(QStringLiteral("NormalMenu"))->trigger();
        fx_->action(QStringLiteral("EditMenu"))->trigger();
        fx_->action(QStringLiteral("CancelEditMenu"))->trigger();
        QCOMPARE(background(fixed), readOnly);
    }

    void theBaseSwitchedInEditModeChoosesTheSetThatIsSwept() {
        ConverterWindow& window = fx_->loadWindow();
        fx_->action(QStringLiteral("EditMenu"))->trigger();
        fx_->box(QStringLiteral("Text3(4)"))->setText(QStringLiteral("9.5"));
        fx_->box(QStringLiteral("Text6(7)"))->setText(QStringLiteral("3.5"));
        fx_->action(QStringLiteral("MnuSwit"))->trigger();
        // The boxes shown stay those of the first set.
        QVERIFY(fx_->box(QStringLiteral("Text3(0)"))->isVisible());
        QVERIFY(fx_->box(QStringLiteral("Text6(0)"))->isHidden());
        fx_->store->saves.clear();

        fx_->action(QStringLiteral("NormalMenu"))->trigger();

        QStringList rates;
        for (const RecordingStore::Call& call : fx_->store->saves) {
            if (call.section == QStringLiteral("Values")) rates.append(call.key);
        }
        QCOMPARE(rates, QStringList{QStringLiteral("Text6(7)")});
        QVERIFY(fx_->box(QStringLiteral("Text3(0)"))->isHidden());
        QVERIFY(fx_->box(QStringLiteral("Text6(0)"))->isHidden());
        QVERIFY(!window.inEditMode());
        // The edit typed into the first set stays in its box, unstored.
        QCOMPARE(fx_->box(QStringLiteral("Text3(4)"))->text(), QStringLiteral("9.5"));
        QCOMPARE(fx_->store->storedText(QStringLiteral("Values"), QStringLiteral("Text3(4)")),
                 QString());
    }

    void aClickInEditModeConvertsIntoTheHiddenResults() {
        fx_->loadWindow();
        fx_->action(QStringLiteral("EditMenu"))->trigger();
        fx_->box(QStringLiteral("Text3(9)"))->setText(QStringLiteral("2"));
        fx_->box(QStringLiteral("Text1"))->setText(QStringLiteral("100"));
        fx_->window().convertFrom(9);
        QCOMPARE(fx_->result(Euro), QStringLiteral("50.00"));
        QVERIFY(fx_->box(QStringLiteral("Text2(23)"))->isHidden());
        QCOMPARE(fx_->sound.plays, 1);
    }
};

QTEST_MAIN(ConverterWindowEditModeTest)
#include "tst_converterwindow_editmode.moc"
