#pragma once

#include <QCoreApplication>
#include <QDate>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

#include "core/currencycatalogue.h"

class QTextStream;
namespace movrant {
struct PastDayRates;
struct RatesUpdateOutcome;
}  // namespace movrant
class SettingsStore;

// Movrant as a command-line program: what `movrant` does when it is given
// any argument. It needs no display and makes no window: it runs on a
// QCoreApplication of its own, reads and writes the same per-user store as
// the converter window and converts with the same core call.
//
//   --convert AMOUNT CODE  the results in the currencies the window shows,
//                          then the line naming the rates
//   --rates                the rates in force of those currencies, then that line
//   --to CODE[,CODE...], --all  other currencies for --convert and --rates;
//                          a single --to prints its result alone
//   --currencies           the catalogue: codes, names, kinds, irrevocable rates
//   --update-rates         downloads the ECB's rates and stores them
//   --rates-file FILE      stores the rates of an ECB rates file
//   --date YYYY-MM-DD      --convert and --rates at the ECB's rates of that
//                          day (from the history in the cache folder, else
//                          downloaded), for that run only: nothing is stored
//   --decimals 0|1|2, --base eur|usd, --csv  shape a conversion
//   --help, --version
//
// Results go to standard output, errors to standard error. The exit status
// is 0 on success, 2 for a usage error (an unknown option, value or
// currency, an amount that is not a number) and 1 for any other failure (a
// store that cannot be read or written, the network, a refused rates file,
// a currency converted from without a rate, no result at all).
class CommandLine {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)

public:
    enum ExitStatus { Success = 0, Failure = 1, UsageError = 2 };

    // Runs the command line on the program's arguments and returns the exit
    // status. Makes the QCoreApplication; call it before any other.
    static int run(int argc, char** argv);

    CommandLine(SettingsStore& store, QTextStream& out, QTextStream& err);

    // Runs one command line (arguments()[0] is the program's name).
    int exec(const QStringList& arguments);

private:
    // How a conversion is shown: format, base and targets as given, or none
    // for the stored choices; bare: the single target's result alone.
    struct Shape {
        std::optional<QString> format;
        std::optional<movrant::BaseMode> base;
        std::optional<movrant::CurrencyList> targets;
        bool csv = false;
        bool bare = false;
    };
    int convert(const QString& amount, const QString& currency, const Shape& shape);
    int showRates(std::optional<movrant::BaseMode> base,
                  const std::optional<movrant::CurrencyList>& targets);
    int listCurrencies();
    // Downloads the ECB's rates file (no file given) or reads the file, and
    // stores both rate sets from it in one write.
    int updateRates(const std::optional<QString>& file);
    // Prints the reference day now in force, or why the rates stayed.
    int reportUpdate(const movrant::RatesUpdateOutcome& outcome);
    movrant::RateSet ratesInForce(movrant::BaseMode base);
    // The line naming the rates in force: the stored source's, or the past
    // day's.
    QString rateSourceLine();
    // With --date: finds that day's rates (the cache, else the network);
    // Success, or the failure reported.
    int loadPastDay();
    // An entry of the network module, or none with the reason in problem.
    template <typename Run>
    Run networkRun(const char* entry, QString& problem);
    // Why a currency has no rate to convert from or into.
    QString noRateYetText(int id) const;
    static QString noRateText();
    int usageError(const QString& message);
    int storeFailure();
    int failure(const QString& message);

    SettingsStore& store_;
    // --date: the day asked for, then its rates.
    std::optional<QDate> pastDayAsked_;
    std::shared_ptr<const movrant::PastDayRates> pastDay_;
    QTextStream& out_;
    QTextStream& err_;
};
