#pragma once

#include <QFont>

#include <algorithm>
#include <cmath>

// The windows' design sizes are pixels at a 9 pt font. A larger font makes
// them larger in proportion, so that texts keep their room; a smaller one
// keeps the design's.
namespace DesignSize {

inline constexpr qreal DesignPoints = 9;

// The font's size over the design's, at least 1.
inline qreal scaleOf(const QFont& font) {
    const qreal points = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 0.75;
    return std::max(1.0, points / DesignPoints);
}

// A design size in pixels for the font.
inline int scaled(int pixels, const QFont& font) {
    return static_cast<int>(std::lround(pixels * scaleOf(font)));
}

}  // namespace DesignSize
