/*
 * Opens its own connection to the X display and sends XTEST fake-input requests on it, so presses
 * and releases reach the server as they would from a real keyboard. The constructor records the
 * extension's major opcode. Each press or release goes through send, which turns the X key name
 * into a keycode, builds the request by hand, waits for the server and then updates the list of
 * held keys that the destructor releases before it closes the connection.
 */
#include "tests/inspectionaids/xtestkeyboard.h"

// The fake-input request is built by hand from the protocol headers, so the
// test needs nothing beyond Xlib.
#include <X11/Xlib.h>
#include <X11/Xlibint.h>
#include <X11/extensions/xtestproto.h>

namespace {

constexpr unsigned char KeyPressType = 2;    // the core protocol's KeyPress
constexpr unsigned char KeyReleaseType = 3;  // and KeyRelease event codes

}  // namespace

XTestKeyboard::XTestKeyboard() : display_(XOpenDisplay(nullptr)) {
    if (!display_) return;
    int opcode = 0, firstEvent = 0, firstError = 0;
    // When the server lacks XTEST, xtestOpcode_ stays 0, which is what makes available() false.
    if (XQueryExtension(display_, "XTEST", &opcode, &firstEvent, &firstError)) {
        xtestOpcode_ = opcode;
    }
}

XTestKeyboard::~XTestKeyboard() {
    if (!display_) return;
    // Iterates over a copy because each release() removes its name from held_ during the loop.
    const QList<QByteArray> held = held_;
    for (const QByteArray& name : held) release(name.constData());
    XCloseDisplay(display_);
}

bool XTestKeyboard::press(const char* keyName) { return send(keyName, true); }

bool XTestKeyboard::release(const char* keyName) { return send(keyName, false); }

bool XTestKeyboard::send(const char* keyName, bool press) {
    if (!available()) return false;
    const KeySym keysym = XStringToKeysym(keyName);
    if (keysym == NoSymbol) return false;
    const KeyCode keycode = XKeysymToKeycode(display_, keysym);
    if (keycode == 0) return false;

    Display* dpy = display_;  // the request macros name it so
    LockDisplay(dpy);
    xXTestFakeInputReq* req = nullptr;
    GetReq(XTestFakeInput, req);
    req->reqType = static_cast<CARD8>(xtestOpcode_);
    req->xtReqType = X_XTestFakeInput;
    req->type = press ? KeyPressType : KeyReleaseType;
    req->detail = keycode;
    req->time = CurrentTime;
    req->root = None;
    req->rootX = 0;
    req->rootY = 0;
    req->deviceid = 0;
    UnlockDisplay(dpy);
    SyncHandle();
    // XSync returns only once the server has handled the request, so the key is down or up when
    // press or release returns.
    XSync(dpy, False);

    // Removing the name first keeps each key in held_ at most once, even when it is pressed twice.
    held_.removeAll(QByteArray(keyName));
    if (press) held_.append(QByteArray(keyName));
    return true;
}
