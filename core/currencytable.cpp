#include "core/currencytable.h"

namespace movrant {

namespace {

constexpr std::array<std::string_view, SlotCount> Tags{
    "1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",  "10", "11", "12",
    "13", "14", "15", "16", "17", "18", "19", "20", "21", "22", "23", "24",
};

std::array<CurrencySlot, SlotCount> makeSlots() {
    std::array<CurrencySlot, SlotCount> slots{};
    for (int s = 0; s < SlotCount; ++s) {
        const CatalogueCurrency& c = CurrencyCatalogue::all()[static_cast<std::size_t>(s)];
        slots[static_cast<std::size_t>(s)] = {s,           Tags[static_cast<std::size_t>(s)],
                                              c.caption,   c.name,
                                              c.flagId,    c.perEuro,
                                              c.perDollar, c.isoCode};
    }
    return slots;
}

}  // namespace

const std::array<CurrencySlot, SlotCount>& CurrencyTable::allSlots() {
    static const std::array<CurrencySlot, SlotCount> slots = makeSlots();
    return slots;
}

const CurrencySlot& CurrencyTable::slot(int slot) {
    return allSlots().at(static_cast<std::size_t>(slot));
}

std::optional<int> CurrencyTable::slotFromIsoCode(std::string_view code) {
    const std::optional<int> id = CurrencyCatalogue::idFromCode(code);
    if (id && *id < SlotCount) return id;
    return std::nullopt;
}

std::optional<int> CurrencyTable::slotFromTag(std::string_view tag) {
    // Compared as text with "1", "2", ... "24" in that order.
    for (std::size_t s = 0; s < Tags.size(); ++s) {
        if (tag == Tags[s]) return static_cast<int>(s);
    }
    return std::nullopt;
}

RateSetKind CurrencyTable::rateSetInForce(BaseMode mode) {
    return CurrencyCatalogue::rateSetInForce(mode);
}

int CurrencyTable::baseSlot(BaseMode mode) { return CurrencyCatalogue::baseId(mode); }

int CurrencyTable::fixedSlot(RateSetKind set) { return CurrencyCatalogue::fixedId(set); }

bool CurrencyTable::isFixedRate(RateSetKind set, int slot) { return slot == fixedSlot(set); }

RateSet CurrencyTable::defaultRates(RateSetKind set) {
    return CurrencyCatalogue::defaultRates(set);
}

std::optional<Rgb> CurrencyTable::rateBoxColour(RateSetKind set, int slot) {
    if (set == RateSetKind::PerEuro) {
        if (slot == EuroSlot) return std::nullopt;
        return PerEuroBoxColour;
    }
    if (slot == DollarSlot) return FixedDollarBoxColour;
    return PerDollarBoxColour;
}

}  // namespace movrant
