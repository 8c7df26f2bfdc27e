// The converter window's run, in the module the program loads when it is
// started without arguments (see windowloader.h): everything with widgets,
// pictures and sound lives here, so that a command-line run never loads it.
#include <QApplication>

#include "app/startsequence.h"
#include "app/windowmain.h"
#include "i18n/translations.h"

extern "C" Q_DECL_EXPORT int movrantRunWindow(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Movrant"));
    // The user's language before the first text is made.
    const Translations translations;

    StartSequence start;
    start.start();
    return QApplication::exec();
}
