// A helper process for the rates update tests: applies two rates files to a
// store in turn, for ever, so that the test can kill it at any moment.
//
//   ratesupdate_writer <store file> <rates file A> <rates file B>
//       Applies A, then B, then A ... with the time of each apply as "now",
//       printing "applied <n>" after each. Exit code 1 at the first failure.

#include <QCoreApplication>
#include <QDateTime>
#include <QStringList>

#include <cstdio>

#include "rates/ratesupdate.h"
#include "settings/settingsstore.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 4) {
        std::fprintf(stderr, "usage: ratesupdate_writer <store> <rates A> <rates B>\n");
        return 2;
    }
    SettingsStore store(args[1]);
    movrant::RatesUpdate update(store);
    for (long long n = 0;; ++n) {
        const QString& file = args[2 + static_cast<int>(n % 2)];
        const movrant::RatesUpdateOutcome outcome =
            update.applyFile(file, QDateTime::currentDateTime());
        if (!outcome.ok()) {
            std::fprintf(stderr, "%s\n", qPrintable(outcome.message()));
            return 1;
        }
        std::printf("applied %lld\n", n + 1);
        std::fflush(stdout);
    }
}
