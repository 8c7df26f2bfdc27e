#pragma once

#include <QCoreApplication>
#include <QPixmap>
#include <QString>

#include <array>
#include <optional>

#include "core/currencytable.h"

class QLineEdit;
class QStyle;
class QToolButton;
class QWidget;

// The converter's grid: three columns of eight currency slots, each with its
// currency button and, at one place right of it, its result box and its two
// rate boxes (per euro and per US dollar), one over the other. Built in a
// loop from the currency table into the window's client area; the widgets
// belong to that area.
class CurrencyGrid {
    Q_DECLARE_TR_FUNCTIONS(CurrencyGrid)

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

    explicit CurrencyGrid(QWidget* clientArea);

    QToolButton* button(int slot) const;
    QLineEdit* resultBox(int slot) const;
    QLineEdit* rateBox(movrant::RateSetKind set, int slot) const;
    // The slot's button picture (32 x 32), the one the coin's faces take.
    const QPixmap& picture(int slot) const;

    // Shows either set's 24 rate boxes; hides or shows the result boxes.
    void setRateBoxesVisible(movrant::RateSetKind set, bool visible);
    void setResultBoxesVisible(bool visible);

    // A rate box's background; no colour gives it the usual box background.
    void setRateBoxColour(movrant::RateSetKind set, int slot, std::optional<movrant::Rgb> colour);

private:
    struct SlotWidgets {
        QPixmap picture;
        QToolButton* button = nullptr;
        QLineEdit* result = nullptr;
        QLineEdit* perEuro = nullptr;
        QLineEdit* perDollar = nullptr;
    };

    static QToolButton* makeButton(QWidget* parent, const movrant::CurrencySlot& slot,
                                   QStyle* style);
    static QLineEdit* makeBox(QWidget* parent, const QString& name, const QString& accessibleName,
                              int slot);
    static QLineEdit* makeRateBox(QWidget* parent, movrant::RateSetKind set,
                                  const movrant::CurrencySlot& slot);

    const SlotWidgets& at(int slot) const;

    std::array<SlotWidgets, movrant::SlotCount> slots_;
};
