#pragma once

#include <QFont>
#include <QString>

#include <optional>

class QLabel;

// Texts and faces of the labels of the splash and About windows.

// A label takes a looked-up text only when the look-up succeeded; otherwise
// it keeps its design text. False when nothing was set. A label with a
// LabelFitter has its font fitted to the new text at once.
bool setLabelText(QLabel* label, const std::optional<QString>& text);

// The sans-serif face that stands in for the design's Arial and MS Sans Serif.
QFont sansSerifFont(qreal points, bool bold);
