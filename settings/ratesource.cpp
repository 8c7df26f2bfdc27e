#include "settings/ratesource.h"

#include "settings/settingskeys.h"

#include <QCoreApplication>

RateSource RateSource::fromStoredTexts(const QString& kindText, const QString& dateText,
                                       const QString& updatedText) {
    RateSource source;
    const QDate date = QDate::fromString(dateText, Qt::ISODate);
    if (!date.isValid()) return source;
    if (kindText == SettingsKeys::ecbSource)
        source.kind = Kind::Ecb;
    else if (kindText == SettingsKeys::handSource)
        source.kind = Kind::Hand;
    else
        return source;
    source.date = date;
    source.updated = QDateTime::fromString(updatedText, Qt::ISODate);
    return source;
}

RateSource RateSource::read(SettingsStore& store) {
    using namespace SettingsKeys;
    const QString kind = store.value(rateSourceSection, rateSourceKey, builtInSource);
    const QString date = store.value(rateSourceSection, rateDateKey, QString());
    const QString updated = store.value(rateSourceSection, rateUpdatedKey, QString());
    return fromStoredTexts(kind, date, updated);
}

QList<SettingsStore::Entry> RateSource::entries() const {
    using namespace SettingsKeys;
    return {{rateSourceSection, rateSourceKey, kindText()},
            {rateSourceSection, rateDateKey, dateText()},
            {rateSourceSection, rateUpdatedKey, updatedText()}};
}

QString RateSource::kindText() const {
    switch (kind) {
    case Kind::Ecb:
        return SettingsKeys::ecbSource;
    case Kind::Hand:
        return SettingsKeys::handSource;
    case Kind::BuiltIn:
        break;
    }
    return SettingsKeys::builtInSource;
}

QString RateSource::dateText() const {
    return date.isValid() ? date.toString(Qt::ISODate) : QString();
}

QString RateSource::updatedText() const {
    return updated.isValid() ? updated.toString(Qt::ISODateWithMs) : QString();
}

qint64 RateSource::ageInDays(const QDate& today) const {
    if (kind != Kind::Ecb || !date.isValid() || !today.isValid()) return 0;
    return date.daysTo(today);
}

bool RateSource::isStale(const QDate& today) const { return ageInDays(today) > staleAfterDays; }

QString RateSource::description(const QDate& today, const QLocale& locale) const {
    const QString day = locale.toString(date, QStringLiteral("d MMM yyyy"));
    switch (kind) {
    case Kind::BuiltIn:
        break;
    case Kind::Ecb: {
        QString line =
            QCoreApplication::translate("RateSource", "ECB reference rates of %1").arg(day);
        if (isStale(today))
            line +=
                u' '
                + QCoreApplication::translate("RateSource", "(%1 days old: Tools > Update Rates)")
                      .arg(ageInDays(today));
        return line;
    }
    case Kind::Hand:
        return QCoreApplication::translate("RateSource", "Rates edited by hand on %1").arg(day);
    }
    return QCoreApplication::translate("RateSource", "Built-in rates");
}

QList<SettingsStore::Entry> rateUpdateEntries(const movrant::RateSet& perEuro,
                                              const movrant::RateSet& perDollar,
                                              const RateSource& source, RatesNotGiven notGiven) {
    QList<SettingsStore::Entry> entries;
    for (const auto set : {movrant::RateSetKind::PerEuro, movrant::RateSetKind::PerDollar}) {
        const movrant::RateSet& rates = set == movrant::RateSetKind::PerEuro ? perEuro : perDollar;
        for (int id = 0; id < movrant::CurrencyCatalogue::Size; ++id) {
            const std::string& rate = rates[static_cast<std::size_t>(id)];
            if (id == movrant::CurrencyCatalogue::fixedId(set)) continue;
            const SettingsKeys::RateLocation where = SettingsKeys::rateLocation(set, id);
            // The window's 24 always; the others once they have a rate.
            if (id >= movrant::CurrencyCatalogue::WindowCount && rate.empty()) {
                if (notGiven == RatesNotGiven::Removed)
                    entries.append({where.section, where.key, QString(), true});
                continue;
            }
            entries.append({where.section, where.key, QString::fromStdString(rate)});
        }
    }
    entries.append(source.entries());
    return entries;
}
