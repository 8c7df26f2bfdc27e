#include "app/startsequence.h"

#include <QCoreApplication>
#include <QObject>
#include <QThread>
#include <QTimer>

#include "ui/decor/frmabout.h"
#include "ui/main/frmcurr.h"

StartSequence::StartSequence()
    : clickSound_(SoundFileClickSound::DefaultPath()),
      help_(HelpCommand::BuildHelpFile(), messages_) {
    splash_.SetHandOver([this] { return OpenMainWindow(); });
    QObject::connect(&termination_, &TerminationSignals::Requested, &splash_, [this] { End(); });
}

StartSequence::~StartSequence() = default;

void StartSequence::Start() { splash_.Load(); }

void StartSequence::End() {
    frmCurr* main = window_.get();
    if (!main) {
        splash_.Unload();   // stops the hand-over too
    } else if (main->isVisible() && !main->InEditMode()) {
        main->close();      // a roll-down in progress stops at once
    }
    ExitEventLoop();
}

void StartSequence::ExitEventLoop() {
    // The exit ends every running loop, modal ones (About, a message) too;
    // their windows go with main(). Start-up may process events before
    // main() enters its loop, and an exit then would be lost: try again from
    // inside the loop.
    if (QThread::currentThread()->loopLevel() > 0) {
        QCoreApplication::exit(0);
        return;
    }
    QTimer::singleShot(0, &splash_, [this] { ExitEventLoop(); });
}

bool StartSequence::OpenMainWindow() {
    window_ = std::make_unique<frmCurr>(store_, clickSound_, messages_);
    frmCurr* main = window_.get();
    main->SetSplashWindow(&splash_);
    QObject::connect(main, &frmCurr::HelpRequested, main, [this, main] { help_.Run(main); });
    QObject::connect(main, &frmCurr::AboutRequested, main, [main] {
        frmAbout::ShowModal(main, [main](frmAbout* about) { main->SetAboutWindow(about); });
    });
    // Returns once the roll-down has finished, or the window was closed in
    // the middle of it.
    main->Load();
    return main->isVisible();
}
