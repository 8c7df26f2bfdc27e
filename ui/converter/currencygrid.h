#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <array>
#include <optional>

#include "core/currencycatalogue.h"
#include "core/currencytable.h"
#include "settings/ratesource.h"

class QGridLayout;
class QLineEdit;
class QToolButton;

// The converter's grid: the currencies the user shows, each a currency
// button and, right of it, one place that holds its result box or, in edit
// mode, one of its two rate boxes (per euro and per US dollar). The places
// are cells of a grid layout filled column by column: eight rows as long as
// the columns fit the width the grid is given, then as many rows as the
// columns that fit need. Buttons and boxes take the size their texts need
// at the grid's font, and never less than the design's (93 × 40 and
// 103 × 25 pixels at a 9 pt font).
//
// The rate boxes of every catalogue currency exist from the start (they
// hold the rates in force); a button and a result box are made when their
// currency is first shown. Everything is addressed by catalogue id.
class CurrencyGrid : public QWidget {
    Q_OBJECT

public:
    // The longest number text a rate or amount box takes. A box holds one
    // character more (limitLength), so that a longer text, pasted or read
    // from the store and cut there, is seen as too long and refused instead
    // of being converted or stored cut.
    static constexpr int NumberTextLimit = 100000;
    static void limitLength(QLineEdit* box);
    [[nodiscard]] static bool isTooLong(const QString& text) {
        return text.size() > NumberTextLimit;
    }
    // The currency a button's tag names: "1" to "51" name the catalogue's
    // ids 0 to 50; -1 for any other text.
    static int idFromTag(const QString& tag);
    // The tooltip and prompt of a currency without a rate.
    static QString noRateText();

    explicit CurrencyGrid(QWidget* parent = nullptr);
    ~CurrencyGrid() override;
    CurrencyGrid(const CurrencyGrid&) = delete;
    CurrencyGrid& operator=(const CurrencyGrid&) = delete;

    // The currencies shown, in their order (at least one; ids outside the
    // catalogue and repeats are passed over).
    void setCurrencies(const movrant::CurrencyList& shown);
    const movrant::CurrencyList& currencies() const { return shown_; }
    [[nodiscard]] bool isShown(int id) const;

    // The width the grid may take before it adds rows instead of columns.
    void setAvailableWidth(int width);
    int columnCount() const { return columns_; }
    int rowCount() const { return rows_; }

    // A shown currency's button and result box; null for a currency never
    // shown. A rate box exists for every catalogue currency.
    QToolButton* button(int id) const;
    QLineEdit* resultBox(int id) const;
    QLineEdit* rateBox(movrant::RateSetKind set, int id) const;
    // The id of a shown currency's button or result box; none for any other object.
    [[nodiscard]] std::optional<int> buttonId(const QObject* object) const;
    [[nodiscard]] std::optional<int> resultId(const QObject* object) const;

    // Shows either set's rate boxes of the shown currencies in place of
    // their result boxes, or the result boxes again.
    void setRateBoxesVisible(movrant::RateSetKind set, bool visible);
    void setResultBoxesVisible(bool visible);

    // Widens the boxes (or narrows them back, never below the design's) so
    // that every shown result fits whole at the boxes' smallest font, up to
    // a result of sixteen digits; true when their width changed.
    bool fitBoxesToResults();

    // Puts both sets' rates in the rate boxes of every catalogue currency
    // but the fixed ones. A currency without a rate among them keeps its
    // box's text, or has it emptied where the rates not given are removed.
    void setRates(const movrant::RateSet& perEuro, const movrant::RateSet& perDollar,
                  RatesNotGiven notGiven);

    // A rate box's background; no colour gives it the usual box background.
    void setRateBoxColour(movrant::RateSetKind set, int id, std::optional<movrant::Rgb> colour);

    // Greys the result box of every shown currency that has no rate among
    // `rates` (empty, with the tooltip noRateText()) and gives the others
    // their usual look.
    void markMissingRates(const movrant::RateSet& rates);
    [[nodiscard]] bool lacksRate(int id) const;

signals:
    // A shown currency's button was clicked: the currency its tag names, or -1.
    void currencyClicked(int id);
    // The shown currencies changed: new buttons and boxes may exist.
    void currenciesChanged();

protected:
    void changeEvent(QEvent* event) override;

private:
    struct Currency {
        QPointer<QToolButton> button;
        QPointer<QLineEdit> result;
        QLineEdit* perEuro = nullptr;
        QLineEdit* perDollar = nullptr;
        std::optional<bool> lacksRate;  // none until first marked
    };

    void makeShownWidgets(int id);
    QToolButton* makeButton(int id);
    QLineEdit* makeBox(const QString& name, const QString& accessibleName);
    QLineEdit* makeRateBox(movrant::RateSetKind set, int id);
    // Sizes every button and box for the grid's font and fills the layout.
    void arrange();
    void applySizes();
    int boxWidthFor(const QString& text) const;
    int boxWidthForResults() const;
    void showPlaceOf(const Currency& currency);
    const Currency& at(int id) const;
    static std::array<QWidget*, 4> placeWidgets(const Currency& c);

    std::array<Currency, movrant::CurrencyCatalogue::Size> currencies_;
    movrant::CurrencyList shown_;
    QGridLayout* layout_ = nullptr;
    int availableWidth_ = 0;  // none given: eight rows
    int resultsWidth_ = 0;    // what the results shown need
    int columns_ = 0;
    int rows_ = 0;
    // What the places show: the result boxes, or a set's rate boxes.
    std::optional<movrant::RateSetKind> rateSetShown_;
};
