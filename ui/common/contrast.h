#pragma once

#include <QColor>

// How well text stands out from its background, by the relative luminance
// and contrast ratio of the Web Content Accessibility Guidelines (WCAG 2),
// and colours chosen to keep text readable in any palette, light or dark.
namespace Contrast {

// The least contrast ratio of readable body text (WCAG level AA).
inline constexpr double Readable = 4.5;

// 0 for black to 1 for white, from the colour's sRGB channels.
double relativeLuminance(const QColor& colour);
// From 1 (no contrast) to 21 (black on white), whichever colour is lighter.
double ratio(const QColor& a, const QColor& b);

// The wanted colour where it reaches `minimum` against the background;
// otherwise the least blend of it towards white (on a dark background) or
// black (on a light one) that does, so that its hue stays recognisable.
// Black or white itself where even that falls short.
QColor readableOn(const QColor& wanted, const QColor& background, double minimum = Readable);

// The text colour for a background: the preferred one where it is readable
// there, else black or white, whichever stands out more.
QColor textOn(const QColor& background, const QColor& preferred);

}  // namespace Contrast
