#include <QApplication>

#include "app/startsequence.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Movrant"));

    StartSequence start;
    start.start();
    return QApplication::exec();
}
