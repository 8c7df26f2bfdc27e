#pragma once

#include <QScrollArea>
#include <QSize>

class CurrencyGrid;

// The frame around the currency grid, which scrolls it where the screen
// cannot hold it. It asks for the grid's whole size, no more than the room
// it is given (what the screen leaves the window for the grid), and never
// for less: the window is as large as the grid needs, or as large as the
// screen allows with the grid scrolling inside it.
class CurrencyGridArea : public QScrollArea {
    Q_OBJECT
public:
    CurrencyGridArea(CurrencyGrid* grid, QWidget* parent = nullptr);

    // The largest size the area may take; an empty size sets no bound.
    void setRoom(QSize room);
    QSize room() const { return room_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    QSize room_;
};
