#pragma once

#include <QColor>

#include "core/currencytable.h"

class QWidget;

// The model's plain RGB colours as Qt colours.
QColor toQColor(movrant::Rgb rgb);

// A widget's text colour (its palette's window-text role), set and read.
void setTextColour(QWidget* widget, const QColor& colour);
QColor textColour(const QWidget* widget);
// The text colour as close to the wanted one as keeps it readable on the
// window background the widget shows (Contrast::readableOn).
void setReadableTextColour(QWidget* widget, const QColor& wanted);

// A text box's background and, with it, a text colour readable on it: the
// palette's own text colour where it is, else black or white.
void setBoxColours(QWidget* box, const QColor& background);
