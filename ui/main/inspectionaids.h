#pragma once

#include <QObject>
#include <QPointer>

#include <array>

#include "core/currencytable.h"

class QAction;
class QEvent;
class QLabel;
class QLineEdit;
class QToolButton;
class QWidget;

// The converter window's four aids for reading values:
//  - rate tooltips on the currency buttons Cmd1(1)..Cmd1(24), rebuilt for all
//    24 on every mouse move over any of them ("One EURO = 13.760300 Austrian
//    Schilling"), from the rate boxes Text3/Text6 as they stand and the base
//    in force (MnuSwit checked: US dollar);
//  - value tooltips on the result boxes Text2(0)..Text2(23): every mouse move
//    over any of them copies each box's text into its own tooltip;
//  - the magnifier: F9 held in the amount box Text1 shows its text in large
//    type in Text4; F9 held in a result box shows its text and, in Image1,
//    the picture of its currency button; any key released in those boxes
//    hides both again;
//  - select-all: the amount box selects its whole text when it gets the
//    focus, by Tab, by a click or from the program.
// It works on the window's own controls, found by their object names, through
// event filters, and never swallows an event. Its only state of its own is a
// click in progress into the amount box. A control that is missing is simply
// left out.
class InspectionAids : public QObject {
    Q_OBJECT
public:
    // Installs the aids on the window's controls; the window owns the aids.
    explicit InspectionAids(QWidget* window);

    // The handlers, also callable directly.
    void RebuildButtonTips();
    void CopyResultTips();
    void MagnifyAmount();
    void MagnifyResult(int slot);
    void HideMagnifier();
    void SelectAmount();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FilterButtonEvent(QEvent* event);
    void FilterResultEvent(int slot, QEvent* event);
    void FilterAmountEvent(QEvent* event);
    // The slot of a result box, or -1 when the object is none of them.
    int ResultSlotOf(const QObject* object) const;
    bool IsButton(const QObject* object) const;
    // A key-up that is a real release: on X11 a held key repeats as pairs of
    // press and release flagged as auto-repeated; those releases are no
    // release of the key.
    static bool IsRealKeyRelease(const QEvent* event);
    static bool IsF9Press(const QEvent* event);

    QPointer<QLineEdit> text1_;
    QPointer<QLineEdit> text4_;
    QPointer<QLabel> image1_;
    QPointer<QAction> mnuSwit_;
    std::array<QPointer<QToolButton>, movrant::SlotCount> buttons_;  // Cmd1(slot + 1)
    std::array<QPointer<QLineEdit>, movrant::SlotCount> results_;    // Text2(slot)
    std::array<QPointer<QLineEdit>, movrant::SlotCount> perEuro_;    // Text3(slot)
    std::array<QPointer<QLineEdit>, movrant::SlotCount> perDollar_;  // Text6(slot)

    // The watched controls by identity alone: events reach the filter while a
    // control is being destroyed, when it can no longer be seen as its class.
    const QObject* text1Id_ = nullptr;
    std::array<const QObject*, movrant::SlotCount> buttonIds_{};
    std::array<const QObject*, movrant::SlotCount> resultIds_{};

    // A click that gave the amount box the focus also placed its cursor; the
    // release of that click selects the whole text again.
    bool selectOnClickRelease_ = false;
};
