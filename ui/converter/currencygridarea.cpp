#include "ui/converter/currencygridarea.h"

#include <QScrollBar>

#include "ui/converter/currencygrid.h"

CurrencyGridArea::CurrencyGridArea(CurrencyGrid* grid, QWidget* parent) : QScrollArea(parent) {
    setObjectName(QStringLiteral("Frame1"));
    setFrameStyle(QFrame::Box | QFrame::Sunken);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setWidget(grid);
}

void CurrencyGridArea::setRoom(QSize room) {
    if (room == room_) return;
    room_ = room;
    updateGeometry();
}

QSize CurrencyGridArea::sizeHint() const {
    const int frame = 2 * frameWidth();
    const QSize whole = widget() ? widget()->sizeHint() + QSize(frame, frame) : QSize(frame, frame);
    if (room_.isEmpty()) return whole;
    QSize bounded = whole.boundedTo(room_);
    // A bar that scrolls one way takes room the other way.
    if (bounded.height() < whole.height())
        bounded.rwidth() =
            std::min(room_.width(), whole.width() + verticalScrollBar()->sizeHint().width());
    if (bounded.width() < whole.width())
        bounded.rheight() =
            std::min(room_.height(), whole.height() + horizontalScrollBar()->sizeHint().height());
    return bounded;
}

QSize CurrencyGridArea::minimumSizeHint() const { return sizeHint(); }
