#pragma once

#include <QObject>
#include <QPointer>

class CurrencyGrid;
class QAction;
class QEvent;
class QLabel;
class QLineEdit;
class QToolButton;
class QWidget;

// The converter window's four aids for reading values:
//  - rate tooltips on the shown currency buttons, rebuilt for all of them on
//    every mouse move over any of them ("One EURO = 13.760300 Austrian Schilling"),
//    from the rate boxes of the set in force as they stand (the dollar-base
//    action checked: per US dollar);
//  - value tooltips on the shown result boxes: every mouse move over any of
//    them copies each box's text into its own tooltip (a box without a rate
//    keeps saying so);
//  - the magnifier: F9 held in the amount box shows its text in large type in
//    the magnifier box; F9 held in a result box shows its text and, in the
//    magnifier picture, the picture of its currency button; any key released
//    in those boxes hides both again;
//  - select-all: the amount box selects its whole text when it gets the
//    focus, by Tab, by a click or from the program.
// It works on the controls the window hands it and on the grid's shown
// buttons and boxes (those of currencies shown later as well), through
// event filters, and never swallows an event. Its only state of its own is a click in progress
// into the amount box. A control that is missing (null) or already destroyed
// is simply left out.
class InspectionAids : public QObject {
    Q_OBJECT
public:
    // Installs the aids on the grid's buttons and boxes and on the amount
    // box. The parent (the window) owns the aids.
    InspectionAids(CurrencyGrid& grid, QLineEdit* amountBox, QLineEdit* magnifierBox,
                   QLabel* magnifierPicture, QAction* dollarBaseAction, QObject* parent);

    // The handlers, also callable directly.
    void rebuildButtonTips();
    void copyResultTips();
    void magnifyAmount();
    void magnifyResult(int id);  // a shown currency's result
    void hideMagnifier();
    void selectAmount();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void filterButtonEvent(QEvent* event);
    void filterResultEvent(int id, QEvent* event);
    void filterAmountEvent(QEvent* event);
    // Watches the buttons and result boxes of the shown currencies.
    void watchShown();
    // A key-up that is a real release: on X11 a held key repeats as pairs of
    // press and release flagged as auto-repeated; those releases are no
    // release of the key.
    static bool isRealKeyRelease(const QEvent* event);
    static bool isF9Press(const QEvent* event);

    QPointer<QLineEdit> amountBox_;
    QPointer<QLineEdit> magnifierBox_;
    QPointer<QLabel> magnifierPicture_;
    QPointer<QAction> dollarBaseAction_;
    QPointer<CurrencyGrid> grid_;

    // The amount box by identity alone: events reach the filter while a
    // control is being destroyed, when it can no longer be seen as its class.
    const QObject* amountBoxId_ = nullptr;

    // A click that gave the amount box the focus also placed its cursor; the
    // release of that click selects the whole text again.
    bool selectOnClickRelease_ = false;
};
