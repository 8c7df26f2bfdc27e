#pragma once

#include <QObject>

#include <memory>

#include "tests/support/windowfixture.h"

// The base of the converter window's test classes: a fresh fixture before
// each test, and after it a failure for every modal window the watchdog had
// to close.
class WindowTest : public QObject {
    Q_OBJECT

protected:
    std::unique_ptr<WindowFixture> fx_;

private slots:
    void init();
    void cleanup();
};
