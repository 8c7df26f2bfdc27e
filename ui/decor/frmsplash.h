#pragma once

#include <QFrame>
#include <QTimer>

#include <functional>

#include "ui/decor/appinfo.h"

class CoinSpinner;
class QCloseEvent;
class QKeyEvent;
class QLabel;
class QMouseEvent;
class ShapeWidget;

// The start-up window: the program's title and version and a turning coin
// for three seconds, then the hand-over to the main window.
//
// Ownership: the splash never deletes itself (no WA_DeleteOnClose). Its
// owner, the program's main(), keeps it alive for the whole run, typically
// on the stack before the event loop. Unloading means closing it: it hides
// and both timers stop. Closing it again, e.g. from the main window's close
// flow, does nothing more.
//
// The hand-over runs once, at the first tick of Timer1 (3000 ms after Load):
// it calls the owner's callback, which opens the main window and returns
// when that window's roll-down has finished (true), or false if it could
// not be opened. The splash then unloads itself in either case. The callback
// may run a nested event loop; if the splash is destroyed meanwhile, the
// hand-over touches nothing afterwards.
class frmSplash : public QFrame {
    Q_OBJECT
public:
    using HandOver = std::function<bool()>;

    explicit frmSplash(AppInfo info = AppInfo::Build(), QWidget* parent = nullptr);
    ~frmSplash() override;

    void SetHandOver(HandOver handOver);

    // Load: centres the window on the screen and shows it at once, then
    // fills in the version and the title, and starts both timers.
    void Load();

    // Timer1's tick: the hand-over, only the first time.
    void HandOverToMainWindow();

    // Unload: closes the window and stops both timers.
    void Unload();

    bool HandedOver() const { return handedOver_; }

    // Controls, for the window's handlers and tests.
    QFrame* Frame1() const { return frame1_; }
    QLabel* ProductName() const { return lblProductName_; }   // lblProductName
    QLabel* Version() const { return lblVersion_; }           // lblVersion
    ShapeWidget* CoinTile() const { return shape1_; }         // Shape1
    CoinSpinner& Coin() const { return *coin_; }
    QTimer& Timer1() { return timer1_; }   // 3000 ms, once: the hand-over
    QTimer& Timer2();                      // 100 ms: the coin

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void CentreOnScreen();

    AppInfo info_;
    HandOver handOver_;
    bool handedOver_ = false;

    QFrame* frame1_ = nullptr;
    ShapeWidget* shape1_ = nullptr;
    QLabel* lblProductName_ = nullptr;
    QLabel* lblVersion_ = nullptr;
    CoinSpinner* coin_ = nullptr;
    QTimer timer1_;
};
