#include "ui/common/labeltext.h"

#include <QLabel>

#include "ui/common/labelfitter.h"

bool setLabelText(QLabel* label, const std::optional<QString>& text) {
    if (!label || !text) return false;
    label->setText(*text);
    if (LabelFitter* fitter = LabelFitter::of(label)) fitter->fit();
    return true;
}

QFont sansSerifFont(qreal points, bool bold) {
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}
