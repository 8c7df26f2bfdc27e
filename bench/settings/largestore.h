#pragma once

#include <QByteArray>

// A store file of about 50 MB with the program's own keys (the 23 per-euro
// rates among them) before the bulk: shape 0 many short keys (a million
// lines), shape 1 a few keys of a megabyte each. The benchmarks of saving
// into a very large store share it.
QByteArray largeStore(int shape);

// The size largeStore reaches.
inline constexpr qint64 LargeStoreBytes = 50LL * 1024 * 1024;
