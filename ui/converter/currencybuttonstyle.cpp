#include "ui/converter/currencybuttonstyle.h"

#include <QFontMetrics>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QStyleOptionToolButton>
#include <QWidget>

#include "ui/common/textfitting.h"

CurrencyButtonStyle::CurrencyButtonStyle() = default;

QFont CurrencyButtonStyle::captionFont(const QFont& buttonFont) {
    QFont caption = buttonFont;
    if (caption.pointSizeF() > 0) caption.setPointSizeF(caption.pointSizeF() * 8 / 9);
    caption.setStretch(QFont::SemiCondensed);
    return caption;
}

void CurrencyButtonStyle::drawControl(ControlElement element, const QStyleOption* option,
                                      QPainter* painter, const QWidget* widget) const {
    const auto* button = qstyleoption_cast<const QStyleOptionToolButton*>(option);
    if (element != CE_ToolButtonLabel || !button
        || button->toolButtonStyle != Qt::ToolButtonTextUnderIcon) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }

    QRect area = button->rect;
    if (button->state & (State_Sunken | State_On)) {
        area.translate(proxy()->pixelMetric(PM_ButtonShiftHorizontal, button, widget),
                       proxy()->pixelMetric(PM_ButtonShiftVertical, button, widget));
    }
    const QFontMetrics metrics(button->fontMetrics);
    const QRect captionRect(area.left(), area.bottom() - metrics.height() + 1, area.width(),
                            metrics.height());
    const QRect pictureArea(area.left(), area.top(), area.width(), captionRect.top() - area.top());

    const bool enabled = button->state & State_Enabled;
    const QIcon::Mode mode = !enabled                            ? QIcon::Disabled
                             : (button->state & State_MouseOver) ? QIcon::Active
                                                                 : QIcon::Normal;
    const qreal ratio = widget ? widget->devicePixelRatio() : painter->device()->devicePixelRatio();
    const QPixmap picture = button->icon.pixmap(button->iconSize, ratio, mode);
    if (!picture.isNull()) {
        const QSize size = picture.deviceIndependentSize().toSize();
        QRect target(QPoint(0, 0), size);
        target.moveCenter(pictureArea.center());
        painter->drawPixmap(target, picture);
    }

    // The caption's font shrinks until the caption fits the button's width.
    const QFont font = widget ? widget->font() : painter->font();
    const QFont fitted = TextFitting::fitFontToWidth(font, button->text, area.width());
    painter->save();
    painter->setFont(fitted);
    proxy()->drawItemText(painter, captionRect, Qt::AlignCenter | Qt::TextShowMnemonic,
                          button->palette, enabled, button->text, QPalette::ButtonText);
    painter->restore();
}
