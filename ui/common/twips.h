#pragma once

#include <QRect>
#include <QtGlobal>

// Window places and sizes are designed in twips: 1440 to the inch, 15 to the
// logical pixel. Qt's device-pixel scaling takes care of high-DPI screens.
namespace Twips {

inline constexpr int PerPixel = 15;

inline int toPixels(int twips) { return qRound(static_cast<double>(twips) / PerPixel); }

inline QRect toRect(int left, int top, int width, int height) {
    return {toPixels(left), toPixels(top), toPixels(width), toPixels(height)};
}

}  // namespace Twips
