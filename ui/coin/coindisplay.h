#pragma once

#include <QColor>
#include <QImage>
#include <QSize>
#include <QWidget>

// The visible box of a spinning coin: a borderless widget that
// keeps a persistent image of its own size and repaints itself from it.
// Drawing goes into the image; the widget only shows it.
class CoinDisplay : public QWidget {
    Q_OBJECT
public:
    CoinDisplay(QSize size, QColor background, QWidget* parent = nullptr);

    QImage& image() { return image_; }
    const QImage& image() const { return image_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QImage image_;        // RGB32, as large as the widget
    QColor background_;   // what a new image starts as
};
