// The command line converts exactly as the window does: the same amount
// from the same currency on the same stored choices and rates gives the
// same 24 result texts, and its CSV is the file Save Results As writes.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTest>

#include "tests/cli/programrun.h"
#include "tests/support/ratesfixtures.h"
#include "tests/support/windowfixture.h"
#include "tests/support/windowtest.h"

class CommandLineWindowTest : public WindowTest {
    Q_OBJECT

private slots:
    void sameResultsAsTheWindow_data() {
        QTest::addColumn<QStringList>("seeds");  // "Section/Key=Text"
        QTest::addColumn<QString>("amount");
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("code");

        QTest::newRow("built-in rates, euro base") << QStringList{} << "100" << 10 << "DEM";
        QTest::newRow("dollar base, one decimal, edited rates") << QStringList{
            "Startup/USDollarBase=True", "DP/DP=###,##0.0", "Values/Text6(9)=2.5",
            "Values/Text6(13)=1,800"} << "1,234.5" << 14 << "ITL";
        QTest::newRow("euro base, integers, a rate that is no number")
            << QStringList{"DP/DP=###,##0", "Values/Text3(8)=abc", "Values/Text3(20)=0.6"}
            << "-77.77" << 21 << "GBP";
        QTest::newRow("a stored format of three decimals")
            << QStringList{"DP/DP=###,##0.000"} << "3" << 23 << "USD";
    }
    void sameResultsAsTheWindow() {
        QFETCH(QStringList, seeds);
        QFETCH(QString, amount);
        QFETCH(int, button);
        QFETCH(QString, code);
        // The window's store where the program's own lies under XDG_CONFIG_HOME.
        const QString home = fx_->dir.path();
        QVERIFY(QDir(home).mkpath(QStringLiteral("Movrant")));
        fx_->store = std::make_unique<RecordingStore>(
            fx_->dir.filePath(QStringLiteral("Movrant/Movrant.conf")));
        for (const QString& seed : seeds) {
            const qsizetype slash = seed.indexOf(u'/'), equals = seed.indexOf(u'=');
            fx_->store->seed(seed.left(slash), seed.mid(slash + 1, equals - slash - 1),
                             seed.mid(equals + 1));
        }
        fx_->loadWindow();
        fx_->convert(amount, button);
        QStringList shown;
        for (int slot = 0; slot < movrant::SlotCount; ++slot) shown.append(fx_->result(slot));
        const QString saved = fx_->dir.filePath(QStringLiteral("saved.csv"));
        fx_->saveChooser.answer = saved;
        fx_->action(QStringLiteral("mnuSaveResults"))->trigger();
        QFile file(saved);
        QVERIFY(file.open(QIODevice::ReadOnly));

        const ProgramRun run = ProgramRun::start(
            home, {QStringLiteral("--convert"), amount, code, QStringLiteral("--csv")});

        QCOMPARE(run.status, 0);
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.out, file.readAll());
        // The third field of each record is the shown text; none holds a quote.
        QStringList cliShown;
        for (const QByteArray& record : run.out.split('\n').mid(1, movrant::SlotCount)) {
            QString text = QString::fromUtf8(record.chopped(1));
            const qsizetype start = text.indexOf(u',', 4) + 1;
            const bool quoted = text.at(start) == u'"';
            const qsizetype end =
                quoted ? text.indexOf(u'"', start + 1) + 1 : text.indexOf(u',', start);
            text = text.mid(start, end - start);
            if (quoted) text = text.mid(1, text.size() - 2);
            cliShown.append(text);
        }
        QCOMPARE(cliShown, shown);
    }

    // The window open, the command line stores a newer rates file, then the
    // user enters and leaves edit mode without an edit: the window shows the
    // newer rates, writes nothing, and both bases give the same dollars.
    void theStoreIsNeverMixedByAWindowAndTheCommandLine() {
        const QString home = fx_->dir.path();
        QVERIFY(QDir(home).mkpath(QStringLiteral("Movrant")));
        const QString storePath = fx_->dir.filePath(QStringLiteral("Movrant/Movrant.conf"));
        fx_->store = std::make_unique<RecordingStore>(storePath);
        ConverterWindow& window = fx_->loadWindow();
        fx_->convert(QStringLiteral("100"), 24);  // euro

        const ProgramRun update = ProgramRun::start(
            home, {QStringLiteral("--rates-file"), ratesFixturePath(QStringLiteral("daily.xml"))});
        QCOMPARE(update.status, 0);
        QTRY_COMPARE_WITH_TIMEOUT(
            fx_->rateBox(movrant::RateSetKind::PerEuro, movrant::DollarSlot)->text(),
            QStringLiteral("1.0873"), 15000);
        QCOMPARE(fx_->result(movrant::DollarSlot), QStringLiteral("108.73"));
        const QByteArray stored = fileBytes(storePath);

        fx_->action(QStringLiteral("EditMenu"))->trigger();
        fx_->action(QStringLiteral("NormalMenu"))->trigger();

        QVERIFY(!window.inEditMode());
        QCOMPARE(fileBytes(storePath), stored);
        QVERIFY(fx_->store->batches.isEmpty());
        const ProgramRun perEuro = ProgramRun::start(
            home, {QStringLiteral("-c"), QStringLiteral("100"), QStringLiteral("EUR"),
                   QStringLiteral("--base"), QStringLiteral("eur"), QStringLiteral("--csv")});
        const ProgramRun perDollar = ProgramRun::start(
            home, {QStringLiteral("-c"), QStringLiteral("100"), QStringLiteral("EUR"),
                   QStringLiteral("--base"), QStringLiteral("usd"), QStringLiteral("--csv")});
        QCOMPARE(perEuro.status, 0);
        QCOMPARE(perDollar.status, 0);
        const auto dollars = [](const QByteArray& csv) {
            for (const QByteArray& record : csv.split('\n')) {
                if (record.startsWith("USD,")) return record.trimmed();
            }
            return QByteArray();
        };
        QCOMPARE(dollars(perEuro.out), QByteArray("USD,US Dollar,108.73,108.73"));
        QCOMPARE(dollars(perDollar.out), dollars(perEuro.out));
    }
};

QTEST_MAIN(CommandLineWindowTest)
#include "tst_commandline_window.moc"
