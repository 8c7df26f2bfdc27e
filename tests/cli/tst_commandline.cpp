// The program as a command-line tool: invocations of the real program
// without a display, with a temporary store, checked on standard output,
// standard error and the exit status.
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

#include "movrantversion.h"
#include "settings/settingsstore.h"
#include "tests/cli/programrun.h"

namespace {

// "Section/Key=Text" entries put into the store before the run.
void seedStore(const QString& path, const QStringList& seeds) {
    if (seeds.isEmpty()) return;
    QDir().mkpath(QFileInfo(path).path());
    SettingsStore store(path);
    QList<SettingsStore::Entry> entries;
    for (const QString& seed : seeds) {
        const qsizetype slash = seed.indexOf(u'/'), equals = seed.indexOf(u'=');
        entries.append(
            {seed.left(slash), seed.mid(slash + 1, equals - slash - 1), seed.mid(equals + 1)});
    }
    QVERIFY(store.saveBatch(entries));
}

QString twoDaysAgo() { return QDate::currentDate().addDays(-2).toString(Qt::ISODate); }
QString twoDaysAgoShown() {
    return QLocale::c().toString(QDate::currentDate().addDays(-2), QStringLiteral("d MMM yyyy"));
}

}  // namespace

class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void invocation_data() {
        QTest::addColumn<QStringList>("seeds");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("outLineCount");      // -1: any
        QTest::addColumn<QStringList>("outLines");  // present, blanks collapsed
        QTest::addColumn<QString>("errText");       // in standard error; empty: nothing there

        const QStringList none;
        const QStringList mark100{"DEM German Mark 100.00", "ITL Italian Lira 98,999.91",
                                  "EUR Euro 51.13", "USD US Dollar 55.35"};
        // Conversions.
        QTest::newRow("convert by code") << none << QStringList{"--convert", "100", "DEM"} << 0
                                         << 25 << mark100 + QStringList{"Built-in rates"} << "";
        QTest::newRow("-c with a lower-case code")
            << none << QStringList{"-c", "100", "dem"} << 0 << 25 << mark100 << "";
        QTest::newRow("convert by name")
            << none << QStringList{"-c", "100", "german MARK"} << 0 << 25 << mark100 << "";
        QTest::newRow("--convert=AMOUNT and a grouped amount")
            << none << QStringList{"--convert=1,000", "EUR"} << 0 << 25
            << QStringList{"EUR Euro 1,000.00", "DEM German Mark 1,955.83"} << "";
        QTest::newRow("negative amount") << none << QStringList{"-c", "-100", "DEM"} << 0 << 25
                                         << QStringList{"EUR Euro -51.13"} << "";
        QTest::newRow("--decimals 0")
            << none << QStringList{"-c", "100", "DEM", "--decimals", "0"} << 0 << 25
            << QStringList{"ITL Italian Lira 99,000", "EUR Euro 51"} << "";
        QTest::newRow("--decimals 1 over a stored 0")
            << QStringList{"DP/DP=###,##0"} << QStringList{"-c", "100", "DEM", "--decimals", "1"}
            << 0 << 25 << QStringList{"EUR Euro 51.1"} << "";
        QTest::newRow("the stored decimals")
            << QStringList{"DP/DP=###,##0"} << QStringList{"-c", "100", "DEM"} << 0 << 25
            << QStringList{"EUR Euro 51"} << "";
        QTest::newRow("the stored dollar base and its edited rate")
            << QStringList{"Startup/USDollarBase=True", "Values/Text6(9)=2"}
            << QStringList{"-c", "100", "DEM"} << 0 << 25
            << QStringList{"USD US Dollar 50.00", "EUR Euro 46.19"} << "";
        QTest::newRow("--base eur over a stored dollar base")
            << QStringList{"Startup/USDollarBase=True", "Values/Text6(9)=2"}
            << QStringList{"-c", "100", "DEM", "--base", "EUR"} << 0 << 25
            << QStringList{"EUR Euro 51.13"} << "";
        QTest::newRow("--base usd")
            << QStringList{"Values/Text6(9)=2"} << QStringList{"-c", "100", "DEM", "--base", "usd"}
            << 0 << 25 << QStringList{"EUR Euro 46.19"} << "";
        QTest::newRow("ECB rates name their day")
            << QStringList{"Rates/Source=ecb", "Rates/Date=" + twoDaysAgo()}
            << QStringList{"-c", "100", "DEM"} << 0 << 25
            << QStringList{"ECB reference rates of " + twoDaysAgoShown()} << "";
        QTest::newRow("an empty result stays empty")
            << QStringList{"Values/Text3(8)=abc"} << QStringList{"-c", "100", "DEM"} << 0 << 25
            << QStringList{"FRF French Franc", "EUR Euro 51.13"} << "";
        // The rates in force.
        QTest::newRow("--rates") << none << QStringList{"--rates"} << 0 << 25
                                 << QStringList{"DEM German Mark 1.955830", "EUR Euro 1",
                                                "USD US Dollar 1.082500", "Built-in rates"}
                                 << "";
        QTest::newRow("--rates of the stored dollar base")
            << QStringList{"Startup/USDollarBase=True", "Values/Text6(9)=2"}
            << QStringList{"--rates"} << 0 << 25
            << QStringList{"DEM German Mark 2", "USD US Dollar 1", "EUR Euro 0.923787529"} << "";
        QTest::newRow("--rates --base usd") << none << QStringList{"--rates", "--base", "usd"} << 0
                                            << 25 << QStringList{"USD US Dollar 1"} << "";
        // About the program.
        QTest::newRow("--version") << none << QStringList{"--version"} << 0 << 1
                                   << QStringList{QStringLiteral("%1 Version %2.%3")
                                                      .arg(QString::fromUtf8(MovrantVersion::Title))
                                                      .arg(MovrantVersion::Major)
                                                      .arg(MovrantVersion::Minor)}
                                   << "";
        QTest::newRow("--help")
            << none << QStringList{"--help"} << 0 << -1
            << QStringList{"-c, --convert <AMOUNT> Converts AMOUNT of the currency CODE (an ISO "
                           "code",
                           "--to <CODE[,CODE...]> Only these currencies, in this order: ISO "
                           "codes or",
                           "--currencies Lists every currency Movrant knows: its code, name"}
            << "";
        // Usage errors: nothing on standard output.
        QTest::newRow("unknown option")
            << none << QStringList{"--bogus"} << 2 << 0 << none << "Unknown option 'bogus'.";
        QTest::newRow("unknown currency") << none << QStringList{"-c", "1", "XYZ"} << 2 << 0 << none
                                          << "unknown currency \"XYZ\"";
        QTest::newRow("decimal comma") << none << QStringList{"-c", "1,5", "DEM"} << 2 << 0 << none
                                       << "the amount \"1,5\" is not a number: decimals take a "
                                          "\".\" (1.5)";
        QTest::newRow("letters") << none << QStringList{"-c", "abc", "DEM"} << 2 << 0 << none
                                 << "the amount \"abc\" is not a number\n";
        QTest::newRow("empty amount") << none << QStringList{"-c", "", "DEM"} << 2 << 0 << none
                                      << "the amount \"\" is not a number\n";
        QTest::newRow("no currency") << none << QStringList{"-c", "100"} << 2 << 0 << none
                                     << "--convert needs an amount and a currency";
        QTest::newRow("no amount") << none << QStringList{"--convert"} << 2 << 0 << none
                                   << "Missing value after '--convert'.";
        QTest::newRow("a second currency") << none << QStringList{"-c", "1", "DEM", "FRF"} << 2 << 0
                                           << none << "unexpected argument \"FRF\"";
        QTest::newRow("--decimals 3") << none << QStringList{"-c", "1", "DEM", "--decimals", "3"}
                                      << 2 << 0 << none << "--decimals takes 0, 1 or 2, not \"3\"";
        QTest::newRow("--base gbp") << none << QStringList{"-c", "1", "DEM", "--base", "gbp"} << 2
                                    << 0 << none << "--base takes eur or usd, not \"gbp\"";
        QTest::newRow("--rates --base gbp") << none << QStringList{"--rates", "--base", "gbp"} << 2
                                            << 0 << none << "--base takes eur or usd";
        QTest::newRow("--csv alone")
            << none << QStringList{"--csv"} << 2 << 0 << none << "--csv goes with --convert";
        QTest::newRow("--rates --decimals") << none << QStringList{"--rates", "--decimals", "1"}
                                            << 2 << 0 << none << "--decimals goes with --convert";
        QTest::newRow("nothing to do")
            << none << QStringList{"--base", "eur"} << 2 << 0 << none << "nothing to do";
        QTest::newRow("a bare word")
            << none << QStringList{"DEM"} << 2 << 0 << none << "unexpected argument \"DEM\"";
        QTest::newRow("--convert and --rates") << none << QStringList{"-c", "1", "DEM", "--rates"}
                                               << 2 << 0 << none << "cannot go together";
        // The catalogue: other currencies than the window's 24.
        QTest::newRow("--to one currency prints its result alone")
            << none << QStringList{"-c", "100", "BGN", "--to", "EUR"} << 0 << 1
            << QStringList{"51.13"} << "";
        QTest::newRow("--to one currency, a plain number without grouping")
            << none << QStringList{"-c", "1000", "EUR", "--to", "bgn"} << 0 << 1
            << QStringList{"1955.83"} << "";
        QTest::newRow("--to one currency with --csv is a table")
            << none << QStringList{"-c", "100", "BGN", "--to", "EUR", "--csv"} << 0 << 2
            << QStringList{"code,name,shown,value", "EUR,Euro,51.13,51.13"} << "";
        QTest::newRow("--to several, by code and name, in their order")
            << none
            << QStringList{"-c", "100", "Bulgarian Lev", "--to", "HRK,euro,CZK,Slovenian Tolar"}
            << 0 << 5
            << QStringList{"HRK Croatian Kuna 385.23", "EUR Euro 51.13", "CZK Czech Koruna no rate",
                           "SIT Slovenian Tolar 12,252.60", "Built-in rates"}
            << "";
        QTest::newRow("--all") << none << QStringList{"-c", "100", "EUR", "--all"} << 0 << 52
                               << QStringList{"ATS Austrian Schilling 1,376.03",
                                              "BGN Bulgarian Lev 195.58",
                                              "CZK Czech Koruna no rate",
                                              "ZAR South African Rand no rate"}
                               << "";
        QTest::newRow("--all with stored rates of an update")
            << QStringList{"PerEuro/CZK=25.147", "PerEuro/ZAR=19.1726"}
            << QStringList{"-c", "100", "EUR", "--all"} << 0 << 52
            << QStringList{"CZK Czech Koruna 2,514.70", "ZAR South African Rand 1,917.26",
                           "HUF Hungarian Forint no rate"}
            << "";
        QTest::newRow("the stored rate of a currency without a built-in one")
            << QStringList{"PerEuro/CZK=25", "PerDollar/CZK=23"}
            << QStringList{"-c", "100", "CZK", "--to", "EUR"} << 0 << 1 << QStringList{"4.00"}
            << "";
        QTest::newRow("the stored list of currencies shown, unknown codes skipped")
            << QStringList{"Currencies/Shown=BGN XAU EUR"} << QStringList{"-c", "100", "BGN"} << 0
            << 3 << QStringList{"BGN Bulgarian Lev 100.00", "EUR Euro 51.13", "Built-in rates"}
            << "";
        QTest::newRow("--currencies")
            << none << QStringList{"--currencies"} << 0 << 51
            << QStringList{QStringLiteral("BGN Bulgarian Lev replaced 1.95583 per euro since "
                                          "2026-01-01 rate known"),
                           QStringLiteral("GRD Greek Drachma replaced 340.750 per euro since "
                                          "2001-01-01 rate known"),
                           "CZK Czech Koruna ECB reference no rate yet",
                           "USD US Dollar ECB reference rate known", "EUR Euro euro rate known"}
            << "";
        QTest::newRow("--currencies with a stored rate")
            << QStringList{"PerEuro/CZK=25.147"} << QStringList{"--currencies"} << 0 << 51
            << QStringList{"CZK Czech Koruna ECB reference rate known"} << "";
        QTest::newRow("--rates --all")
            << none << QStringList{"--rates", "--all"} << 0 << 52
            << QStringList{"BGN Bulgarian Lev 1.95583", "CZK Czech Koruna no rate"} << "";
        QTest::newRow("--rates --to in the dollar base")
            << none << QStringList{"--rates", "--to", "BGN,CZK", "--base", "usd"} << 0 << 3
            << QStringList{"BGN Bulgarian Lev 1.806771363", "CZK Czech Koruna no rate"} << "";
        QTest::newRow("from a currency without a rate")
            << none << QStringList{"-c", "100", "CZK"} << 1 << 0 << none
            << "movrant: Czech Koruna has no rate yet";
        QTest::newRow("--to one currency without a rate")
            << none << QStringList{"-c", "100", "EUR", "--to", "HUF"} << 1 << 0 << none
            << "movrant: Hungarian Forint has no rate yet";
        QTest::newRow("--to only currencies without a rate")
            << none << QStringList{"-c", "100", "EUR", "--to", "CZK,HUF"} << 1 << 3
            << QStringList{"CZK Czech Koruna no rate", "HUF Hungarian Forint no rate"}
            << "none of these currencies has a rate yet";
        QTest::newRow("--to an unknown code")
            << none << QStringList{"-c", "1", "DEM", "--to", "XAU"} << 2 << 0 << none
            << "unknown currency \"XAU\" in --to";
        QTest::newRow("--to with an empty code")
            << none << QStringList{"-c", "1", "DEM", "--to", "EUR,"} << 2 << 0 << none
            << "unknown currency \"\" in --to";
        QTest::newRow("--to and --all")
            << none << QStringList{"-c", "1", "DEM", "--to", "EUR", "--all"} << 2 << 0 << none
            << "--to and --all cannot go together";
        QTest::newRow("--to alone") << none << QStringList{"--to", "EUR"} << 2 << 0 << none
                                    << "--to goes with --convert or --rates";
        QTest::newRow("--all with --currencies")
            << none << QStringList{"--currencies", "--all"} << 2 << 0 << none
            << "--all goes with --convert or --rates";
        QTest::newRow("--currencies and --convert")
            << none << QStringList{"--currencies", "-c", "1", "DEM"} << 2 << 0 << none
            << "--convert and --currencies cannot go together";
        QTest::newRow("--currencies --base usd")
            << none << QStringList{"--currencies", "--base", "usd"} << 2 << 0 << none
            << "--base goes with --convert or --rates";
        // Other failures.
        QTest::newRow("a zero rate for the currency converted from")
            << QStringList{"Values/Text3(9)=0"} << QStringList{"-c", "100", "DEM"} << 1 << 25
            << QStringList{"DEM German Mark 100.00", "EUR Euro"} << "Check the rate of German Mark";
    }
    void invocation() {
        QFETCH(QStringList, seeds);
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(int, outLineCount);
        QFETCH(QStringList, outLines);
        QFETCH(QString, errText);
        QTemporaryDir home;
        const QString store = home.filePath(QStringLiteral("Movrant/Movrant.conf"));
        seedStore(store, seeds);
        const QByteArray storeBefore = fileBytes(store);

        const ProgramRun run = ProgramRun::start(home.path(), arguments);

        QVERIFY(!run.crashed);
        const QString out = QString::fromUtf8(run.out), err = QString::fromUtf8(run.err);
        QVERIFY2(run.status == status,
                 qPrintable(QStringLiteral("status %1, stderr: %2").arg(run.status).arg(err)));
        QStringList lines = out.split(u'\n');
        QVERIFY2(lines.takeLast().isEmpty(), "a line without its end");
        if (outLineCount >= 0) QCOMPARE(lines.size(), outLineCount);
        QStringList collapsed;
        for (const QString& line : lines) collapsed.append(line.simplified());
        for (const QString& expected : outLines)
            QVERIFY2(collapsed.contains(expected), qPrintable(expected + u'\n' + out));
        if (errText.isEmpty())
            QCOMPARE(err, QString());
        else
            QVERIFY2(err.contains(errText), qPrintable(err));
        if (status == 2) QVERIFY(err.contains(QStringLiteral("movrant --help")));
        // Nothing here writes the store.
        QCOMPARE(fileBytes(store), storeBefore);
    }

    void theResultsColumnIsAligned() {
        QTemporaryDir home;
        const ProgramRun run = ProgramRun::start(
            home.path(), {QStringLiteral("-c"), QStringLiteral("1"), QStringLiteral("ITL")});
        QCOMPARE(run.status, 0);
        const QStringList lines = QString::fromUtf8(run.out).split(u'\n');
        QCOMPARE(lines.size(), 26);
        for (const QString& line : lines.mid(0, 24)) {
            QCOMPARE(line.size(), lines.first().size());
            QCOMPARE(line.indexOf(u' '), 3);
            QVERIFY(!line.endsWith(u' '));
        }
        QCOMPARE(lines.at(24), QStringLiteral("Built-in rates"));
    }

    void csvIsTheSavedFilesForm() {
        QTemporaryDir home;
        const ProgramRun run =
            ProgramRun::start(home.path(), {QStringLiteral("-c"), QStringLiteral("100"),
                                            QStringLiteral("DEM"), QStringLiteral("--csv")});
        QCOMPARE(run.status, 0);
        QCOMPARE(run.err, QByteArray());
        QVERIFY(run.out.startsWith("code,name,shown,value\r\nATS,Austrian Schilling,"));
        QVERIFY(run.out.contains("\r\nITL,Italian Lira,\"98,999.91\",98999.91\r\n"));
        QVERIFY(run.out.endsWith("\r\nEUR,Euro,51.13,51.13\r\n"));
        QCOMPARE(run.out.count("\r\n"), 25);
        QCOMPARE(run.out.count('\n'), 25);
    }

    // The user's language, as the window has it: currency names (also as
    // input), the line naming the rates and the errors; numbers unchanged.
    void speaksTheUsersLanguage() {
        QTemporaryDir home;
        const QStringList german{QStringLiteral("LC_ALL=de_DE.UTF-8"),
                                 QStringLiteral("LANGUAGE=de")};
        const ProgramRun table = ProgramRun::start(
            home.path(), {QStringLiteral("-c"), QStringLiteral("100"), QStringLiteral("DEM")},
            german);
        QCOMPARE(table.status, 0);
        QStringList lines;
        for (const QString& line : QString::fromUtf8(table.out).split(u'\n'))
            lines.append(line.simplified());
        QVERIFY2(lines.contains(QStringLiteral("DEM D-Mark 100.00")), table.out.constData());
        QVERIFY2(lines.contains(QStringLiteral("ITL Italienische Lira 98,999.91")),
                 table.out.constData());
        QVERIFY2(lines.contains(QStringLiteral("Eingebaute Kurse")), table.out.constData());

        const ProgramRun byName =
            ProgramRun::start(home.path(),
                              {QStringLiteral("-c"), QStringLiteral("100"),
                               QStringLiteral("d-mark"), QStringLiteral("--csv")},
                              german);
        QCOMPARE(byName.status, 0);
        QVERIFY2(byName.out.contains("\r\nDEM,D-Mark,100.00,100.00\r\n"), byName.out.constData());

        const ProgramRun comma = ProgramRun::start(
            home.path(), {QStringLiteral("-c"), QStringLiteral("1,5"), QStringLiteral("DEM")},
            german);
        QCOMPARE(comma.status, 2);
        QVERIFY2(QString::fromUtf8(comma.err).contains(QStringLiteral("„1,5“ ist keine Zahl")),
                 comma.err.constData());
    }

    void anUnreadableStoreFails() {
        QTemporaryDir home;
        // A folder where the store's file belongs.
        QVERIFY(QDir(home.path()).mkpath(QStringLiteral("Movrant/Movrant.conf")));
        for (const QStringList& arguments :
             {QStringList{"-c", "100", "DEM"}, QStringList{"--rates"}}) {
            const ProgramRun run = ProgramRun::start(home.path(), arguments);
            QCOMPARE(run.status, 1);
            QCOMPARE(run.out, QByteArray());
            QVERIFY2(run.err.startsWith("movrant: ") && run.err.contains("Movrant.conf"),
                     run.err.constData());
        }
    }
};

QTEST_GUILESS_MAIN(CommandLineTest)
#include "tst_commandline.moc"
