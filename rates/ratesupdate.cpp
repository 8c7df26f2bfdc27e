#include "rates/ratesupdate.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "rates/ratesreader.h"
#include "settings/pathkind.h"
#include "settings/settingsstore.h"

namespace movrant {

namespace {

RatesUpdateOutcome failed(RatesUpdateOutcome::Failure failure, const QString& cause) {
    RatesUpdateOutcome outcome;
    outcome.failure = failure;
    outcome.cause = cause;
    return outcome;
}

RatesUpdateOutcome::Failure failureOf(RatesRefusalReason reason) {
    using Failure = RatesUpdateOutcome::Failure;
    switch (reason) {
    case RatesRefusalReason::NotRatesFile:
        return Failure::NotRatesFile;
    case RatesRefusalReason::MissingCurrencies:
        return Failure::MissingCurrencies;
    case RatesRefusalReason::InvalidRate:
        return Failure::InvalidRate;
    case RatesRefusalReason::FutureDate:
        return Failure::FutureDate;
    case RatesRefusalReason::Malformed:
        break;
    }
    return Failure::Malformed;
}

// A sentence from the store's problem text, which has no full stop of its own.
QString sentence(const QString& text) { return text.endsWith(u'.') ? text : text + u'.'; }

QString unreadableText(const QString& path, const QString& why) {
    return QCoreApplication::translate("RatesUpdate", "The file %1 cannot be read: %2.")
        .arg(path, why);
}

QString tooLargeText(const QString& path) {
    return QCoreApplication::translate(
               "RatesUpdate", "The file %1 is larger than 8 MB; rates files are much smaller.")
        .arg(path);
}

QString fromStd(const std::string& text) { return QString::fromStdString(text); }

// The reader vouches for the eleven rates; the derivation is a second guard
// for them, and the only one for the other rates and the quotients.
RatesUpdateOutcome::Failure derivationFailure(const RateDerivation::Result& derived) {
    return derived.failure == RateDerivation::Failure::MissingCurrency
               ? RatesUpdateOutcome::Failure::MissingCurrencies
               : RatesUpdateOutcome::Failure::InvalidRate;
}

QString derivationCause(const RateDerivation::Result& derived) {
    const QString code = fromStd(derived.code);
    switch (derived.failure) {
    case RateDerivation::Failure::MissingCurrency:
        return QCoreApplication::translate("RatesUpdate", "The rates lack a currency: %1.")
            .arg(code);
    case RateDerivation::Failure::PerDollarOutOfRange:
        // Either rate may be the absurd one: both are named, neither blamed.
        return QCoreApplication::translate(
                   "RatesUpdate",
                   "The rates per US dollar cannot be worked out: %2 (%1 per euro) divided by %3 "
                   "(US dollars per euro) is beyond the numbers Movrant can write.")
            .arg(code, fromStd(derived.perEuroText).left(40), fromStd(derived.dollarText).left(40));
    case RateDerivation::Failure::InvalidRate:
    case RateDerivation::Failure::None:
        break;
    }
    return QCoreApplication::translate("RatesUpdate", "The rate of %1 is not a positive number.")
        .arg(code);
}

}  // namespace

QString RatesUpdateOutcome::message() const {
    return ok() ? QString() : RatesUpdate::failureMessage(cause);
}

QString RatesUpdateOutcome::keptNote() const {
    if (keptCodes.isEmpty()) return {};
    return QCoreApplication::translate("RatesUpdate", "%1 not in the file: kept")
        .arg(keptCodes.join(QStringLiteral(", ")));
}

RatesUpdate::RatesUpdate(SettingsStore& store) : store_(store) {}

QString RatesUpdate::failureMessage(const QString& cause) {
    return QCoreApplication::translate("RatesUpdate", "The rates were not updated. %1").arg(cause);
}

RatesUpdateOutcome RatesUpdate::read(QByteArrayView data, QDate today) {
    RatesReadResult read = RatesReader::read(data, today);
    if (!read.ok()) return failed(failureOf(read.refusal.reason), read.refusal.detail);
    RatesUpdateOutcome outcome;
    outcome.day = std::move(read.day);
    return outcome;
}

RatesUpdateOutcome RatesUpdate::apply(QByteArrayView data, const QDateTime& now) {
    return store(read(data, now.date()), now);
}

RatesUpdateOutcome RatesUpdate::store(const RatesUpdateOutcome& read, const QDateTime& now) {
    using Failure = RatesUpdateOutcome::Failure;

    if (!read.ok() || !read.day) return read;
    const ReferenceDay& day = *read.day;
    const RateDerivation::Result derived = RateDerivation::derive(day.rates);
    if (!derived.ok()) return failed(derivationFailure(derived), derivationCause(derived));

    RateSource source;
    source.kind = RateSource::Kind::Ecb;
    source.date = day.date;
    source.updated = now;

    if (!store_.saveBatch(rateUpdateEntries(derived.perEuro, derived.perDollar, source))) {
        const QString problem = store_.problem();
        return failed(Failure::NotSaved, problem.isEmpty() ? QCoreApplication::translate(
                                             "RatesUpdate", "The settings file could not be saved.")
                                                           : sentence(problem));
    }

    RatesUpdateOutcome outcome;
    outcome.day = day;
    outcome.perEuro = derived.perEuro;
    outcome.perDollar = derived.perDollar;
    outcome.source = source;
    for (const std::string& code : derived.notQuoted) outcome.keptCodes.append(fromStd(code));
    return outcome;
}

RatesUpdateOutcome RatesUpdate::applyFile(const QString& path, const QDateTime& now) {
    return store(readFile(path, now.date()), now);
}

RatesUpdateOutcome RatesUpdate::readFile(const QString& path, QDate today) {
    using Failure = RatesUpdateOutcome::Failure;

    // Opened without waiting for a FIFO's writer, and read only when it is a
    // regular file.
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        const int error = errno;
        // A name that was not UTF-8 reached the program with its bad bytes
        // replaced, and so names no file.
        if (error == ENOENT && path.contains(QChar::ReplacementCharacter)) {
            return failed(
                Failure::UnreadableFile,
                unreadableText(path, QCoreApplication::translate(
                                         "RatesUpdate", "its name is not UTF-8 text, which this "
                                                        "program cannot open; rename the file")));
        }
        return failed(Failure::UnreadableFile, unreadableText(path, qt_error_string(error)));
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        if (S_ISDIR(status.st_mode)) {
            return failed(
                Failure::UnreadableFile,
                unreadableText(path, QCoreApplication::translate("RatesUpdate", "it is a folder")));
        }
        QString kind = pathKindPhrase(pathKind(path));
        if (kind.isEmpty()) kind = pathKindPhrase(PathKind::Other);
        return failed(
            Failure::UnreadableFile,
            unreadableText(path, QCoreApplication::translate("RatesUpdate", "it is %1").arg(kind)));
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return failed(Failure::UnreadableFile, unreadableText(path, file.errorString()));
    }
    if (status.st_size > maxFileSize) return failed(Failure::UnreadableFile, tooLargeText(path));
    // The file may grow while it is read: the read itself is capped too.
    const QByteArray data = file.read(maxFileSize + 1);
    if (file.error() != QFileDevice::NoError)
        return failed(Failure::UnreadableFile, unreadableText(path, file.errorString()));
    if (data.size() > maxFileSize) return failed(Failure::UnreadableFile, tooLargeText(path));
    return read(data, today);
}

}  // namespace movrant
