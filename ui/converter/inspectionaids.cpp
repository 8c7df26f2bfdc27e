#include "ui/converter/inspectionaids.h"

#include <algorithm>

#include <QAction>
#include <QEvent>
#include <QFocusEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QToolButton>
#include <QWidget>

#include "ui/converter/currencygrid.h"

using movrant::RateSetKind;
using movrant::SlotCount;

namespace {

constexpr int PicturePixels = 32;

// Mouse moves arrive without a pressed button only while the control tracks
// the mouse; the tooltip request comes after a move, before Qt shows it.
void watch(QWidget* control, QObject* filter) {
    control->setMouseTracking(true);
    control->installEventFilter(filter);
}

bool isHoverEvent(const QEvent* event) {
    return event->type() == QEvent::MouseMove || event->type() == QEvent::ToolTip;
}

}  // namespace

InspectionAids::InspectionAids(const CurrencyGrid& grid, QLineEdit* amountBox,
                               QLineEdit* magnifierBox, QLabel* magnifierPicture,
                               QAction* dollarBaseAction, QObject* parent)
    : QObject(parent),
      amountBox_(amountBox),
      magnifierBox_(magnifierBox),
      magnifierPicture_(magnifierPicture),
      dollarBaseAction_(dollarBaseAction) {
    setObjectName(QStringLiteral("InspectionAids"));
    for (int slot = 0; slot < SlotCount; ++slot) {
        const auto at = static_cast<std::size_t>(slot);
        buttons_[at] = grid.button(slot);
        results_[at] = grid.resultBox(slot);
        perEuro_[at] = grid.rateBox(RateSetKind::PerEuro, slot);
        perDollar_[at] = grid.rateBox(RateSetKind::PerDollar, slot);
        buttonIds_[at] = buttons_[at];
        resultIds_[at] = results_[at];
        if (buttons_[at]) watch(buttons_[at], this);
        if (results_[at]) watch(results_[at], this);
    }
    amountBoxId_ = amountBox_;
    if (amountBox_) amountBox_->installEventFilter(this);
}

// ---- Event routing ----------------------------------------------------------

bool InspectionAids::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::ToolTip:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::MouseButtonRelease:
        break;
    default:
        return false;
    }
    if (watched == amountBoxId_) {
        filterAmountEvent(event);
    } else if (const int slot = resultSlotOf(watched); slot >= 0) {
        filterResultEvent(slot, event);
    } else if (isButton(watched)) {
        filterButtonEvent(event);
    }
    // Every event, F9 included, goes on to its control as usual.
    return false;
}

void InspectionAids::filterButtonEvent(QEvent* event) {
    if (isHoverEvent(event)) rebuildButtonTips();
}

void InspectionAids::filterResultEvent(int slot, QEvent* event) {
    if (isHoverEvent(event)) {
        copyResultTips();
    } else if (isF9Press(event)) {
        magnifyResult(slot);
    } else if (isRealKeyRelease(event)) {
        hideMagnifier();
    }
}

void InspectionAids::filterAmountEvent(QEvent* event) {
    if (isF9Press(event)) {
        magnifyAmount();
    } else if (isRealKeyRelease(event)) {
        hideMagnifier();
    } else if (event->type() == QEvent::FocusIn) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // A menu that opens and closes only lends the focus for a while.
        if (reason == Qt::PopupFocusReason || reason == Qt::MenuBarFocusReason) return;
        selectAmount();
        // The press of the click that gave the focus places the cursor and
        // drops this selection: select again at its release.
        selectOnClickRelease_ = reason == Qt::MouseFocusReason;
    } else if (event->type() == QEvent::FocusOut) {
        selectOnClickRelease_ = false;
    } else if (event->type() == QEvent::MouseButtonRelease && selectOnClickRelease_) {
        selectOnClickRelease_ = false;
        selectAmount();
    }
}

int InspectionAids::resultSlotOf(const QObject* object) const {
    for (int slot = 0; slot < SlotCount; ++slot) {
        if (resultIds_[static_cast<std::size_t>(slot)] == object) return slot;
    }
    return -1;
}

bool InspectionAids::isButton(const QObject* object) const {
    return std::find(buttonIds_.begin(), buttonIds_.end(), object) != buttonIds_.end();
}

bool InspectionAids::isF9Press(const QEvent* event) {
    // Whatever the modifier keys, and again for every repeat while held.
    return event->type() == QEvent::KeyPress
           && static_cast<const QKeyEvent*>(event)->key() == Qt::Key_F9;
}

bool InspectionAids::isRealKeyRelease(const QEvent* event) {
    return event->type() == QEvent::KeyRelease
           && !static_cast<const QKeyEvent*>(event)->isAutoRepeat();
}

// ---- Tooltips ---------------------------------------------------------------

void InspectionAids::rebuildButtonTips() {
    const bool dollarBase = dollarBaseAction_ && dollarBaseAction_->isChecked();
    const auto& rates = dollarBase ? perDollar_ : perEuro_;
    for (std::size_t at = 0; at < buttons_.size(); ++at) {
        QToolButton* button = buttons_[at];
        if (!button) continue;
        const QString rate = rates[at] ? rates[at]->text() : QString();
        // The rate, then the button's caption.
        button->setToolTip(dollarBase ? tr("One US Dollar = %1 %2").arg(rate, button->text())
                                      : tr("One EURO = %1 %2").arg(rate, button->text()));
    }
}

void InspectionAids::copyResultTips() {
    for (const QPointer<QLineEdit>& box : results_) {
        if (box) box->setToolTip(box->text());
    }
}

// ---- Magnifier --------------------------------------------------------------

void InspectionAids::magnifyAmount() {
    if (magnifierBox_) magnifierBox_->show();
    if (magnifierBox_ && amountBox_) magnifierBox_->setText(amountBox_->text());
}

void InspectionAids::magnifyResult(int slot) {
    if (slot < 0 || slot >= SlotCount) return;
    const auto at = static_cast<std::size_t>(slot);
    if (magnifierBox_) magnifierBox_->show();
    if (magnifierPicture_) magnifierPicture_->show();
    if (magnifierBox_ && results_[at]) magnifierBox_->setText(results_[at]->text());
    if (magnifierPicture_ && buttons_[at]) {
        // The button's 32 x 32 picture, shown at its natural size.
        magnifierPicture_->setPixmap(buttons_[at]->icon().pixmap(
            QSize(PicturePixels, PicturePixels), magnifierPicture_->devicePixelRatioF()));
    }
}

void InspectionAids::hideMagnifier() {
    if (magnifierBox_ && !magnifierBox_->isHidden()) magnifierBox_->hide();
    if (magnifierPicture_ && !magnifierPicture_->isHidden()) magnifierPicture_->hide();
}

// ---- Select-all ---------------------------------------------------------------

void InspectionAids::selectAmount() {
    if (!amountBox_) return;
    amountBox_->setSelection(0, static_cast<int>(amountBox_->text().size()));
}
