#pragma once

#include <QColor>

#include "ui/common/contrast.h"

// What a user sees as the program's red or blue text: the hue at full
// saturation, readable on the window behind it, in any palette.
namespace ReadableColours {

inline bool isReadableInHue(const QColor& shown, const QColor& window, int hue) {
    return shown.hslHue() == hue && shown.hslSaturation() == 255
           && Contrast::ratio(shown, window) >= Contrast::Readable;
}

inline bool isRed(const QColor& shown, const QColor& window) {
    return isReadableInHue(shown, window, 0);
}

inline bool isBlue(const QColor& shown, const QColor& window) {
    return isReadableInHue(shown, window, 240);
}

}  // namespace ReadableColours
