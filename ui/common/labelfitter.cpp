#include "ui/common/labelfitter.h"

#include <QEvent>
#include <QLabel>

#include "ui/common/textfitting.h"

LabelFitter::LabelFitter(QLabel* label)
    : QObject(label), label_(label), designFont_(label->font()) {
    setObjectName(QStringLiteral("LabelFitter"));
    label->installEventFilter(this);
}

LabelFitter* LabelFitter::attach(QLabel* label) {
    if (!label) return nullptr;
    if (LabelFitter* existing = of(label)) return existing;
    auto* fitter = new LabelFitter(label);
    fitter->fit();
    return fitter;
}

LabelFitter* LabelFitter::of(const QLabel* label) {
    return label ? label->findChild<LabelFitter*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void LabelFitter::fit() {
    if (!label_) return;
    const QFont fitted = TextFitting::fitFontToWidth(designFont_, label_->text(),
                                                     TextFitting::labelTextWidth(label_));
    if (fitted == label_->font()) return;
    applying_ = true;
    label_->setFont(fitted);
    applying_ = false;
}

bool LabelFitter::eventFilter(QObject* watched, QEvent* event) {
    if (watched == label_) {
        switch (event->type()) {
        case QEvent::FontChange:
            if (!applying_) {
                designFont_ = label_->font();
                fit();
            }
            break;
        case QEvent::Paint:
        case QEvent::Show:
        case QEvent::Resize:
            fit();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}
