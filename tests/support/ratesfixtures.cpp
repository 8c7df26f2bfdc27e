#include "tests/support/ratesfixtures.h"

#include <QFile>
#include <QtGlobal>

QString ratesFixturePath(const QString& name) {
    return QStringLiteral(MOVRANT_RATES_FIXTURES "/") + name;
}

QByteArray ratesFixture(const QString& name) {
    QFile file(ratesFixturePath(name));
    if (!file.open(QIODevice::ReadOnly)) qFatal("missing fixture %s", qPrintable(name));
    return file.readAll();
}
