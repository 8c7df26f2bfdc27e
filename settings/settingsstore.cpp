#include "settings/settingsstore.h"

#include "core/numbertext.h"
#include "settings/inikeycount.h"
#include "settings/pathkind.h"
#include "settings/settingskeys.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLatin1StringView>
#include <QList>
#include <QLockFile>
#include <QMetaType>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QStringList>
#include <QSysInfo>
#include <QTemporaryFile>
#include <QThread>
#include <QVariant>

#include <algorithm>
#include <cerrno>
#include <utility>

#include <csignal>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The user's own store, where Qt's native per-user settings of organisation
// "Movrant", application "Movrant" live on Linux and other XDG systems.
constexpr QLatin1StringView kUserStore("Movrant/Movrant.conf");

// How long a save waits for another process's lock before it gives up.
constexpr int kLockWaitMs = 2000;
// A save holds the lock for milliseconds: a lock older than this is left
// over (a holder on another host, a process id used again since).
constexpr int kStaleLockMs = 3000;
// A lock file without a holder's name (empty, cut, unreadable) older than
// this was left by a process killed while it wrote it.
constexpr qint64 kNamelessLockMs = 500;
// Temporary copies beside the store older than this were left by a kill:
// a save lasts milliseconds.
constexpr qint64 kLeftoverCopyMs = 10000;

// The text a stored value stands for, or no value when it has none.
//
// Texts written by Save come back as QString. Hand-written INI files are
// read by Qt with its own typing rules, and these are undone as far as the
// reader lets us:
// - An unquoted value with commas becomes a QStringList: it is joined back
//   with ",", so "###,##0.0" reads as written. Qt trims blanks around each
//   item, so blanks next to the commas are lost ("a, b" reads as "a,b").
// - "@ByteArray(...)", "@String(...)" and "@Variant(...)" of a type that
//   converts to text give that text ("@ByteArray(1.5)" reads as "1.5").
// - "@Point(...)", "@Rect(...)", "@Size(...)", "@Invalid()" and lists with
//   such items have no text.
// Qt's reader also drops what it takes as syntax in any unquoted value:
// blanks at either end, double quotes, a ";" and what follows it, and it
// expands backslash escapes; the raw line cannot be recovered through it.
std::optional<QString> textFromValue(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::QString:
        return value.toString();
    case QMetaType::QStringList:
        return value.toStringList().join(u',');
    case QMetaType::QVariantList: {
        QStringList items;
        for (const QVariant& item : value.toList()) {
            if (item.typeId() == QMetaType::QVariantList || item.typeId() == QMetaType::QStringList)
                return std::nullopt;
            const std::optional<QString> text = textFromValue(item);
            if (!text) return std::nullopt;
            items.append(*text);
        }
        return items.join(u',');
    }
    default:
        if (!value.isValid() || !value.canConvert<QString>()) return std::nullopt;
        return value.toString();
    }
}

// The sentences of the status line.
QString cannotReadText(const QString& path, const QString& phrase) {
    return QCoreApplication::translate("SettingsStore", "Settings can't be read: %1 is %2")
        .arg(path, phrase);
}
QString cannotSaveText(const QString& path, const QString& phrase) {
    return QCoreApplication::translate("SettingsStore", "Settings can't be saved: %1 is %2")
        .arg(path, phrase);
}
QString lockedText(const QString& path) {
    return QCoreApplication::translate("SettingsStore",
                                       "Settings can't be saved: %1 is locked by another program")
        .arg(path);
}
QString folderNotWritableText(const QString& folder) {
    return QCoreApplication::translate("SettingsStore",
                                       "Settings can't be saved: folder %1 is not writable")
        .arg(folder);
}
QString diskFullText(const QString& path) {
    return QCoreApplication::translate("SettingsStore", "Settings can't be saved: disk full at %1")
        .arg(path);
}
QString writeFailedText(const QString& path) {
    return QCoreApplication::translate("SettingsStore",
                                       "Settings can't be saved: writing %1 failed")
        .arg(path);
}
QString damagedCopiedText(const QString& copyPath) {
    return QCoreApplication::translate("SettingsStore", "Damaged settings file copied to %1")
        .arg(copyPath);
}

bool folderWritable(const QString& folder) {
    return ::access(QFile::encodeName(folder).constData(), W_OK) == 0;
}

// Whether a write of about `bytes` more bytes failed for want of room.
bool diskFull(const QString& folder, qint64 bytes) {
    const qint64 available = QStorageInfo(folder).bytesAvailable();
    return available >= 0 && available < bytes + 65536;
}

// The file at path as read through one descriptor, or why it could not be.
struct FileContent {
    bool exists = false;
    QByteArray bytes;
    mode_t permissions = 0;
    QString phrase;  // "<path> is <phrase>" when it could not be read
};

// Reads a regular file without blocking: the open does not wait for a FIFO's
// writer, and whatever was opened is read only when it is a regular file.
FileContent readRegularFile(const QString& path) {
    FileContent content;
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) return content;
        content.exists = true;
        content.phrase =
            pathKindPhrase(errno == ELOOP ? PathKind::LinkLoop : PathKind::Unreachable);
        return content;
    }
    content.exists = true;
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        content.phrase = pathKindPhrase(pathKind(path));
        if (content.phrase.isEmpty()) content.phrase = pathKindPhrase(PathKind::Other);
        return content;
    }
    content.permissions = status.st_mode & 07777;
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        content.phrase = pathKindPhrase(PathKind::Unreachable);
        return content;
    }
    content.bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        content.phrase = pathKindPhrase(PathKind::Unreachable);
    return content;
}

// A new file beside a store, under a name nobody else uses; removed again
// unless kept.
class NewFileBeside {
public:
    explicit NewFileBeside(const QString& target) {
        for (int attempt = 0; attempt < 16; ++attempt) {
            const QString name = target
                                 + QStringLiteral(".new-%1").arg(
                                     QRandomGenerator::global()->generate64(), 16, 16, QChar(u'0'));
            file_.setFileName(name);
            if (file_.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return;
            if (QFileInfo::exists(name) || QFileInfo(name).isSymLink()) continue;
            break;
        }
        file_.setFileName(QString());
    }
    ~NewFileBeside() {
        file_.close();
        if (!kept_ && !file_.fileName().isEmpty()) QFile::remove(file_.fileName());
    }
    NewFileBeside(const NewFileBeside&) = delete;
    NewFileBeside& operator=(const NewFileBeside&) = delete;

    bool isOpen() const { return file_.isOpen(); }
    QFile& file() { return file_; }
    QString name() const { return file_.fileName(); }
    void keep() { kept_ = true; }

private:
    QFile file_;
    bool kept_ = false;
};

// Whether a lock file was left over: it names no holder (empty, cut before
// its process id and program name, unreadable) and is not just being
// written, or it is older than kStaleLockMs and its holder does not run here
// (another host's, or a process id that another program uses now).
bool isLeftoverLock(QLockFile& lock, const QString& lockPath) {
    const QFileInfo info(lockPath);
    if (!info.isFile()) return false;
    const qint64 ageMs = info.lastModified().msecsTo(QDateTime::currentDateTime());
    qint64 pid = 0;
    QString host;
    QString program;
    if (!lock.getLockInfo(&pid, &host, &program) || pid <= 0 || program.isEmpty())
        return ageMs >= kNamelessLockMs;
    if (ageMs < kStaleLockMs) return false;
    if (host != QSysInfo::machineHostName()) return true;
    if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) return true;
    const QString running =
        QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget().section(u'/', -1);
    return !running.isEmpty() && running != QFileInfo(program).fileName();
}

// Takes the lock within kLockWaitMs, trying often: QLockFile's own waits
// double from 100 ms, far too long between two saves a millisecond apart.
// A lock of a process that is gone, or one left over (isLeftoverLock), is
// taken over at once.
bool takeLock(QLockFile& lock, const QString& lockPath) {
    QDeadlineTimer deadline(kLockWaitMs);
    unsigned long pauseMs = 1;
    while (!lock.tryLock(0)) {
        if (lock.error() != QLockFile::LockFailedError || deadline.hasExpired()) return false;
        if (isLeftoverLock(lock, lockPath)) {
            (void)lock.removeStaleLockFile();
            continue;
        }
        QThread::msleep(pauseMs);
        pauseMs = std::min<unsigned long>(pauseMs * 2, 4);
    }
    return true;
}

// The identity of the file at path, to see whether it was replaced.
std::optional<ino_t> inodeOf(const QString& path) {
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0) return std::nullopt;
    return status.st_ino;
}

// Removes the new files (and their locks) that saves killed before their
// rename left beside the store; a live save's file is young and stays.
void removeLeftoverCopies(const QString& target) {
    const QFileInfo store(target);
    const QDir folder = store.absoluteDir();
    const QDateTime now = QDateTime::currentDateTime();
    const QFileInfoList leftovers =
        folder.entryInfoList({store.fileName() + QStringLiteral(".new-*")},
                             QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QFileInfo& leftover : leftovers) {
        if (leftover.lastModified().msecsTo(now) >= kLeftoverCopyMs)
            QFile::remove(leftover.filePath());
    }
}

}  // namespace

SettingsStore::SettingsStore()
    : SettingsStore(QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
                        .filePath(kUserStore)) {}

SettingsStore::SettingsStore(const QString& iniFilePath)
    : path_(iniFilePath), lockPath_(iniFilePath + QStringLiteral(".lock")) {
    open();
}

SettingsStore::~SettingsStore() = default;

std::optional<QString> SettingsStore::unusablePathCause(Use use) const {
    for (const QString& path : {path_, lockPath_, lockPath_ + QStringLiteral(".rmlock")}) {
        const QString phrase = pathKindPhrase(pathKind(path));
        if (!phrase.isEmpty())
            return use == Use::Read ? cannotReadText(path, phrase) : cannotSaveText(path, phrase);
    }
    return std::nullopt;
}

void SettingsStore::open() {
    if (const std::optional<QString> cause = unusablePathCause(Use::Read)) {
        unusable_ = *cause;
        report(*cause);
        return;
    }
    const FileContent content = readRegularFile(path_);
    if (!content.phrase.isEmpty()) {
        unusable_ = cannotReadText(path_, content.phrase);
        report(unusable_);
        return;
    }
    removeLeftoverCopies(symbolicLinkEnd(path_));
    if (!content.exists) return;
    // Qt reads INI text from files only, and a QSettings on the store's own
    // path would keep a cached copy that a later read may take for fresh
    // (Qt re-reads only when the size or the time changed): it reads a
    // private copy instead.
    QTemporaryFile copy(QDir::temp().filePath(QStringLiteral("movrant-store-XXXXXX.conf")));
    const bool copied =
        copy.open() && copy.write(content.bytes) == content.bytes.size() && copy.flush();
    copy.close();
    reader_ = std::make_unique<QSettings>(copied ? copy.fileName() : path_, QSettings::IniFormat);
    reader_->setFallbacksEnabled(false);
    // Read now, while the copy is there.
    (void)reader_->contains(QStringLiteral("Startup/USDollarBase"));
}

QString SettingsStore::value(const QString& section, const QString& key,
                             const QString& defaultText) {
    const QString name = section + u'/' + key;
    if (const auto saved = saved_.constFind(name); saved != saved_.cend())
        return removed_.contains(name) ? defaultText : *saved;
    if (!reader_) return defaultText;
    return textFromValue(reader_->value(name)).value_or(defaultText);
}

bool SettingsStore::save(const QString& section, const QString& key, const QString& text) {
    return write({Entry{section, key, text}});
}

bool SettingsStore::saveBatch(const QList<Entry>& entries) { return write(entries); }

bool SettingsStore::saveChoice(const QString& section, const QString& key, const QString& text) {
    lockBusy_ = false;
    if (save(section, key, text)) return true;
    if (!lockBusy_) return false;
    // Kept, and shown by value(), until the lock frees.
    const QString name = section + u'/' + key;
    waiting_.removeIf(
        [&name](const Entry& entry) { return entry.section + u'/' + entry.key == name; });
    waiting_.append(Entry{section, key, text});
    saved_.insert(name, text);
    return false;
}

bool SettingsStore::retryWaiting() {
    if (waiting_.isEmpty()) return true;
    return write({});
}

bool SettingsStore::write(const QList<Entry>& newEntries) {
    // Choices kept while another program held the lock go first: a newer
    // text of the same key follows and wins.
    QList<Entry> entries = waiting_;
    entries.append(newEntries);
    lockBusy_ = false;
    if (!unusable_.isEmpty()) return fail(unusable_);
    if (const std::optional<QString> cause = unusablePathCause(Use::Save)) {
        unusable_ = *cause;
        return fail(*cause);
    }
    if (entries.isEmpty()) return true;

    // A store that is a symbolic link to a file keeps its link: the file it
    // leads to is replaced. The checks above found a regular file or nothing.
    const QString target = symbolicLinkEnd(path_);
    const QString folder = QFileInfo(target).absolutePath();
    const QString lockFolder = QFileInfo(lockPath_).absolutePath();
    for (const QString& needed : {lockFolder, folder}) {
        if (!QDir().mkpath(needed)) return fail(folderNotWritableText(needed));
    }

    // Qt's own QSettings::sync takes this lock too, waiting for ever; here a
    // lock held longer than kLockWaitMs (by a live process: a dead one's is
    // taken over) gives the save up.
    QLockFile lock(lockPath_);
    if (!takeLock(lock, lockPath_)) {
        if (lock.error() == QLockFile::LockFailedError) {
            lockBusy_ = true;
            return fail(lockedText(path_));
        }
        if (!folderWritable(lockFolder)) return fail(folderNotWritableText(lockFolder));
        return fail(diskFull(lockFolder, 0) ? diskFullText(path_) : writeFailedText(lockPath_));
    }

    // Under the lock: the file as it is now, whatever another instance wrote
    // a moment ago.
    const FileContent current = readRegularFile(target);
    if (!current.phrase.isEmpty()) return fail(cannotSaveText(target, current.phrase));

    // The new file starts as a copy of the current one, beside it so that
    // the rename is atomic, with its permissions.
    NewFileBeside next(target);
    if (!next.isOpen())
        return fail(folderWritable(folder) ? writeFailedText(target)
                                           : folderNotWritableText(folder));
    if (current.exists) (void)::fchmod(next.file().handle(), current.permissions);
    if (next.file().write(current.bytes) != current.bytes.size() || !next.file().flush()) {
        const bool full = next.file().error() == QFileDevice::ResourceError
                          || diskFull(folder, current.bytes.size());
        return fail(full ? diskFullText(target) : writeFailedText(target));
    }
    next.file().close();

    bool damagedCopy = false;
    {
        // The new file's own lock is free: nobody else knows its name.
        QSettings writer(next.name(), QSettings::IniFormat);
        writer.setFallbacksEnabled(false);
        const qsizetype keysRead = writer.allKeys().size();
        // Every key line read back is the rule; only when some are missing
        // are repeated keys told apart from lost ones.
        if (current.exists
            && (writer.status() == QSettings::FormatError
                || (iniKeyLineCount(current.bytes) > keysRead
                    && iniKeyCount(current.bytes) > keysRead))) {
            if (!copyDamaged(current.bytes)) return false;
            damagedCopy = true;
        }
        const std::optional<ino_t> before = inodeOf(next.name());
        bool changed = false;
        for (const Entry& entry : entries) {
            const QString name = entry.section + u'/' + entry.key;
            if (!entry.remove) {
                writer.setValue(name, entry.text);
                changed = true;
            } else if (writer.contains(name)) {
                writer.remove(name);
                changed = true;
            }
        }
        // Removing keys that are not there changes nothing: no rewrite.
        if (!changed) return true;
        const qsizetype keysWritten = writer.allKeys().size();
        // Qt writes a file of its own and renames it over the new file; the
        // status keeps only the first error, a format error of the reading
        // included, so a replaced file is the sign of a write.
        writer.sync();
        // Qt takes a short write (the disk full, a file size limit) for a
        // whole one: the file it wrote must end its last line and hold
        // every key.
        bool written = writer.status() != QSettings::AccessError && inodeOf(next.name()) != before;
        if (written) {
            const FileContent result = readRegularFile(next.name());
            written = result.phrase.isEmpty()
                      && (result.bytes.isEmpty() || result.bytes.back() == '\n')
                      && iniKeyLineCount(result.bytes) == keysWritten;
        }
        if (!written) {
            return fail(diskFull(folder, current.bytes.size()) ? diskFullText(target)
                                                               : writeFailedText(target));
        }
    }
    const QString stamp = fileStamp(next.name());
    if (::rename(QFile::encodeName(next.name()).constData(), QFile::encodeName(target).constData())
        != 0) {
        return fail(writeFailedText(target));
    }
    next.keep();
    ownStamp_ = stamp;
    ++rewrites_;
    for (const Entry& entry : entries) {
        const QString name = entry.section + u'/' + entry.key;
        saved_.insert(name, entry.text);
        if (entry.remove)
            removed_.insert(name);
        else
            removed_.remove(name);
    }
    waiting_.clear();
    if (!damagedCopy) problem_.clear();
    return true;
}

bool SettingsStore::copyDamaged(const QByteArray& bytes) {
    const QString copyPath = path_ + QStringLiteral(".damaged");
    const QString phrase = pathKindPhrase(pathKind(copyPath));
    if (!phrase.isEmpty()) return fail(cannotSaveText(copyPath, phrase));
    QSaveFile copy(copyPath);
    if (!copy.open(QIODevice::WriteOnly) || copy.write(bytes) != bytes.size() || !copy.commit()) {
        const QString folder = QFileInfo(copyPath).absolutePath();
        if (!folderWritable(folder)) return fail(folderNotWritableText(folder));
        return fail(copy.error() == QFileDevice::ResourceError || diskFull(folder, bytes.size())
                        ? diskFullText(copyPath)
                        : writeFailedText(copyPath));
    }
    report(damagedCopiedText(copyPath));
    return true;
}

bool SettingsStore::fail(const QString& cause) {
    report(cause);
    return false;
}

void SettingsStore::report(const QString& cause) {
    problem_ = cause;
    if (reported_.contains(cause) || pending_.contains(cause)) return;
    if (!reporter_) {
        pending_.append(cause);
        return;
    }
    reported_.insert(cause);
    reporter_(cause);
}

void SettingsStore::setProblemReporter(ProblemReporter reporter) {
    reporter_ = std::move(reporter);
    if (!reporter_) return;
    const QStringList causes = std::exchange(pending_, {});
    for (const QString& cause : causes) {
        reported_.insert(cause);
        reporter_(cause);
    }
}

QString SettingsStore::fileName() const { return path_; }

QString SettingsStore::fileStamp(const QString& path) {
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0) return QString();
    return QStringLiteral("%1:%2:%3:%4")
        .arg(status.st_ino)
        .arg(status.st_size)
        .arg(status.st_mtim.tv_sec)
        .arg(status.st_mtim.tv_nsec);
}

std::optional<bool> truthValueFromText(const QString& text) {
    if (text.compare(SettingsKeys::trueText, Qt::CaseInsensitive) == 0) return true;
    if (text.compare(SettingsKeys::falseText, Qt::CaseInsensitive) == 0) return false;
    // A number in the converter's own grammar.
    const std::optional<double> number = movrant::textToNumber(text.toStdString());
    if (!number) return std::nullopt;
    return *number != 0.0;
}
