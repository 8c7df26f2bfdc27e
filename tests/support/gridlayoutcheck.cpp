#include "tests/support/gridlayoutcheck.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QRect>
#include <QToolButton>

#include "ui/converter/currencygrid.h"

namespace {

QRect placeIn(const QWidget* grid, const QWidget* widget) {
    return {widget->mapTo(grid, QPoint(0, 0)), widget->size()};
}

}  // namespace

QStringList GridLayoutCheck::faults(const CurrencyGrid& grid) {
    QStringList found;
    QList<QRect> taken;
    QRect previous;
    for (const int id : grid.currencies()) {
        const QToolButton* button = grid.button(id);
        const QLineEdit* box = grid.resultBox(id);
        if (!button || !box || button->isHidden() || box->isHidden()) {
            found.append(QStringLiteral("currency %1 not shown").arg(id));
            continue;
        }
        const QRect buttonPlace = placeIn(&grid, button);
        const QRect boxPlace = placeIn(&grid, box);
        const QString name = button->accessibleName();
        if (!grid.rect().contains(buttonPlace) || !grid.rect().contains(boxPlace))
            found.append(name + QStringLiteral(": outside the grid"));
        for (const QRect& other : taken) {
            if (other.intersects(buttonPlace) || other.intersects(boxPlace)) {
                found.append(name + QStringLiteral(": over another"));
                break;
            }
        }
        if (boxPlace.left() <= buttonPlace.right())
            found.append(name + QStringLiteral(": box not right of its button"));
        taken << buttonPlace << boxPlace;
        const int caption = QFontMetrics(button->font()).horizontalAdvance(button->text());
        if (caption > button->width()) {
            found.append(QStringLiteral("%1: caption of %2 px in %3 px")
                             .arg(name)
                             .arg(caption)
                             .arg(button->width()));
        }
        if (!previous.isNull()) {
            const bool below =
                buttonPlace.left() == previous.left() && buttonPlace.top() > previous.top();
            if (!below && buttonPlace.left() <= previous.left())
                found.append(name + QStringLiteral(": out of order"));
        }
        previous = buttonPlace;
    }
    return found;
}
