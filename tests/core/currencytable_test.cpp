#include "core/currencytable.h"

#include <gtest/gtest.h>

#include <set>

namespace movrant {
namespace {

TEST(CurrencyTable, SlotsCarryTheirTagsPlacesAndDefaults) {
    const auto& slots = CurrencyTable::allSlots();
    std::set<std::string_view> pictures;
    for (int s = 0; s < SlotCount; ++s) {
        const CurrencySlot& slot = slots[static_cast<std::size_t>(s)];
        EXPECT_EQ(slot.slot, s);
        EXPECT_EQ(slot.tag, std::to_string(s + 1));
        EXPECT_EQ(CurrencyTable::buttonIndex(s), s + 1);
        EXPECT_EQ(CurrencyTable::column(s), s / 8);
        EXPECT_EQ(CurrencyTable::row(s), s % 8);
        pictures.insert(slot.pictureId);
    }
    EXPECT_EQ(pictures.size(), 24u) << "every slot has a picture of its own";
    EXPECT_EQ(CurrencyTable::slot(9).caption, "German Mark");
    EXPECT_EQ(CurrencyTable::slot(14).caption, "Luxembrg. Franc");
    EXPECT_EQ(CurrencyTable::slot(16).caption, "Port.Escudo");
    EXPECT_EQ(CurrencyTable::slot(23).caption, "");
    EXPECT_EQ(CurrencyTable::slot(23).name, "Euro");
    EXPECT_EQ(CurrencyTable::slot(22).name, "US Dollar");
}

TEST(CurrencyTable, DefaultRatesKeepTheirTextsTrailingZerosIncluded) {
    const RateSet euro = CurrencyTable::defaultRates(RateSetKind::PerEuro);
    const RateSet dollar = CurrencyTable::defaultRates(RateSetKind::PerDollar);
    EXPECT_EQ(euro[0], "13.760300");
    EXPECT_EQ(euro[13], "1936.270000");
    EXPECT_EQ(euro[22], "1.082500");
    EXPECT_EQ(euro[23], "1");
    EXPECT_EQ(dollar[2], "1.665644342");
    EXPECT_EQ(dollar[22], "1");
    EXPECT_EQ(dollar[23], "0.923787529");
}

TEST(CurrencyTable, BaseModesChooseTheirSetAndSlot) {
    EXPECT_EQ(CurrencyTable::rateSetInForce(BaseMode::EuroBase), RateSetKind::PerEuro);
    EXPECT_EQ(CurrencyTable::rateSetInForce(BaseMode::DollarBase), RateSetKind::PerDollar);
    EXPECT_EQ(CurrencyTable::baseSlot(BaseMode::EuroBase), EuroSlot);
    EXPECT_EQ(CurrencyTable::baseSlot(BaseMode::DollarBase), DollarSlot);
    EXPECT_TRUE(CurrencyTable::isFixedRate(RateSetKind::PerEuro, 23));
    EXPECT_TRUE(CurrencyTable::isFixedRate(RateSetKind::PerDollar, 22));
    EXPECT_FALSE(CurrencyTable::isFixedRate(RateSetKind::PerEuro, 22));
    EXPECT_FALSE(CurrencyTable::isFixedRate(RateSetKind::PerDollar, 23));
}

TEST(CurrencyTable, OnlyTheTwentyFourTagTextsNameASlot) {
    EXPECT_EQ(CurrencyTable::slotFromTag("1"), 0);
    EXPECT_EQ(CurrencyTable::slotFromTag("10"), 9);
    EXPECT_EQ(CurrencyTable::slotFromTag("24"), 23);
    for (const char* tag : {"0", "25", "01", " 1", "1 ", "", "+1", "1.0", "x"}) {
        EXPECT_FALSE(CurrencyTable::slotFromTag(tag).has_value()) << '"' << tag << '"';
    }
}

TEST(CurrencyTable, RateBoxesHaveTheirColours) {
    EXPECT_EQ(CurrencyTable::rateBoxColour(RateSetKind::PerEuro, 0), (Rgb{255, 255, 192}));
    EXPECT_EQ(CurrencyTable::rateBoxColour(RateSetKind::PerEuro, 22), (Rgb{255, 255, 192}));
    EXPECT_FALSE(CurrencyTable::rateBoxColour(RateSetKind::PerEuro, 23).has_value());
    EXPECT_EQ(CurrencyTable::rateBoxColour(RateSetKind::PerDollar, 23), (Rgb{192, 255, 192}));
    EXPECT_EQ(CurrencyTable::rateBoxColour(RateSetKind::PerDollar, 22), (Rgb{255, 255, 255}));
}

}  // namespace
}  // namespace movrant
