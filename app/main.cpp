#include <QApplication>

#include "app/startsequence.h"
#include "i18n/translations.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Movrant"));
    // The user's language before the first text is made.
    const Translations translations;

    StartSequence start;
    start.start();
    return QApplication::exec();
}
