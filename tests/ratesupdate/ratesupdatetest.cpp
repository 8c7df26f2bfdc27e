// Applying ECB rates files to a store: both rate sets and the source in one
// batch, or nothing at all.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <optional>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>

#include "core/currencycatalogue.h"
#include "core/currencytable.h"
#include "rates/ratesupdate.h"
#include "settings/ratesource.h"
#include "settings/settingskeys.h"
#include "settings/settingsstore.h"
#include "tests/support/ratesfixtures.h"

using namespace movrant;
using Failure = RatesUpdateOutcome::Failure;

Q_DECLARE_METATYPE(RatesUpdateOutcome::Failure)

namespace {

// Noon on the Sunday after the fixtures' Friday, 11 December 2026.
const QDateTime Now(QDate(2026, 12, 13), QTime(12, 0));

int slotOf(const char* code) {
    const std::optional<int> slot = CurrencyCatalogue::idFromCode(code);
    if (!slot) qFatal("no currency %s", code);
    return *slot;
}

QString rateOf(const RateSet& set, const char* code) {
    return QString::fromStdString(set[static_cast<std::size_t>(slotOf(code))]);
}

QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The 46 rates and the source kind and date a store holds, read afresh from
// disk by Qt alone; the "Updated" timestamp only as present or not.
QMap<QString, QString> ratesRecord(const QString& storePath) {
    QSettings ini(storePath, QSettings::IniFormat);
    QMap<QString, QString> record;
    for (const QString& key : ini.allKeys()) record.insert(key, ini.value(key).toString());
    const QString updatedKey =
        SettingsKeys::rateSourceSection + u'/' + SettingsKeys::rateUpdatedKey;
    if (record.contains(updatedKey))
        record[updatedKey] = QDateTime::fromString(record[updatedKey], Qt::ISODate).isValid()
                                 ? QStringLiteral("<valid>")
                                 : QStringLiteral("<invalid>");
    return record;
}

}  // namespace

class RatesUpdateTest : public QObject {
    Q_OBJECT

private slots:
    void init();

    void appliesTheNewestCompleteDay_data();
    void appliesTheNewestCompleteDay();
    void storesBothSetsAndTheSourceInOneRewrite();
    void aNewerFileReplacesEveryRate();
    void refusedFilesChangeNothing_data();
    void refusedFilesChangeNothing();
    void unreadableFilesChangeNothing_data();
    void unreadableFilesChangeNothing();
    void aStoreThatCannotBeSavedIsAFailure();
    void aKilledUpdateLeavesTheOldOrTheNewSet();
    void storesEveryQuotedCurrencyAndEveryIrrevocableRate();
    void currenciesMissingFromTheFileKeepTheirRatesAndAreNamed();
    void perDollarRatesOutOfRangeNameTheirCause_data();
    void perDollarRatesOutOfRangeNameTheirCause();
    void anUpdateKeepsTheKeysOfThePreviousVersion();

private:
    std::optional<QTemporaryDir> dir_;
    QString storePath_;
};

void RatesUpdateTest::init() {
    dir_.emplace();
    QVERIFY(dir_->isValid());
    storePath_ = dir_->filePath(QStringLiteral("Movrant.conf"));
}

void RatesUpdateTest::appliesTheNewestCompleteDay_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("usd");
    QTest::addColumn<QString>("jpyPerDollar");
    QTest::addColumn<QString>("gbpPerDollar");

    // Per dollar: the per-euro rate over the dollar's, ten significant
    // digits, nine decimals below 1.
    // clang-format off
    QTest::newRow("daily XML")
        << "daily.xml" << QDate(2026, 12, 11) << "1.0873" << "148.4594868" << "0.784622459";
    QTest::newRow("daily CSV")
        << "daily.csv" << QDate(2026, 12, 11) << "1.0873" << "148.4594868" << "0.784622459";
    QTest::newRow("history CSV whose newest row lacks a rate")
        << "hist.csv" << QDate(2026, 12, 10) << "1.0887" << "" << "";
    // clang-format on
}

void RatesUpdateTest::appliesTheNewestCompleteDay() {
    QFETCH(QString, file);
    QFETCH(QDate, date);
    QFETCH(QString, usd);
    QFETCH(QString, jpyPerDollar);
    QFETCH(QString, gbpPerDollar);

    SettingsStore store(storePath_);
    const RatesUpdateOutcome outcome = RatesUpdate(store).applyFile(ratesFixturePath(file), Now);
    QVERIFY2(outcome.ok(), qPrintable(outcome.cause));
    QVERIFY(outcome.message().isEmpty());

    QVERIFY(outcome.day.has_value());
    QCOMPARE(outcome.day->date, date);
    QCOMPARE(outcome.source.kind, RateSource::Kind::Ecb);
    QCOMPARE(outcome.source.date, date);
    QCOMPARE(outcome.source.updated, Now);

    QCOMPARE(rateOf(outcome.perEuro, "USD"), usd);
    QCOMPARE(rateOf(outcome.perEuro, "DEM"), QStringLiteral("1.95583"));
    QCOMPARE(rateOf(outcome.perEuro, "EUR"), QStringLiteral("1"));
    QCOMPARE(rateOf(outcome.perDollar, "USD"), QStringLiteral("1"));
    if (!jpyPerDollar.isEmpty()) {
        QCOMPARE(rateOf(outcome.perDollar, "JPY"), jpyPerDollar);
        QCOMPARE(rateOf(outcome.perDollar, "GBP"), gbpPerDollar);
    }

    // What the store holds is what the outcome says, read afresh from disk.
    SettingsStore reread(storePath_);
    QCOMPARE(RateSource::read(reread), outcome.source);
    for (const auto set : {RateSetKind::PerEuro, RateSetKind::PerDollar}) {
        const RateSet& rates = set == RateSetKind::PerEuro ? outcome.perEuro : outcome.perDollar;
        for (int slot = 0; slot < SlotCount; ++slot) {
            if (CurrencyTable::isFixedRate(set, slot)) continue;
            QCOMPARE(reread.value(SettingsKeys::ratesSection, SettingsKeys::rateKey(set, slot),
                                  QStringLiteral("<missing>")),
                     QString::fromStdString(rates[static_cast<std::size_t>(slot)]));
        }
    }
}

void RatesUpdateTest::storesBothSetsAndTheSourceInOneRewrite() {
    SettingsStore store(storePath_);
    QVERIFY(store.save(SettingsKeys::formatSection, SettingsKeys::formatKey,
                       QStringLiteral("###,##0.00")));
    QCOMPARE(store.rewriteCount(), 1);

    QVERIFY(RatesUpdate(store).apply(ratesFixture(QStringLiteral("daily.xml")), Now).ok());
    QCOMPARE(store.rewriteCount(), 2);

    // 46 editable rates of the window's 24, both rates of the 27 others (the
    // file quotes all 29 reference currencies), three source entries and the
    // display format kept.
    const QSettings ini(storePath_, QSettings::IniFormat);
    QCOMPARE(ini.allKeys().size(), 46 + 2 * 27 + 3 + 1);
    QCOMPARE(ini.value(QStringLiteral("DP/DP")).toString(), QStringLiteral("###,##0.00"));
}

void RatesUpdateTest::aNewerFileReplacesEveryRate() {
    SettingsStore store(storePath_);
    RatesUpdate update(store);
    const RatesUpdateOutcome older =
        update.apply(ratesFixture(QStringLiteral("hist-newest-incomplete.xml")), Now);
    QVERIFY2(older.ok(), qPrintable(older.cause));
    const RatesUpdateOutcome newer =
        update.apply(ratesFixture(QStringLiteral("daily.xml")), Now.addSecs(60));
    QVERIFY2(newer.ok(), qPrintable(newer.cause));

    QCOMPARE(older.source.date, QDate(2026, 12, 10));
    QCOMPARE(newer.source.date, QDate(2026, 12, 11));
    SettingsStore reread(storePath_);
    QCOMPARE(RateSource::read(reread), newer.source);
    // Every market rate differs between the two days, and every one moved.
    for (const char* code : {"USD", "JPY", "GBP", "CHF", "CNY"}) {
        const int slot = slotOf(code);
        QVERIFY2(rateOf(older.perEuro, code) != rateOf(newer.perEuro, code), code);
        QCOMPARE(reread.value(SettingsKeys::ratesSection,
                              SettingsKeys::rateKey(RateSetKind::PerEuro, slot), QString()),
                 rateOf(newer.perEuro, code));
    }
    QCOMPARE(reread.value(SettingsKeys::ratesSection,
                          SettingsKeys::rateKey(RateSetKind::PerDollar, slotOf("JPY")), QString()),
             QStringLiteral("148.4594868"));
}

void RatesUpdateTest::refusedFilesChangeNothing_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<Failure>("failure");
    QTest::addColumn<QString>("named");  // what the cause must name

    QTest::newRow("an error page") << "error-page.html" << Failure::NotRatesFile
                                   << "not a rates file of the European Central Bank";
    QTest::newRow("an empty file") << "empty.xml" << Failure::NotRatesFile << "empty";
    QTest::newRow("another vocabulary")
        << "other-namespace.xml" << Failure::NotRatesFile << "European Central Bank";
    QTest::newRow("the dollar missing") << "missing-usd.xml" << Failure::MissingCurrencies << "USD";
    QTest::newRow("no day complete")
        << "hist-none-complete.csv" << Failure::MissingCurrencies << "ISK, BRL, CNY";
    QTest::newRow("a rate of zero") << "rate-zero.xml" << Failure::InvalidRate << "JPY";
    QTest::newRow("a negative rate") << "rate-negative.xml" << Failure::InvalidRate << "GBP";
    QTest::newRow("a rate beyond any double")
        << "rate-overflow.xml" << Failure::InvalidRate << "SEK";
    QTest::newRow("a word for a rate") << "rate-abc.xml" << Failure::InvalidRate << "CHF";
    QTest::newRow("a day in the future") << "future.xml" << Failure::FutureDate << "in the future";
    QTest::newRow("truncated XML") << "truncated.xml" << Failure::Malformed << "damaged";
    QTest::newRow("truncated CSV") << "truncated.csv" << Failure::Malformed << "damaged";
    QTest::newRow("a day twice") << "day-twice.xml" << Failure::Malformed << "comes twice";
}

void RatesUpdateTest::refusedFilesChangeNothing() {
    QFETCH(QString, file);
    QFETCH(Failure, failure);
    QFETCH(QString, named);

    SettingsStore store(storePath_);
    RatesUpdate update(store);
    QVERIFY(update.apply(ratesFixture(QStringLiteral("hist-newest-incomplete.xml")), Now).ok());
    const QByteArray before = bytesOf(storePath_);
    const int rewrites = store.rewriteCount();

    const RatesUpdateOutcome outcome = update.applyFile(ratesFixturePath(file), Now);
    QCOMPARE(outcome.failure, failure);
    QVERIFY(!outcome.ok());
    QVERIFY(!outcome.day.has_value());
    QVERIFY(!outcome.cause.isEmpty());
    QVERIFY2(outcome.cause.contains(named), qPrintable(outcome.cause));
    QVERIFY(outcome.message().startsWith(QStringLiteral("The rates were not updated. ")));
    QVERIFY(outcome.message().endsWith(outcome.cause));

    QCOMPARE(store.rewriteCount(), rewrites);
    QCOMPARE(bytesOf(storePath_), before);
}

void RatesUpdateTest::unreadableFilesChangeNothing_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("named");

    // clang-format off
    QTest::newRow("no such file") << "missing" << "cannot be read";
    QTest::newRow("a folder") << "folder" << "it is a folder";
    QTest::newRow("over 8 MB") << "large" << "larger than 8 MB";
    // Neither waits for a writer nor reads for ever.
    QTest::newRow("a FIFO") << "fifo" << "it is a FIFO";
    QTest::newRow("a device") << "device" << "it is a device";
    // The name reaches the program with its bad byte replaced: it cannot
    // open that file, and says why.
    QTest::newRow("a name that is not UTF-8") << "latin1 name" << "its name is not UTF-8 text";
    // clang-format on
}

void RatesUpdateTest::unreadableFilesChangeNothing() {
    QFETCH(QString, kind);
    QFETCH(QString, named);

    QString path = dir_->filePath(QStringLiteral("rates.xml"));
    if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(path));
    } else if (kind == QLatin1String("large")) {
        // A good file padded past the limit with blank lines.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write(ratesFixture(QStringLiteral("daily.xml"))) > 0);
        QVERIFY(file.write(QByteArray(RatesUpdate::maxFileSize, '\n')) > 0);
    } else if (kind == QLatin1String("fifo")) {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind == QLatin1String("device")) {
        path = QStringLiteral("/dev/zero");
    } else if (kind == QLatin1String("latin1 name")) {
        const QByteArray name = QFile::encodeName(dir_->path()) + "/k\xf6rs.xml";
        QFile file;
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        QVERIFY(fd >= 0);
        QVERIFY(file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle));
        QVERIFY(file.write(ratesFixture(QStringLiteral("daily.xml"))) > 0);
        file.close();
        path = QFile::decodeName(name);
    }

    SettingsStore store(storePath_);
    const RatesUpdateOutcome outcome = RatesUpdate(store).applyFile(path, Now);
    QCOMPARE(outcome.failure, Failure::UnreadableFile);
    QVERIFY2(outcome.cause.contains(named), qPrintable(outcome.cause));
    QVERIFY2(outcome.cause.contains(path), qPrintable(outcome.cause));
    QVERIFY(!QFile::exists(storePath_));
}

void RatesUpdateTest::aStoreThatCannotBeSavedIsAFailure() {
    // A store below a regular file can never be written, even by root.
    const QString blocker = dir_->filePath(QStringLiteral("blocker"));
    {
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    SettingsStore store(blocker + QStringLiteral("/Movrant.conf"));
    const RatesUpdateOutcome outcome =
        RatesUpdate(store).apply(ratesFixture(QStringLiteral("daily.xml")), Now);
    QCOMPARE(outcome.failure, Failure::NotSaved);
    QVERIFY(!outcome.day.has_value());
    QVERIFY2(outcome.cause.startsWith(QStringLiteral("Settings can't be saved")),
             qPrintable(outcome.cause));
    QVERIFY(outcome.cause.endsWith(u'.'));
    QCOMPARE(store.rewriteCount(), 0);
}

void RatesUpdateTest::aKilledUpdateLeavesTheOldOrTheNewSet() {
    // What each file leaves in a store of its own.
    const QString fileA = ratesFixturePath(QStringLiteral("hist-newest-incomplete.xml"));
    const QString fileB = ratesFixturePath(QStringLiteral("daily.xml"));
    QMap<QString, QString> recordA;
    QMap<QString, QString> recordB;
    for (const auto& [file, record] : {std::pair{fileA, &recordA}, std::pair{fileB, &recordB}}) {
        const QString path = dir_->filePath(QFileInfo(file).fileName() + QStringLiteral(".conf"));
        SettingsStore store(path);
        QVERIFY(RatesUpdate(store).applyFile(file, Now).ok());
        *record = ratesRecord(path);
    }
    // Both files quote all 29 reference currencies.
    QCOMPARE(recordA.size(), 46 + 2 * 27 + 3);
    QVERIFY(recordA != recordB);

    // A writer that applies A and B in turn, killed with SIGKILL at random
    // moments; the next writer goes on with the same store.
    constexpr int rounds = 40;
    int seenA = 0;
    int seenB = 0;
    bool lockLeft = false;
    for (int round = 0; round < rounds && !lockLeft; ++round) {
        QProcess writer;
        writer.start(QStringLiteral(MOVRANT_RATESUPDATE_WRITER),
                     {storePath_, round % 2 ? fileB : fileA, round % 2 ? fileA : fileB});
        QVERIFY2(writer.waitForStarted(), qPrintable(writer.errorString()));
        // Every other round waits for a first apply, so that the store is
        // being rewritten, not made, when the kill comes.
        if (round % 2 && !writer.waitForReadyRead(10'000)) {
            // A writer killed between making the store's lock file and
            // writing its process id into it leaves a lock that stops every
            // save until Qt deems it stale (30 s): nothing more can be
            // written for now, but what is stored must still be one set.
            const QByteArray error = writer.readAllStandardError();
            QVERIFY2(error.contains("is locked by another program"), error.constData());
            QFile lock(storePath_ + QStringLiteral(".lock"));
            qWarning("round %d: a killed writer left the store locked (lock file: \"%s\"): %s",
                     round, lock.open(QIODevice::ReadOnly) ? lock.readAll().constData() : "none",
                     error.constData());
            lockLeft = true;
        }
        if (lockLeft) {
            QVERIFY(writer.state() == QProcess::NotRunning || writer.waitForFinished(10'000));
            QCOMPARE(writer.exitCode(), 1);
        } else {
            QTest::qSleep(QRandomGenerator::global()->bounded(40));
            writer.kill();
            QVERIFY(writer.waitForFinished(10'000));
            QCOMPARE(writer.exitStatus(), QProcess::CrashExit);
        }

        const QMap<QString, QString> record = ratesRecord(storePath_);
        if (record == recordA)
            ++seenA;
        else if (record == recordB)
            ++seenB;
        else
            QVERIFY2(record.isEmpty() && seenA + seenB == 0,
                     qPrintable(QStringLiteral("round %1: a store of %2 keys that is neither "
                                               "set")
                                    .arg(round)
                                    .arg(record.size())));
    }
    // Both sets were seen, so the kills fell between different applies.
    if (lockLeft && seenA + seenB < 10) return;
    QVERIFY2(seenA > 0 && seenB > 0,
             qPrintable(QStringLiteral("A %1 times, B %2 times").arg(seenA).arg(seenB)));
}

void RatesUpdateTest::storesEveryQuotedCurrencyAndEveryIrrevocableRate() {
    SettingsStore store(storePath_);
    const RatesUpdateOutcome outcome =
        RatesUpdate(store).apply(ratesFixture(QStringLiteral("daily.xml")), Now);
    QVERIFY2(outcome.ok(), qPrintable(outcome.cause));
    QVERIFY(outcome.keptCodes.isEmpty());
    QVERIFY(outcome.keptNote().isEmpty());

    const QSettings ini(storePath_, QSettings::IniFormat);
    const auto stored = [&ini](const char* key) { return ini.value(QLatin1StringView(key)); };
    // Quoted besides the eleven, under their codes.
    QCOMPARE(stored("PerEuro/CZK"), QStringLiteral("25.147"));
    QCOMPARE(stored("PerDollar/CZK"), QStringLiteral("23.12793157"));
    QCOMPARE(stored("PerEuro/ZAR"), QStringLiteral("19.1726"));
    // The file still quotes the lev on a day after it joined the euro: its
    // irrevocable rate stands, as do those of every replaced currency.
    QCOMPARE(stored("PerEuro/BGN"), QStringLiteral("1.95583"));
    QCOMPARE(stored("PerEuro/HRK"), QStringLiteral("7.53450"));
    QCOMPARE(stored("PerEuro/SIT"), QStringLiteral("239.640"));
    QCOMPARE(stored("Values/Text3(10)"), QStringLiteral("340.750"));
    for (int id = 0; id < CurrencyCatalogue::Size; ++id) {
        const CatalogueCurrency& currency = CurrencyCatalogue::at(id);
        if (currency.kind != CurrencyKind::Replaced) continue;
        const SettingsKeys::RateLocation where =
            SettingsKeys::rateLocation(RateSetKind::PerEuro, id);
        QCOMPARE(store.value(where.section, where.key, QString()),
                 QString::fromLatin1(currency.irrevocableRate.data(),
                                     static_cast<qsizetype>(currency.irrevocableRate.size())));
    }
    // The window's keys stay where they were, and no code of the 24 moves.
    QCOMPARE(stored("Values/Text3(9)"), QStringLiteral("1.95583"));
    QVERIFY(!ini.contains(QStringLiteral("PerEuro/DEM")));
    QVERIFY(!ini.contains(QStringLiteral("PerEuro/EUR")));
}

void RatesUpdateTest::currenciesMissingFromTheFileKeepTheirRatesAndAreNamed() {
    SettingsStore store(storePath_);
    RatesUpdate update(store);
    QVERIFY(update.apply(ratesFixture(QStringLiteral("daily.xml")), Now).ok());
    const RatesUpdateOutcome outcome =
        update.apply(ratesFixture(QStringLiteral("daily-without-czk-huf.xml")), Now.addSecs(60));
    QVERIFY2(outcome.ok(), qPrintable(outcome.cause));
    QCOMPARE(outcome.keptCodes, (QStringList{"CZK", "HUF"}));
    QCOMPARE(outcome.keptNote(), QStringLiteral("CZK, HUF not in the file: kept"));
    QCOMPARE(rateOf(outcome.perEuro, "CZK"), QString());

    SettingsStore reread(storePath_);
    const auto perEuro = [&reread](const char* code) {
        return reread.value(SettingsKeys::perEuroSection, QLatin1StringView(code), QString());
    };
    QCOMPARE(perEuro("CZK"), QStringLiteral("25.147"));
    QCOMPARE(perEuro("HUF"), QStringLiteral("398.65"));
    QCOMPARE(perEuro("PLN"), QStringLiteral("4.3"));
    QCOMPARE(reread.value(SettingsKeys::perDollarSection, QStringLiteral("CZK"), QString()),
             QStringLiteral("23.12793157"));
}

void RatesUpdateTest::perDollarRatesOutOfRangeNameTheirCause_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("cause");

    // Both files are refused as they are read, before any rate per dollar is
    // worked out: the message names the rate that is out of range, never
    // another currency (the derivation's own message is the core's test).
    QTest::newRow("a dollar rate too small")
        << "rate-usd-tiny.xml"
        << "The rate of USD on 2026-12-11 is \"1e-310\", outside the range of exchange rates "
           "(more than 0.000001 and less than 1,000,000,000).";
    QTest::newRow("a yen rate too large for its rate per dollar")
        << "rate-jpy-beyond-per-dollar.xml"
        << "The rate of JPY on 2026-12-11 is \"1.5e308\", outside the range of exchange rates "
           "(more than 0.000001 and less than 1,000,000,000).";
}

void RatesUpdateTest::perDollarRatesOutOfRangeNameTheirCause() {
    QFETCH(QString, file);
    QFETCH(QString, cause);
    SettingsStore store(storePath_);
    const RatesUpdateOutcome outcome = RatesUpdate(store).applyFile(ratesFixturePath(file), Now);
    QCOMPARE(outcome.failure, Failure::InvalidRate);
    QCOMPARE(outcome.cause, cause);
    QVERIFY(!QFile::exists(storePath_));
}

// A store the version before the catalogue wrote: after an update by this
// version, the keys that version reads hold the same kind of texts, and the
// other currencies come beside them in sections of their own.
void RatesUpdateTest::anUpdateKeepsTheKeysOfThePreviousVersion() {
    QVERIFY(QFile::copy(QStringLiteral(MOVRANT_PREVIOUS_STORE), storePath_));
    QFile::setPermissions(storePath_, QFile::ReadOwner | QFile::WriteOwner);
    const QMap<QString, QString> before = ratesRecord(storePath_);
    QCOMPARE(before.size(), 46 + 3);

    SettingsStore store(storePath_);
    const RatesUpdateOutcome outcome =
        RatesUpdate(store).apply(ratesFixture(QStringLiteral("daily-without-czk-huf.xml")), Now);
    QVERIFY2(outcome.ok(), qPrintable(outcome.cause));
    QCOMPARE(outcome.keptCodes, (QStringList{"CZK", "HUF"}));

    const QMap<QString, QString> after = ratesRecord(storePath_);
    // The same day's rates for the 24: every key of before, same texts.
    for (auto it = before.begin(); it != before.end(); ++it) QCOMPARE(after.value(it.key()), *it);
    QStringList added;
    for (const QString& key : after.keys()) {
        if (!before.contains(key)) added.append(key);
    }
    // The 27 others in both sets, less the two the file lacks and the old
    // store never had.
    QCOMPARE(added.size(), 2 * (27 - 2));
    for (const QString& key : added) {
        QVERIFY2(key.startsWith(QStringLiteral("PerEuro/"))
                     || key.startsWith(QStringLiteral("PerDollar/")),
                 qPrintable(key));
    }
    QCOMPARE(after.value(QStringLiteral("PerEuro/PLN")), QStringLiteral("4.3"));
    QVERIFY(!after.contains(QStringLiteral("PerEuro/CZK")));
}

QTEST_GUILESS_MAIN(RatesUpdateTest)
#include "ratesupdatetest.moc"
