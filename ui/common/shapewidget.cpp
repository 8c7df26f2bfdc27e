#include "ui/common/shapewidget.h"

#include <QPainter>
#include <QPen>
#include <QRectF>

#include <algorithm>

ShapeWidget::ShapeWidget(Kind kind, QColor border, std::optional<QColor> fill, QWidget* parent)
    : QWidget(parent), kind_(kind), border_(border), fill_(fill) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // See-through shapes paint only their outline over what lies beneath.
    setAttribute(Qt::WA_NoSystemBackground, !fill_.has_value());
}

void ShapeWidget::setBorderColor(QColor colour) {
    if (colour == border_) return;
    border_ = colour;
    update();
}

void ShapeWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The outline lies on the outermost pixels of the widget, as a shape's
    // one-pixel border does.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPen pen(border_);
    pen.setWidth(1);
    painter.setPen(pen);
    painter.setBrush(fill_ ? QBrush(*fill_) : QBrush(Qt::NoBrush));
    switch (kind_) {
    case Kind::Rectangle:
        painter.drawRect(box);
        break;
    case Kind::RoundedRectangle: {
        painter.setRenderHint(QPainter::Antialiasing);
        // Corners rounded over a sixth of the shorter side.
        const qreal radius = std::min(box.width(), box.height()) / 6.0;
        painter.drawRoundedRect(box, radius, radius);
        break;
    }
    }
}
