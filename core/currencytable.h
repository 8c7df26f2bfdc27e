#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace movrant {

inline constexpr int SlotCount = 24;
inline constexpr int EuroSlot = 23;    // button 24
inline constexpr int DollarSlot = 22;  // button 23

enum class BaseMode { EuroBase, DollarBase };

// The two rate sets: rates quoted per euro (boxes Text3) and per US dollar
// (boxes Text6).
enum class RateSetKind { PerEuro, PerDollar };

// 24 rate texts, one per slot, held exactly as typed or loaded.
using RateSet = std::array<std::string, SlotCount>;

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

class CurrencyTable {
public:
    CurrencyTable();

    static const std::array<CurrencySlot, SlotCount>& Slots();
    static const CurrencySlot& Slot(int slot);

    static int ButtonIndex(int slot) { return slot + 1; }
    static int Column(int slot) { return slot / 8; }
    static int Row(int slot) { return slot % 8; }

    // "1" to "24" name slots 0 to 23; any other text names no slot.
    static std::optional<int> SlotFromTag(std::string_view tag);
    // The slot of an ISO 4217 code, in any letter case ("usd" names slot 22).
    [[nodiscard]] static std::optional<int> slotFromIsoCode(std::string_view code);

    static RateSetKind RateSetInForce(BaseMode mode);
    static int BaseSlot(BaseMode mode);
    // The slot whose rate is the fixed, read-only "1" in a set.
    static int FixedSlot(RateSetKind set);
    static bool IsFixedRate(RateSetKind set, int slot);

    static RateSet DefaultRates(RateSetKind set);

    // The background of a rate box that holds an accepted rate; no value for
    // the fixed per-euro box, which keeps the platform's box background.
    static std::optional<Rgb> RateBoxColour(RateSetKind set, int slot);

    // The name of a rate box and of its settings key: "Text3(5)", "Text6(23)".
    static std::string RateKey(RateSetKind set, int slot);

    // Rates of the table: both sets start from the defaults.
    const RateSet& Rates(RateSetKind set) const;
    const RateSet& RatesInForce() const { return Rates(RateSetInForce(base_)); }
    // Sets an editable rate; the fixed entries stay "1". Returns false for them.
    bool SetRate(RateSetKind set, int slot, std::string text);

    BaseMode Base() const { return base_; }
    void SetBase(BaseMode mode) { base_ = mode; }

private:
    RateSet perEuro_;
    RateSet perDollar_;
    BaseMode base_ = BaseMode::EuroBase;
};

}  // namespace movrant
