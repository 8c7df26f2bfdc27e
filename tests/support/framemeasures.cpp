#include "tests/support/framemeasures.h"

#include <QPainter>
#include <QRectF>

#include <algorithm>
#include <cstdlib>

namespace FrameMeasures {

namespace {

int channelDistance(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

}  // namespace

QImage over(const QPixmap& picture, const QColor& background, QSize pixels) {
    QImage image(pixels, QImage::Format_RGB32);
    image.fill(background);
    QPainter painter(&image);
    painter.drawPixmap(QRectF(image.rect()), picture, QRectF(picture.rect()));
    painter.end();
    return image;
}

QImage blownUp(const QImage& image, QSize pixels) {
    return image.convertToFormat(QImage::Format_RGB32)
        .scaled(pixels, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

double differingShare(const QImage& a, const QImage& b, int tolerance) {
    if (a.size() != b.size() || a.isNull()) return 1;
    const QImage left = a.convertToFormat(QImage::Format_RGB32);
    const QImage right = b.convertToFormat(QImage::Format_RGB32);
    qint64 differing = 0;
    for (int row = 0; row < left.height(); ++row) {
        for (int column = 0; column < left.width(); ++column) {
            if (channelDistance(left.pixel(column, row), right.pixel(column, row)) > tolerance) {
                ++differing;
            }
        }
    }
    return double(differing) / (double(left.width()) * left.height());
}

double meanDifference(const QImage& a, const QImage& b) {
    if (a.size() != b.size() || a.isNull()) return 255;
    const QImage left = a.convertToFormat(QImage::Format_RGB32);
    const QImage right = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int row = 0; row < left.height(); ++row) {
        for (int column = 0; column < left.width(); ++column) {
            const QRgb p = left.pixel(column, row);
            const QRgb q = right.pixel(column, row);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q))
                   + std::abs(qBlue(p) - qBlue(q));
        }
    }
    return sum / (3.0 * left.width() * left.height());
}

QString sharperThanBlownUp(const QImage& frame, const QImage& blownUp, const QImage& truth) {
    const double differing = differingShare(frame, blownUp);
    if (differing <= 0.03) {
        return QStringLiteral("only %1 of the pixels differ from the blown-up ones").arg(differing);
    }
    const double frameError = meanDifference(frame, truth);
    const double blownUpError = meanDifference(blownUp, truth);
    if (frameError >= 0.3 * blownUpError) {
        return QStringLiteral("off the picture by %1 per channel, blown up by %2")
            .arg(frameError)
            .arg(blownUpError);
    }
    return {};
}

int mixedPixels(const QImage& image, int row, int first, int last, const QColor& left,
                const QColor& right) {
    int mixed = 0;
    for (int column = first; column <= last; ++column) {
        const QRgb pixel = image.pixel(column, row);
        if (channelDistance(pixel, left.rgb()) > 8 && channelDistance(pixel, right.rgb()) > 8) {
            ++mixed;
        }
    }
    return mixed;
}

}  // namespace FrameMeasures
