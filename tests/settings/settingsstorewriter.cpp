// A helper process for the settings store tests: writes a store from outside
// the test process.
//
//   settingsstore_writer burst <file> <prefix> <count> [<pause ms>]
//       Waits for one line on stdin (so that several writers can be started
//       together), then for i = 0 .. count-1 saves "<prefix>-<i>" under
//       Values/<prefix><i> and under Values/Shared, pausing between saves
//       when a pause is given. Exit code 0 when every Save succeeded, 1
//       otherwise.
//
//   settingsstore_writer save-and-wait <file> <section> <key> <text>
//       Saves the text, prints "saved" (or "failed") and then blocks on
//       stdin with the store still open, until it is killed or stdin closes.
//
//   settingsstore_writer hold-lock <file>
//       Takes the store's lock file (<file>.lock) as the store does, prints
//       "locked" and holds it until it is killed or stdin closes.
//
//   settingsstore_writer save-on-full-disk <folder> <bytes left>
//       In a mount namespace of its own (root only), mounts a small tmpfs on
//       the folder, puts a store there, fills the disk but for about that
//       many bytes (less than the store's size), saves a text and
//       prints the store's problem text; exit code 0 when the save failed,
//       1 when it succeeded, 77 when no such disk can be made here.
//
//   settingsstore_writer save-limited <file> <size limit> <text length>
//       Saves a text of that many characters with files limited to the size
//       (so that writing fails), prints the store's problem text on one line
//       and exits with 0 when the save failed, 1 when it succeeded.

#include "settings/settingsstore.h"

#include <QLockFile>
#include <QString>
#include <QThread>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

#include <QFile>

#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>

namespace {

int burst(const QString& file, const QString& prefix, int count, int pauseMs) {
    std::string go;
    std::getline(std::cin, go);
    SettingsStore store(file);
    bool allSaved = true;
    for (int i = 0; i < count; ++i) {
        const QString text = prefix + u'-' + QString::number(i);
        const QString values = QStringLiteral("Values");
        allSaved = store.save(values, prefix + QString::number(i), text) && allSaved;
        allSaved = store.save(values, QStringLiteral("Shared"), text) && allSaved;
        if (pauseMs > 0) QThread::msleep(static_cast<unsigned long>(pauseMs));
    }
    if (!allSaved)
        std::fprintf(stderr, "burst %s: %s\n", qPrintable(prefix), qPrintable(store.problem()));
    return allSaved ? 0 : 1;
}

void waitForStdinToClose() {
    std::string line;
    while (std::getline(std::cin, line)) {
    }
}

int saveAndWait(const QString& file, const QString& section, const QString& key,
                const QString& text) {
    SettingsStore store(file);
    const bool saved = store.save(section, key, text);
    std::printf("%s\n", saved ? "saved" : "failed");
    std::fflush(stdout);
    waitForStdinToClose();
    return saved ? 0 : 1;
}

int holdLock(const QString& file) {
    QLockFile lock(file + QStringLiteral(".lock"));
    const bool locked = lock.lock();
    std::printf("%s\n", locked ? "locked" : "failed");
    std::fflush(stdout);
    waitForStdinToClose();
    return locked ? 0 : 1;
}

int saveLimited(const QString& file, rlim_t sizeLimit, qsizetype textLength) {
    SettingsStore store(file);
    std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead
    const rlimit limit{sizeLimit, sizeLimit};
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return 2;
    const bool saved =
        store.save(QStringLiteral("Values"), QStringLiteral("Big"), QString(textLength, u'7'));
    std::printf("%s\n", qPrintable(store.problem()));
    return saved ? 1 : 0;
}

int saveOnFullDisk(const QString& folder, qint64 bytesLeft) {
    constexpr int kCannot = 77;
    const QByteArray mountPoint = QFile::encodeName(folder);
    if (::unshare(CLONE_NEWNS) != 0
        || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
        || ::mount("tmpfs", mountPoint.constData(), "tmpfs", 0, "size=256k") != 0)
        return kCannot;
    const QString path = folder + QStringLiteral("/Movrant.conf");
    QFile store(path);
    const QByteArray text("[DP]\nDP=\"###,##0\"\n\n[Values]\nText3%285%29=" + QByteArray(20000, '5')
                          + "\n");
    if (!store.open(QIODevice::WriteOnly) || store.write(text) != text.size()) return kCannot;
    store.close();
    QFile filler(folder + QStringLiteral("/filler"));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return kCannot;
    const QByteArray block(4096, 'f');
    while (filler.write(block) == block.size()) {
    }
    if (bytesLeft > 0 && !filler.resize(std::max<qint64>(0, filler.size() - bytesLeft)))
        return kCannot;
    filler.close();
    SettingsStore settings(path);
    const bool saved =
        settings.save(QStringLiteral("DP"), QStringLiteral("DP"), QStringLiteral("###,##0.0"));
    std::printf("%s\n", qPrintable(settings.problem()));
    // The store is as it was.
    QFile after(path);
    if (!after.open(QIODevice::ReadOnly) || after.readAll() != text)
        std::printf("the store changed\n");
    return saved ? 1 : 0;
}

QString argument(char* text) { return QString::fromLocal8Bit(text); }

}  // namespace

int main(int argc, char** argv) {
    if ((argc == 5 || argc == 6) && std::strcmp(argv[1], "burst") == 0)
        return burst(argument(argv[2]), argument(argv[3]), argument(argv[4]).toInt(),
                     argc == 6 ? argument(argv[5]).toInt() : 0);
    if (argc == 6 && std::strcmp(argv[1], "save-and-wait") == 0)
        return saveAndWait(argument(argv[2]), argument(argv[3]), argument(argv[4]),
                           argument(argv[5]));
    if (argc == 3 && std::strcmp(argv[1], "hold-lock") == 0) return holdLock(argument(argv[2]));
    if (argc == 4 && std::strcmp(argv[1], "save-on-full-disk") == 0)
        return saveOnFullDisk(argument(argv[2]), argument(argv[3]).toLongLong());
    if (argc == 5 && std::strcmp(argv[1], "save-limited") == 0)
        return saveLimited(argument(argv[2]), argument(argv[3]).toULongLong(),
                           argument(argv[4]).toLongLong());
    std::fprintf(stderr, "usage: settingsstore_writer burst <file> <prefix> <count> [<pause ms>]\n"
                         "       settingsstore_writer save-and-wait <file> <section> <key> <text>\n"
                         "       settingsstore_writer hold-lock <file>\n"
                         "       settingsstore_writer save-on-full-disk <folder> <bytes left>\n"
                         "       settingsstore_writer save-limited <file> <size limit>"
                         " <text length>\n");
    return 2;
}
