#include "tests/support/windowtest.h"

#include <QTest>

void WindowTest::init() { fx_ = std::make_unique<WindowFixture>(); }

void WindowTest::cleanup() {
    const QStringList failures = fx_->watchdog.failures();
    fx_.reset();
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u'\n')));
}
