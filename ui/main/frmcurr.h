#pragma once

#include <QMainWindow>
#include <QPixmap>
#include <QPointer>
#include <QString>

#include <memory>

#include "core/currencytable.h"
#include "ui/main/currencygrid.h"
#include "ui/main/mainmenu.h"

class ClickSound;
class CoinSpinner;
class MessageBoxes;
class QCloseEvent;
class QFrame;
class QLabel;
class QLineEdit;
class QToolButton;
class SettingsStore;
class ShortcutPrecedence;

// The converter window: the amount box, 24 currency buttons with their
// result boxes and hidden rate boxes, the spinning coin and the menu bar.
// It owns the converter's state and keeps it in its controls: the rates are
// the texts of the rate boxes, the results those of the result boxes, the base
// the check mark of MnuSwit, the mode the enabled flags of EditMenu,
// NormalMenu and mnuexit; its one variable is the display format.
class frmCurr : public QMainWindow {
    Q_OBJECT
public:
    frmCurr(SettingsStore& store, ClickSound& clickSound, MessageBoxes& messages,
            QWidget* parent = nullptr);
    ~frmCurr() override;

    // Start-up: shows the window as a thin strip, reads the stored base,
    // format and rates, and rolls down to the full height while pending
    // events run. Returns early, touching nothing, when the window is closed
    // or destroyed during the roll-down.
    void Load();

    // The window's full height: the menu bar and the whole client area.
    int FullHeight() const;

    // Click on the currency button Cmd1(buttonIndex): plays the click sound,
    // then converts the amount into the 24 result boxes.
    void Cmd1Click(int buttonIndex);
    void PlayClickSound();

    // Help menu entries. They only announce the request for now; the help
    // viewer and the About window connect here.
    void ShowHelp();
    void ShowAbout();

    // Windows that close with this one, where they exist.
    void SetSplashWindow(QWidget* splash);
    void SetAboutWindow(QWidget* about);

    // State, as held in the controls.
    const QString& Fmt() const { return fmt_; }
    movrant::BaseMode Base() const;
    bool InEditMode() const;

    // Controls, for the window's handlers and helpers.
    const MainMenu& Menu() const { return menu_; }
    const CurrencyGrid& Grid() const { return *grid_; }
    QLineEdit* AmountBox() const { return text1_; }     // Text1
    QLabel* Prompt() const { return label1_; }          // Label1
    QLineEdit* Magnifier() const { return text4_; }     // Text4
    QLabel* MagnifierPicture() const { return image1_; }  // Image1
    CoinSpinner& Coin() const { return *coin_; }

signals:
    void HelpRequested();
    void AboutRequested();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildTopStrip(QWidget* client);
    void BuildCoin(QWidget* client);
    void ConnectMenu();

    // Load steps.
    void ReadBase();
    void ReadFormat();
    void ReadRates(movrant::RateSetKind set);
    bool RollDown();  // false when the window was closed or destroyed meanwhile

    int HeightInTwips() const;
    void SetHeightInTwips(int twips);

    // Rate edit mode (EditMenu, NormalMenu), reached through the menu only.
    void EnterEditMode();
    void LeaveEditMode();

    void ChooseFormat(QAction* entry, const QString& fmt);
    void SetFormatMarks(QAction* chosen);
    void SwitchBase();
    movrant::RateSet RatesInForce() const;

    SettingsStore& store_;
    ClickSound& clickSound_;
    MessageBoxes& messages_;

    MainMenu menu_;
    std::unique_ptr<CurrencyGrid> grid_;
    QLineEdit* text1_ = nullptr;
    QLabel* label1_ = nullptr;
    QFrame* frame1_ = nullptr;
    QLineEdit* text4_ = nullptr;
    QLabel* image1_ = nullptr;
    QFrame* shape1_ = nullptr;
    CoinSpinner* coin_ = nullptr;
    ShortcutPrecedence* shortcutPrecedence_ = nullptr;

    QString fmt_;                // the display format; empty until Load
    int heightTwips_ = 0;        // the outer height last set, in twips
    bool closed_ = false;        // set once a close request has gone through

    QPointer<QWidget> splash_;
    QPointer<QWidget> about_;
};
