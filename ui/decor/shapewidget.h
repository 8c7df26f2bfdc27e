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

    Kind ShapeKind() const { return kind_; }
    QColor BorderColor() const { return border_; }
    void SetBorderColor(QColor colour);
    std::optional<QColor> FillColor() const { return fill_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Kind kind_;
    QColor border_;
    std::optional<QColor> fill_;   // nullopt: transparent inside
};
