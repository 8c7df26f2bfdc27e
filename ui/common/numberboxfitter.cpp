#include "ui/common/numberboxfitter.h"

#include <QEvent>
#include <QLineEdit>

#include "ui/common/textfitting.h"

using Measure = TextFitting::Measure;

NumberBoxFitter::NumberBoxFitter(QLineEdit* box)
    : QObject(box), box_(box), designFont_(box->font()) {
    setObjectName(QStringLiteral("NumberBoxFitter"));
    box->installEventFilter(this);
    connect(box, &QLineEdit::textChanged, this, &NumberBoxFitter::fit);
    // Typing comes as a change and then an edit: the view follows the cursor.
    connect(box, &QLineEdit::textEdited, this, [this] { startPending_ = false; });
}

NumberBoxFitter* NumberBoxFitter::attach(QLineEdit* box) {
    if (!box) return nullptr;
    if (NumberBoxFitter* existing = of(box)) return existing;
    auto* fitter = new NumberBoxFitter(box);
    fitter->fit();
    return fitter;
}

NumberBoxFitter* NumberBoxFitter::of(const QLineEdit* box) {
    return box ? box->findChild<NumberBoxFitter*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

bool NumberBoxFitter::textFits() const {
    return !box_
           || TextFitting::fitsWidth(box_->font(), box_->text(),
                                     TextFitting::lineEditTextWidth(box_), Measure::LineEdit);
}

void NumberBoxFitter::fit() {
    if (!box_) return;
    const QFont fitted =
        TextFitting::fitFontToWidth(designFont_, box_->text(), TextFitting::lineEditTextWidth(box_),
                                    TextFitting::NumberBoxFloor, Measure::LineEdit);
    if (fitted != box_->font()) {
        applying_ = true;
        box_->setFont(fitted);
        applying_ = false;
    }
    // A box with the focus may be one the user is typing into: whether this
    // change was typed is known only after it, so its start is shown at the
    // next paint unless it was.
    if (box_->hasFocus()) {
        startPending_ = true;
    } else {
        showStart();
    }
}

void NumberBoxFitter::showStart() {
    startPending_ = false;
    if (!box_ || textFits() || box_->cursorPosition() == 0) return;
    box_->setCursorPosition(0);
}

bool NumberBoxFitter::eventFilter(QObject* watched, QEvent* event) {
    if (watched == box_) {
        switch (event->type()) {
        case QEvent::FontChange:
            if (!applying_) {
                designFont_ = box_->font();
                fit();
            }
            break;
        case QEvent::Resize:
        case QEvent::StyleChange:
            fit();
            break;
        case QEvent::FocusOut:
            showStart();
            break;
        case QEvent::Paint:
            if (startPending_) showStart();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}
