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
    return !box_ || TextFitting::fitsWidth(box_->font(), box_->text(),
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
    // While the user types, the view follows the cursor as usual.
    if (!box_->hasFocus()) showStart();
}

void NumberBoxFitter::showStart() {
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
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}
