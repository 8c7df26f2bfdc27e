#include "ui/common/flagiconengine.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include <utility>

#include "ui/common/pictures.h"

FlagIconEngine::FlagIconEngine(QString resource, QSize logicalSize)
    : resource_(std::move(resource)), logicalSize_(logicalSize) {}

QPixmap FlagIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) {
    if (size.isEmpty() || logicalSize_.isEmpty()) return {};
    // The ratio the size asks for: the flag keeps its margin and edge in
    // proportion at any of them.
    const qreal ratio = qMin(qreal(size.width()) / logicalSize_.width(),
                             qreal(size.height()) / logicalSize_.height());
    const std::pair key(size.width(), size.height());
    auto found = drawn_.find(key);
    if (found == drawn_.end()) {
        QPixmap flag = Pictures::flagFromSvg(resource_, logicalSize_, ratio);
        flag.setDevicePixelRatio(1.0);
        found = drawn_.insert(key, flag);
    }
    if (mode == QIcon::Normal || found->isNull()) return *found;
    // Disabled and selected looks as the style makes them for any icon.
    QStyleOption option;
    option.palette = QApplication::palette();
    return QApplication::style()->generatedIconPixmap(mode, *found, &option);
}

void FlagIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
                           QIcon::State state) {
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    const QPixmap drawn = pixmap(rect.size() * ratio, mode, state);
    painter->drawPixmap(rect, drawn);
}

QSize FlagIconEngine::actualSize(const QSize& size, QIcon::Mode, QIcon::State) {
    return logicalSize_.scaled(size, Qt::KeepAspectRatio);
}

QIconEngine* FlagIconEngine::clone() const { return new FlagIconEngine(*this); }

QString FlagIconEngine::key() const { return QStringLiteral("FlagIconEngine"); }

bool FlagIconEngine::isNull() { return resource_.isEmpty() || logicalSize_.isEmpty(); }
