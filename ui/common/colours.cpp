#include "ui/common/colours.h"

#include <QPalette>
#include <QWidget>

QColor toQColor(movrant::Rgb rgb) { return QColor(rgb.red, rgb.green, rgb.blue); }

void setTextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

QColor textColour(const QWidget* widget) { return widget->palette().color(QPalette::WindowText); }
