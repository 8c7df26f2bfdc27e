#include "ui/common/textfitting.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>
#include <cmath>

namespace {

// QLineEdit keeps this many pixels free on each side of its text.
constexpr int LineEditSideMargin = 2;
// The smallest face a label shrinks to when there is no floor.
constexpr qreal SmallestPixels = 4;
// Each further try is this much smaller than the last.
constexpr qreal ShrinkStep = 0.96;
constexpr int MaxTries = 40;

bool usesPoints(const QFont& font) { return font.pointSizeF() > 0; }

qreal sizeOf(const QFont& font) {
    return usesPoints(font) ? font.pointSizeF() : static_cast<qreal>(font.pixelSize());
}

void setSize(QFont& font, qreal size, bool points) {
    if (points) {
        font.setPointSizeF(size);
    } else {
        font.setPixelSize(std::max(1, static_cast<int>(std::floor(size))));
    }
}

}  // namespace

int TextFitting::requiredWidth(const QFont& font, const QString& text, Measure measure) {
    const QFontMetrics metrics(font);
    if (measure == Measure::Plain) return metrics.horizontalAdvance(text);
    // A line edit scrolls once its natural text width, one pixel for the
    // cursor and the bearings that reach out of the glyph boxes pass its width.
    const QFontMetricsF exact(font);
    const int leftBearing = std::max(0, -metrics.minLeftBearing());
    const int rightBearing = std::max(0, -metrics.minRightBearing());
    return static_cast<int>(std::lround(exact.horizontalAdvance(text))) + 1 + leftBearing
           + rightBearing;
}

bool TextFitting::fitsWidth(const QFont& font, const QString& text, int width, Measure measure) {
    return requiredWidth(font, text, measure) <= width;
}

QFont TextFitting::fitFontToWidth(const QFont& design, const QString& text, int width, qreal floor,
                                  Measure measure) {
    if (text.isEmpty() || width <= 0 || fitsWidth(design, text, width, measure)) return design;
    const bool points = usesPoints(design);
    const qreal designSize = sizeOf(design);
    if (designSize <= 0) return design;
    // Without a floor, stop at a few pixels, counted in the font's own unit.
    const qreal pixelsPerUnit =
        points ? QFontMetricsF(design).height() / designSize : static_cast<qreal>(1);
    const qreal smallest =
        floor > 0 ? designSize * floor : std::min(designSize, SmallestPixels / pixelsPerUnit);

    // First guess: the size in proportion to the widths, then smaller steps
    // until it fits, since hinting makes widths only roughly proportional.
    const int needed = requiredWidth(design, text, measure);
    qreal size = std::max(smallest, designSize * width / std::max(1, needed));
    QFont font = design;
    for (int attempt = 0; attempt < MaxTries; ++attempt) {
        setSize(font, size, points);
        if (size <= smallest || fitsWidth(font, text, width, measure)) break;
        size = std::max(smallest, size * ShrinkStep);
    }
    // Pixel sizes round down; never go below the floor because of it.
    if (!points && floor > 0 && font.pixelSize() < designSize * floor) {
        font.setPixelSize(static_cast<int>(std::ceil(designSize * floor)));
    }
    return font;
}

int TextFitting::labelTextWidth(const QLabel* label) {
    if (!label) return 0;
    int width = label->contentsRect().width() - 2 * label->margin();
    // A label with a frame and no indent of its own indents by half an "x".
    int indent = label->indent();
    if (indent < 0 && label->frameWidth() > 0) {
        indent = QFontMetrics(label->font()).horizontalAdvance(QLatin1Char('x')) / 2;
    }
    if (indent > 0 && (label->alignment() & (Qt::AlignLeft | Qt::AlignRight))) width -= indent;
    return std::max(0, width);
}

QRect TextFitting::lineEditTextRect(const QLineEdit* box) {
    if (!box) return {};
    QStyleOptionFrame option;
    option.initFrom(box);
    option.rect = box->rect();
    option.lineWidth =
        box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    if (box->isReadOnly()) option.state |= QStyle::State_ReadOnly;
    option.features = QStyleOptionFrame::None;
    const QRect area = box->style()
                           ->subElementRect(QStyle::SE_LineEditContents, &option, box)
                           .marginsRemoved(box->textMargins());
    return area.adjusted(LineEditSideMargin, 0, -LineEditSideMargin, 0);
}

int TextFitting::lineEditTextWidth(const QLineEdit* box) {
    return std::max(0, lineEditTextRect(box).width());
}
