/*
 * Attaches reading aids to the converter window once its controls exist. The constructor looks
 * each control up by object name, keeps guarded pointers to them and installs itself as event
 * filter on the amount box, the 24 buttons and the 24 result boxes. eventFilter lets through only
 * hover, key, focus and release events and routes them by the watched object's identity to the
 * amount, result or button handler. Handlers read the controls' texts and the base mark afresh
 * each time, so only the pending click-release selection is kept between events.
 */
#include "ui/main/inspectionaids.h"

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

using movrant::SlotCount;

namespace {

constexpr int PicturePixels = 32;

const QString EuroPrefix = QStringLiteral("One EURO = ");
const QString DollarPrefix = QStringLiteral("One US Dollar = ");

template <typename Control>
Control* Find(QWidget* window, const QString& name) {
    // findChild searches the whole subtree and returns null when no control has the name, which
    // leaves that aid out.
    return window->findChild<Control*>(name);
}

// Mouse moves arrive without a pressed button only while the control tracks
// the mouse; the tooltip request comes after a move, before Qt shows it.
void Watch(QWidget* control, QObject* filter) {
    control->setMouseTracking(true);
    control->installEventFilter(filter);
}

bool IsHoverEvent(const QEvent* event) {
    return event->type() == QEvent::MouseMove || event->type() == QEvent::ToolTip;
}

}  // namespace

InspectionAids::InspectionAids(QWidget* window) : QObject(window) {
    setObjectName(QStringLiteral("InspectionAids"));
    text1_ = Find<QLineEdit>(window, QStringLiteral("Text1"));
    text4_ = Find<QLineEdit>(window, QStringLiteral("Text4"));
    image1_ = Find<QLabel>(window, QStringLiteral("Image1"));
    mnuSwit_ = Find<QAction>(window, QStringLiteral("MnuSwit"));
    for (int slot = 0; slot < SlotCount; ++slot) {
        const auto at = static_cast<std::size_t>(slot);
        // Buttons count from 1 and boxes from 0, so slot 0 pairs Cmd1(1) with Text2(0), Text3(0)
        // and Text6(0).
        buttons_[at] = Find<QToolButton>(window, QStringLiteral("Cmd1(%1)").arg(slot + 1));
        results_[at] = Find<QLineEdit>(window, QStringLiteral("Text2(%1)").arg(slot));
        perEuro_[at] = Find<QLineEdit>(window, QStringLiteral("Text3(%1)").arg(slot));
        perDollar_[at] = Find<QLineEdit>(window, QStringLiteral("Text6(%1)").arg(slot));
        // Identities are taken now, while the pointers are fresh; a missing control leaves null
        // here.
        buttonIds_[at] = buttons_[at];
        resultIds_[at] = results_[at];
        // Only buttons and result boxes are watched; the rate boxes are read but never filtered.
        if (buttons_[at]) Watch(buttons_[at], this);
        if (results_[at]) Watch(results_[at], this);
    }
    text1Id_ = text1_;
    if (text1_) text1_->installEventFilter(this);
}

// ---- Event routing ----------------------------------------------------------

bool InspectionAids::eventFilter(QObject* watched, QEvent* event) {
    // Other event types return at once, so the identity searches run only for the seven kinds the
    // aids use.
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
    // Matched by identity only: the amount box first, then the result boxes, then the buttons.
    if (watched == text1Id_) {
        FilterAmountEvent(event);
    } else if (const int slot = ResultSlotOf(watched); slot >= 0) {
        FilterResultEvent(slot, event);
    } else if (IsButton(watched)) {
        FilterButtonEvent(event);
    }
    // Every event, F9 included, goes on to its control as usual.
    return false;
}

void InspectionAids::FilterButtonEvent(QEvent* event) {
    // Every hover rebuilds all 24 tooltips from the rates and base as they are at that moment.
    if (IsHoverEvent(event)) RebuildButtonTips();
}

void InspectionAids::FilterResultEvent(int slot, QEvent* event) {
    if (IsHoverEvent(event)) {
        CopyResultTips();
    } else if (IsF9Press(event)) {
        // A held F9 repeats the press, refreshing the magnified text each time.
        MagnifyResult(slot);
    } else if (IsRealKeyRelease(event)) {
        HideMagnifier();
    }
}

void InspectionAids::FilterAmountEvent(QEvent* event) {
    if (IsF9Press(event)) {
        MagnifyAmount();
    } else if (IsRealKeyRelease(event)) {
        HideMagnifier();
    } else if (event->type() == QEvent::FocusIn) {
        // The event type is FocusIn, which Qt always sends as a QFocusEvent.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // A menu that opens and closes only lends the focus for a while.
        if (reason == Qt::PopupFocusReason || reason == Qt::MenuBarFocusReason) return;
        SelectAmount();
        // The press of the click that gave the focus places the cursor and
        // drops this selection: select again at its release.
        selectOnClickRelease_ = reason == Qt::MouseFocusReason;
    } else if (event->type() == QEvent::FocusOut) {
        selectOnClickRelease_ = false;
    } else if (event->type() == QEvent::MouseButtonRelease && selectOnClickRelease_) {
        selectOnClickRelease_ = false;
        SelectAmount();
    }
}

int InspectionAids::ResultSlotOf(const QObject* object) const {
    for (int slot = 0; slot < SlotCount; ++slot) {
        if (resultIds_[static_cast<std::size_t>(slot)] == object) return slot;
    }
    return -1;
}

bool InspectionAids::IsButton(const QObject* object) const {
    return std::find(buttonIds_.begin(), buttonIds_.end(), object) != buttonIds_.end();
}

bool InspectionAids::IsF9Press(const QEvent* event) {
    // Whatever the modifier keys, and again for every repeat while held.
    return event->type() == QEvent::KeyPress &&
           static_cast<const QKeyEvent*>(event)->key() == Qt::Key_F9;
}

bool InspectionAids::IsRealKeyRelease(const QEvent* event) {
    // Auto-repeated releases are skipped, so the magnifier stays up while F9 is held.
    return event->type() == QEvent::KeyRelease &&
           !static_cast<const QKeyEvent*>(event)->isAutoRepeat();
}

// ---- Tooltips ---------------------------------------------------------------

void InspectionAids::RebuildButtonTips() {
    const bool dollarBase = mnuSwit_ && mnuSwit_->isChecked();
    const QString& prefix = dollarBase ? DollarPrefix : EuroPrefix;
    const auto& rates = dollarBase ? perDollar_ : perEuro_;
    for (std::size_t at = 0; at < buttons_.size(); ++at) {
        QToolButton* button = buttons_[at];
        if (!button) continue;
        const QString rate = rates[at] ? rates[at]->text() : QString();
        // A rate of 2.5 and button text Peso give "One EURO = 2.5 Peso"; a missing rate box leaves
        // the rate empty.
        button->setToolTip(prefix + rate + QLatin1Char(' ') + button->text());
    }
}

void InspectionAids::CopyResultTips() {
    for (const QPointer<QLineEdit>& box : results_) {
        if (box) box->setToolTip(box->text());
    }
}

// ---- Magnifier --------------------------------------------------------------

void InspectionAids::MagnifyAmount() {
    if (text4_) text4_->show();
    // Only the text is magnified; Image1 stays hidden for the amount.
    if (text4_ && text1_) text4_->setText(text1_->text());
}

void InspectionAids::MagnifyResult(int slot) {
    if (slot < 0 || slot >= SlotCount) return;
    const auto at = static_cast<std::size_t>(slot);
    if (text4_) text4_->show();
    if (image1_) image1_->show();
    if (text4_ && results_[at]) text4_->setText(results_[at]->text());
    if (image1_ && buttons_[at]) {
        // The button's 32 x 32 picture, shown at its natural size.
        image1_->setPixmap(buttons_[at]->icon().pixmap(QSize(PicturePixels, PicturePixels),
                                                       image1_->devicePixelRatioF()));
    }
}

void InspectionAids::HideMagnifier() {
    // Hidden only while showing, so releases with the magnifier already down change nothing.
    if (text4_ && !text4_->isHidden()) text4_->hide();
    if (image1_ && !image1_->isHidden()) image1_->hide();
}

// ---- Select-all ---------------------------------------------------------------

void InspectionAids::SelectAmount() {
    if (!text1_) return;
    // Selects from the start to the end of the text, leaving the cursor at the end.
    text1_->setSelection(0, static_cast<int>(text1_->text().size()));
}
