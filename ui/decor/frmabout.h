#pragma once

#include <QDialog>
#include <QTimer>

#include <functional>

#include "ui/decor/appinfo.h"

class CoinSpinner;
class QFrame;
class QLabel;
class QPushButton;
class ShapeWidget;

// The About window: the program's icon, title and version, a turning award
// banner, a blinking badge and a note on a blinking band. It is opened
// modally, a fresh window for every opening, so each opening starts from the
// design look (band shown, badge in the button-text colour, its frame in the
// window-text colour). OK, Enter, Esc and the close box close it; closing
// stops both timers.
class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(AppInfo info = AppInfo::Build(), QWidget* parent = nullptr);
    ~frmAbout() override;

    // The main window's "About" command: makes a fresh About window, tells
    // `opened` about it (so the main window can close it first when it
    // closes itself), loads it and runs it modally, centred on the screen,
    // with no owner. Returns when it is closed; the window is gone by then.
    // Other windows' timers run on meanwhile. `mainWindow` is used only
    // before the window runs (to pick the screen), so it may be destroyed
    // while the About window is open; `opened` is not called again.
    static void ShowModal(QWidget* mainWindow, const std::function<void(frmAbout*)>& opened = {},
                          AppInfo info = AppInfo::Build());

    // Load: caption, version label and title label, each kept at its design
    // text if its look-up fails; then both timers start.
    void Load();

    // Timer2's tick: one step of the badge's blink.
    void Blink();

    // Controls, for the window's handlers and tests.
    QLabel* Icon() const { return picIcon_; }
    QLabel* Title() const { return lblTitle_; }
    QLabel* Version() const { return lblVersion_; }
    QLabel* Badge() const { return lblBadge_; }
    QLabel* Note() const { return label2_; }          // Label2
    ShapeWidget* BadgeFrame() const { return shape1_; }   // Shape1
    ShapeWidget* Band() const { return shape2_; }         // Shape2
    QPushButton* OkButton() const { return cmdOK_; }
    CoinSpinner& Banner() const { return *coin_; }
    QTimer& Timer1();                    // 100 ms: the banner
    QTimer& Timer2() { return timer2_; } // 500 ms: the blink

    static QColor BlinkRed() { return {255, 0, 0}; }

public slots:
    void done(int result) override;

private:
    void CentreOnScreen(QWidget* near);
    void BuildHeader();
    void BuildBanner();
    void BuildBadge();
    void BuildNote();

    AppInfo info_;
    QLabel* picIcon_ = nullptr;
    QLabel* lblTitle_ = nullptr;
    QLabel* lblVersion_ = nullptr;
    QFrame* line1Grey_ = nullptr;    // Line1(1)
    QFrame* line1White_ = nullptr;   // Line1(0)
    CoinSpinner* coin_ = nullptr;
    ShapeWidget* shape1_ = nullptr;
    QLabel* lblBadge_ = nullptr;
    QPushButton* cmdOK_ = nullptr;
    ShapeWidget* shape2_ = nullptr;
    QLabel* label2_ = nullptr;
    QTimer timer2_;
};
