#pragma once

#include <QStringList>

class CurrencyGrid;

// What a user sees of the currency grid, as a list of faults (empty when
// none): every shown button and result box lies inside the grid, none over
// another, each box right of its button, every caption whole in its
// button, and the places follow the order of the currencies: down a
// column, then on to the next column to the right.
class GridLayoutCheck {
public:
    [[nodiscard]] static QStringList faults(const CurrencyGrid& grid);
};
