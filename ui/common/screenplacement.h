#pragma once

class QWidget;

// Moves a window so that its frame is centred on a screen: the screen of
// `near` when it has one, else the primary screen. Without any screen the
// window stays where it is.
void centreOnScreen(QWidget* window, const QWidget* near = nullptr);
