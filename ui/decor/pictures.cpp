/*
 * Renders the program's pictures from SVG resources into pixmaps and icons. Each getter builds a
 * path under :/pictures/, and FromSvg draws that SVG onto a transparent image at the asked size
 * times the device pixel ratio. Any failure along the way, from a slot out of range to an SVG that
 * will not load, gives a null pixmap. The icon builders skip null pixmaps, so an icon can come
 * back with fewer sizes, or empty.
 */
#include "ui/decor/pictures.h"

#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QSvgRenderer>

#include "core/currencytable.h"

namespace Pictures {

QString ResourcePath(const QString& name) {
    return QStringLiteral(":/pictures/") + name + QStringLiteral(".svg");
}

// A slot outside 0 to SlotCount-1 gives an empty path, which FromSvg then turns into a null
// pixmap.
QString CurrencyResource(int slot) {
    if (slot < 0 || slot >= movrant::SlotCount) return {};
    const std::string_view id = movrant::CurrencyTable::Slot(slot).pictureId;
    return ResourcePath(QString::fromLatin1(id.data(), static_cast<qsizetype>(id.size())));
}

QPixmap FromSvg(const QString& resource, QSize size, qreal devicePixelRatio) {
    if (resource.isEmpty() || size.isEmpty() || devicePixelRatio <= 0) return {};
    QSvgRenderer renderer(resource);
    if (!renderer.isValid()) return {};

    // The image holds physical pixels: a 32x32 size at ratio 2.0 gives a 64x64 image, and setting
    // the ratio on the pixmap below makes it still lay out as 32x32.
    QImage image(size * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) return {};
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(image.size())));
    painter.end();

    QPixmap pixmap = QPixmap::fromImage(std::move(image));
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

QPixmap Currency(int slot) { return FromSvg(CurrencyResource(slot), IconSize); }

QIcon CurrencyIcon(int slot) {
    QIcon icon;
    // A 1x and a 2x rendering of the same picture go into one icon, so a high-DPI screen can use
    // the sharper one.
    for (const qreal ratio : {1.0, 2.0}) {
        const QPixmap pixmap = FromSvg(CurrencyResource(slot), IconSize, ratio);
        if (!pixmap.isNull()) icon.addPixmap(pixmap);
    }
    return icon;
}

QPixmap DollarSign() { return FromSvg(ResourcePath(QStringLiteral("dollar")), IconSize); }

QPixmap Banner() { return FromSvg(ResourcePath(QStringLiteral("banner")), BannerSize); }

QPixmap MirroredBanner() {
    const QPixmap banner = Banner();
    // A missing banner stays null instead of being mirrored.
    if (banner.isNull()) return {};
    return QPixmap::fromImage(banner.toImage().mirrored(true, false));
}

QIcon ProgramIcon() {
    QIcon icon;
    const QString euro = ResourcePath(QStringLiteral("eu"));
    // One rendering per common icon side; any side whose rendering fails is left out of the icon.
    for (const int side : {16, 24, 32, 48, 64, 128, 256}) {
        const QPixmap pixmap = FromSvg(euro, QSize(side, side));
        if (!pixmap.isNull()) icon.addPixmap(pixmap);
    }
    return icon;
}

}  // namespace Pictures
