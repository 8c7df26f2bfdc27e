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
//   settingsstore_writer save-limited <file> <size limit> <text length>
//       Saves a text of that many characters with files limited to the size
//       (so that writing fails), prints the store's problem text on one line
//       and exits with 0 when the save failed, 1 when it succeeded.

#include "settings/settingsstore.h"

#include <QLockFile>
#include <QString>
#include <QThread>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

#include <sys/resource.h>

namespace {

int burst(const QString& file, const QString& prefix, int count, int pauseMs)
{
    std::string go;
    std::getline(std::cin, go);
    SettingsStore store(file);
    bool allSaved = true;
    for (int i = 0; i < count; ++i) {
        const QString text = prefix + u'-' + QString::number(i);
        allSaved = store.save(QStringLiteral("Values"), prefix + QString::number(i), text) && allSaved;
        allSaved = store.save(QStringLiteral("Values"), QStringLiteral("Shared"), text) && allSaved;
        if (pauseMs > 0)
            QThread::msleep(static_cast<unsigned long>(pauseMs));
    }
    if (!allSaved)
        std::fprintf(stderr, "burst %s: %s\n", qPrintable(prefix), qPrintable(store.problem()));
    return allSaved ? 0 : 1;
}

void waitForStdinToClose()
{
    std::string line;
    while (std::getline(std::cin, line)) {
    }
}

int saveAndWait(const QString& file, const QString& section, const QString& key, const QString& text)
{
    SettingsStore store(file);
    const bool saved = store.save(section, key, text);
    std::printf("%s\n", saved ? "saved" : "failed");
    std::fflush(stdout);
    waitForStdinToClose();
    return saved ? 0 : 1;
}

int holdLock(const QString& file)
{
    QLockFile lock(file + QStringLiteral(".lock"));
    const bool locked = lock.lock();
    std::printf("%s\n", locked ? "locked" : "failed");
    std::fflush(stdout);
    waitForStdinToClose();
    return locked ? 0 : 1;
}

int saveLimited(const QString& file, rlim_t sizeLimit, qsizetype textLength)
{
    SettingsStore store(file);
    std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead
    const rlimit limit{sizeLimit, sizeLimit};
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
        return 2;
    const bool saved = store.save(QStringLiteral("Values"), QStringLiteral("Big"), QString(textLength, u'7'));
    std::printf("%s\n", qPrintable(store.problem()));
    return saved ? 1 : 0;
}

QString argument(char* text)
{
    return QString::fromLocal8Bit(text);
}

}  // namespace

int main(int argc, char** argv)
{
    if ((argc == 5 || argc == 6) && std::strcmp(argv[1], "burst") == 0)
        return burst(argument(argv[2]), argument(argv[3]), argument(argv[4]).toInt(),
                     argc == 6 ? argument(argv[5]).toInt() : 0);
    if (argc == 6 && std::strcmp(argv[1], "save-and-wait") == 0)
        return saveAndWait(argument(argv[2]), argument(argv[3]), argument(argv[4]), argument(argv[5]));
    if (argc == 3 && std::strcmp(argv[1], "hold-lock") == 0)
        return holdLock(argument(argv[2]));
    if (argc == 5 && std::strcmp(argv[1], "save-limited") == 0)
        return saveLimited(argument(argv[2]), argument(argv[3]).toULongLong(), argument(argv[4]).toLongLong());
    std::fprintf(stderr, "usage: settingsstore_writer burst <file> <prefix> <count> [<pause ms>]\n"
                         "       settingsstore_writer save-and-wait <file> <section> <key> <text>\n"
                         "       settingsstore_writer hold-lock <file>\n"
                         "       settingsstore_writer save-limited <file> <size limit> <text length>\n");
    return 2;
}
