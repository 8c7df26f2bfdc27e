#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace movrant {

enum class BaseMode { EuroBase, DollarBase };

// The two rate sets: rates quoted per euro and per US dollar.
enum class RateSetKind { PerEuro, PerDollar };

// What a currency of the catalogue is.
enum class CurrencyKind {
    Euro,
    Replaced,  // a currency the euro replaced at an irrevocable rate
    Market,    // a reference currency of the European Central Bank
};

// A day of the calendar, for the day a currency became the euro.
struct CalendarDay {
    int year = 0;
    int month = 0;
    int day = 0;
    friend bool operator==(const CalendarDay&, const CalendarDay&) = default;
};

// The fixed facts of one currency Movrant knows.
struct CatalogueCurrency {
    std::string_view isoCode;  // ISO 4217 code ("DEM", "EUR")
    std::string_view name;     // English name in words
    std::string_view caption;  // English button caption; empty for the euro
    std::string_view flagId;   // picture resource id (ISO country code, "eu")
    CurrencyKind kind;
    // The built-in rate texts; empty where Movrant has no honest rate to
    // ship (a market currency no update has quoted yet).
    std::string_view perEuro;
    std::string_view perDollar;
    // A replaced currency's irrevocable rate per euro, used exactly as
    // written, and the day the euro took its place; empty and none otherwise.
    std::string_view irrevocableRate;
    CalendarDay euroSince;
};

// Rate texts indexed by catalogue id, exactly as typed, loaded or derived;
// an empty text is no rate.
inline constexpr int CatalogueSize = 51;
using RateSet = std::array<std::string, CatalogueSize>;

// Catalogue ids, in the order a list of results shows them.
using CurrencyList = std::vector<int>;

// Every currency Movrant knows, addressed by its id (its place in the
// catalogue): the euro, the 21 currencies the euro replaced and the European
// Central Bank's reference currencies. The first 24 are the converter
// window's currencies in their button order, so that a button's slot is its
// currency's id.
class CurrencyCatalogue {
public:
    static constexpr int Size = CatalogueSize;
    static constexpr int WindowCount = 24;
    static constexpr int EuroId = 23;
    static constexpr int DollarId = 22;

    [[nodiscard]] static std::span<const CatalogueCurrency, Size> all();
    [[nodiscard]] static bool contains(int id) { return id >= 0 && id < Size; }
    // The currency of a valid id (see contains).
    [[nodiscard]] static const CatalogueCurrency& at(int id);
    // The id of an ISO 4217 code of the catalogue, in any letter case.
    [[nodiscard]] static std::optional<int> idFromCode(std::string_view code);

    // The converter window's 24 currencies, in button order.
    [[nodiscard]] static const CurrencyList& windowCurrencies();
    // Every currency, in catalogue order.
    [[nodiscard]] static const CurrencyList& allCurrencies();

    // The built-in rates of a set; empty texts for the currencies without one.
    [[nodiscard]] static RateSet defaultRates(RateSetKind set);
    [[nodiscard]] static bool hasBuiltInRate(int id) { return !at(id).perEuro.empty(); }

    static RateSetKind rateSetInForce(BaseMode mode);
    // The currency of the base, whose rate is the fixed "1" of its set.
    static int baseId(BaseMode mode);
    static int fixedId(RateSetKind set);
};

}  // namespace movrant
