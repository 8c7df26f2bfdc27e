#include "ui/coin/coindisplay.h"

#include <QPainter>
#include <QResizeEvent>

CoinDisplay::CoinDisplay(QSize size, QColor background, QWidget* parent)
    : QWidget(parent), image_(size, QImage::Format_RGB32), background_(background) {
    image_.fill(background_);
    // The image covers the whole widget: nothing underneath needs painting.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    resize(size);
}

QSize CoinDisplay::sizeHint() const { return image_.size(); }

void CoinDisplay::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.drawImage(event->rect(), image_, event->rect());
}

void CoinDisplay::resizeEvent(QResizeEvent* event) {
    // The image always has the box's size; it is made anew only when that changes.
    if (event->size() != image_.size()) {
        image_ = QImage(event->size(), QImage::Format_RGB32);
        image_.fill(background_);
    }
    QWidget::resizeEvent(event);
}
