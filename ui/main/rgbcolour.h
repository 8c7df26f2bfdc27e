#pragma once

#include <QColor>

#include "core/currencytable.h"

// The model's plain RGB colours as Qt colours.
inline QColor ToQColor(movrant::Rgb rgb) { return QColor(rgb.red, rgb.green, rgb.blue); }
