#include "ui/common/contrast.h"

#include <algorithm>
#include <cmath>

namespace Contrast {

namespace {

// One sRGB channel (0 to 1) made linear.
double linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

// The colour moved a share of `step` 255ths of the way to the target.
QColor blend(const QColor& from, const QColor& to, int step) {
    const auto channel = [step](int a, int b) {
        return a + static_cast<int>(std::lround((b - a) * step / 255.0));
    };
    return {channel(from.red(), to.red()), channel(from.green(), to.green()),
            channel(from.blue(), to.blue())};
}

}  // namespace

double relativeLuminance(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF())
           + 0.0722 * linear(rgb.blueF());
}

double ratio(const QColor& a, const QColor& b) {
    const double first = relativeLuminance(a);
    const double second = relativeLuminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

QColor readableOn(const QColor& wanted, const QColor& background, double minimum) {
    const QColor opaque = wanted.toRgb();
    if (ratio(opaque, background) >= minimum) return opaque;
    const QColor white(255, 255, 255);
    const QColor black(0, 0, 0);
    const QColor target = ratio(white, background) > ratio(black, background) ? white : black;
    // The blend's contrast grows with its step: the least step that reaches
    // the minimum, by halving.
    int low = 0;     // falls short
    int high = 255;  // the target itself
    while (high - low > 1) {
        const int middle = (low + high) / 2;
        (ratio(blend(opaque, target, middle), background) >= minimum ? high : low) = middle;
    }
    return blend(opaque, target, high);
}

QColor textOn(const QColor& background, const QColor& preferred) {
    if (ratio(preferred, background) >= Readable) return preferred.toRgb();
    const QColor white(255, 255, 255);
    const QColor black(0, 0, 0);
    return ratio(white, background) > ratio(black, background) ? white : black;
}

}  // namespace Contrast
