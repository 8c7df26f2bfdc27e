#pragma once

#include <QColor>
#include <QWidget>

#include <optional>

// A drawn shape as a window's designer places it: a rectangle or a rounded
// rectangle with a one-pixel outline, filled or see-through. It takes no
// input; clicks go to what lies beneath.
class ShapeWidget : public QWidget {
    Q_OBJECT
public:
    enum class Kind { Rectangle, RoundedRectangle };

    ShapeWidget(Kind kind, QColor border, std::optional<QColor> fill, QWidget* parent = nullptr);

    Kind shapeKind() const { return kind_; }
    QColor borderColor() const { return border_; }
    void setBorderColor(QColor colour);
    std::optional<QColor> fillColor() const { return fill_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Kind kind_;
    QColor border_;
    std::optional<QColor> fill_;  // nullopt: transparent inside
};
