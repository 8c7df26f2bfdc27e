#pragma once

#include <QPixmap>

#include <array>
#include <optional>

#include "core/currencytable.h"

class QLineEdit;
class QStyle;
class QToolButton;
class QWidget;

// The converter's grid: three columns of eight currency slots, each with its
// button Cmd1(slot + 1) and, at one place right of it, its result box
// Text2(slot) and its two rate boxes Text3(slot) (per euro) and
// Text6(slot) (per US dollar). Built in a loop from the currency table into
// the window's client area; the widgets belong to that area.
class CurrencyGrid {
public:
    explicit CurrencyGrid(QWidget* clientArea);

    QToolButton* Button(int buttonIndex) const;  // 1 to 24
    QLineEdit* ResultBox(int slot) const;
    QLineEdit* RateBox(movrant::RateSetKind set, int slot) const;
    // The slot's button picture (32 x 32), the one the coin's faces take.
    const QPixmap& Picture(int slot) const;

    // Shows either set's 24 rate boxes; hides or shows the result boxes.
    void SetRateBoxesVisible(movrant::RateSetKind set, bool visible);
    void SetResultBoxesVisible(bool visible);

    // A rate box's background; no colour gives it the usual box background.
    void SetRateBoxColour(movrant::RateSetKind set, int slot, std::optional<movrant::Rgb> colour);

private:
    struct Slot {
        QPixmap picture;
        QToolButton* button = nullptr;
        QLineEdit* result = nullptr;
        QLineEdit* perEuro = nullptr;
        QLineEdit* perDollar = nullptr;
    };

    static QToolButton* MakeButton(QWidget* parent, const movrant::CurrencySlot& slot,
                                   QStyle* style);
    static QLineEdit* MakeBox(QWidget* parent, const QString& name, const QString& accessibleName,
                              int slot);
    static QLineEdit* MakeRateBox(QWidget* parent, movrant::RateSetKind set,
                                  const movrant::CurrencySlot& slot);

    const Slot& At(int slot) const;

    std::array<Slot, movrant::SlotCount> slots_;
};
