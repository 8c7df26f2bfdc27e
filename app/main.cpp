#include <QApplication>

#include "settings/settingsstore.h"
#include "ui/main/dialogmessageboxes.h"
#include "ui/main/frmcurr.h"
#include "ui/main/soundfileclicksound.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Movrant"));

    SettingsStore store;
    SoundFileClickSound clickSound(SoundFileClickSound::DefaultPath());
    DialogMessageBoxes messages;

    frmCurr window(store, clickSound, messages);
    window.Load();
    // Closed while it was still rolling down: nothing left to run.
    if (!window.isVisible()) return 0;
    return QApplication::exec();
}
