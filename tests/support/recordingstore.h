#pragma once

#include <QList>
#include <QString>

#include <functional>

#include "settings/settingsstore.h"

// A real store on an INI file that records every Get and Save.
class RecordingStore : public SettingsStore {
public:
    struct Call {
        QString section;
        QString key;
        QString text;  // the default of a Get, the text of a Save
    };

    explicit RecordingStore(const QString& iniFilePath);

    QString value(const QString& section, const QString& key, const QString& defaultText) override;
    bool save(const QString& section, const QString& key, const QString& text) override;
    // Recorded entry by entry in saves, and as a whole in batches.
    bool saveBatch(const QList<Entry>& entries) override;

    // Puts a text into the store before the window loads, unrecorded.
    void seed(const QString& section, const QString& key, const QString& text);
    // Every key the INI file holds, read afresh from disk.
    QStringList storedKeys() const;
    // A text read afresh from disk; empty when missing.
    QString storedText(const QString& section, const QString& key) const;

    QList<Call> gets;
    QList<Call> saves;
    QList<QList<Call>> batches;
    std::function<void()> onFirstGet;

private:
    QString path_;
};
