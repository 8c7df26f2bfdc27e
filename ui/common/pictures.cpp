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

QPixmap currencyPicture(int slot) { return fromSvg(currencyResource(slot), IconSize); }

QIcon currencyIcon(int slot) {
    QIcon icon;
    for (const qreal ratio : {1.0, 2.0}) {
        const QPixmap pixmap = fromSvg(currencyResource(slot), IconSize, ratio);
        if (!pixmap.isNull()) icon.addPixmap(pixmap);
    }
    return icon;
}

QPixmap dollarSign() { return fromSvg(resourcePath(QStringLiteral("dollar")), IconSize); }

QPixmap banner() { return fromSvg(resourcePath(QStringLiteral("banner")), BannerSize); }

QPixmap mirroredBanner() {
    const QPixmap picture = banner();
    if (picture.isNull()) return {};
    return QPixmap::fromImage(picture.toImage().mirrored(true, false));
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
