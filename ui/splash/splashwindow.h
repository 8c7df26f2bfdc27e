#pragma once

#include <QFrame>
#include <QTimer>

#include <functional>

#include "ui/common/appinfo.h"

class CoinSpinner;
class QCloseEvent;
class QKeyEvent;
class QLabel;
class QMouseEvent;
class ShapeWidget;

// The start-up window: the program's title and version and a turning coin
// for three seconds, then the hand-over to the main window.
//
// Ownership: the splash does not set WA_DeleteOnClose itself; its owner
// chooses. The program's StartSequence sets it, so that unloading (closing)
// destroys the window; a splash without it outlives its unloading.
// Unloading means closing it: it hides and both timers stop. Closing it
// again, e.g. from the main window's close flow, does nothing more.
//
// The hand-over runs once, at the first tick of the hand-over timer (3000 ms after load()):
// it calls the owner's callback, which opens the main window and returns
// when that window's roll-down has finished (true), or false if it could
// not be opened. The splash then unloads itself in either case. The callback
// may run a nested event loop; if the splash is destroyed meanwhile, the
// hand-over touches nothing afterwards.
class SplashWindow : public QFrame {
    Q_OBJECT
public:
    using HandOver = std::function<bool()>;

    explicit SplashWindow(AppInfo info = AppInfo::build(), QWidget* parent = nullptr);
    ~SplashWindow() override;

    void setHandOver(HandOver handOver);

    // The load: centres the window on the screen and shows it at once, then
    // fills in the version and the title, and starts both timers.
    void load();

    // The hand-over timer's tick: the hand-over, only the first time.
    void handOverToConverter();

    // The unload: closes the window and stops both timers.
    void unload();

    bool handedOver() const { return handedOver_; }

    // The coin turning (the default) or resting on its front face.
    void setAnimated(bool animated);

    // Controls, for the window's handlers and tests.
    QFrame* frame() const { return frame_; }
    QLabel* productName() const { return productName_; }
    QLabel* version() const { return version_; }
    ShapeWidget* coinTile() const { return coinTile_; }
    CoinSpinner& coin() const { return *coin_; }
    QTimer& handOverTimer() { return handOverTimer_; }  // 3000 ms, once: the hand-over
    QTimer& coinTimer();                                // 100 ms: the coin

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    AppInfo info_;
    HandOver handOver_;
    bool handedOver_ = false;

    QFrame* frame_ = nullptr;
    ShapeWidget* coinTile_ = nullptr;
    QLabel* productName_ = nullptr;
    QLabel* version_ = nullptr;
    CoinSpinner* coin_ = nullptr;
    QTimer handOverTimer_;
};
