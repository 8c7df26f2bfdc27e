#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

// The program's pictures, drawn from the SVG files compiled into it at
// ":/pictures/<name>.svg": a flag for every currency of the catalogue (named
// by its flag id), the red dollar sign, the About window's banner and the
// program icon.
// A picture that cannot be loaded comes back null; callers go on without it.
// Pixmaps have a device pixel ratio of 1 unless a function is given another:
// then they hold the logical size times that ratio in device pixels, drawn
// from the vectors at that size.
namespace Pictures {

inline constexpr QSize IconSize{32, 32};
inline constexpr QSize BannerSize{275, 71};

// ":/pictures/" + name + ".svg".
QString resourcePath(const QString& name);
// The flag resource of a currency by its catalogue id (a slot of the
// converter window's 24 is its currency's id); empty for any other number.
QString currencyResource(int id);

// The SVG resource (or file) rendered into a pixmap of size × ratio device
// pixels, transparent where the picture is; null if it cannot be read or
// the size is empty.
QPixmap fromSvg(const QString& resource, QSize size, qreal devicePixelRatio = 1.0);

// The SVG flag drawn at its own proportion, as large as fits, centred in a
// box of size × ratio device pixels with a margin of one logical pixel and
// on whole logical pixels (the same place at every ratio), edged by a faint
// line so that a white field shows on white; transparent around it. Null if
// it cannot be read or the size is empty.
QPixmap flagFromSvg(const QString& resource, QSize size, qreal devicePixelRatio = 1.0);

// 32 × 32 flag of a currency of the catalogue; null for any other id.
QPixmap currencyPicture(int id, qreal devicePixelRatio = 1.0);
// The flag as a 32 × 32 icon for buttons, drawn at whatever size and ratio a
// screen asks for when it first asks (FlagIconEngine); null for any other id.
QIcon currencyIcon(int id);
// 32 × 32 red dollar sign (the coin's design back face).
QPixmap dollarSign(qreal devicePixelRatio = 1.0);
QPixmap banner(qreal devicePixelRatio = 1.0);          // 275 × 71 award banner
QPixmap mirroredBanner(qreal devicePixelRatio = 1.0);  // the banner mirrored left to right
QIcon programIcon();                                   // the program's picture, 16 to 256 pixels

}  // namespace Pictures
