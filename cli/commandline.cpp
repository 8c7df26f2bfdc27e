#include "cli/commandline.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QEventLoop>
#include <QTextStream>

#include <cstdio>
#include <optional>
#include <string>

#include "core/conversion.h"
#include "core/currencytable.h"
#include "core/numbertext.h"
#include "i18n/currencytexts.h"
#include "i18n/translations.h"
#include "rates/ratesfetcher.h"
#include "rates/ratesupdate.h"
#include "results/resultstable.h"
#include "settings/ratesource.h"
#include "settings/settingskeys.h"
#include "settings/settingsstore.h"
#include "settings/storedchoices.h"
#include "ui/common/appinfo.h"

using movrant::CurrencyTable;
using movrant::SlotCount;

namespace {

QString fromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The slot of a currency given by its ISO code or its name, in English or
// in the language installed, in any letter case.
std::optional<int> slotOfCurrency(const QString& given) {
    const QString text = given.trimmed();
    if (const std::optional<int> slot = CurrencyTable::slotFromIsoCode(text.toStdString()))
        return slot;
    for (const movrant::CurrencySlot& currency : CurrencyTable::allSlots()) {
        if (text.compare(fromView(currency.name), Qt::CaseInsensitive) == 0
            || text.compare(CurrencyTexts::name(currency.slot), Qt::CaseInsensitive) == 0)
            return currency.slot;
    }
    return std::nullopt;
}

QString allCodes() {
    QStringList codes;
    for (const movrant::CurrencySlot& currency : CurrencyTable::allSlots())
        codes.append(fromView(currency.isoCode));
    return codes.join(u' ');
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

QString rateSourceLine(SettingsStore& store) {
    return RateSource::read(store).description(QDate::currentDate());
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
        tr("Converts an amount into 24 currencies at the rates the converter window uses.\n"
           "Without arguments, movrant opens the converter window."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  tr("Shows this help."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     tr("Shows the program's title and version."));
    const QCommandLineOption convert(
        {QStringLiteral("c"), QStringLiteral("convert")},
        tr("Converts AMOUNT of the currency CODE (an ISO code such as DEM, or a name such as "
           "\"German Mark\") into all 24 currencies."),
        tr("AMOUNT"));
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
    const QCommandLineOption rates(QStringLiteral("rates"),
                                   tr("Shows the 24 rates in force and where they come from."));
    const QCommandLineOption updateRates(
        QStringLiteral("update-rates"),
        tr("Downloads the ECB's reference rates of the latest working day and stores them as "
           "the rates of both bases, as Update Rates from the ECB does."));
    const QCommandLineOption ratesFile(
        QStringLiteral("rates-file"),
        tr("Stores the rates of an ECB rates file (.xml or .csv), as Import Rates File does."),
        tr("FILE"));
    for (const QCommandLineOption& option :
         {help, version, convert, decimals, base, csv, rates, updateRates, ratesFile})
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
    for (const QCommandLineOption* command : {&convert, &rates, &updateRates, &ratesFile}) {
        if (parser.isSet(*command))
            commands.append(QStringLiteral("--") + command->names().constLast());
    }
    if (commands.size() > 1)
        return usageError(tr("%1 and %2 cannot go together").arg(commands.at(0), commands.at(1)));

    std::optional<movrant::BaseMode> chosenBase;
    if (parser.isSet(base) && !(chosenBase = baseFromText(parser.value(base))))
        return usageError(tr("--base takes eur or usd, not \"%1\"").arg(parser.value(base)));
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
        return this->convert(parser.value(convert), positional.first(), format, chosenBase,
                             parser.isSet(csv));
    }
    if (!positional.isEmpty())
        return usageError(tr("unexpected argument \"%1\"").arg(positional.first()));
    for (const QCommandLineOption* option : {&decimals, &csv}) {
        if (parser.isSet(*option))
            return usageError(tr("--%1 goes with --convert").arg(option->names().constLast()));
    }
    if (parser.isSet(rates)) return showRates(chosenBase);
    if (parser.isSet(base) && !commands.isEmpty())
        return usageError(tr("--base goes with --convert or --rates"));
    if (parser.isSet(updateRates)) return this->updateRates(std::nullopt);
    if (parser.isSet(ratesFile)) return this->updateRates(parser.value(ratesFile));
    return usageError(tr(
        "nothing to do: give --convert AMOUNT CODE, --rates, --update-rates or --rates-file FILE"));
}

int CommandLine::convert(const QString& amount, const QString& currency,
                         std::optional<QString> format, std::optional<movrant::BaseMode> base,
                         bool csv) {
    if (!movrant::isNumericText(amount.toStdString())) return usageError(whyNotANumber(amount));
    const std::optional<int> slot = slotOfCurrency(currency);
    if (!slot) {
        return usageError(tr("unknown currency \"%1\": give an ISO code (%2) or a currency's name")
                              .arg(currency, allCodes()));
    }
    if (!store_.isUsable()) return storeFailure();
    const movrant::BaseMode mode = base.value_or(StoredChoices::base(store_));
    if (!format) format = StoredChoices::displayFormat(store_);

    const movrant::ConversionResult result =
        movrant::convertAmount(amount.toStdString(), *slot, mode, ratesInForce(mode),
                               format->toStdString(), movrant::ResultTexts{});
    QStringList shown;
    for (const std::string& text : result.results) shown.append(QString::fromStdString(text));
    const QString source = rateSourceLine(store_);
    const ResultsTable table(
        ResultsTable::headingFor(QString::fromStdString(result.amountText), *slot, source), shown);
    if (csv) {
        out_ << QString::fromUtf8(table.toCsv());
    } else {
        out_ << table.toAlignedText() << source << u'\n';
    }
    out_.flush();
    // The rate of the currency converted from is no number or zero: only its
    // own box is filled, and the window asks to check that rate.
    if (result.promptColour == movrant::RefusalRed) {
        err_ << "movrant: " << tr("Check the rate of %1").arg(CurrencyTexts::name(*slot)) << u'\n';
        return Failure;
    }
    return Success;
}

int CommandLine::showRates(std::optional<movrant::BaseMode> base) {
    if (!store_.isUsable()) return storeFailure();
    QStringList texts;
    for (const std::string& rate : ratesInForce(base.value_or(StoredChoices::base(store_))))
        texts.append(QString::fromStdString(rate));
    out_ << ResultsTable(QString(), texts).toAlignedText() << rateSourceLine(store_) << u'\n';
    return Success;
}

movrant::RateSet CommandLine::ratesInForce(movrant::BaseMode base) {
    return StoredChoices::rates(store_, CurrencyTable::rateSetInForce(base));
}

int CommandLine::updateRates(const std::optional<QString>& file) {
    if (!store_.isUsable()) return storeFailure();
    movrant::RatesUpdate update(store_);
    if (file) return reportUpdate(update.applyFile(*file, QDateTime::currentDateTime()));

    // The download runs on an event loop of its own, with the fetcher's
    // time-out and overall deadline, as in the window.
    RatesFetcher fetcher;
    QEventLoop loop;
    std::optional<movrant::RatesUpdateOutcome> outcome;
    QString failure;
    QObject::connect(&fetcher, &RatesFetcher::finished, &loop, [&](const QByteArray& body) {
        outcome = update.apply(body, QDateTime::currentDateTime());
        loop.quit();
    });
    QObject::connect(&fetcher, &RatesFetcher::failed, &loop,
                     [&](RatesFetcher::Failure, const QString& detail) {
                         failure = detail;
                         loop.quit();
                     });
    if (fetcher.fetch(RatesFetcher::sourceUrl())) loop.exec();
    if (!outcome) {
        err_ << "movrant: " << movrant::RatesUpdate::failureMessage(failure) << u'\n';
        return Failure;
    }
    return reportUpdate(*outcome);
}

int CommandLine::reportUpdate(const movrant::RatesUpdateOutcome& outcome) {
    if (!outcome.ok()) {
        err_ << "movrant: " << outcome.message() << u'\n';
        return Failure;
    }
    out_ << outcome.source.description(QDate::currentDate()) << u'\n';
    return Success;
}

int CommandLine::usageError(const QString& message) {
    err_ << "movrant: " << message << u'\n' << tr("Try \"movrant --help\" for more information.")
         << u'\n';
    return UsageError;
}

int CommandLine::storeFailure() {
    err_ << "movrant: " << store_.problem() << u'\n';
    return Failure;
}
