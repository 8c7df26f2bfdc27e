#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSet>
#include <QSettings>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

// The per-user store of texts that keeps the display format, the base and the
// edited rates between runs, addressed by section and key under the
// application name "Movrant", in Qt's INI format. Read once while the main
// window loads; afterwards only written.
//
// The store never blocks and never loses what another instance wrote:
// - Anything but a regular file (or nothing yet) at the file's path or at its
//   lock paths ("<file>.lock", "<file>.lock.rmlock"), symbolic links
//   followed, makes the store unusable for the run: every value() gives its
//   default and every save fails. Nothing such is ever opened.
// - Each save takes "<file>.lock" (the lock Qt's own QSettings uses) for at
//   most 2 s (a lock older than 3 s, one that names no holder or a holder
//   that is gone is taken over at once), reads the file afresh, applies its texts, writes a new
//   file beside it and renames it over the old one: one rewrite per save or batch.
// - New files left beside it by a save that was killed ("<file>.new-*")
//   are removed when the store opens.
// - A file Qt reads back damaged (a format error, or fewer keys than its key
//   lines) is copied to "<file>.damaged" before the first rewrite.
// Why a save failed, or that a damaged file was copied, is told once per
// cause through problem() and the problem reporter.
class SettingsStore {
public:
    // The user's own store: $XDG_CONFIG_HOME/Movrant/Movrant.conf, usually
    // ~/.config/Movrant/Movrant.conf.
    SettingsStore();
    // A store kept in the given INI file (tests use a temporary folder).
    explicit SettingsStore(const QString& iniFilePath);
    virtual ~SettingsStore();

    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // The text stored under section and key, else the default unchanged.
    virtual QString value(const QString& section, const QString& key, const QString& defaultText);
    // Stores the text, replacing any text stored before; on disk when it
    // returns. False when the store could not be written (callers go on).
    virtual bool save(const QString& section, const QString& key, const QString& text);

    // One text of a batch: its section, key and text, or the key removed.
    struct Entry {
        QString section;
        QString key;
        QString text;
        bool remove = false;
    };
    // Stores all the texts in one write to disk, so that the file holds
    // either none or all of them. False when the store could not be written.
    virtual bool saveBatch(const QList<Entry>& entries);

    // A choice of the user (the format, the base): saved like save(), but
    // when another program holds the lock it is kept and written with the
    // next write or retryWaiting(), not dropped. False until it is on disk.
    bool saveChoice(const QString& section, const QString& key, const QString& text);
    [[nodiscard]] bool hasWaiting() const { return !waiting_.isEmpty(); }
    // Writes the kept choices; true when none is left waiting.
    bool retryWaiting();

    // What identifies the file at path as written: its inode, size and
    // time; empty when there is none. A file replaced or rewritten gets
    // another stamp.
    [[nodiscard]] static QString fileStamp(const QString& path);
    // The stamp of the file this store's last rewrite put in place.
    [[nodiscard]] QString ownStamp() const { return ownStamp_; }

    // The INI file the texts are kept in.
    QString fileName() const;

    // The sentence for the status line about the store's last trouble: why
    // it cannot be read or saved, or where a damaged file was copied. Empty
    // when all is well; a successful save without news empties it.
    QString problem() const { return problem_; }
    // Called with the sentence each time a new cause of trouble arises, once
    // per cause for the run. Causes found before a reporter is set (opening
    // the store) are reported to it at once.
    using ProblemReporter = std::function<void(const QString&)>;
    void setProblemReporter(ProblemReporter reporter);

    // False when the store is unusable for this run (see above).
    [[nodiscard]] bool isUsable() const { return unusable_.isEmpty(); }
    // How many times this store has rewritten its file.
    int rewriteCount() const { return rewrites_; }

private:
    enum class Use { Read, Save };
    void open();
    bool write(const QList<Entry>& entries);
    // Why anything at the store's or the lock's paths stops the store.
    std::optional<QString> unusablePathCause(Use use) const;
    bool copyDamaged(const QByteArray& bytes);
    bool fail(const QString& cause);
    void report(const QString& cause);

    QString path_;
    QString lockPath_;
    std::unique_ptr<QSettings> reader_;  // the file as read at the start; none when missing
    QHash<QString, QString> saved_;      // "section/key" -> text saved since
    QSet<QString> removed_;              // "section/key" removed since
    QString unusable_;                   // the cause, when the store is unusable for the run
    QString problem_;
    QSet<QString> reported_;
    QStringList pending_;  // causes found before there was a reporter
    ProblemReporter reporter_;
    QList<Entry> waiting_;  // choices kept while the lock was busy
    QString ownStamp_;
    bool lockBusy_ = false;  // the last write found the lock held
    bool damagedCopied_ = false;
    int rewrites_ = 0;
};

// Reads a stored "USDollarBase" text as a truth value: "True"/"False" in any
// letter case; a number: zero false, any other true; anything else no value.
[[nodiscard]] std::optional<bool> truthValueFromText(const QString& text);
