#pragma once

#include <QMainWindow>
#include <QPixmap>
#include <QPointer>
#include <QString>

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "core/conversion.h"
#include "core/currencycatalogue.h"
#include "core/currencytable.h"
#include "ui/converter/convertermenu.h"
#include "ui/converter/currencygrid.h"

class ClickSound;
class CoinSpinner;
class CurrencyGridArea;
class MessageBoxes;
class QCloseEvent;
class QFrame;
class QLabel;
class QLineEdit;
class QToolButton;
class ResultsExport;
class SaveFileChooser;
class RateEditSession;
class PastDayCommands;
class RatesCommands;
class RatesFetcher;
class SettingsStore;
class ShapeWidget;
class ShortcutPrecedence;
class StatusLine;
class StoreWatcher;

// The converter window: the amount box, the buttons of the currencies the
// user shows with their result boxes and hidden rate boxes, the spinning
// coin and the menu bar, in layouts: the window is as large as its contents
// need at its font, up to the screen's available area, where the grid
// scrolls.
// It owns the converter's state and keeps it in its controls: the rates are
// the texts of the rate boxes, the results those of the result boxes, the base
// the check mark of dollarBaseAction, the mode the enabled flags of editModeAction,
// normalModeAction, cancelEditAction and exitAction; its variables are the display format and,
// in edit mode, the RateEditSession.
class ConverterWindow : public QMainWindow {
    Q_OBJECT
public:
    ConverterWindow(SettingsStore& store, ClickSound& clickSound, MessageBoxes& messages,
                    RatesFetcher& fetcher, QWidget* parent = nullptr);
    ~ConverterWindow() override;

    // Start-up: shows the window as a thin strip, reads the stored base,
    // format and rates, and rolls down to the full height while pending
    // events run. Returns early, touching nothing, when the window is closed
    // or destroyed during the roll-down.
    void load();

    // The window's full height: the menu bar, the whole client area (the
    // grid as tall as the screen allows) and the status line.
    int fullHeight() const;

    // A click on the button of a shown currency (a catalogue id): plays the
    // click sound, then converts the amount from that currency into the
    // result boxes of the shown currencies. A currency without a rate says
    // so in the prompt instead.
    void convertFrom(int id);
    void playClickSound();
    // Enter in the amount box: a click on the button of the currency whose
    // ISO code follows the amount ("100 DEM", "2.5 usd"), the code taken
    // off the amount, else of the currency chosen last; nothing before any
    // currency was chosen.
    void convertFromAmountBox();
    // The last conversion again, on the rates in force now (after new rates
    // came in), without the click.
    void redoLastConversion();

    // The results of the last conversion as a table: the copy to the
    // clipboard (plain text and HTML) and the save as a CSV file, through
    // the save-file chooser, written whole or not at all.
    void copyResults();
    void saveResults();
    // The question where to save; the window asks through a real dialog
    // unless given another chooser, which must outlive it.
    void setSaveFileChooser(SaveFileChooser& chooser);

    // The Help menu actions. They announce the request; the start sequence
    // opens the help window and the About window for it.
    void showHelp();
    void showAbout();

    // Tools > Choose Currencies...: the chooser, opened window-modal; its
    // OK shows and stores the choice at once (applyChoice).
    void chooseCurrencies();
    void applyChoice(const movrant::CurrencyList& shown);

    // Windows that close with this one, where they exist.
    void setSplashWindow(QWidget* splash);
    void setAboutWindow(QWidget* about);

    // State, as held in the controls.
    const QString& displayFormat() const { return fmt_; }
    movrant::BaseMode base() const;
    bool inEditMode() const;
    // Tools > Animations: the coins turn and the About window blinks.
    bool animationsOn() const;

    // Controls, for the window's handlers and helpers.
    const ConverterMenu& menu() const { return menu_; }
    const CurrencyGrid& grid() const { return *grid_; }
    QLineEdit* amountBox() const { return amountBox_; }
    QLabel* promptLabel() const { return promptLabel_; }
    QLineEdit* magnifierBox() const { return magnifierBox_; }
    QLabel* magnifierPicture() const { return magnifierPicture_; }
    CoinSpinner& coin() const { return *coin_; }
    StatusLine* statusLine() const { return statusLine_; }
    // File > Import Rates File... and Tools > Update Rates from the ECB.
    RatesCommands& ratesCommands() const { return *ratesCommands_; }
    // Tools > Rates of a Past Day... and Back to Current Rates.
    PastDayCommands& pastDayCommands() const { return *pastDayCommands_; }

signals:
    void helpRequested();
    void aboutRequested();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void convert(int id);  // convertFrom without the click
    void buildTopStrip(QWidget* strip);
    void buildCoin(QWidget* strip);
    // The grid shows these currencies; the window's size follows.
    void showCurrencies(const movrant::CurrencyList& shown);
    // Gives the grid the room the screen leaves it.
    void fitToScreen();
    // Fixes the window at the size its contents need.
    void fixSize();
    void connectMenu();
    void connectRatesCommands();
    void connectPastDayCommands();

    // Steps of load().
    void readBase();
    void readFormat();
    void readRates(movrant::RateSetKind set);
    void readRateSource();
    void readAnimations();
    bool rollDown();  // false when the window was closed or destroyed meanwhile

    // The store's trouble in the status line: what its reporter said, then
    // after each write what the store says now.
    void showStoreProblem(const QString& text);
    void refreshStoreProblem();
    // The problem the status line shows: a refused rate before the store's.
    void showProblem();

    int statusBarHeight() const;
    int menuBarHeight() const;
    int heightInTwips() const;
    void setHeightInTwips(int twips);

    // Rate edit mode (editModeAction, normalModeAction, cancelEditAction),
    // reached through the menu only.
    void enterEditMode();
    void leaveEditMode();
    void cancelEditMode();  // the rate boxes and the store as on entry
    void returnToNormalMode();
    // Another instance or the command line wrote the store: its rates are
    // taken into the boxes, outside edit mode.
    void followStore();

    void chooseFormat(QAction* action, const QString& fmt);
    void setFormatMarks(QAction* chosen);
    void switchBase();
    void switchAnimations();
    movrant::RateSet ratesInForce() const;
    movrant::ConversionResult conversion(const QString& amount, int id,
                                         const movrant::RateSet& rates) const;
    void showResults(const movrant::ConversionResult& result);
    void showRefusal(const QString& text);
    // The prompt of a conversion from the chosen slot in the language installed.
    static QString promptText(const std::string& prompt, int chosenSlot);

    // Copy Results and Save Results As are enabled once a conversion has
    // filled the result boxes, and never in edit mode.
    void updateResultActions();

    SettingsStore& store_;
    ClickSound& clickSound_;
    MessageBoxes& messages_;

    ConverterMenu menu_;
    QWidget* topStrip_ = nullptr;
    CurrencyGrid* grid_ = nullptr;
    CurrencyGridArea* gridArea_ = nullptr;
    QLineEdit* amountBox_ = nullptr;
    QLabel* promptLabel_ = nullptr;
    QLineEdit* magnifierBox_ = nullptr;
    QLabel* magnifierPicture_ = nullptr;
    ShapeWidget* coinTile_ = nullptr;
    CoinSpinner* coin_ = nullptr;
    ShortcutPrecedence* shortcutPrecedence_ = nullptr;
    StatusLine* statusLine_ = nullptr;
    RatesCommands* ratesCommands_ = nullptr;
    StoreWatcher* storeWatcher_ = nullptr;
    std::unique_ptr<RateEditSession> editSession_;
    PastDayCommands* pastDayCommands_ = nullptr;

    std::unique_ptr<ResultsExport> resultsExport_;

    // What the last conversion converted: the amount text and the currency.
    struct Converted {
        QString amount;
        int slot = 0;
    };
    std::optional<Converted> converted_;

    QString fmt_;                    // the display format; empty until load()
    QString storeProblem_;           // the store's trouble shown in the status line
    QString rateProblem_;            // why the last sweep stopped, while in edit mode
    std::optional<int> lastChosen_;  // the slot of the currency converted from last
    int heightTwips_ = 0;            // the outer height last set, in twips
    bool fitted_ = false;            // the window has its size: it follows its contents
    bool closed_ = false;            // set once a close request has gone through

    QPointer<QWidget> splash_;
    QPointer<QWidget> about_;
};
