#pragma once

#include <memory>

#include "settings/settingsstore.h"
#include "ui/decor/frmsplash.h"
#include "ui/help/helpcommand.h"
#include "ui/main/dialogmessageboxes.h"
#include "ui/main/soundfileclicksound.h"

class frmCurr;

// How the program starts and what its windows share: the splash window comes
// first; three seconds later it opens the converter window, which rolls down
// in the middle of that hand-over, and then the splash goes. The converter's
// Help menu opens the help window and the About window.
//
// Everything here lives for the whole run; the converter window is made at
// the hand-over.
class StartSequence {
public:
    StartSequence();
    ~StartSequence();

    StartSequence(const StartSequence&) = delete;
    StartSequence& operator=(const StartSequence&) = delete;

    // Loads the splash window; the event loop does the rest.
    void Start();

    frmSplash& Splash() { return splash_; }
    frmCurr* MainWindow() const { return window_.get(); }

private:
    bool OpenMainWindow();

    frmSplash splash_;
    SettingsStore store_;
    SoundFileClickSound clickSound_;
    DialogMessageBoxes messages_;
    HelpCommand help_;
    std::unique_ptr<frmCurr> window_;
};
