#include "cli/commandline.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QLibrary>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>

#include "cli/networkruns.h"
#include "core/conversion.h"
#include "core/currencycatalogue.h"
#include "core/numbertext.h"
#include "i18n/currencytexts.h"
#include "i18n/translations.h"
#include "rates/pastdayrates.h"
#include "rates/ratesupdate.h"
#include "rates/referencedaypicker.h"
#include "results/resultstable.h"
#include "settings/ratesource.h"
#include "settings/settingskeys.h"
#include "settings/settingsstore.h"
#include "settings/storedchoices.h"
#include "ui/common/appinfo.h"

using movrant::CurrencyCatalogue;
using movrant::CurrencyList;

namespace {

QString fromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The catalogue id of a currency given by its ISO code or its name, in
// English or in the language installed, in any letter case.
std::optional<int> idOfCurrency(const QString& given) {
    const QString text = given.trimmed();
    if (const std::optional<int> id = CurrencyCatalogue::idFromCode(text.toStdString())) return id;
    for (int id = 0; id < CurrencyCatalogue::Size; ++id) {
        if (text.compare(fromView(CurrencyCatalogue::at(id).name), Qt::CaseInsensitive) == 0
            || text.compare(CurrencyTexts::name(id), Qt::CaseInsensitive) == 0)
            return id;
    }
    return std::nullopt;
}

QString codeOf(int id) { return fromView(CurrencyCatalogue::at(id).isoCode); }

// Rows of texts in left-aligned columns two blanks apart, each line ending
// with "\n" and no blanks.
QString alignedColumns(const QList<QStringList>& rows) {
    QList<qsizetype> widths;
    for (const QStringList& row : rows) {
        for (qsizetype column = 0; column < row.size(); ++column) {
            if (column == widths.size()) widths.append(0);
            widths[column] = std::max(widths[column], row.at(column).size());
        }
    }
    QString text;
    for (const QStringList& row : rows) {
        QString line;
        for (qsizetype column = 0; column < row.size(); ++column)
            line += row.at(column).leftJustified(widths.at(column)) + QStringLiteral("  ");
        while (line.endsWith(u' ')) line.chop(1);
        text += line + u'\n';
    }
    return text;
}

std::optional<movrant::BaseMode> baseFromText(const QString& text) {
    if (text.compare(QLatin1StringView("eur"), Qt::CaseInsensitive) == 0)
        return movrant::BaseMode::EuroBase;
    if (text.compare(QLatin1StringView("usd"), Qt::CaseInsensitive) == 0)
        return movrant::BaseMode::DollarBase;
    return std::nullopt;
}

std::optional<QString> formatFromDecimals(const QString& text) {
    if (text == u"0") return QString(SettingsKeys::integersFormat);
    if (text == u"1") return QString(SettingsKeys::oneDecimalFormat);
    if (text == u"2") return QString(SettingsKeys::twoDecimalsFormat);
    return std::nullopt;
}

// Why an amount is not a number, for the user who typed it.
QString whyNotANumber(const QString& amount) {
    QString pointed = amount;
    pointed.replace(u',', u'.');
    if (amount.contains(u',') && movrant::isNumericText(pointed.toStdString())) {
        return CommandLine::tr("the amount \"%1\" is not a number: decimals take a \".\" (%2); "
                               "a \",\" only separates groups of three digits")
            .arg(amount, pointed.trimmed());
    }
    return CommandLine::tr("the amount \"%1\" is not a number").arg(amount);
}

}  // namespace

int CommandLine::run(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // The name the store is kept under, as for the window.
    QCoreApplication::setApplicationName(QStringLiteral("Movrant"));
    // The user's language, as the window has it: the line naming the rates
    // is the status line's.
    const Translations translations;
    QTextStream out(stdout);
    QTextStream err(stderr);
    SettingsStore store;
    return CommandLine(store, out, err).exec(QCoreApplication::arguments());
}

CommandLine::CommandLine(SettingsStore& store, QTextStream& out, QTextStream& err)
    : store_(store), out_(out), err_(err) {}

int CommandLine::exec(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        tr("Converts an amount between the currencies Movrant knows (the euro, the currencies it "
           "replaced and the ECB's reference currencies) at the rates the converter window "
           "uses.\n"
           "Without arguments, movrant opens the converter window."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  tr("Shows this help."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     tr("Shows the program's title and version."));
    const QCommandLineOption convert(
        {QStringLiteral("c"), QStringLiteral("convert")},
        tr("Converts AMOUNT of the currency CODE (an ISO code such as BGN, or a name such as "
           "\"German Mark\") into the currencies the converter window shows, in its order."),
        tr("AMOUNT"));
    const QCommandLineOption to(
        QStringLiteral("to"),
        tr("Only these currencies, in this order: ISO codes or names separated by commas. With "
           "a single one and without --csv, its result alone is printed, as a plain number."),
        tr("CODE[,CODE...]"));
    const QCommandLineOption all(QStringLiteral("all"),
                                 tr("Every currency Movrant knows, in the order of --currencies."));
    const QCommandLineOption decimals(
        QStringLiteral("decimals"),
        tr("Results with 0, 1 or 2 decimals (default: the stored choice)."),
        QStringLiteral("0|1|2"));
    const QCommandLineOption base(
        QStringLiteral("base"),
        tr("Converts through the euro or the US dollar rates (default: the stored base)."),
        QStringLiteral("eur|usd"));
    const QCommandLineOption csv(
        QStringLiteral("csv"),
        tr("Writes the results as CSV (code,name,shown,value), as Save Results As does."));
    const QCommandLineOption rates(
        QStringLiteral("rates"),
        tr("Shows the rates in force of the currencies the converter window shows (or those of "
           "--to or --all) and where they come from."));
    const QCommandLineOption currencies(
        QStringLiteral("currencies"),
        tr("Lists every currency Movrant knows: its code, name and kind, the irrevocable rate "
           "and its day for a currency the euro replaced, and whether a rate is known."));
    const QCommandLineOption updateRates(
        QStringLiteral("update-rates"),
        tr("Downloads the ECB's reference rates of the latest working day and stores them as "
           "the rates of both bases, as Update Rates from the ECB does."));
    const QCommandLineOption ratesFile(
        QStringLiteral("rates-file"),
        tr("Stores the rates of an ECB rates file (.xml or .csv), as Import Rates File does."),
        tr("FILE"));
    const QCommandLineOption date(
        QStringLiteral("date"),
        tr("With --convert or --rates: the ECB's rates of that day (from 1999-01-04 to today; a "
           "day without rates takes the working day before), for this run only. The ECB's "
           "history of rates is downloaded once and kept in the cache folder."),
        tr("YYYY-MM-DD"));
    for (const QCommandLineOption& option : {help, version, convert, to, all, decimals, base, csv,
                                             rates, date, currencies, updateRates, ratesFile})
        parser.addOption(option);
    parser.addPositionalArgument(tr("CODE"), tr("The currency converted from, with --convert."),
                                 tr("[CODE]"));

    if (!parser.parse(arguments)) return usageError(parser.errorText());
    if (parser.isSet(help)) {
        out_ << parser.helpText();
        return Success;
    }
    if (parser.isSet(version)) {
        const AppInfo info = AppInfo::build();
        out_ << info.title().value_or(QString()) << u' ' << info.version().value_or(QString())
             << u'\n';
        return Success;
    }

    // One command at a time.
    QStringList commands;
    for (const QCommandLineOption* command :
         {&convert, &rates, &currencies, &updateRates, &ratesFile}) {
        if (parser.isSet(*command))
            commands.append(QStringLiteral("--") + command->names().constLast());
    }
    if (commands.size() > 1)
        return usageError(tr("%1 and %2 cannot go together").arg(commands.at(0), commands.at(1)));

    std::optional<movrant::BaseMode> chosenBase;
    if (parser.isSet(base) && !(chosenBase = baseFromText(parser.value(base))))
        return usageError(tr("--base takes eur or usd, not \"%1\"").arg(parser.value(base)));
    if (parser.isSet(to) && parser.isSet(all))
        return usageError(tr("--to and --all cannot go together"));
    std::optional<CurrencyList> targets;
    if (parser.isSet(to)) {
        targets.emplace();
        for (const QString& given : parser.value(to).split(u',')) {
            const std::optional<int> id = idOfCurrency(given);
            if (!id) {
                return usageError(tr("unknown currency \"%1\" in --to: give ISO codes or names "
                                     "separated by commas (movrant --currencies lists them)")
                                      .arg(given));
            }
            targets->push_back(*id);
        }
    } else if (parser.isSet(all)) {
        targets = CurrencyCatalogue::allCurrencies();
    }
    if (parser.isSet(date)) {
        if (!parser.isSet(convert) && !parser.isSet(rates))
            return usageError(tr("--date goes with --convert or --rates"));
        const QDate day = QDate::fromString(parser.value(date), QStringLiteral("yyyy-MM-dd"));
        const QDate first = movrant::ReferenceDayPicker::firstReferenceDay();
        const QDate today = QDate::currentDate();
        if (!day.isValid() || day < first || day > today) {
            return usageError(tr("--date takes a day from %1 to today (%2) as YYYY-MM-DD, not "
                                 "\"%3\"")
                                  .arg(first.toString(Qt::ISODate), today.toString(Qt::ISODate),
                                       parser.value(date)));
        }
        pastDayAsked_ = day;
    }
    const QStringList positional = parser.positionalArguments();
    if (parser.isSet(convert)) {
        if (positional.isEmpty())
            return usageError(
                tr("--convert needs an amount and a currency: --convert AMOUNT CODE"));
        if (positional.size() > 1)
            return usageError(tr("unexpected argument \"%1\"").arg(positional.at(1)));
        std::optional<QString> format;
        if (parser.isSet(decimals) && !(format = formatFromDecimals(parser.value(decimals))))
            return usageError(
                tr("--decimals takes 0, 1 or 2, not \"%1\"").arg(parser.value(decimals)));
        const bool bare = parser.isSet(to) && targets->size() == 1 && !parser.isSet(csv);
        return this->convert(parser.value(convert), positional.first(),
                             {format, chosenBase, targets, parser.isSet(csv), bare});
    }
    if (!positional.isEmpty())
        return usageError(tr("unexpected argument \"%1\"").arg(positional.first()));
    for (const QCommandLineOption* option : {&decimals, &csv}) {
        if (parser.isSet(*option))
            return usageError(tr("--%1 goes with --convert").arg(option->names().constLast()));
    }
    if (parser.isSet(rates)) return showRates(chosenBase, targets);
    for (const QCommandLineOption* option : {&to, &all}) {
        if (parser.isSet(*option)) {
            return usageError(
                tr("--%1 goes with --convert or --rates").arg(option->names().constLast()));
        }
    }
    if (parser.isSet(base) && !commands.isEmpty())
        return usageError(tr("--base goes with --convert or --rates"));
    if (parser.isSet(currencies)) return listCurrencies();
    if (parser.isSet(updateRates)) return this->updateRates(std::nullopt);
    if (parser.isSet(ratesFile)) return this->updateRates(parser.value(ratesFile));
    return usageError(
        tr("nothing to do: give --convert AMOUNT CODE, --rates, --currencies, --update-rates or "
           "--rates-file FILE"));
}

int CommandLine::convert(const QString& amount, const QString& currency, const Shape& shape) {
    if (!movrant::isNumericText(amount.toStdString())) return usageError(whyNotANumber(amount));
    const std::optional<int> chosen = idOfCurrency(currency);
    if (!chosen) {
        return usageError(tr("unknown currency \"%1\": give an ISO code or a currency's name "
                             "(movrant --currencies lists them)")
                              .arg(currency));
    }
    if (!store_.isUsable()) return storeFailure();
    if (const int status = loadPastDay(); status != Success) return status;
    const movrant::BaseMode mode = shape.base.value_or(StoredChoices::base(store_));
    const QString format = shape.format.value_or(StoredChoices::displayFormat(store_));
    const movrant::RateSet rates = ratesInForce(mode);
    if (rates[static_cast<std::size_t>(*chosen)].empty()) return failure(noRateYetText(*chosen));

    const CurrencyList list = shape.targets.value_or(StoredChoices::shownCurrencies(store_));
    const movrant::ConversionResult result =
        movrant::convertAmount(amount.toStdString(), *chosen, mode, rates, format.toStdString(),
                               list, movrant::ResultTexts{});
    // The rate of the currency converted from is no number or zero: only its
    // own result is worked out, and the window asks to check that rate.
    const bool rateRefused = result.promptColour == movrant::RefusalRed;
    const QString checkRate = tr("Check the rate of %1");

    QStringList shown;
    bool anyResult = false;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (rates[static_cast<std::size_t>(list[i])].empty()) {
            shown.append(noRateText());
            continue;
        }
        shown.append(QString::fromStdString(result.results[i]));
        anyResult = anyResult || !result.results[i].empty();
    }

    if (shape.bare) {
        // The one result alone, as a plain number, for scripts.
        const int target = list.front();
        const QString value = ResultsTable::plainNumber(shown.front());
        if (rateRefused) return failure(checkRate.arg(CurrencyTexts::name(*chosen)));
        if (rates[static_cast<std::size_t>(target)].empty()) return failure(noRateYetText(target));
        if (value.isEmpty()) return failure(checkRate.arg(CurrencyTexts::name(target)));
        // The day used, where scripts do not read it as the result.
        if (pastDay_) err_ << rateSourceLine() << u'\n';
        out_ << value << u'\n';
        return Success;
    }

    const QString source = rateSourceLine();
    const ResultsTable table(
        ResultsTable::headingFor(QString::fromStdString(result.amountText), *chosen, source), list,
        shown);
    if (shape.csv) {
        out_ << QString::fromUtf8(table.toCsv());
    } else {
        out_ << table.toAlignedText() << source << u'\n';
    }
    out_.flush();
    if (rateRefused) return failure(checkRate.arg(CurrencyTexts::name(*chosen)));
    if (!anyResult) return failure(tr("none of these currencies has a rate yet"));
    return Success;
}

int CommandLine::showRates(std::optional<movrant::BaseMode> base,
                           const std::optional<CurrencyList>& targets) {
    if (!store_.isUsable()) return storeFailure();
    if (const int status = loadPastDay(); status != Success) return status;
    const movrant::RateSet rates = ratesInForce(base.value_or(StoredChoices::base(store_)));
    const CurrencyList list = targets.value_or(StoredChoices::shownCurrencies(store_));
    QStringList texts;
    for (const int id : list) {
        const std::string& rate = rates[static_cast<std::size_t>(id)];
        texts.append(rate.empty() ? noRateText() : QString::fromStdString(rate));
    }
    out_ << ResultsTable(QString(), list, texts).toAlignedText() << rateSourceLine() << u'\n';
    return Success;
}

int CommandLine::listCurrencies() {
    if (!store_.isUsable()) return storeFailure();
    const movrant::RateSet perEuro = StoredChoices::rates(store_, movrant::RateSetKind::PerEuro);
    QList<QStringList> rows;
    for (int id = 0; id < CurrencyCatalogue::Size; ++id) {
        const movrant::CatalogueCurrency& currency = CurrencyCatalogue::at(id);
        QString kind;
        QString irrevocable;
        switch (currency.kind) {
        case movrant::CurrencyKind::Euro:
            kind = tr("euro");
            break;
        case movrant::CurrencyKind::Replaced: {
            kind = tr("replaced");
            const movrant::CalendarDay& since = currency.euroSince;
            irrevocable = tr("%1 per euro since %2")
                              .arg(fromView(currency.irrevocableRate),
                                   QDate(since.year, since.month, since.day).toString(Qt::ISODate));
            break;
        }
        case movrant::CurrencyKind::Market:
            kind = tr("ECB reference");
            break;
        }
        const bool known = !perEuro[static_cast<std::size_t>(id)].empty();
        rows.append({codeOf(id), CurrencyTexts::name(id), kind, irrevocable,
                     known ? tr("rate known") : tr("no rate yet")});
    }
    out_ << alignedColumns(rows);
    return Success;
}

movrant::RateSet CommandLine::ratesInForce(movrant::BaseMode base) {
    const movrant::RateSetKind set = CurrencyCatalogue::rateSetInForce(base);
    if (pastDay_) return pastDay_->set(set);
    return StoredChoices::rates(store_, set);
}

QString CommandLine::rateSourceLine() {
    if (pastDay_) return pastDay_->description();
    return RateSource::read(store_).description(QDate::currentDate());
}

template <typename Run>
Run CommandLine::networkRun(const char* entry, QString& problem) {
    // Loaded from the program's own folder, and only by the runs that go
    // to the network; it stays loaded to the end.
    QLibrary module(QCoreApplication::applicationDirPath() + u'/'
                    + QLatin1StringView(NetworkRuns::ModuleFileName));
    module.setLoadHints(QLibrary::ResolveAllSymbolsHint);
    // resolve() hands back a data pointer that POSIX guarantees to be the function's.
    const auto run = reinterpret_cast<Run>(module.resolve(entry));
    if (!run)
        problem = tr("The network part of movrant cannot be loaded: %1").arg(module.errorString());
    return run;
}

int CommandLine::loadPastDay() {
    if (!pastDayAsked_ || pastDay_) return Success;
    QString problem;
    const auto lookUp =
        networkRun<NetworkRuns::LookUpPastDay>(NetworkRuns::LookUpPastDayEntry, problem);
    if (!lookUp) return failure(problem);
    movrant::PastDayRates rates;
    if (!lookUp(*pastDayAsked_, QDate::currentDate(), rates, problem)) return failure(problem);
    pastDay_ = std::make_shared<const movrant::PastDayRates>(std::move(rates));
    return Success;
}

QString CommandLine::noRateText() { return tr("no rate"); }

QString CommandLine::noRateYetText(int id) const {
    if (pastDay_) {
        return tr("%1 had no rate on %2: the ECB did not quote it that day")
            .arg(CurrencyTexts::name(id), pastDay_->used.toString(Qt::ISODate));
    }
    return tr("%1 has no rate yet: update the rates (movrant --update-rates, or --rates-file FILE)")
        .arg(CurrencyTexts::name(id));
}

int CommandLine::updateRates(const std::optional<QString>& file) {
    if (!store_.isUsable()) return storeFailure();
    movrant::RatesUpdate update(store_);
    if (file) return reportUpdate(update.applyFile(*file, QDateTime::currentDateTime()));

    QString problem;
    const auto download =
        networkRun<NetworkRuns::DownloadRates>(NetworkRuns::DownloadRatesEntry, problem);
    if (!download) return failure(problem);
    QByteArray body;
    if (!download(body, problem)) {
        err_ << "movrant: " << movrant::RatesUpdate::failureMessage(problem) << u'\n';
        return Failure;
    }
    return reportUpdate(update.apply(body, QDateTime::currentDateTime()));
}

int CommandLine::reportUpdate(const movrant::RatesUpdateOutcome& outcome) {
    if (!outcome.ok()) {
        err_ << "movrant: " << outcome.message() << u'\n';
        return Failure;
    }
    out_ << outcome.source.description(QDate::currentDate()) << u'\n';
    const QString kept = outcome.keptNote();
    if (!kept.isEmpty()) out_ << kept << u'\n';
    return Success;
}

int CommandLine::usageError(const QString& message) {
    err_ << "movrant: " << message << u'\n' << tr("Try \"movrant --help\" for more information.")
         << u'\n';
    return UsageError;
}

int CommandLine::storeFailure() { return failure(store_.problem()); }

int CommandLine::failure(const QString& message) {
    err_ << "movrant: " << message << u'\n';
    return Failure;
}
