#include "ui/converter/rateeditsession.h"

#include <QLineEdit>
#include <QLocale>

#include "core/numbertext.h"
#include "settings/settingskeys.h"
#include "ui/converter/currencygrid.h"

using movrant::CurrencyCatalogue;
using movrant::CurrencyTable;
using movrant::RateSetKind;

namespace {

std::size_t setIndex(RateSetKind set) { return set == RateSetKind::PerEuro ? 0 : 1; }

constexpr std::array<RateSetKind, 2> BothSets{RateSetKind::PerEuro, RateSetKind::PerDollar};

}  // namespace

RateEditSession::RateEditSession(CurrencyGrid& grid) : grid_(grid) {}

const QString& RateEditSession::onEntry(RateSetKind set, int id) const {
    return ratesOnEntry_[setIndex(set)][static_cast<std::size_t>(id)];
}

void RateEditSession::begin(const StoredRates& inStore) {
    for (const RateSetKind set : BothSets) {
        for (int id = 0; id < CurrencyCatalogue::Size; ++id)
            ratesOnEntry_[setIndex(set)][static_cast<std::size_t>(id)] =
                grid_.rateBox(set, id)->text();
        storedOnEntry_[setIndex(set)].fill(std::nullopt);
    }
    inStore_ = inStore;
    sourceOnEntry_ = inStore.source;
}

QString RateEditSession::refusal(const QString& text, const QString& rate) {
    if (CurrencyGrid::isTooLong(text)) {
        return tr("%1 is longer than %2 characters")
            .arg(rate, QLocale(QLocale::English).toString(CurrencyGrid::NumberTextLimit));
    }
    const std::string digits = text.toStdString();
    switch (movrant::numberTextFault(digits)) {
    case movrant::NumberTextFault::None:
        break;
    case movrant::NumberTextFault::NotANumber:
        return tr("%1 is not a number").arg(rate);
    case movrant::NumberTextFault::DecimalComma:
        return tr("%1 has a decimal comma: use '.' for decimals, ',' only between groups of "
                  "three digits")
            .arg(rate);
    case movrant::NumberTextFault::NotFinite:
        return tr("%1 is not finite").arg(rate);
    }
    // A rate of zero converts nothing, a negative one turns every result.
    if (movrant::textToNumber(digits).value_or(0) <= 0)
        return tr("%1: %2 is not a positive rate").arg(rate, text.trimmed());
    return QString();
}

RateEditSession::Sweep RateEditSession::sweep(RateSetKind set) {
    Sweep result;
    result.set = set;
    for (const int id : grid_.currencies()) {
        if (CurrencyTable::isFixedRate(set, id)) continue;
        QLineEdit* box = grid_.rateBox(set, id);
        const QString text = box->text();
        // A currency that has no rate yet may stay without one.
        if (text.isEmpty() && !CurrencyCatalogue::hasBuiltInRate(id) && onEntry(set, id).isEmpty())
            continue;
        result.problem = refusal(text, box->accessibleName());
        if (!result.problem.isEmpty()) {
            result.refusedSlot = id;
            grid_.setRateBoxColour(set, id, movrant::RefusalRed);
            // A number that cannot be a rate says why; anything else asks
            // for a number.
            const bool isNumber =
                movrant::numberTextFault(text.toStdString()) == movrant::NumberTextFault::None;
            result.message = isNumber && !CurrencyGrid::isTooLong(text)
                                 ? tr("%1 is not a positive rate").arg(text.trimmed())
                                 : tr("Please enter a number");
            break;
        }
        grid_.setRateBoxColour(set, id, CurrencyTable::rateBoxColour(set, id));
        if (text != onEntry(set, id)) {
            const SettingsKeys::RateLocation where = SettingsKeys::rateLocation(set, id);
            result.entries.append({where.section, where.key, text});
            result.changedIds.append(id);
        }
    }
    return result;
}

void RateEditSession::stored(const Sweep& sweep) {
    // What the store holds now, as far as the sweep wrote it.
    movrant::RateSet& rates =
        sweep.set == RateSetKind::PerEuro ? inStore_.perEuro : inStore_.perDollar;
    for (qsizetype i = 0; i < sweep.changedIds.size(); ++i) {
        const auto id = static_cast<std::size_t>(sweep.changedIds[i]);
        std::optional<QString>& first = storedOnEntry_[setIndex(sweep.set)][id];
        if (!first) first = onEntry(sweep.set, sweep.changedIds[i]);
        rates[id] = sweep.entries[i].text.toStdString();
    }
}

bool RateEditSession::storeChangedSince(const StoredRates& now) const {
    // The source changes with a hand edit too: only the rates tell.
    return now.perEuro != inStore_.perEuro || now.perDollar != inStore_.perDollar;
}

QList<SettingsStore::Entry> RateEditSession::cancel() {
    QList<SettingsStore::Entry> undo;
    for (const RateSetKind set : BothSets) {
        for (int id = 0; id < CurrencyCatalogue::Size; ++id) {
            if (CurrencyTable::isFixedRate(set, id)) continue;
            grid_.rateBox(set, id)->setText(onEntry(set, id));
            grid_.setRateBoxColour(set, id, CurrencyTable::rateBoxColour(set, id));
            std::optional<QString>& first =
                storedOnEntry_[setIndex(set)][static_cast<std::size_t>(id)];
            if (!first) continue;
            // A currency of the catalogue beyond the window's 24 that had no
            // rate loses the one a sweep stored.
            const SettingsKeys::RateLocation where = SettingsKeys::rateLocation(set, id);
            const bool remove = first->isEmpty() && id >= CurrencyCatalogue::WindowCount;
            undo.append({where.section, where.key, *first, remove});
            first.reset();
        }
    }
    if (!undo.isEmpty()) undo.append(sourceOnEntry_.entries());
    return undo;
}
