#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

// The program's pictures, drawn from the SVG files compiled into it at
// ":/pictures/<name>.svg": the currency flags, the red dollar sign, the
// About window's banner and the program icon (the euro picture).
// A picture that cannot be loaded comes back null; callers go on without it.
// Pixmaps have a device pixel ratio of 1 unless a function is given another:
// then they hold the logical size times that ratio in device pixels, drawn
// from the vectors at that size.
namespace Pictures {

inline constexpr QSize IconSize{32, 32};
inline constexpr QSize BannerSize{275, 71};

// ":/pictures/" + name + ".svg".
QString resourcePath(const QString& name);
// The picture resource of a catalogue currency, named by its flag id; empty
// for an id outside the catalogue. The resource may not exist yet.
QString currencyResource(int id);

// The SVG resource (or file) rendered into a pixmap of size × ratio device
// pixels, transparent where the picture is; null if it cannot be read or
// the size is empty.
QPixmap fromSvg(const QString& resource, QSize size, qreal devicePixelRatio = 1.0);

// 32 × 32 flag of a catalogue currency, or the neutral placeholder where
// its flag has no picture; null outside the catalogue.
QPixmap currencyPicture(int id, qreal devicePixelRatio = 1.0);
QIcon currencyIcon(int id);  // the same at 32 × 32 and at 2× for buttons
// The stand-in for a flag without a picture: a plain grey field with a
// darker outline, as large as a flag.
QPixmap placeholderFlag(qreal devicePixelRatio = 1.0);
// 32 × 32 red dollar sign (the coin's design back face).
QPixmap dollarSign(qreal devicePixelRatio = 1.0);
QPixmap banner(qreal devicePixelRatio = 1.0);          // 275 × 71 award banner
QPixmap mirroredBanner(qreal devicePixelRatio = 1.0);  // the banner mirrored left to right
QIcon programIcon();                                   // the euro picture from 16 to 256 pixels

}  // namespace Pictures
