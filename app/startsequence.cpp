#include "app/startsequence.h"

#include <QObject>

#include "ui/decor/frmabout.h"
#include "ui/main/frmcurr.h"

StartSequence::StartSequence()
    : clickSound_(SoundFileClickSound::DefaultPath()),
      help_(HelpCommand::BuildHelpFile(), messages_) {
    splash_.SetHandOver([this] { return OpenMainWindow(); });
}

StartSequence::~StartSequence() = default;

void StartSequence::Start() { splash_.Load(); }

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
