#include "ui/converter/inspectionaids.h"

#include <optional>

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

InspectionAids::InspectionAids(CurrencyGrid& grid, QLineEdit* amountBox, QLineEdit* magnifierBox,
                               QLabel* magnifierPicture, QAction* dollarBaseAction, QObject* parent)
    : QObject(parent),
      amountBox_(amountBox),
      magnifierBox_(magnifierBox),
      magnifierPicture_(magnifierPicture),
      dollarBaseAction_(dollarBaseAction),
      grid_(&grid) {
    setObjectName(QStringLiteral("InspectionAids"));
    watchShown();
    connect(&grid, &CurrencyGrid::currenciesChanged, this, &InspectionAids::watchShown);
    amountBoxId_ = amountBox_;
    if (amountBox_) amountBox_->installEventFilter(this);
}

void InspectionAids::watchShown() {
    if (!grid_) return;
    for (const int id : grid_->currencies()) {
        if (QToolButton* button = grid_->button(id)) watch(button, this);
        if (QLineEdit* box = grid_->resultBox(id)) watch(box, this);
    }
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
    } else if (!grid_) {
        return false;
    } else if (const std::optional<int> id = grid_->resultId(watched)) {
        filterResultEvent(*id, event);
    } else if (grid_->buttonId(watched)) {
        filterButtonEvent(event);
    }
    // Every event, F9 included, goes on to its control as usual.
    return false;
}

void InspectionAids::filterButtonEvent(QEvent* event) {
    if (isHoverEvent(event)) rebuildButtonTips();
}

void InspectionAids::filterResultEvent(int id, QEvent* event) {
    if (isHoverEvent(event)) {
        copyResultTips();
    } else if (isF9Press(event)) {
        magnifyResult(id);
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
    if (!grid_) return;
    const bool dollarBase = dollarBaseAction_ && dollarBaseAction_->isChecked();
    const RateSetKind set = dollarBase ? RateSetKind::PerDollar : RateSetKind::PerEuro;
    for (const int id : grid_->currencies()) {
        QToolButton* button = grid_->button(id);
        if (!button) continue;
        const QString rate = grid_->rateBox(set, id)->text();
        // The rate, then the button's caption.
        button->setToolTip(dollarBase ? tr("One US Dollar = %1 %2").arg(rate, button->text())
                                      : tr("One EURO = %1 %2").arg(rate, button->text()));
    }
}

void InspectionAids::copyResultTips() {
    if (!grid_) return;
    for (const int id : grid_->currencies()) {
        QLineEdit* box = grid_->resultBox(id);
        if (box && !grid_->lacksRate(id)) box->setToolTip(box->text());
    }
}

// ---- Magnifier --------------------------------------------------------------

void InspectionAids::magnifyAmount() {
    if (magnifierBox_) magnifierBox_->show();
    if (magnifierBox_ && amountBox_) magnifierBox_->setText(amountBox_->text());
}

void InspectionAids::magnifyResult(int id) {
    if (!grid_ || !grid_->isShown(id)) return;
    QLineEdit* result = grid_->resultBox(id);
    QToolButton* button = grid_->button(id);
    if (magnifierBox_) magnifierBox_->show();
    if (magnifierPicture_) magnifierPicture_->show();
    if (magnifierBox_) magnifierBox_->setText(result->text());
    if (magnifierPicture_) {
        // The button's 32 x 32 picture, shown at its natural size.
        magnifierPicture_->setPixmap(button->icon().pixmap(QSize(PicturePixels, PicturePixels),
                                                           magnifierPicture_->devicePixelRatioF()));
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
