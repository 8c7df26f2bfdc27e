// The user's choices as the command line reads them from the store: the
// rates of every currency of the catalogue and the list of currencies
// shown, from a store of an earlier version as from this one's.
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

#include "core/currencycatalogue.h"
#include "settings/settingskeys.h"
#include "settings/settingsstore.h"
#include "settings/storedchoices.h"

using movrant::CurrencyCatalogue;
using movrant::CurrencyList;
using movrant::RateSetKind;

namespace {

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

int idOf(const char* code) { return *CurrencyCatalogue::idFromCode(code); }

QString rateOf(const movrant::RateSet& rates, const char* code) {
    return QString::fromStdString(rates[static_cast<std::size_t>(idOf(code))]);
}

CurrencyList idsOf(const QStringList& codes) {
    CurrencyList ids;
    for (const QString& code : codes) ids.push_back(idOf(code.toLatin1().constData()));
    return ids;
}

}  // namespace

class StoredChoicesTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        dir_.emplace();
        QVERIFY(dir_->isValid());
        path_ = dir_->filePath(QStringLiteral("Movrant.conf"));
    }

    // A store the previous version wrote after an update from the ECB's
    // daily file: its 24 rates, its source, nothing of the catalogue.
    void aStoreOfThePreviousVersionReadsAsBefore() {
        QVERIFY(
            QFile::copy(QStringLiteral(MOVRANT_SETTINGS_FIXTURES "/previous-version.conf"), path_));
        QFile::setPermissions(path_, QFile::ReadOwner | QFile::WriteOwner);
        const QByteArray before = fileBytes(path_);
        SettingsStore store(path_);

        const movrant::RateSet perEuro = StoredChoices::rates(store, RateSetKind::PerEuro);
        const movrant::RateSet perDollar = StoredChoices::rates(store, RateSetKind::PerDollar);
        QCOMPARE(rateOf(perEuro, "USD"), QStringLiteral("1.0873"));
        QCOMPARE(rateOf(perEuro, "GRD"), QStringLiteral("340.750"));
        QCOMPARE(rateOf(perEuro, "EUR"), QStringLiteral("1"));
        QCOMPARE(rateOf(perDollar, "JPY"), QStringLiteral("148.4594868"));
        QCOMPARE(rateOf(perDollar, "USD"), QStringLiteral("1"));
        // The catalogue's other currencies: built-in rates or none.
        QCOMPARE(rateOf(perEuro, "BGN"), QStringLiteral("1.95583"));
        QCOMPARE(rateOf(perDollar, "BGN"), QStringLiteral("1.806771363"));
        QCOMPARE(rateOf(perEuro, "CZK"), QString());
        QCOMPARE(StoredChoices::shownCurrencies(store), CurrencyCatalogue::windowCurrencies());
        QCOMPARE(StoredChoices::base(store), movrant::BaseMode::EuroBase);
        QCOMPARE(fileBytes(path_), before);
    }

    void shownCurrencies_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("shown");  // empty: the window's 24

        QTest::newRow("in their order") << "BGN EUR DEM" << QStringList{"BGN", "EUR", "DEM"};
        QTest::newRow("unknown codes skipped") << "XAU BGN QQQ EUR" << QStringList{"BGN", "EUR"};
        QTest::newRow("codes only in capitals") << "bgn EUR Dem" << QStringList{"EUR"};
        QTest::newRow("extra blanks") << "  CZK   HUF " << QStringList{"CZK", "HUF"};
        QTest::newRow("a repeat once") << "EUR DEM EUR" << QStringList{"EUR", "DEM"};
        QTest::newRow("nothing known") << "XAU XAG" << QStringList{};
        QTest::newRow("empty") << "" << QStringList{};
    }
    void shownCurrencies() {
        QFETCH(QString, stored);
        QFETCH(QStringList, shown);
        {
            SettingsStore writer(path_);
            QVERIFY(writer.save(SettingsKeys::currenciesSection, SettingsKeys::shownKey, stored));
        }
        SettingsStore store(path_);
        QCOMPARE(StoredChoices::shownCurrencies(store),
                 shown.isEmpty() ? CurrencyCatalogue::windowCurrencies() : idsOf(shown));
    }

    void writingTheShownCurrenciesKeepsUnknownCodes() {
        {
            SettingsStore writer(path_);
            QVERIFY(writer.save(SettingsKeys::currenciesSection, SettingsKeys::shownKey,
                                QStringLiteral("XAU BGN QQQ")));
        }
        SettingsStore store(path_);
        const SettingsStore::Entry entry =
            StoredChoices::shownCurrenciesEntry(store, idsOf({"EUR", "CZK", "DEM"}));
        QCOMPARE(entry.text, QStringLiteral("EUR CZK DEM XAU QQQ"));
        QVERIFY(store.saveBatch({entry}));

        // One text with blanks, never a list, on disk and read back.
        QVERIFY(fileBytes(path_).contains("[Currencies]\nShown=EUR CZK DEM XAU QQQ\n"));
        SettingsStore reread(path_);
        QCOMPARE(StoredChoices::shownCurrencies(reread), idsOf({"EUR", "CZK", "DEM"}));
    }

    void ratesOfTheOtherCurrenciesRoundTripUnderTheirCodes() {
        {
            SettingsStore writer(path_);
            QList<SettingsStore::Entry> entries;
            for (const auto& [set, code, text] :
                 {std::tuple{RateSetKind::PerEuro, "CZK", "25.147"},
                  std::tuple{RateSetKind::PerDollar, "CZK", "23.12793157"},
                  std::tuple{RateSetKind::PerEuro, "HRK", "7.6"},
                  std::tuple{RateSetKind::PerEuro, "DEM", "2"}}) {
                const SettingsKeys::RateLocation where =
                    SettingsKeys::rateLocation(set, idOf(code));
                entries.append({where.section, where.key, QString::fromLatin1(text)});
            }
            QVERIFY(writer.saveBatch(entries));
        }
        const QByteArray bytes = fileBytes(path_);
        QVERIFY2(bytes.contains("[PerEuro]\nCZK=25.147\nHRK=7.6\n"), bytes.constData());
        QVERIFY2(bytes.contains("[PerDollar]\nCZK=23.12793157\n"), bytes.constData());
        QVERIFY2(bytes.contains("Text3%289%29=2"), bytes.constData());

        SettingsStore store(path_);
        const movrant::RateSet perEuro = StoredChoices::rates(store, RateSetKind::PerEuro);
        QCOMPARE(rateOf(perEuro, "CZK"), QStringLiteral("25.147"));
        QCOMPARE(rateOf(perEuro, "HRK"), QStringLiteral("7.6"));
        QCOMPARE(rateOf(perEuro, "DEM"), QStringLiteral("2"));
        QCOMPARE(rateOf(perEuro, "HUF"), QString());
        QCOMPARE(rateOf(StoredChoices::rates(store, RateSetKind::PerDollar), "CZK"),
                 QStringLiteral("23.12793157"));
    }

private:
    std::optional<QTemporaryDir> dir_;
    QString path_;
};

QTEST_GUILESS_MAIN(StoredChoicesTest)
#include "tst_storedchoices.moc"
