#pragma once

#include <QColor>
#include <QDialog>
#include <QTimer>

#include <functional>

#include "ui/common/appinfo.h"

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
class AboutWindow : public QDialog {
    Q_OBJECT
public:
    explicit AboutWindow(AppInfo info = AppInfo::build(), QWidget* parent = nullptr);
    ~AboutWindow() override;

    // The main window's "About" command: makes a fresh About window, tells
    // `opened` about it (so the main window can close it first when it
    // closes itself), loads it and runs it modally, centred on the screen,
    // with no owner. Returns when it is closed; the window is gone by then.
    // Other windows' timers run on meanwhile. `mainWindow` is used only
    // before the window runs (to pick the screen), so it may be destroyed
    // while the About window is open; `opened` is not called again.
    static void showModal(QWidget* mainWindow, const std::function<void(AboutWindow*)>& opened = {},
                          AppInfo info = AppInfo::build());

    // The load: caption, version label and title label, each kept at its design
    // text if its look-up fails; then both timers start.
    void load();

    // The blink timer's tick: one step of the badge's blink.
    void blink();

    // Motion on (the default) or off: off, the banner rests on its front
    // face and the badge and band keep their design look; on, a loaded
    // window turns and blinks again.
    void setAnimated(bool animated);
    bool isAnimated() const { return animated_; }

    // Controls, for the window's handlers and tests.
    QLabel* icon() const { return icon_; }
    QLabel* title() const { return title_; }
    QLabel* version() const { return version_; }
    QLabel* badge() const { return badge_; }
    QLabel* note() const { return note_; }
    ShapeWidget* badgeFrame() const { return badgeFrame_; }
    ShapeWidget* band() const { return band_; }
    QPushButton* okButton() const { return okButton_; }
    CoinSpinner& banner() const { return *coin_; }
    QTimer& bannerTimer();                        // 100 ms: the banner
    QTimer& blinkTimer() { return blinkTimer_; }  // 500 ms: the blink

    static QColor blinkRed() { return {255, 0, 0}; }

public slots:
    void done(int result) override;

private:
    void buildHeader();
    void buildBanner();
    void buildBadge();
    void buildNote();
    void showDesignLook();  // band shown, badge in the button-text colour
    QColor badgeColour() const;

    AppInfo info_;
    QLabel* icon_ = nullptr;
    QLabel* title_ = nullptr;
    QLabel* version_ = nullptr;
    QFrame* greyLine_ = nullptr;
    QFrame* whiteLine_ = nullptr;
    CoinSpinner* coin_ = nullptr;
    ShapeWidget* badgeFrame_ = nullptr;
    QLabel* badge_ = nullptr;
    QPushButton* okButton_ = nullptr;
    ShapeWidget* band_ = nullptr;
    QLabel* note_ = nullptr;
    QTimer blinkTimer_;
    bool loaded_ = false;  // between load() and closing
    bool animated_ = true;
};
