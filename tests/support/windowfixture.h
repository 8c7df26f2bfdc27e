#pragma once

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>

#include <memory>

#include "rates/ratesfetcher.h"

#include "tests/support/countingclicksound.h"
#include "tests/support/modalwatchdog.h"
#include "tests/support/recordingmessageboxes.h"
#include "tests/support/recordingstore.h"
#include "tests/support/scriptedsavefilechooser.h"
#include "ui/converter/converterwindow.h"

class InspectionAids;
class QAction;
class QLabel;
class QLineEdit;
class QToolButton;

// One converter window with a temporary store, a counting click sound,
// recorded messages and a modal-window watchdog. A fresh one per test; every
// window suite uses it (the platform is the one the test runs on: offscreen,
// or xcb under xvfb-run).
class WindowFixture {
public:
    WindowFixture();
    ~WindowFixture();

    // The window, created on first use (seed the store before loading).
    ConverterWindow& window();
    // Creates and loads the window, then makes it the active window.
    ConverterWindow& loadWindow();
    bool activeAfterLoad = false;
    void destroyWindow();
    bool hasWindow() const { return window_ != nullptr; }

    // Controls found by their names, as a screen reader or a test sees them.
    QAction* action(const QString& name);
    QToolButton* button(int index);
    QLineEdit* box(const QString& name);
    QString result(int slot);
    QLineEdit* resultBox(int slot);
    QLineEdit* rateBox(movrant::RateSetKind set, int slot);
    // The texts of all 48 rate boxes, per euro first.
    QStringList rateTexts();
    QLineEdit* amountBox() { return box(QStringLiteral("Text1")); }
    QLineEdit* magnifierBox() { return box(QStringLiteral("Text4")); }
    QLabel* magnifierPicture();
    QLabel* promptLabel();
    // The aids the window installed on itself.
    InspectionAids* aids();

    // Stores the currencies the window shows, before it loads.
    void seedShownCurrencies(const movrant::CurrencyList& shown);

    // Chooses the base by the check mark of the dollar-base action alone.
    void setDollarBase(bool dollarBase);

    // Types an amount and clicks the currency button with the mouse.
    void convert(const QString& amount, int buttonIndex);

    // What a face box holds for a picture: drawn over the window colour.
    QImage face(const QPixmap& picture);
    static bool sameImage(const QImage& a, const QImage& b);
    // A button's picture and what the magnifier picture shows, comparable.
    QImage buttonPicture(int index);
    QImage shownPicture();

    QTemporaryDir dir;
    std::unique_ptr<RecordingStore> store;
    CountingClickSound sound;
    RecordingMessageBoxes messages;
    ScriptedSaveFileChooser saveChooser;
    ModalWatchdog watchdog;
    // Made before the window and gone after it.
    RatesFetcher fetcher;

private:
    std::unique_ptr<ConverterWindow> window_;
};
