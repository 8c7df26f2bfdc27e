#pragma once

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

// Measures for comparing a frame drawn at a device pixel ratio above 1 with
// a frame drawn at 1 and blown up: how much of it differs, how far each is
// from the picture itself, and how wide an edge is.
namespace FrameMeasures {

// The picture drawn over `background` into an RGB32 image of `pixels`
// device pixels, scaled to it if it has another size.
QImage over(const QPixmap& picture, const QColor& background, QSize pixels);

// The image scaled to `pixels` the blocky way, each pixel repeated.
QImage blownUp(const QImage& image, QSize pixels);

// The share (0 to 1) of pixels in which two images of one size differ by
// more than `tolerance` in a colour channel; 1 when the sizes differ.
double differingShare(const QImage& a, const QImage& b, int tolerance = 8);

// The mean difference per colour channel (0 to 255) of two images of one
// size; 255 when the sizes differ.
double meanDifference(const QImage& a, const QImage& b);

// The picture as it truly is at `pixels`: drawn over `background` at eight
// times that size and each block of 8 × 8 averaged into one pixel.
// `draw(ratio)` gives the picture drawn for a device pixel ratio.
template <typename Draw>
QImage truePicture(Draw draw, qreal ratio, const QColor& background, QSize pixels) {
    return over(draw(8 * ratio), background, pixels * 8)
        .scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Why `frame` is not a sharper rendering than `blownUp` (a frame drawn at 1×
// and blown up to the same pixels), measured against `truth` (truePicture
// of the same part); empty when it is: more than 3 % of its pixels differ
// from the blown-up ones, and it is off the truth by less than 0.3 times as
// much per channel.
QString sharperThanBlownUp(const QImage& frame, const QImage& blownUp, const QImage& truth);

// How many pixels of one row, from `first` to `last` (inclusive), are
// neither `left` nor `right`: the width of a blurred edge between them.
int mixedPixels(const QImage& image, int row, int first, int last, const QColor& left,
                const QColor& right);

}  // namespace FrameMeasures
