#include "settings/ratesource.h"
#include "settings/settingskeys.h"
#include "settings/settingsstore.h"

#include <QSet>
#include <QTemporaryDir>
#include <QTest>

// Where the rates in force come from: the record in the store's "Rates"
// section, the line the window shows for it, and the entries of an update.
class RateSourceTest : public QObject {
    Q_OBJECT

    static QLocale english() { return QLocale(QLocale::English, QLocale::UnitedKingdom); }

private slots:
    void fromStoredTexts_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("date");
        QTest::addColumn<int>("expectedKind");
        QTest::addColumn<QDate>("expectedDate");

        const int builtIn = int(RateSource::Kind::BuiltIn);
        // clang-format off
        QTest::newRow("nothing stored") << QString() << QString() << builtIn << QDate();
        QTest::newRow("builtin") << "builtin" << QString() << builtIn << QDate();
        QTest::newRow("ecb") << "ecb" << "2026-12-11" << int(RateSource::Kind::Ecb)
                             << QDate(2026, 12, 11);
        QTest::newRow("hand") << "hand" << "2026-12-13" << int(RateSource::Kind::Hand)
                              << QDate(2026, 12, 13);
        QTest::newRow("ecb without a date") << "ecb" << QString() << builtIn << QDate();
        QTest::newRow("ecb with a bad date") << "ecb" << "2026-13-40" << builtIn << QDate();
        QTest::newRow("unknown kind") << "bank" << "2026-12-11" << builtIn << QDate();
        QTest::newRow("kind in capitals") << "ECB" << "2026-12-11" << builtIn << QDate();
        // clang-format on
    }

    void fromStoredTexts() {
        QFETCH(QString, kind);
        QFETCH(QString, date);
        QFETCH(int, expectedKind);
        QFETCH(QDate, expectedDate);

        const RateSource source = RateSource::fromStoredTexts(kind, date, QString());
        QCOMPARE(int(source.kind), expectedKind);
        QCOMPARE(source.date, expectedDate);
    }

    void description_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("stale");

        // clang-format off
        QTest::newRow("built-in") << "builtin" << QString() << "Built-in rates" << false;
        QTest::newRow("ecb, today") << "ecb" << "2026-12-13"
                                    << "ECB reference rates of 13 Dec 2026" << false;
        QTest::newRow("ecb, 7 days") << "ecb" << "2026-12-06"
                                     << "ECB reference rates of 6 Dec 2026" << false;
        QTest::newRow("ecb, 8 days")
            << "ecb" << "2026-12-05"
            << "ECB reference rates of 5 Dec 2026 (8 days old: Tools > Update Rates)" << true;
        QTest::newRow("hand, long ago") << "hand" << "2026-01-02"
                                        << "Rates edited by hand on 2 Jan 2026" << false;
        // clang-format on
    }

    void description() {
        QFETCH(QString, kind);
        QFETCH(QString, date);
        QFETCH(QString, expected);
        QFETCH(bool, stale);

        const QDate today(2026, 12, 13);
        const RateSource source = RateSource::fromStoredTexts(kind, date, QString());
        QCOMPARE(source.description(today, english()), expected);
        QCOMPARE(source.isStale(today), stale);
    }

    // What an update stores reads back as the same source.
    void storedSourceReadsBack() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        SettingsStore store(dir.filePath(QStringLiteral("Movrant.conf")));
        QCOMPARE(RateSource::read(store), RateSource());

        RateSource source;
        source.kind = RateSource::Kind::Ecb;
        source.date = QDate(2026, 12, 11);
        source.updated = QDateTime(QDate(2026, 12, 13), QTime(7, 30, 15, 250), Qt::UTC);
        QVERIFY(store.saveBatch(source.entries()));

        SettingsStore reopened(store.fileName());
        QCOMPARE(RateSource::read(reopened), source);
    }

    // An update stores every editable rate of both sets, never the fixed
    // "1" of the euro per euro and the dollar per dollar, and the source.
    void updateEntriesCoverBothSetsAndTheSource() {
        movrant::RateSet perEuro;
        movrant::RateSet perDollar;
        for (int slot = 0; slot < movrant::SlotCount; ++slot) {
            perEuro[std::size_t(slot)] = "e" + std::to_string(slot);
            perDollar[std::size_t(slot)] = "d" + std::to_string(slot);
        }
        RateSource source;
        source.kind = RateSource::Kind::Ecb;
        source.date = QDate(2026, 12, 11);

        const QList<SettingsStore::Entry> entries = rateUpdateEntries(perEuro, perDollar, source);
        QCOMPARE(entries.size(), 46 + 3);

        QSet<QString> keys;
        for (const SettingsStore::Entry& entry : entries)
            keys.insert(entry.section + u'/' + entry.key);
        QCOMPARE(keys.size(), entries.size());

        using movrant::RateSetKind;
        const QString ratesSection = QString(SettingsKeys::ratesSection) + u'/';
        QVERIFY(!keys.contains(ratesSection
                               + SettingsKeys::rateKey(RateSetKind::PerEuro, movrant::EuroSlot)));
        QVERIFY(!keys.contains(
            ratesSection + SettingsKeys::rateKey(RateSetKind::PerDollar, movrant::DollarSlot)));
        for (const SettingsStore::Entry& entry : entries) {
            if (entry.key == SettingsKeys::rateKey(RateSetKind::PerEuro, movrant::DollarSlot))
                QCOMPARE(entry.text, QStringLiteral("e%1").arg(movrant::DollarSlot));
            if (entry.key == SettingsKeys::rateKey(RateSetKind::PerDollar, movrant::EuroSlot))
                QCOMPARE(entry.text, QStringLiteral("d%1").arg(movrant::EuroSlot));
        }
        QVERIFY(keys.contains(QString(SettingsKeys::rateSourceSection) + u'/'
                              + SettingsKeys::rateSourceKey));
    }
};

QTEST_GUILESS_MAIN(RateSourceTest)
#include "tst_ratesource.moc"
