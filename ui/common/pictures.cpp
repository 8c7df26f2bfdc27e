#include "ui/common/pictures.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QSvgRenderer>

#include "core/currencycatalogue.h"
#include "ui/common/flagiconengine.h"

namespace Pictures {

namespace {

// An SVG resource drawn by `draw` into a transparent image of size × ratio
// device pixels; null if it cannot be read or the size is empty.
template <typename Draw>
QPixmap renderSvg(const QString& resource, QSize size, qreal devicePixelRatio, Draw draw) {
    if (resource.isEmpty() || size.isEmpty() || devicePixelRatio <= 0) return {};
    QSvgRenderer renderer(resource);
    if (!renderer.isValid()) return {};

    QImage image(size * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) return {};
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(renderer, painter, image.size());
    painter.end();

    QPixmap pixmap = QPixmap::fromImage(std::move(image));
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

// The faint edge of a flag: a quarter of black over the flag.
constexpr QColor FlagEdge(0, 0, 0, 64);

// Where a flag of the proportion lies in a box of `size` logical pixels: as
// large as fits inside a margin of one pixel, centred, on whole logical
// pixels, so that it is the same place at every ratio and its edges fall on
// device pixels at whole ratios. Empty if nothing fits.
QRect flagPlace(QSizeF proportion, QSize size) {
    const QSizeF room(size.width() - 2, size.height() - 2);
    if (proportion.isEmpty() || room.isEmpty()) return {};
    const QSize flag = proportion.scaled(room, Qt::KeepAspectRatio).toSize();
    return {QPoint((size.width() - flag.width()) / 2, (size.height() - flag.height()) / 2), flag};
}

}  // namespace

QString resourcePath(const QString& name) {
    return QStringLiteral(":/pictures/") + name + QStringLiteral(".svg");
}

QString currencyResource(int id) {
    if (!movrant::CurrencyCatalogue::contains(id)) return {};
    const std::string_view flag = movrant::CurrencyCatalogue::at(id).flagId;
    return resourcePath(QString::fromLatin1(flag.data(), static_cast<qsizetype>(flag.size())));
}

QPixmap fromSvg(const QString& resource, QSize size, qreal devicePixelRatio) {
    return renderSvg(resource, size, devicePixelRatio,
                     [](QSvgRenderer& renderer, QPainter& painter, QSize pixels) {
                         renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
                     });
}

QPixmap flagFromSvg(const QString& resource, QSize size, qreal devicePixelRatio) {
    const auto draw = [size, devicePixelRatio](QSvgRenderer& renderer, QPainter& painter, QSize) {
        QSizeF proportion = renderer.viewBoxF().size();
        if (proportion.isEmpty()) proportion = QSizeF(renderer.defaultSize());
        const QRect place = flagPlace(proportion, size);
        if (place.isEmpty()) return;
        painter.scale(devicePixelRatio, devicePixelRatio);  // logical pixels from here
        // An opaque field: where two shapes of a flag meet on a fraction of a
        // pixel, the seam shows white, never the window through the flag.
        painter.fillRect(place, Qt::white);
        renderer.render(&painter, QRectF(place));
        // Nothing a flag draws beyond its own field shows. Erased rather than
        // clipped: a clip is not smoothed where the field's edge falls
        // between device pixels (at 1.5, say).
        QPainterPath beyond;
        beyond.addRect(QRectF(QPointF(0, 0), QSizeF(size)));
        beyond.addRect(QRectF(place));
        painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
        painter.fillPath(beyond, Qt::black);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        QPainterPath edge;
        edge.addRect(QRectF(place));
        edge.addRect(QRectF(place.adjusted(1, 1, -1, -1)));  // odd-even fill: a ring
        painter.fillPath(edge, FlagEdge);
    };
    return renderSvg(resource, size, devicePixelRatio, draw);
}

QPixmap currencyPicture(int id, qreal devicePixelRatio) {
    return flagFromSvg(currencyResource(id), IconSize, devicePixelRatio);
}

QIcon currencyIcon(int id) {
    const QString resource = currencyResource(id);
    if (resource.isEmpty()) return {};
    return QIcon(new FlagIconEngine(resource, IconSize));
}

QPixmap dollarSign(qreal devicePixelRatio) {
    return fromSvg(resourcePath(QStringLiteral("dollar")), IconSize, devicePixelRatio);
}

QPixmap banner(qreal devicePixelRatio) {
    return fromSvg(resourcePath(QStringLiteral("banner")), BannerSize, devicePixelRatio);
}

QPixmap mirroredBanner(qreal devicePixelRatio) {
    const QPixmap picture = banner(devicePixelRatio);
    if (picture.isNull()) return {};
    QPixmap mirrored = QPixmap::fromImage(picture.toImage().mirrored(true, false));
    mirrored.setDevicePixelRatio(devicePixelRatio);
    return mirrored;
}

QIcon programIcon() {
    QIcon icon;
    const QString picture = resourcePath(QStringLiteral("movrant"));
    for (const int side : {16, 24, 32, 48, 64, 128, 256}) {
        const QPixmap pixmap = fromSvg(picture, QSize(side, side));
        if (!pixmap.isNull()) icon.addPixmap(pixmap);
    }
    return icon;
}

}  // namespace Pictures
