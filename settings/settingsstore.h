#pragma once

#include <QList>
#include <QSettings>
#include <QString>

#include <memory>
#include <optional>

// The per-user store of texts that keeps the display format, the base and the
// edited rates between runs, addressed by section and key under the
// application name "Movrant". Read once while the main window loads;
// afterwards only written.
class SettingsStore {
public:
    // The user's own store: Qt's native per-user settings for "Movrant".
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

    // One text of a batch: its section, key and text.
    struct Entry {
        QString section;
        QString key;
        QString text;
    };
    // Stores all the texts in one write to disk, so that the file holds
    // either none or all of them. False when the store could not be written.
    virtual bool saveBatch(const QList<Entry>& entries);

    // Where the texts are kept: the INI file (on Linux also for the user's
    // own store), or the registry path on Windows.
    QString fileName() const;

private:
    // A QSettings on this store's file, with fallbacks off: the store is the
    // one per-user file, nothing from system-wide or organisation files.
    std::unique_ptr<QSettings> open() const;
    bool write(const QList<Entry>& entries);

    QString iniFilePath_;  // empty for the user's own store
    std::unique_ptr<QSettings> settings_;
};

// Reads a stored "USDollarBase" text as a truth value: "True"/"False" in any
// letter case; a number: zero false, any other true; anything else no value.
std::optional<bool> truthValueFromText(const QString& text);
