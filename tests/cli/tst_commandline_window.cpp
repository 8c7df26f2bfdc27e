// The command line converts exactly as the window does: the same amount
// from the same currency on the same stored choices and rates gives the
// same 24 result texts, and its CSV is the file Save Results As writes.
#include <QDir>
#include <QFile>
#include <QTest>

#include "tests/cli/programrun.h"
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
};

QTEST_MAIN(CommandLineWindowTest)
#include "tst_commandline_window.moc"
