#pragma once

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>

#include <memory>

#include "countingclicksound.h"
#include "modalwatchdog.h"
#include "recordingmessageboxes.h"
#include "recordingstore.h"
#include "ui/main/frmcurr.h"

class QAction;
class QLineEdit;
class QToolButton;

// One converter window with a temporary store, a counting click sound,
// recorded messages and a modal-window watchdog. A fresh one per test.
class WindowFixture {
public:
    WindowFixture();
    ~WindowFixture();

    // The window, created on first use (seed the store before loading).
    frmCurr& Window();
    // Creates and loads the window, then makes it the active window.
    frmCurr& LoadWindow();
    bool activeAfterLoad = false;
    void DestroyWindow();
    bool HasWindow() const { return window_ != nullptr; }

    // Controls found by their names, as a screen reader or a test sees them.
    QAction* Entry(const QString& name);
    QToolButton* Button(int index);
    QLineEdit* Box(const QString& name);
    QString Result(int slot);

    // Types an amount and clicks the currency button with the mouse.
    void Convert(const QString& amount, int buttonIndex);

    // What a face box holds for a picture: drawn over the window colour.
    QImage Face(const QPixmap& picture);
    static bool SameImage(const QImage& a, const QImage& b);

    QTemporaryDir dir;
    std::unique_ptr<RecordingStore> store;
    CountingClickSound sound;
    RecordingMessageBoxes messages;
    ModalWatchdog watchdog;

private:
    std::unique_ptr<frmCurr> window_;
};
