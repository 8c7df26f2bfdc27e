#include "tests/support/recordingstore.h"

#include <QSettings>

RecordingStore::RecordingStore(const QString& iniFilePath)
    : SettingsStore(iniFilePath), path_(iniFilePath) {}

QString RecordingStore::value(const QString& section, const QString& key,
                              const QString& defaultText) {
    if (gets.isEmpty() && onFirstGet) onFirstGet();
    gets.append({section, key, defaultText});
    return SettingsStore::value(section, key, defaultText);
}

bool RecordingStore::save(const QString& section, const QString& key, const QString& text) {
    saves.append({section, key, text});
    return SettingsStore::save(section, key, text);
}

bool RecordingStore::saveBatch(const QList<Entry>& entries) {
    QList<Call> batch;
    for (const Entry& entry : entries) batch.append({entry.section, entry.key, entry.text});
    saves.append(batch);
    batches.append(batch);
    return SettingsStore::saveBatch(entries);
}

void RecordingStore::seed(const QString& section, const QString& key, const QString& text) {
    SettingsStore::save(section, key, text);
}

QStringList RecordingStore::storedKeys() const {
    return QSettings(path_, QSettings::IniFormat).allKeys();
}

QString RecordingStore::storedText(const QString& section, const QString& key) const {
    SettingsStore fresh(path_);
    return fresh.value(section, key, QString());
}
