#pragma once

#include <QObject>
#include <QPointer>

#include <array>

#include "core/currencytable.h"

class CurrencyGrid;
class QAction;
class QEvent;
class QLabel;
class QLineEdit;
class QToolButton;
class QWidget;

// The converter window's four aids for reading values:
//  - rate tooltips on the 24 currency buttons, rebuilt for all 24 on every
//    mouse move over any of them ("One EURO = 13.760300 Austrian Schilling"),
//    from the rate boxes of the set in force as they stand (the dollar-base
//    action checked: per US dollar);
//  - value tooltips on the 24 result boxes: every mouse move over any of them
//    copies each box's text into its own tooltip;
//  - the magnifier: F9 held in the amount box shows its text in large type in
//    the magnifier box; F9 held in a result box shows its text and, in the
//    magnifier picture, the picture of its currency button; any key released
//    in those boxes hides both again;
//  - select-all: the amount box selects its whole text when it gets the
//    focus, by Tab, by a click or from the program.
// It works on the controls the window hands it, through event filters, and
// never swallows an event. Its only state of its own is a click in progress
// into the amount box. A control that is missing (null) or already destroyed
// is simply left out.
class InspectionAids : public QObject {
    Q_OBJECT
public:
    // Installs the aids on the grid's buttons and boxes and on the amount
    // box; the grid is read only here. The parent (the window) owns the aids.
    InspectionAids(const CurrencyGrid& grid, QLineEdit* amountBox, QLineEdit* magnifierBox,
                   QLabel* magnifierPicture, QAction* dollarBaseAction, QObject* parent);

    // The handlers, also callable directly.
    void rebuildButtonTips();
    void copyResultTips();
    void magnifyAmount();
    void magnifyResult(int slot);
    void hideMagnifier();
    void selectAmount();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void filterButtonEvent(QEvent* event);
    void filterResultEvent(int slot, QEvent* event);
    void filterAmountEvent(QEvent* event);
    // The slot of a result box, or -1 when the object is none of them.
    int resultSlotOf(const QObject* object) const;
    bool isButton(const QObject* object) const;
    // A key-up that is a real release: on X11 a held key repeats as pairs of
    // press and release flagged as auto-repeated; those releases are no
    // release of the key.
    static bool isRealKeyRelease(const QEvent* event);
    static bool isF9Press(const QEvent* event);

    QPointer<QLineEdit> amountBox_;
    QPointer<QLineEdit> magnifierBox_;
    QPointer<QLabel> magnifierPicture_;
    QPointer<QAction> dollarBaseAction_;
    // Per slot: the currency button, the result box and the two rate boxes.
    std::array<QPointer<QToolButton>, movrant::SlotCount> buttons_;
    std::array<QPointer<QLineEdit>, movrant::SlotCount> results_;
    std::array<QPointer<QLineEdit>, movrant::SlotCount> perEuro_;
    std::array<QPointer<QLineEdit>, movrant::SlotCount> perDollar_;

    // The watched controls by identity alone: events reach the filter while a
    // control is being destroyed, when it can no longer be seen as its class.
    const QObject* amountBoxId_ = nullptr;
    std::array<const QObject*, movrant::SlotCount> buttonIds_{};
    std::array<const QObject*, movrant::SlotCount> resultIds_{};

    // A click that gave the amount box the focus also placed its cursor; the
    // release of that click selects the whole text again.
    bool selectOnClickRelease_ = false;
};
