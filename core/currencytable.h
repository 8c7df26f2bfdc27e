#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/currencycatalogue.h"

namespace movrant {

// The converter window's buttons: the first 24 currencies of the catalogue,
// a button's slot being its currency's catalogue id.
inline constexpr int SlotCount = CurrencyCatalogue::WindowCount;
inline constexpr int EuroSlot = CurrencyCatalogue::EuroId;      // button 24
inline constexpr int DollarSlot = CurrencyCatalogue::DollarId;  // button 23

struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr Rgb PromptBlue{0, 0, 255};
inline constexpr Rgb RefusalRed{255, 0, 0};
inline constexpr Rgb PerEuroBoxColour{255, 255, 192};    // light yellow
inline constexpr Rgb PerDollarBoxColour{192, 255, 192};  // light green
inline constexpr Rgb FixedDollarBoxColour{255, 255, 255};

// Fixed attributes of one currency slot.
struct CurrencySlot {
    int slot;
    std::string_view tag;        // "1" to "24": the button index as text
    std::string_view caption;    // button caption; empty for the euro
    std::string_view name;       // name in words ("Euro" for slot 23)
    std::string_view pictureId;  // picture resource id (ISO country code, "eu")
    std::string_view perEuro;    // default per-euro rate text
    std::string_view perDollar;  // default per-dollar rate text
    std::string_view isoCode;    // ISO 4217 code ("DEM", "EUR")
};

// The fixed facts of the converter window's 24 currency slots, taken from the
// catalogue; the rates in use live in the window's rate boxes.
class CurrencyTable {
public:
    static const std::array<CurrencySlot, SlotCount>& allSlots();
    static const CurrencySlot& slot(int slot);

    static int buttonIndex(int slot) { return slot + 1; }
    static int column(int slot) { return slot / 8; }
    static int row(int slot) { return slot % 8; }

    // "1" to "24" name slots 0 to 23; any other text names no slot.
    [[nodiscard]] static std::optional<int> slotFromTag(std::string_view tag);
    // The slot of an ISO 4217 code of the 24, in any letter case ("usd" names
    // slot 22); no slot for the catalogue's other currencies.
    [[nodiscard]] static std::optional<int> slotFromIsoCode(std::string_view code);

    static RateSetKind rateSetInForce(BaseMode mode);
    static int baseSlot(BaseMode mode);
    // The slot whose rate is the fixed, read-only "1" in a set.
    static int fixedSlot(RateSetKind set);
    [[nodiscard]] static bool isFixedRate(RateSetKind set, int slot);

    // The catalogue's built-in rates (see CurrencyCatalogue::defaultRates).
    static RateSet defaultRates(RateSetKind set);

    // The background of a rate box that holds an accepted rate; no value for
    // the fixed per-euro box, which keeps the platform's box background.
    [[nodiscard]] static std::optional<Rgb> rateBoxColour(RateSetKind set, int slot);
};

}  // namespace movrant
