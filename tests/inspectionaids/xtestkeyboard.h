#pragma once

#include <QByteArray>
#include <QList>

struct _XDisplay;

// Presses and releases keys on the X server itself through the XTEST
// extension, as a real keyboard would: a key held down this way repeats by
// the server's own auto-repeat. Keys still held are released on destruction.
class XTestKeyboard {
public:
    XTestKeyboard();
    ~XTestKeyboard();
    XTestKeyboard(const XTestKeyboard&) = delete;
    XTestKeyboard& operator=(const XTestKeyboard&) = delete;

    // False without an X display or without its XTEST extension.
    bool available() const { return display_ != nullptr && xtestOpcode_ != 0; }

    // The key named as X names it ("F9", "Shift_L"); false if it has none.
    bool press(const char* keyName);
    bool release(const char* keyName);

private:
    bool send(const char* keyName, bool press);

    _XDisplay* display_ = nullptr;
    int xtestOpcode_ = 0;
    QList<QByteArray> held_;  // names of the keys pressed and not released
};
