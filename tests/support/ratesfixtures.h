#pragma once

#include <QByteArray>
#include <QString>

// The rates files of tests/rates/fixtures, in the ECB's formats and broken
// in the ways the tests need, for every suite that reads, serves or imports
// them.
QString ratesFixturePath(const QString& name);
// The file's bytes; a missing fixture ends the test run.
QByteArray ratesFixture(const QString& name);
