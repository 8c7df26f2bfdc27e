// New rates in the window: Tools > Update Rates from the ECB against a local
// server, and File > Import Rates File... from disk. One reference day
// changes the rate boxes, the store and the status line together, or a
// message names the cause and nothing changes.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>

#include <memory>

#include <sys/stat.h>

#include "core/currencycatalogue.h"
#include "core/currencytable.h"
#include "rates/ratesfetcher.h"
#include "rates/ratesupdate.h"
#include "settings/settingskeys.h"
#include "settings/settingsstore.h"
#include "tests/support/ratesfixtures.h"
#include "tests/support/scriptedserver.h"
#include "tests/support/windowfixture.h"
#include "tests/support/windowtest.h"
#include "ui/coin/coinspinner.h"
#include "ui/converter/ratescommands.h"
#include "ui/converter/statusline.h"

using movrant::CurrencyTable;
using movrant::RateSetKind;

namespace {

constexpr int WaitMs = 15'000;  // for an outcome that should come much sooner
constexpr int ShortTimeoutMs = 400;
// For the cases that are not about time-outs: long enough that a busy machine
// never reaches them.
constexpr int RelaxedTimeoutMs = 5'000;
constexpr int RelaxedDeadlineMs = 10'000;

QByteArray okAnswer(const QByteArray& body) {
    return "HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nContent-Length: "
           + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

int slotOf(const char* code) { return *CurrencyTable::slotFromIsoCode(code); }

// What a run of the window shows and keeps about the rates in force.
struct RatesState {
    QStringList boxes;
    QByteArray storeFile;
    QString statusLine;

    friend bool operator==(const RatesState&, const RatesState&) = default;
};

}  // namespace

class ConverterWindowRatesTest : public WindowTest {
    Q_OBJECT

    std::unique_ptr<ScriptedServer> server_;

    RatesState state() {
        QFile file(fx_->store->fileName());
        return {fx_->rateTexts(), file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray(),
                fx_->window().statusLine()->text()};
    }

    RatesCommands& commands() { return fx_->window().ratesCommands(); }
    QAction* updateAction() { return fx_->action(QStringLiteral("mnuUpdateRates")); }
    QAction* importAction() { return fx_->action(QStringLiteral("mnuImportRates")); }

    // Starts a server with the script and points the window's downloads at it.
    void serve(const ScriptedServer::Script& script) {
        server_ = std::make_unique<ScriptedServer>(script);
        QVERIFY(server_->listen());
        qputenv("MOVRANT_RATES_URL", server_->url().toEncoded());
    }

    // The window after the ECB file of 11 December 2026 was applied.
    void checkTheNewDayIsInForce() {
        QCOMPARE(fx_->rateBox(RateSetKind::PerEuro, slotOf("USD"))->text(),
                 QStringLiteral("1.0873"));
        QCOMPARE(fx_->rateBox(RateSetKind::PerEuro, slotOf("DEM"))->text(),
                 QStringLiteral("1.95583"));
        QCOMPARE(fx_->rateBox(RateSetKind::PerDollar, slotOf("JPY"))->text(),
                 QStringLiteral("148.4594868"));
        // The fixed "1" of each set stays.
        QCOMPARE(fx_->rateBox(RateSetKind::PerEuro, movrant::EuroSlot)->text(),
                 QStringLiteral("1"));
        QCOMPARE(fx_->rateBox(RateSetKind::PerDollar, movrant::DollarSlot)->text(),
                 QStringLiteral("1"));

        QCOMPARE(
            fx_->store->storedText(SettingsKeys::rateSourceSection, SettingsKeys::rateSourceKey),
            QString(SettingsKeys::ecbSource));
        QCOMPARE(fx_->store->storedText(SettingsKeys::rateSourceSection, SettingsKeys::rateDateKey),
                 QStringLiteral("2026-12-11"));
        QCOMPARE(fx_->store->storedText(SettingsKeys::ratesSection,
                                        SettingsKeys::rateKey(RateSetKind::PerEuro, slotOf("USD"))),
                 QStringLiteral("1.0873"));
        // Every rate box holds what the store now holds.
        for (const auto set : {RateSetKind::PerEuro, RateSetKind::PerDollar}) {
            for (int slot = 0; slot < movrant::SlotCount; ++slot) {
                if (CurrencyTable::isFixedRate(set, slot)) continue;
                QCOMPARE(fx_->rateBox(set, slot)->text(),
                         fx_->store->storedText(SettingsKeys::ratesSection,
                                                SettingsKeys::rateKey(set, slot)));
            }
        }
        const StatusLine* line = fx_->window().statusLine();
        QCOMPARE(line->rateSource().kind, RateSource::Kind::Ecb);
        QCOMPARE(line->rateSource().date, QDate(2026, 12, 11));
        QVERIFY2(line->text().startsWith(QStringLiteral("ECB reference rates of ")),
                 qPrintable(line->text()));
        QVERIFY2(line->text().contains(QStringLiteral("2026")), qPrintable(line->text()));
    }

    // An empty cause: the new day is in force without a word; else one
    // message names the cause and nothing changed.
    void checkTheOutcome(const QString& cause, const RatesState& before) {
        if (cause.isEmpty()) {
            QCOMPARE(fx_->messages.shown.size(), 0);
            checkTheNewDayIsInForce();
        } else {
            checkOneMessageNaming(cause);
            QVERIFY(state() == before);
            QVERIFY(fx_->store->saves.isEmpty());
        }
    }

    void checkOneMessageNaming(const QString& cause) {
        QCOMPARE(fx_->messages.shown.size(), 1);
        const auto& message = fx_->messages.shown.first();
        QVERIFY2(message.text.startsWith(QStringLiteral("The rates were not updated. ")),
                 qPrintable(message.text));
        QVERIFY2(message.text.contains(cause), qPrintable(message.text));
        QCOMPARE(message.icon, QMessageBox::Warning);
        QCOMPARE(message.parent.data(), static_cast<QWidget*>(&fx_->window()));
    }

private slots:
    void updateFromTheServer_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QByteArray>("trickle");
        QTest::addColumn<bool>("endless");
        QTest::addColumn<bool>("refused");   // the port is closed
        QTest::addColumn<QString>("cause");  // empty: the update succeeds

        const QByteArray daily = ratesFixture(QStringLiteral("daily.xml"));
        QTest::newRow("the day's rates file")
            << okAnswer(daily) << QByteArray() << false << false << QString();
        QTest::newRow("the rates file in CSV")
            << okAnswer(ratesFixture(QStringLiteral("daily.csv"))) << QByteArray() << false << false
            << QString();
        QTest::newRow("HTTP 404") << QByteArray("HTTP/1.1 404 Not Found\r\nContent-Length: 9\r\n"
                                                "\r\nNot found")
                                  << QByteArray() << false << false
                                  << QStringLiteral("answered HTTP 404 Not Found");
        // Half the file, then silence: the fetcher's time-out of silence.
        QTest::newRow("a trickle that stops")
            << okAnswer(daily).left(400) << QByteArray("<Cube") << false << false
            << QStringLiteral("sent nothing for 0.4 seconds");
        // A byte every 50 ms for ever: never silent, but never done either.
        QTest::newRow("an endless trickle")
            << okAnswer(daily).left(400) << QByteArray("<!-- -->") << true << false
            << QStringLiteral("did not send the whole rates file within 1.5 seconds");
        QTest::newRow("garbage") << okAnswer(QByteArray("\x01\x02 garbage \xff\xfe", 14))
                                 << QByteArray() << false << false
                                 << QStringLiteral("not a rates file of the European Central Bank");
        QTest::newRow("an HTML page")
            << okAnswer(ratesFixture(QStringLiteral("error-page.html"))) << QByteArray() << false
            << false << QStringLiteral("not a rates file");
        QTest::newRow("the dollar missing")
            << okAnswer(ratesFixture(QStringLiteral("missing-usd.xml"))) << QByteArray() << false
            << false << QStringLiteral("USD");
        QTest::newRow("a rate of zero")
            << okAnswer(ratesFixture(QStringLiteral("rate-zero.xml"))) << QByteArray() << false
            << false << QStringLiteral("The rate of JPY");
        QTest::newRow("a day in the future")
            << okAnswer(ratesFixture(QStringLiteral("future.xml"))) << QByteArray() << false
            << false << QStringLiteral("in the future");
        QTest::newRow("connection refused") << QByteArray() << QByteArray() << false << true
                                            << QStringLiteral("refused the connection");
    }

    void updateFromTheServer() {
        QFETCH(QByteArray, answer);
        QFETCH(QByteArray, trickle);
        QFETCH(bool, endless);
        QFETCH(bool, refused);
        QFETCH(QString, cause);

        ScriptedServer::Script script{answer, trickle, 50, !trickle.isEmpty(), endless};
        serve(script);
        if (refused) {
            qputenv("MOVRANT_RATES_URL", QStringLiteral("http://127.0.0.1:%1/eurofxref-daily.xml")
                                             .arg(ScriptedServer::closedPort())
                                             .toUtf8());
        }
        // Only the trickle that stops meets the time-out of silence, only the
        // endless one the overall deadline.
        const bool stops = !trickle.isEmpty() && !endless;
        fx_->fetcher.setTimeout(stops ? ShortTimeoutMs : RelaxedTimeoutMs);
        fx_->fetcher.setDeadline(endless ? 1500 : RelaxedDeadlineMs);
        fx_->loadWindow();
        const RatesState before = state();
        QVERIFY(before.statusLine.startsWith(QStringLiteral("Built-in rates")));

        updateAction()->trigger();
        QVERIFY(commands().isUpdating());
        QCOMPARE(fx_->window().statusLine()->text(), QStringLiteral("Updating rates..."));
        QTRY_VERIFY_WITH_TIMEOUT(!commands().isUpdating(), WaitMs);

        checkTheOutcome(cause, before);
        QVERIFY(!fx_->fetcher.isBusy());
    }

    void theWindowStaysLiveAndConvertsWithTheOldRatesMeanwhile() {
        serve({okAnswer(ratesFixture(QStringLiteral("daily.xml"))).left(400), "<!-- -->", 50, true,
               true});
        fx_->loadWindow();
        fx_->convert(QStringLiteral("100"), CurrencyTable::buttonIndex(movrant::EuroSlot));
        const QString dollarsBefore = fx_->result(movrant::DollarSlot);

        updateAction()->trigger();
        QTRY_COMPARE(server_->requests().size(), 1);
        // The coin turns and clicks convert while the download runs.
        QVERIFY(fx_->window().coin().timer().isActive());
        QSignalSpy ticks(&fx_->window().coin().timer(), &QTimer::timeout);
        QTRY_VERIFY(ticks.size() >= 2);
        fx_->convert(QStringLiteral("200"), CurrencyTable::buttonIndex(movrant::EuroSlot));
        QCOMPARE(fx_->sound.plays, 2);
        QVERIFY(commands().isUpdating());
        QCOMPARE(fx_->window().statusLine()->text(), QStringLiteral("Updating rates..."));
        QVERIFY(fx_->result(movrant::DollarSlot) != dollarsBefore);
        fx_->convert(QStringLiteral("100"), CurrencyTable::buttonIndex(movrant::EuroSlot));
        QCOMPARE(fx_->result(movrant::DollarSlot), dollarsBefore);
    }

private:
    // New rates come in by an update, an import or another instance's write
    // of the store; the last conversion is done again with them.
    void bringNewRates(const QString& how) {
        if (how == QStringLiteral("update")) {
            updateAction()->trigger();
            QTRY_VERIFY_WITH_TIMEOUT(!commands().isUpdating(), WaitMs);
        } else if (how == QStringLiteral("import")) {
            commands().setFileChooser(
                [](QWidget*) { return ratesFixturePath(QStringLiteral("daily.xml")); });
            importAction()->trigger();
            QTRY_VERIFY_WITH_TIMEOUT(!commands().isUpdating(), WaitMs);
        } else {
            SettingsStore other(fx_->store->fileName());
            QVERIFY(movrant::RatesUpdate(other)
                        .applyFile(ratesFixturePath(QStringLiteral("daily.xml")),
                                   QDateTime::currentDateTime())
                        .ok());
            QTRY_COMPARE_WITH_TIMEOUT(fx_->rateBox(RateSetKind::PerEuro, slotOf("USD"))->text(),
                                      QStringLiteral("1.0873"), WaitMs);
        }
    }

    // The status line's word about rates taken from the store stays a few
    // seconds.
    void waitForTheNoticeToPass() {
        QTRY_VERIFY2_WITH_TIMEOUT(!fx_->window().statusLine()->text().startsWith(
                                      QStringLiteral("Rates changed by another")),
                                  qPrintable(fx_->window().statusLine()->text()),
                                  StatusLine::NoticeMs * 3);
    }

private slots:
    void theLastConversionIsDoneAgainWithTheNewRates_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("update") << QStringLiteral("update");
        QTest::newRow("import") << QStringLiteral("import");
        QTest::newRow("another instance") << QStringLiteral("another instance");
    }
    void theLastConversionIsDoneAgainWithTheNewRates() {
        QFETCH(QString, how);
        serve({okAnswer(ratesFixture(QStringLiteral("daily.xml")))});
        fx_->loadWindow();
        fx_->convert(QStringLiteral("100"), CurrencyTable::buttonIndex(movrant::EuroSlot));
        QCOMPARE(fx_->result(movrant::DollarSlot), QStringLiteral("108.25"));
        const int clicks = fx_->sound.plays;
        fx_->amountBox()->setText(QStringLiteral("7"));  // typed, not converted

        bringNewRates(how);
        if (how == QStringLiteral("another instance")) waitForTheNoticeToPass();

        checkTheNewDayIsInForce();
        QCOMPARE(fx_->result(movrant::DollarSlot), QStringLiteral("108.73"));
        QCOMPARE(fx_->result(movrant::EuroSlot), QStringLiteral("100.00"));
        QCOMPARE(fx_->amountBox()->text(), QStringLiteral("100"));
        QCOMPARE(fx_->sound.plays, clicks);
        // What is copied names the rates it was computed with.
        fx_->action(QStringLiteral("mnuCopyResults"))->trigger();
        const QString copied = QGuiApplication::clipboard()->text();
        QVERIFY2(copied.contains(QStringLiteral("ECB reference rates of")), qPrintable(copied));
        QVERIFY2(copied.contains(QStringLiteral("108.73")), qPrintable(copied));
    }

    void theWindowFollowsTheStoreWrittenElsewhere() {
        ConverterWindow& window = fx_->loadWindow();
        bringNewRates(QStringLiteral("another instance"));
        if (QTest::currentTestFailed()) return;

        QCOMPARE(window.statusLine()->text(),
                 QStringLiteral("Rates changed by another Movrant window or the command line"));
        // A few seconds later the line says where the rates come from again.
        waitForTheNoticeToPass();
        checkTheNewDayIsInForce();
        // A currency beyond the window's 24, shown or not, follows as well.
        QCOMPARE(fx_->rateBox(RateSetKind::PerEuro, *movrant::CurrencyCatalogue::idFromCode("CZK"))
                     ->text(),
                 QStringLiteral("25.147"));
        QVERIFY(fx_->store->saves.isEmpty());
        QCOMPARE(fx_->messages.shown.size(), 0);
    }

    void theWindowFollowsAStoreWrittenFirstElsewhere() {
        // No store and no folder for it yet when the window opens.
        fx_->store = std::make_unique<RecordingStore>(
            fx_->dir.filePath(QStringLiteral("Movrant/Movrant.conf")));
        fx_->loadWindow();
        bringNewRates(QStringLiteral("another instance"));
        if (QTest::currentTestFailed()) return;
        waitForTheNoticeToPass();
        checkTheNewDayIsInForce();
    }

    void resetToBuiltInRates() {
        ConverterWindow& window = fx_->loadWindow();
        QAction* reset = fx_->action(QStringLiteral("mnuResetRates"));
        bringNewRates(QStringLiteral("import"));
        fx_->convert(QStringLiteral("100"), CurrencyTable::buttonIndex(movrant::EuroSlot));
        const QStringList newer = fx_->rateTexts();

        // Disabled in edit mode.
        fx_->action(QStringLiteral("EditMenu"))->trigger();
        QVERIFY(!reset->isEnabled());
        fx_->action(QStringLiteral("CancelEditMenu"))->trigger();
        QVERIFY(reset->isEnabled());

        // No: nothing changes.
        fx_->messages.answer = false;
        fx_->store->batches.clear();
        reset->trigger();
        QCOMPARE(fx_->messages.shown.size(), 1);
        QCOMPARE(fx_->messages.shown[0].icon, QMessageBox::Question);
        QCOMPARE(fx_->rateTexts(), newer);
        QVERIFY(fx_->store->batches.isEmpty());

        fx_->messages.answer = true;
        reset->trigger();

        QCOMPARE(fx_->store->batches.size(), 1);
        // The currencies beyond the window's 24: those with a built-in rate
        // get it back, the others lose the rate the import gave them.
        {
            SettingsStore onDisk(fx_->store->fileName());
            const QString none = QStringLiteral("none");
            QCOMPARE(onDisk.value(SettingsKeys::perEuroSection, QStringLiteral("CZK"), none), none);
            QCOMPARE(onDisk.value(SettingsKeys::perDollarSection, QStringLiteral("CZK"), none),
                     none);
            QCOMPARE(onDisk.value(SettingsKeys::perEuroSection, QStringLiteral("BGN"), none),
                     QStringLiteral("1.95583"));
            // Their boxes agree with the store.
            const int czech = *movrant::CurrencyCatalogue::idFromCode("CZK");
            QVERIFY(fx_->rateBox(RateSetKind::PerEuro, czech)->text().isEmpty());
            QVERIFY(fx_->rateBox(RateSetKind::PerDollar, czech)->text().isEmpty());
        }
        for (const auto set : {RateSetKind::PerEuro, RateSetKind::PerDollar}) {
            const movrant::RateSet builtIn = CurrencyTable::defaultRates(set);
            for (int slot = 0; slot < movrant::SlotCount; ++slot) {
                const QString text =
                    QString::fromStdString(builtIn[static_cast<std::size_t>(slot)]);
                QCOMPARE(fx_->rateBox(set, slot)->text(), text);
                if (!CurrencyTable::isFixedRate(set, slot)) {
                    QCOMPARE(fx_->store->storedText(SettingsKeys::ratesSection,
                                                    SettingsKeys::rateKey(set, slot)),
                             text);
                }
            }
        }
        QCOMPARE(
            fx_->store->storedText(SettingsKeys::rateSourceSection, SettingsKeys::rateSourceKey),
            QString(SettingsKeys::builtInSource));
        QCOMPARE(window.statusLine()->text(), QStringLiteral("Built-in rates"));
        QCOMPARE(fx_->result(movrant::DollarSlot), QStringLiteral("108.25"));
    }

    void f5UpdatesAndASecondF5MeanwhileDoesNothing() {
        // The file's last 100 bytes one at a time, 10 ms apart: the update
        // runs for a second at least, however busy the machine.
        const QByteArray answer = okAnswer(ratesFixture(QStringLiteral("daily.xml")));
        serve({answer.chopped(100), answer.right(100), 10});
        ConverterWindow& window = fx_->loadWindow();
        QVERIFY(fx_->activeAfterLoad);

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
        QVERIFY(commands().isUpdating());
        QTRY_COMPARE(server_->requests().size(), 1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
        updateAction()->trigger();
        QCOMPARE(window.statusLine()->text(), QStringLiteral("Updating rates..."));

        QTRY_VERIFY_WITH_TIMEOUT(!commands().isUpdating(), WaitMs);
        checkTheNewDayIsInForce();
        QCOMPARE(server_->connections(), 1);
        QCOMPARE(fx_->messages.shown.size(), 0);
        // One batch of the 24's 46 rates, both rates of the 27 other
        // currencies of the catalogue (the file quotes all of them) and the
        // three source entries.
        QCOMPARE(fx_->store->saves.size(), 46 + 2 * 27 + 3);
    }

    void closingTheWindowEndsTheDownloadCleanly_data() {
        QTest::addColumn<bool>("destroy");
        QTest::newRow("closed") << false;
        QTest::newRow("destroyed") << true;
    }

    void closingTheWindowEndsTheDownloadCleanly() {
        QFETCH(bool, destroy);
        const QByteArray answer = okAnswer(ratesFixture(QStringLiteral("daily.xml")));
        // Everything but the last bytes, which come only much later.
        serve({answer.chopped(20), QByteArray(20, ' '), 1000});
        fx_->loadWindow();
        updateAction()->trigger();
        QTRY_COMPARE(server_->requests().size(), 1);
        QVERIFY(fx_->fetcher.isBusy());

        if (destroy) {
            fx_->destroyWindow();
        } else {
            fx_->window().close();
            QVERIFY(!commands().isUpdating());
        }
        QVERIFY(!fx_->fetcher.isBusy());
        QTRY_COMPARE(server_->openConnections(), 0);
        QVERIFY(fx_->store->saves.isEmpty());
        QCOMPARE(fx_->messages.shown.size(), 0);
        QVERIFY(!QFile::exists(fx_->store->fileName()));
    }

    void importARatesFile_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("cause");  // empty: the import succeeds

        // clang-format off
        QTest::newRow("a good file") << "daily.xml" << QString();
        QTest::newRow("a good CSV file") << "daily-crlf-bom.csv" << QString();
        QTest::newRow("one missing a currency") << "missing-usd.xml" << "lack a currency: USD";
        QTest::newRow("a damaged file") << "truncated.xml" << "damaged";
        QTest::newRow("no such file") << "no-such-file.xml" << "cannot be read";
        // clang-format on
    }

    void importARatesFile() {
        QFETCH(QString, file);
        QFETCH(QString, cause);

        fx_->loadWindow();
        QWidget* askedWith = nullptr;
        commands().setFileChooser([&askedWith, file](QWidget* parent) {
            askedWith = parent;
            return ratesFixturePath(file);
        });
        const RatesState before = state();

        importAction()->trigger();
        QCOMPARE(askedWith, static_cast<QWidget*>(&fx_->window()));
        // Read on a worker thread: the window goes on meanwhile.
        QVERIFY(commands().isUpdating());
        QCOMPARE(fx_->window().statusLine()->text(), QStringLiteral("Updating rates..."));
        QTRY_VERIFY_WITH_TIMEOUT(!commands().isUpdating(), WaitMs);
        checkTheOutcome(cause, before);
    }

    void importARatesFileThatIsNotARegularFile_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("cause");

        QTest::newRow("a FIFO") << "fifo"
                                << "it is a FIFO";
        QTest::newRow("a device") << "device"
                                  << "it is a device";
    }

    void importARatesFileThatIsNotARegularFile() {
        QFETCH(QString, kind);
        QFETCH(QString, cause);

        // Nothing writes to the FIFO and /dev/zero never ends: either would
        // hold the read for ever if it were opened as a file.
        QString path = QStringLiteral("/dev/zero");
        if (kind == u"fifo") {
            path = fx_->dir.filePath(QStringLiteral("rates.xml"));
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        }
        fx_->loadWindow();
        commands().setFileChooser([path](QWidget*) { return path; });
        const RatesState before = state();

        importAction()->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(!commands().isUpdating(), WaitMs);
        checkTheOutcome(cause, before);
    }

    void closingTheWindowDropsARunningRead() {
        fx_->loadWindow();
        commands().setFileChooser(
            [](QWidget*) { return ratesFixturePath(QStringLiteral("daily.xml")); });
        const QStringList boxes = fx_->rateTexts();

        importAction()->trigger();
        QVERIFY(commands().isUpdating());
        fx_->window().close();
        QVERIFY(!commands().isUpdating());
        // The read ends on its own; nothing is heard of it.
        QVERIFY(QThreadPool::globalInstance()->waitForDone(WaitMs));
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
        QVERIFY(fx_->store->saves.isEmpty());
        QCOMPARE(fx_->messages.shown.size(), 0);
        QCOMPARE(fx_->rateTexts(), boxes);
    }

    void noFileChosenChangesNothing() {
        fx_->loadWindow();
        int asked = 0;
        commands().setFileChooser([&asked](QWidget*) {
            ++asked;
            return QString();
        });
        const RatesState before = state();
        importAction()->trigger();
        QCOMPARE(asked, 1);
        QVERIFY(state() == before);
        QCOMPARE(fx_->messages.shown.size(), 0);
    }

    void anImportEndsARunningDownload() {
        const QByteArray answer = okAnswer(ratesFixture(QStringLiteral("hist-90d.xml")));
        serve({answer.left(300), "<!-- -->", 50, true, true});
        fx_->loadWindow();
        updateAction()->trigger();
        QTRY_COMPARE(server_->requests().size(), 1);
        commands().setFileChooser(
            [](QWidget*) { return ratesFixturePath(QStringLiteral("daily.xml")); });

        importAction()->trigger();
        QVERIFY(!fx_->fetcher.isBusy());
        QTRY_VERIFY_WITH_TIMEOUT(!commands().isUpdating(), WaitMs);
        checkTheNewDayIsInForce();
        QCOMPARE(fx_->store->saves.size(), 46 + 2 * 27 + 3);
        QCOMPARE(fx_->messages.shown.size(), 0);
    }

    void aStoreThatCannotBeSavedChangesNothing() {
        // A store below a regular file can never be written, even by root.
        const QString blocker = fx_->dir.filePath(QStringLiteral("blocker"));
        {
            QFile file(blocker);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        fx_->store = std::make_unique<RecordingStore>(blocker + QStringLiteral("/Movrant.ini"));
        fx_->loadWindow();
        commands().setFileChooser(
            [](QWidget*) { return ratesFixturePath(QStringLiteral("daily.xml")); });
        const QStringList boxes = fx_->rateTexts();

        importAction()->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(!commands().isUpdating(), WaitMs);
        checkOneMessageNaming(QStringLiteral("Settings can't be saved"));
        QCOMPARE(fx_->rateTexts(), boxes);
        // The line keeps the source; it names the store's trouble in red.
        QCOMPARE(fx_->window().statusLine()->rateSource(), RateSource());
        QVERIFY(fx_->window().statusLine()->isAlert());
        QVERIFY2(fx_->window().statusLine()->text().startsWith(QStringLiteral("Settings can't")),
                 qPrintable(fx_->window().statusLine()->text()));
    }

    void newRatesOnlyOutsideEditMode() {
        serve({okAnswer(ratesFixture(QStringLiteral("daily.xml")))});
        ConverterWindow& window = fx_->loadWindow();
        int asked = 0;
        commands().setFileChooser([&asked](QWidget*) {
            ++asked;
            return QString();
        });
        QVERIFY(updateAction()->isEnabled());
        QVERIFY(importAction()->isEnabled());

        fx_->action(QStringLiteral("EditMenu"))->trigger();
        QVERIFY(window.inEditMode());
        QVERIFY(!updateAction()->isEnabled());
        QVERIFY(!importAction()->isEnabled());
        QTest::keyClick(&window, Qt::Key_F5);
        QVERIFY(!commands().isUpdating());
        QCOMPARE(asked, 0);

        fx_->action(QStringLiteral("NormalMenu"))->trigger();
        QVERIFY(!window.inEditMode());
        QVERIFY(updateAction()->isEnabled());
        QVERIFY(importAction()->isEnabled());
        QCOMPARE(server_->connections(), 0);
    }

    void editModeEndsARunningDownload() {
        serve({okAnswer(ratesFixture(QStringLiteral("daily.xml"))).left(300), "<!-- -->", 50, true,
               true});
        ConverterWindow& window = fx_->loadWindow();
        const QStringList boxes = fx_->rateTexts();
        updateAction()->trigger();
        QTRY_COMPARE(server_->requests().size(), 1);

        fx_->action(QStringLiteral("EditMenu"))->trigger();
        QVERIFY(window.inEditMode());
        QVERIFY(!commands().isUpdating());
        QVERIFY(!fx_->fetcher.isBusy());
        QVERIFY(window.statusLine()->text() != QStringLiteral("Updating rates..."));
        QTRY_COMPARE(server_->openConnections(), 0);
        QCOMPARE(fx_->rateTexts(), boxes);
        QVERIFY(fx_->store->saves.isEmpty());
        QCOMPARE(fx_->messages.shown.size(), 0);
    }
};

QTEST_MAIN(ConverterWindowRatesTest)
#include "tst_converterwindow_rates.moc"
