#include "ui/converter/rateeditsession.h"

#include <QLineEdit>
#include <QLocale>

#include "core/numbertext.h"
#include "settings/settingskeys.h"
#include "ui/converter/currencygrid.h"

using movrant::CurrencyTable;
using movrant::RateSetKind;
using movrant::SlotCount;

namespace {

std::size_t setIndex(RateSetKind set) { return set == RateSetKind::PerEuro ? 0 : 1; }

constexpr std::array<RateSetKind, 2> BothSets{RateSetKind::PerEuro, RateSetKind::PerDollar};

}  // namespace

RateEditSession::RateEditSession(CurrencyGrid& grid) : grid_(grid) {}

const QString& RateEditSession::onEntry(RateSetKind set, int slot) const {
    return ratesOnEntry_[setIndex(set)][static_cast<std::size_t>(slot)];
}

void RateEditSession::begin(const StoredRates& inStore) {
    for (const RateSetKind set : BothSets) {
        for (int slot = 0; slot < SlotCount; ++slot) {
            ratesOnEntry_[setIndex(set)][static_cast<std::size_t>(slot)] =
                grid_.rateBox(set, slot)->text();
        }
    }
    inStore_ = inStore;
    sourceOnEntry_ = inStore.source;
    storedOnEntry_.clear();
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
    for (int slot = 0; slot < SlotCount; ++slot) {
        if (CurrencyTable::isFixedRate(set, slot)) continue;
        QLineEdit* box = grid_.rateBox(set, slot);
        const QString text = box->text();
        result.problem = refusal(text, box->accessibleName());
        if (!result.problem.isEmpty()) {
            result.refusedSlot = slot;
            grid_.setRateBoxColour(set, slot, movrant::RefusalRed);
            // A number that cannot be a rate says why; anything else asks
            // for a number.
            const bool isNumber =
                movrant::numberTextFault(text.toStdString()) == movrant::NumberTextFault::None;
            result.message = isNumber && !CurrencyGrid::isTooLong(text)
                                 ? tr("%1 is not a positive rate").arg(text.trimmed())
                                 : tr("Please enter a number");
            break;
        }
        grid_.setRateBoxColour(set, slot, CurrencyTable::rateBoxColour(set, slot));
        if (text != onEntry(set, slot))
            result.entries.append(
                {SettingsKeys::ratesSection, SettingsKeys::rateKey(set, slot), text});
    }
    return result;
}

void RateEditSession::stored(const Sweep& sweep) {
    for (const SettingsStore::Entry& entry : sweep.entries) {
        if (storedOnEntry_.contains(entry.key)) continue;
        for (const RateSetKind set : BothSets) {
            for (int slot = 0; slot < SlotCount; ++slot) {
                if (SettingsKeys::rateKey(set, slot) == entry.key)
                    storedOnEntry_.insert(entry.key, onEntry(set, slot));
            }
        }
    }
    // What the store holds now, as far as the sweep wrote it.
    for (const RateSetKind set : BothSets) {
        movrant::RateSet& rates =
            set == RateSetKind::PerEuro ? inStore_.perEuro : inStore_.perDollar;
        for (int slot = 0; slot < SlotCount; ++slot) {
            for (const SettingsStore::Entry& entry : sweep.entries) {
                if (entry.key == SettingsKeys::rateKey(set, slot))
                    rates[static_cast<std::size_t>(slot)] = entry.text.toStdString();
            }
        }
    }
}

bool RateEditSession::storeChangedSince(const StoredRates& now) const {
    // The source changes with a hand edit too: only the rates tell.
    return now.perEuro != inStore_.perEuro || now.perDollar != inStore_.perDollar;
}

QList<SettingsStore::Entry> RateEditSession::cancel() {
    for (const RateSetKind set : BothSets) {
        for (int slot = 0; slot < SlotCount; ++slot) {
            if (CurrencyTable::isFixedRate(set, slot)) continue;
            grid_.rateBox(set, slot)->setText(onEntry(set, slot));
            grid_.setRateBoxColour(set, slot, CurrencyTable::rateBoxColour(set, slot));
        }
    }
    QList<SettingsStore::Entry> undo;
    for (auto entry = storedOnEntry_.cbegin(); entry != storedOnEntry_.cend(); ++entry)
        undo.append({SettingsKeys::ratesSection, entry.key(), entry.value()});
    if (!undo.isEmpty()) undo.append(sourceOnEntry_.entries());
    storedOnEntry_.clear();
    return undo;
}
