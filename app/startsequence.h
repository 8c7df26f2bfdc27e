#pragma once

#include <QPointer>

#include <memory>

#include "app/terminationsignals.h"
#include "rates/ratesfetcher.h"
#include "settings/settingsstore.h"
#include "ui/common/dialogmessageboxes.h"
#include "ui/converter/soundfileclicksound.h"
#include "ui/help/helpcommand.h"
#include "ui/splash/splashwindow.h"

class ConverterWindow;

// How the program starts and what its windows share: the splash window comes
// first; three seconds later it opens the converter window, which rolls down
// in the middle of that hand-over, and then the splash goes. The converter's
// Help menu opens the help window and the About window.
//
// Everything here lives for the whole run, but for the two windows: the
// converter window is made at the hand-over, and the splash window is
// destroyed as soon as it is unloaded (after the hand-over, or when the run
// ends during the splash), so that no hidden window stays behind. While it lives, the platform's
// requests to end the program (SIGTERM, SIGINT, SIGHUP) end the run through end().
class StartSequence {
public:
    StartSequence();
    ~StartSequence();

    StartSequence(const StartSequence&) = delete;
    StartSequence& operator=(const StartSequence&) = delete;

    // Loads the splash window; the event loop does the rest.
    void start();

    // Ends the run at the platform's request, whatever the program is doing:
    // during the splash the splash unloads and no converter comes; otherwise
    // the converter closes as Exit closes it, the splash and About windows
    // first, even in the middle of its roll-down. In edit mode the converter
    // would refuse with a modal message that nobody may be there to answer,
    // so it stays as it is. The event loop then ends with status 0.
    void end();

    // The splash window; null once it is unloaded and gone.
    SplashWindow* splash() const { return splash_.data(); }
    ConverterWindow* converterWindow() const { return window_.get(); }

private:
    bool openConverterWindow();
    void exitEventLoop();  // with status 0, once the event loop runs

    // Made first: the platform's requests end the run from the very start,
    // whatever is made after it (the store included).
    TerminationSignals termination_;
    QPointer<SplashWindow> splash_;  // ours until it deletes itself on closing
    SettingsStore store_;
    SoundFileClickSound clickSound_;
    DialogMessageBoxes messages_;
    HelpCommand help_;
    RatesFetcher fetcher_;  // outlives the converter window
    std::unique_ptr<ConverterWindow> window_;
};
