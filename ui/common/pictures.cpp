#include "ui/common/pictures.h"

#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QSvgRenderer>

#include "core/currencytable.h"

namespace Pictures {

QString resourcePath(const QString& name) {
    return QStringLiteral(":/pictures/") + name + QStringLiteral(".svg");
}

QString currencyResource(int slot) {
    if (slot < 0 || slot >= movrant::SlotCount) return {};
    const std::string_view id = movrant::CurrencyTable::slot(slot).pictureId;
    return resourcePath(QString::fromLatin1(id.data(), static_cast<qsizetype>(id.size())));
}

QPixmap fromSvg(const QString& resource, QSize size, qreal devicePixelRatio) {
    if (resource.isEmpty() || size.isEmpty() || devicePixelRatio <= 0) return {};
    QSvgRenderer renderer(resource);
    if (!renderer.isValid()) return {};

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

QPixmap currencyPicture(int slot, qreal devicePixelRatio) {
    return fromSvg(currencyResource(slot), IconSize, devicePixelRatio);
}

QIcon currencyIcon(int slot) {
    QIcon icon;
    for (const qreal ratio : {1.0, 2.0}) {
        const QPixmap pixmap = fromSvg(currencyResource(slot), IconSize, ratio);
        if (!pixmap.isNull()) icon.addPixmap(pixmap);
    }
    return icon;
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
    const QString euro = resourcePath(QStringLiteral("eu"));
    for (const int side : {16, 24, 32, 48, 64, 128, 256}) {
        const QPixmap pixmap = fromSvg(euro, QSize(side, side));
        if (!pixmap.isNull()) icon.addPixmap(pixmap);
    }
    return icon;
}

}  // namespace Pictures
