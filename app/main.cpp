#include <QApplication>

#include "app/startsequence.h"
#include "cli/commandline.h"
#include "i18n/translations.h"

int main(int argc, char* argv[]) {
    // Any argument makes a command-line run, which needs no display: decided
    // before any GUI application exists.
    if (argc > 1) return CommandLine::run(argc, argv);

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Movrant"));
    // The user's language before the first text is made.
    const Translations translations;

    StartSequence start;
    start.start();
    return QApplication::exec();
}
