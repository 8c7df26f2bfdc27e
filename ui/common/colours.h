#pragma once

#include <QColor>

#include "core/currencytable.h"

class QWidget;

// The model's plain RGB colours as Qt colours.
QColor toQColor(movrant::Rgb rgb);

// A widget's text colour (its palette's window-text role), set and read.
void setTextColour(QWidget* widget, const QColor& colour);
QColor textColour(const QWidget* widget);
