#include "ui/coin/coindisplay.h"

#include <QPainter>
#include <QResizeEvent>

CoinDisplay::CoinDisplay(QSize size, QColor background, QWidget* parent)
    : QWidget(parent), background_(background) {
    makeImage(size, devicePixelRatioF());
    // The image covers the whole widget: nothing underneath needs painting.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    resize(size);
}

QSize CoinDisplay::sizeHint() const { return size(); }

void CoinDisplay::matchDevicePixelRatio(qreal ratio) {
    if (ratio != ratio_ || image_.size() != size() * ratio) makeImage(size(), ratio);
}

void CoinDisplay::paintEvent(QPaintEvent*) {
    // The painter is clipped to the region to repaint; the image carries its
    // ratio, so it covers the box exactly.
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), image_);
}

void CoinDisplay::resizeEvent(QResizeEvent* event) {
    // The image always has the box's size; it is made anew only when that changes.
    if (event->size() * ratio_ != image_.size()) makeImage(event->size(), ratio_);
    QWidget::resizeEvent(event);
}

void CoinDisplay::makeImage(QSize size, qreal ratio) {
    ratio_ = ratio;
    image_ = QImage(size * ratio, QImage::Format_RGB32);
    image_.setDevicePixelRatio(ratio);
    image_.fill(background_);
}
