#pragma once

#include <QProxyStyle>

// Lays out a currency button: its 32 x 32 picture above its caption in a
// button only 40 pixels high. The caption takes the bottom line of the
// button and the picture is centred in the space above it; the flags leave
// the top and bottom rows of their pictures transparent, so nothing of a
// flag is lost where the picture reaches past that space. A caption wider
// than the button is drawn in a smaller font (TextFitting) until it fits.
// Everything else is drawn by the usual style.
class CurrencyButtonStyle : public QProxyStyle {
    Q_OBJECT
public:
    CurrencyButtonStyle();

    // The narrow face of the captions, from the button's own font.
    static QFont captionFont(const QFont& buttonFont);

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
};
