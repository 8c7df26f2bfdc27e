// A helper process for the settings store tests: writes a store from outside
// the test process.
//
//   settingsstore_writer burst <file> <prefix> <count>
//       Waits for one line on stdin (so that several writers can be started
//       together), then for i = 0 .. count-1 saves "<prefix>-<i>" under
//       Values/<prefix><i> and under Values/Shared. Exit code 0 when every
//       Save succeeded, 1 otherwise.
//
//   settingsstore_writer save-and-wait <file> <section> <key> <text>
//       Saves the text, prints "saved" (or "failed") and then blocks on
//       stdin with the store still open, until it is killed or stdin closes.

#include "settings/settingsstore.h"

#include <QString>

#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

namespace {

int Burst(const QString& file, const QString& prefix, int count)
{
    std::string go;
    std::getline(std::cin, go);
    SettingsStore store(file);
    bool allSaved = true;
    for (int i = 0; i < count; ++i) {
        const QString text = prefix + u'-' + QString::number(i);
        allSaved = store.save(QStringLiteral("Values"), prefix + QString::number(i), text) && allSaved;
        allSaved = store.save(QStringLiteral("Values"), QStringLiteral("Shared"), text) && allSaved;
    }
    return allSaved ? 0 : 1;
}

int SaveAndWait(const QString& file, const QString& section, const QString& key, const QString& text)
{
    SettingsStore store(file);
    const bool saved = store.save(section, key, text);
    std::printf("%s\n", saved ? "saved" : "failed");
    std::fflush(stdout);
    std::string line;
    while (std::getline(std::cin, line)) {
    }
    return saved ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 5 && std::strcmp(argv[1], "burst") == 0)
        return Burst(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                     QString::fromLocal8Bit(argv[4]).toInt());
    if (argc == 6 && std::strcmp(argv[1], "save-and-wait") == 0)
        return SaveAndWait(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                           QString::fromLocal8Bit(argv[4]), QString::fromLocal8Bit(argv[5]));
    std::fprintf(stderr, "usage: settingsstore_writer burst <file> <prefix> <count>\n"
                         "       settingsstore_writer save-and-wait <file> <section> <key> <text>\n");
    return 2;
}
