#include "ui/common/colours.h"

#include <QPalette>
#include <QWidget>

#include "ui/common/contrast.h"

QColor toQColor(movrant::Rgb rgb) { return QColor(rgb.red, rgb.green, rgb.blue); }

void setTextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

QColor textColour(const QWidget* widget) { return widget->palette().color(QPalette::WindowText); }

void setReadableTextColour(QWidget* widget, const QColor& wanted) {
    setTextColour(widget, Contrast::readableOn(wanted, widget->palette().color(QPalette::Window)));
}

void setBoxColours(QWidget* box, const QColor& background) {
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, background);
    palette.setColor(QPalette::Text,
                     Contrast::textOn(background, palette.color(QPalette::Active, QPalette::Text)));
    box->setPalette(palette);
}
