// The command line's rates update and import: --update-rates downloads the
// rates file (from a server on 127.0.0.1 named by MOVRANT_RATES_URL) and
// --rates-file reads one from disk; either stores both rate sets and their
// source in one write and prints the reference day, or says why on standard
// error, exits 1 and leaves the store as it was.
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

#include "settings/settingsstore.h"
#include "tests/cli/programrun.h"
#include "tests/support/ratesfixtures.h"
#include "tests/support/scriptedserver.h"

namespace {

QByteArray httpAnswer(int status, const QByteArray& body) {
    return "HTTP/1.1 " + QByteArray::number(status) + " X\r\nContent-Type: text/xml\r\n"
           + "Content-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n"
           + body;
}

}  // namespace

class CommandLineUpdateTest : public QObject {
    Q_OBJECT

private slots:
    void updateOrImport_data() {
        QTest::addColumn<QString>("how");        // "download" or "file"
        QTest::addColumn<QByteArray>("answer");  // the server's answer, or the file's bytes
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("outText");  // on standard output; empty: nothing there
        QTest::addColumn<QString>("errText");  // on standard error; empty: nothing there

        const QByteArray daily = ratesFixture(QStringLiteral("daily.xml"));
        const QString updated = QStringLiteral("ECB reference rates of 11 Dec 2026");
        QTest::newRow("download") << "download" << httpAnswer(200, daily) << 0 << updated << "";
        QTest::newRow("download of CSV")
            << "download" << httpAnswer(200, ratesFixture(QStringLiteral("daily.csv"))) << 0
            << updated << "";
        QTest::newRow("file") << "file" << daily << 0 << updated << "";
        QTest::newRow("file without two reference currencies")
            << "file" << ratesFixture(QStringLiteral("daily-without-czk-huf.xml")) << 0
            << updated + QStringLiteral("\nCZK, HUF not in the file: kept\n") << "";
        QTest::newRow("file of 90 days") << "file" << ratesFixture(QStringLiteral("hist-90d.xml"))
                                         << 0 << "ECB reference rates of"
                                         << "";
        QTest::newRow("download answered 404")
            << "download" << httpAnswer(404, ratesFixture(QStringLiteral("error-page.html"))) << 1
            << ""
            << "movrant: The rates were not updated. ";
        QTest::newRow("download of an error page")
            << "download" << httpAnswer(200, ratesFixture(QStringLiteral("error-page.html"))) << 1
            << ""
            << "movrant: The rates were not updated. ";
        QTest::newRow("download of a truncated file")
            << "download" << httpAnswer(200, ratesFixture(QStringLiteral("truncated.xml"))) << 1
            << ""
            << "movrant: The rates were not updated. ";
        QTest::newRow("file without the US dollar")
            << "file" << ratesFixture(QStringLiteral("missing-usd.xml")) << 1 << ""
            << "movrant: The rates were not updated. ";
        QTest::newRow("file of a day to come")
            << "file" << ratesFixture(QStringLiteral("future.xml")) << 1 << ""
            << "movrant: The rates were not updated. ";
        QTest::newRow("file with a zero rate")
            << "file" << ratesFixture(QStringLiteral("rate-zero.xml")) << 1 << ""
            << "movrant: The rates were not updated. ";
    }
    void updateOrImport() {
        QFETCH(QString, how);
        QFETCH(QByteArray, answer);
        QFETCH(int, status);
        QFETCH(QString, outText);
        QFETCH(QString, errText);
        QTemporaryDir home;
        const QString store = home.filePath(QStringLiteral("Movrant/Movrant.conf"));
        QVERIFY(QDir().mkpath(home.filePath(QStringLiteral("Movrant"))));
        {
            SettingsStore seeded(store);
            QVERIFY(seeded.save(QStringLiteral("DP"), QStringLiteral("DP"),
                                QStringLiteral("###,##0.0")));
        }
        const QByteArray before = fileBytes(store);

        ScriptedServer server({answer});
        QVERIFY(server.listen());
        QStringList arguments{QStringLiteral("--update-rates")};
        if (how == u"file") {
            const QString path = home.filePath(QStringLiteral("rates-file"));
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(answer);
            file.close();
            arguments = QStringList{QStringLiteral("--rates-file"), path};
        }
        const ProgramRun run =
            ProgramRun::start(home.path(), arguments,
                              {QStringLiteral("MOVRANT_RATES_URL=") + server.url().toString()});

        QVERIFY(!run.crashed);
        QCOMPARE(server.requests().size(), how == u"download" ? 1 : 0);
        const QString out = QString::fromUtf8(run.out), err = QString::fromUtf8(run.err);
        QVERIFY2(run.status == status, qPrintable(err));
        if (outText.isEmpty())
            QCOMPARE(out, QString());
        else
            QVERIFY2(out.contains(outText) && out.endsWith(u'\n'), qPrintable(out));
        if (errText.isEmpty())
            QCOMPARE(err, QString());
        else
            QVERIFY2(err.startsWith(errText) && err.size() > errText.size() + 1, qPrintable(err));

        // All or nothing: the rates and their source change together.
        if (status != 0) {
            QCOMPARE(fileBytes(store), before);
            return;
        }
        const ProgramRun rates = ProgramRun::start(home.path(), {QStringLiteral("--rates")});
        QCOMPARE(rates.status, 0);
        const QStringList lines = QString::fromUtf8(rates.out).split(u'\n');
        QVERIFY2(lines.at(24).startsWith(QStringLiteral("ECB reference rates of")),
                 rates.out.constData());
        QVERIFY(!rates.out.contains("1.082500"));  // the built-in US dollar rate is gone
        QStringList collapsed;
        for (const QString& line : lines) collapsed.append(line.simplified());
        if (how == u"download"
            || answer.startsWith("<?xml version='1.0' encoding='UTF-8'?>\n<gesmes"))
            QVERIFY2(collapsed.contains(QStringLiteral("USD US Dollar 1.0873")),
                     rates.out.constData());
        // What else was stored stays.
        QVERIFY(fileBytes(store).contains("###,##0.0"));
    }

    // After an update from a file that quotes all 29 reference currencies,
    // every currency of the catalogue converts.
    void afterAFullUpdateEveryCurrencyHasAResult() {
        QTemporaryDir home;
        const ProgramRun update = ProgramRun::start(
            home.path(),
            {QStringLiteral("--rates-file"), ratesFixturePath(QStringLiteral("daily.xml"))});
        QCOMPARE(update.status, 0);
        QCOMPARE(update.out, QByteArray("ECB reference rates of 11 Dec 2026\n"));

        const ProgramRun all =
            ProgramRun::start(home.path(), {QStringLiteral("-c"), QStringLiteral("100"),
                                            QStringLiteral("EUR"), QStringLiteral("--all")});
        QCOMPARE(all.status, 0);
        QStringList lines = QString::fromUtf8(all.out).split(u'\n');
        QVERIFY(lines.takeLast().isEmpty());
        QCOMPARE(lines.size(), 51 + 1);
        for (const QString& line : lines.first(51))
            QVERIFY2(QRegularExpression(QStringLiteral("^[A-Z]{3}  .* [0-9,]+\\.[0-9]{2}$"))
                         .match(line)
                         .hasMatch(),
                     qPrintable(line));
        QVERIFY(all.out.contains("CZK  Czech Koruna"));
        QVERIFY(all.out.contains("2,514.70"));  // 100 euros at 25.147
    }

    void ratesFileThatIsAFifo() {
        // Nothing ever writes to it: a program that opened it would wait for ever.
        QTemporaryDir home;
        const QString fifo = home.filePath(QStringLiteral("rates.xml"));
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        const ProgramRun run =
            ProgramRun::start(home.path(), {QStringLiteral("--rates-file"), fifo});
        QVERIFY(!run.crashed);
        QCOMPARE(run.status, 1);
        QVERIFY2(run.err.contains("cannot be read: it is a FIFO."), run.err.constData());
        QVERIFY(!QFileInfo::exists(home.filePath(QStringLiteral("Movrant/Movrant.conf"))));
    }

    void failuresBeforeAnyFile_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("environment");
        QTest::addColumn<bool>("storeIsAFolder");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("errText");
        QTest::newRow("nothing listens")
            << QStringList{"--update-rates"} << "MOVRANT_RATES_URL=http://127.0.0.1:1/x.xml"
            << false << 1 << "movrant: The rates were not updated. ";
        // Only https, and plain http to this computer, may name the rates.
        for (const char* address : {"file:///etc/hostname", "data:text/xml,%3Ca/%3E",
                                    "qrc:/eurofxref-daily.xml", "http://rates.example/x.xml"}) {
            QTest::addRow("MOVRANT_RATES_URL=%s", address)
                << QStringList{"--update-rates"} << QStringLiteral("MOVRANT_RATES_URL=") + address
                << false << 1 << "is refused: rates files are downloaded over https only";
        }
        QTest::newRow("a file that is not there")
            << QStringList{"--rates-file", "/nonexistent/eurofxref.xml"} << "" << false << 1
            << "movrant: The rates were not updated. The file /nonexistent/eurofxref.xml";
        QTest::newRow("a store that cannot be written")
            << QStringList{"--rates-file", ratesFixturePath(QStringLiteral("daily.xml"))} << ""
            << true << 1 << "movrant: ";
        QTest::newRow("--rates-file without a file")
            << QStringList{"--rates-file"} << "" << false << 2 << "Missing value after";
        QTest::newRow("--update-rates and --rates-file")
            << QStringList{"--update-rates", "--rates-file", "x"} << "" << false << 2
            << "cannot go together";
        QTest::newRow("--update-rates and --convert")
            << QStringList{"--update-rates", "-c", "1", "DEM"} << "" << false << 2
            << "cannot go together";
        QTest::newRow("--update-rates with a word") << QStringList{"--update-rates", "now"} << ""
                                                    << false << 2 << "unexpected argument \"now\"";
        QTest::newRow("--update-rates --csv") << QStringList{"--update-rates", "--csv"} << ""
                                              << false << 2 << "--csv goes with --convert";
    }
    void failuresBeforeAnyFile() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, environment);
        QFETCH(bool, storeIsAFolder);
        QFETCH(int, status);
        QFETCH(QString, errText);
        QTemporaryDir home;
        if (storeIsAFolder)
            QVERIFY(QDir(home.path()).mkpath(QStringLiteral("Movrant/Movrant.conf")));
        const ProgramRun run =
            ProgramRun::start(home.path(), arguments,
                              environment.isEmpty() ? QStringList() : QStringList{environment});
        QVERIFY(!run.crashed);
        QVERIFY2(run.status == status, run.err.constData());
        QCOMPARE(run.out, QByteArray());
        QVERIFY2(run.err.startsWith("movrant: ") && run.err.contains(errText.toUtf8()),
                 run.err.constData());
        QVERIFY(!QFileInfo::exists(home.filePath(QStringLiteral("Movrant/Movrant.conf")))
                || storeIsAFolder);
    }
};

QTEST_GUILESS_MAIN(CommandLineUpdateTest)
#include "tst_commandline_update.moc"
