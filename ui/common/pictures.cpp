#include "ui/common/pictures.h"

#include <QColor>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QRectF>
#include <QSvgRenderer>

#include "core/currencycatalogue.h"

namespace Pictures {

QString resourcePath(const QString& name) {
    return QStringLiteral(":/pictures/") + name + QStringLiteral(".svg");
}

QString currencyResource(int id) {
    if (!movrant::CurrencyCatalogue::contains(id)) return {};
    const std::string_view flag = movrant::CurrencyCatalogue::at(id).flagId;
    return resourcePath(QString::fromLatin1(flag.data(), static_cast<qsizetype>(flag.size())));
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

QPixmap placeholderFlag(qreal devicePixelRatio) {
    if (devicePixelRatio <= 0) return {};
    QImage image(IconSize * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(devicePixelRatio, devicePixelRatio);
    // A flag's 4:3 field, centred like the drawn flags.
    const QRectF field(1.5, 5.5, 29, 21);
    painter.setPen(QPen(QColor(128, 128, 128), 1));
    painter.setBrush(QColor(216, 216, 216));
    painter.drawRect(field);
    painter.end();
    QPixmap pixmap = QPixmap::fromImage(std::move(image));
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

QPixmap currencyPicture(int id, qreal devicePixelRatio) {
    const QString resource = currencyResource(id);
    if (resource.isEmpty()) return {};
    if (!QFile::exists(resource)) return placeholderFlag(devicePixelRatio);
    return fromSvg(resource, IconSize, devicePixelRatio);
}

QIcon currencyIcon(int id) {
    QIcon icon;
    for (const qreal ratio : {1.0, 2.0}) {
        const QPixmap pixmap = currencyPicture(id, ratio);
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
