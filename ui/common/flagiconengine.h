#pragma once

#include <QIconEngine>
#include <QMap>
#include <QPixmap>
#include <QSize>
#include <QString>

// A currency flag as an icon drawn on demand: each size a view asks for
// (the button's 32 × 32 times the screen's ratio, 1.25, 1.5, 2 …) is drawn
// once from the flag's vectors, at that size, and kept; no size is drawn
// before it is needed.
class FlagIconEngine : public QIconEngine {
public:
    // resource: the flag's SVG; logicalSize: the size at a ratio of 1.
    FlagIconEngine(QString resource, QSize logicalSize);

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override;
    QString key() const override;
    bool isNull() override;

private:
    QString resource_;
    QSize logicalSize_;
    QMap<std::pair<int, int>, QPixmap> drawn_;  // by device width and height
};
