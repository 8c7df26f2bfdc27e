#include "windowtest.h"

#include <QTest>

void WindowTest::init() { fx_ = std::make_unique<WindowFixture>(); }

void WindowTest::cleanup() {
    const QStringList failures = fx_->watchdog.Failures();
    fx_.reset();
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u'\n')));
}
