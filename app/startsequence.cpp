#include "app/startsequence.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QObject>
#include <QThread>
#include <QTimer>

#include "settings/storedchoices.h"
#include "ui/about/aboutwindow.h"
#include "ui/converter/converterwindow.h"
#include "ui/converter/statusline.h"

namespace {

// Every line the converter's status line shows, as a message of the logging
// category "movrant.statusline" at the info level, which is off unless
// QT_LOGGING_RULES turns it on: how the fault runs, which have no way into
// the window's widgets, see on the program's error output what it told the
// user. Nothing is written anywhere else.
Q_LOGGING_CATEGORY(statusLineLog, "movrant.statusline", QtWarningMsg)

void logStatusLines(ConverterWindow* main) {
    if (!statusLineLog().isInfoEnabled()) return;
    const auto log = [](const QString& line) { qCInfo(statusLineLog).noquote() << line; };
    log(main->statusLine()->text());
    QObject::connect(main->statusLine(), &StatusLine::lineChanged, main, log);
}

}  // namespace

StartSequence::StartSequence()
    : splash_(new SplashWindow),
      clickSound_(SoundFileClickSound::defaultPath()),
      help_(HelpCommand::buildHelpFile(), messages_) {
    // Unloading closes the splash; closed, it is destroyed.
    splash_->setAttribute(Qt::WA_DeleteOnClose);
    splash_->setHandOver([this] { return openConverterWindow(); });
    QObject::connect(&termination_, &TerminationSignals::requested, &termination_,
                     [this] { end(); });
}

StartSequence::~StartSequence() { delete splash_.data(); }  // null once it has gone

void StartSequence::start() {
    splash_->setAnimated(StoredChoices::animations(store_));
    splash_->load();
}

void StartSequence::end() {
    ConverterWindow* main = window_.get();
    if (!main) {
        if (splash_) splash_->unload();  // stops the hand-over too
    } else if (main->isVisible() && !main->inEditMode()) {
        main->close();  // a roll-down in progress stops at once
    }
    exitEventLoop();
}

void StartSequence::exitEventLoop() {
    // The exit ends every running loop, modal ones (About, a message) too;
    // their windows go with main(). Start-up may process events before
    // main() enters its loop, and an exit then would be lost: try again from
    // inside the loop.
    if (QThread::currentThread()->loopLevel() > 0) {
        QCoreApplication::exit(0);
        return;
    }
    QTimer::singleShot(0, &termination_, [this] { exitEventLoop(); });
}

bool StartSequence::openConverterWindow() {
    window_ = std::make_unique<ConverterWindow>(store_, clickSound_, messages_, fetcher_);
    ConverterWindow* main = window_.get();
    main->setSplashWindow(splash_.data());
    logStatusLines(main);
    QObject::connect(main, &ConverterWindow::helpRequested, main,
                     [this, main] { help_.run(main); });
    QObject::connect(main, &ConverterWindow::aboutRequested, main, [main] {
        AboutWindow::showModal(main, [main](AboutWindow* about) {
            about->setAnimated(main->animationsOn());
            main->setAboutWindow(about);
        });
    });
    // Returns once the roll-down has finished, or the window was closed in
    // the middle of it.
    main->load();
    return main->isVisible();
}
