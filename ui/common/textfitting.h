#pragma once

#include <QFont>
#include <QRect>
#include <QString>

class QLabel;
class QLineEdit;

// Fits a text to a fixed box by shrinking its font, never by moving or
// resizing the box. Labels and captions shrink as far as the text needs;
// number boxes stop at a floor (a share of the design size) and show the
// start of a text that is still too wide.
class TextFitting {
public:
    // How a text's width is measured against its box.
    enum class Measure {
        Plain,     // the advance of the text, as a label or caption draws it
        LineEdit,  // as a QLineEdit decides whether it must scroll
    };

    // The share of its design size a number box's font may shrink to.
    static constexpr qreal NumberBoxFloor = 0.7;

    // The design font when the text fits `width` with it; otherwise the same
    // face shrunk until the text fits, but never below floor × the design
    // size (0: no floor but a readable minimum of a few pixels).
    [[nodiscard]] static QFont fitFontToWidth(const QFont& design, const QString& text, int width,
                                              qreal floor = 0, Measure measure = Measure::Plain);

    // Whether the text fits `width` drawn in `font`.
    [[nodiscard]] static bool fitsWidth(const QFont& font, const QString& text, int width,
                                        Measure measure = Measure::Plain);

    // The width the text needs in `font`.
    static int requiredWidth(const QFont& font, const QString& text,
                             Measure measure = Measure::Plain);

    // The width a label gives its text: its contents less its margins and indent.
    static int labelTextWidth(const QLabel* label);
    // Where a line edit draws its text: the style's text area less the text
    // margins and the line edit's own small side margins; and its width.
    static QRect lineEditTextRect(const QLineEdit* box);
    static int lineEditTextWidth(const QLineEdit* box);
};
