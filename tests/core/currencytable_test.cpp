#include "core/currencytable.h"

#include <gtest/gtest.h>

#include <set>

namespace movrant {
namespace {

TEST(CurrencyTable, SlotsCarryTheirTagsPlacesAndDefaults) {
    const auto& slots = CurrencyTable::Slots();
    std::set<std::string_view> pictures;
    for (int s = 0; s < SlotCount; ++s) {
        const CurrencySlot& slot = slots[static_cast<std::size_t>(s)];
        EXPECT_EQ(slot.slot, s);
        EXPECT_EQ(slot.tag, std::to_string(s + 1));
        EXPECT_EQ(CurrencyTable::ButtonIndex(s), s + 1);
        EXPECT_EQ(CurrencyTable::Column(s), s / 8);
        EXPECT_EQ(CurrencyTable::Row(s), s % 8);
        pictures.insert(slot.pictureId);
    }
    EXPECT_EQ(pictures.size(), 24u) << "every slot has a picture of its own";
    EXPECT_EQ(CurrencyTable::Slot(9).caption, "German Mark");
    EXPECT_EQ(CurrencyTable::Slot(14).caption, "Luxembrg. Franc");
    EXPECT_EQ(CurrencyTable::Slot(16).caption, "Port.Escudo");
    EXPECT_EQ(CurrencyTable::Slot(23).caption, "");
    EXPECT_EQ(CurrencyTable::Slot(23).name, "Euro");
    EXPECT_EQ(CurrencyTable::Slot(22).name, "US Dollar");
}

TEST(CurrencyTable, DefaultRatesKeepTheirTextsTrailingZerosIncluded) {
    const RateSet euro = CurrencyTable::DefaultRates(RateSetKind::PerEuro);
    const RateSet dollar = CurrencyTable::DefaultRates(RateSetKind::PerDollar);
    EXPECT_EQ(euro[0], "13.760300");
    EXPECT_EQ(euro[13], "1936.270000");
    EXPECT_EQ(euro[22], "1.082500");
    EXPECT_EQ(euro[23], "1");
    EXPECT_EQ(dollar[2], "1.665644342");
    EXPECT_EQ(dollar[22], "1");
    EXPECT_EQ(dollar[23], "0.923787529");
}

TEST(CurrencyTable, BaseModesChooseTheirSetAndSlot) {
    EXPECT_EQ(CurrencyTable::RateSetInForce(BaseMode::EuroBase), RateSetKind::PerEuro);
    EXPECT_EQ(CurrencyTable::RateSetInForce(BaseMode::DollarBase), RateSetKind::PerDollar);
    EXPECT_EQ(CurrencyTable::BaseSlot(BaseMode::EuroBase), EuroSlot);
    EXPECT_EQ(CurrencyTable::BaseSlot(BaseMode::DollarBase), DollarSlot);
    EXPECT_TRUE(CurrencyTable::IsFixedRate(RateSetKind::PerEuro, 23));
    EXPECT_TRUE(CurrencyTable::IsFixedRate(RateSetKind::PerDollar, 22));
    EXPECT_FALSE(CurrencyTable::IsFixedRate(RateSetKind::PerEuro, 22));
    EXPECT_FALSE(CurrencyTable::IsFixedRate(RateSetKind::PerDollar, 23));
}

TEST(CurrencyTable, FixedRatesStayOneAndSetsAreIndependent) {
    CurrencyTable table;
    EXPECT_FALSE(table.SetRate(RateSetKind::PerEuro, 23, "2"));
    EXPECT_FALSE(table.SetRate(RateSetKind::PerDollar, 22, "2"));
    EXPECT_EQ(table.Rates(RateSetKind::PerEuro)[23], "1");
    EXPECT_EQ(table.Rates(RateSetKind::PerDollar)[22], "1");

    EXPECT_TRUE(table.SetRate(RateSetKind::PerEuro, 22, "1.2"));
    EXPECT_EQ(table.Rates(RateSetKind::PerDollar), CurrencyTable::DefaultRates(RateSetKind::PerDollar));
    EXPECT_TRUE(table.SetRate(RateSetKind::PerDollar, 5, "7"));
    EXPECT_EQ(table.Rates(RateSetKind::PerEuro)[5], "7.446492");
    table.SetBase(BaseMode::DollarBase);
    EXPECT_EQ(table.RatesInForce()[5], "7");
}

TEST(CurrencyTable, OnlyTheTwentyFourTagTextsNameASlot) {
    EXPECT_EQ(CurrencyTable::SlotFromTag("1"), 0);
    EXPECT_EQ(CurrencyTable::SlotFromTag("10"), 9);
    EXPECT_EQ(CurrencyTable::SlotFromTag("24"), 23);
    for (const char* tag : {"0", "25", "01", " 1", "1 ", "", "+1", "1.0", "x"}) {
        EXPECT_FALSE(CurrencyTable::SlotFromTag(tag).has_value()) << '"' << tag << '"';
    }
}

TEST(CurrencyTable, RateBoxesHaveTheirColoursAndKeys) {
    EXPECT_EQ(CurrencyTable::RateBoxColour(RateSetKind::PerEuro, 0), (Rgb{255, 255, 192}));
    EXPECT_EQ(CurrencyTable::RateBoxColour(RateSetKind::PerEuro, 22), (Rgb{255, 255, 192}));
    EXPECT_FALSE(CurrencyTable::RateBoxColour(RateSetKind::PerEuro, 23).has_value());
    EXPECT_EQ(CurrencyTable::RateBoxColour(RateSetKind::PerDollar, 23), (Rgb{192, 255, 192}));
    EXPECT_EQ(CurrencyTable::RateBoxColour(RateSetKind::PerDollar, 22), (Rgb{255, 255, 255}));
    EXPECT_EQ(CurrencyTable::RateKey(RateSetKind::PerEuro, 0), "Text3(0)");
    EXPECT_EQ(CurrencyTable::RateKey(RateSetKind::PerDollar, 17), "Text6(17)");
}

}  // namespace
}  // namespace movrant
