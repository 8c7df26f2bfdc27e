#pragma once

#include <QColor>
#include <QImage>
#include <QSize>
#include <QWidget>

// The visible box of a spinning coin: a borderless widget that
// keeps a persistent image of its own size and repaints itself from it.
// Drawing goes into the image; the widget only shows it.
//
// The image is in device pixels: the box's size times its device pixel
// ratio, with that ratio set on the image, so that it reaches the screen
// pixel for pixel at any scale.
class CoinDisplay : public QWidget {
    Q_OBJECT
public:
    CoinDisplay(QSize size, QColor background, QWidget* parent = nullptr);

    QImage& image() { return image_; }
    const QImage& image() const { return image_; }

    // Makes the image anew, cleared to the background, when the box's size
    // or `ratio` no longer match it; otherwise leaves it as it is.
    void matchDevicePixelRatio(qreal ratio);
    qreal imageDevicePixelRatio() const { return ratio_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void makeImage(QSize size, qreal ratio);

    QImage image_;       // RGB32, as large as the widget in device pixels
    QColor background_;  // what a new image starts as
    qreal ratio_ = 1;    // the image's device pixel ratio
};
