#pragma once

#include <QRect>
#include <QtGlobal>

// Window places and sizes are designed in twips: 1440 to the inch, 15 to the
// logical pixel. Qt's device-pixel scaling takes care of high-DPI screens.
namespace Twips {

inline constexpr int PerPixel = 15;

inline int ToPixels(int twips) { return qRound(static_cast<double>(twips) / PerPixel); }

inline QRect ToRect(int left, int top, int width, int height) {
    return {ToPixels(left), ToPixels(top), ToPixels(width), ToPixels(height)};
}

}  // namespace Twips
