/*
 * Wraps SettingsStore so that each Get and Save is appended, with its arguments, to gets or saves
 * before being passed on, while Seed writes straight through without being recorded. onFirstGet
 * runs just before a read is recorded while gets is still empty. StoredKeys and StoredText read
 * the ini file afresh, apart from this object.
 */
#include "recordingstore.h"

#include <QSettings>

RecordingStore::RecordingStore(const QString& iniFilePath)
    : SettingsStore(iniFilePath), path_(iniFilePath) {}

QString RecordingStore::Get(const QString& section, const QString& key,
                            const QString& defaultText) {
    if (gets.isEmpty() && onFirstGet) onFirstGet();
    gets.append({section, key, defaultText});
    return SettingsStore::Get(section, key, defaultText);
}

bool RecordingStore::Save(const QString& section, const QString& key, const QString& text) {
    saves.append({section, key, text});
    return SettingsStore::Save(section, key, text);
}

void RecordingStore::Seed(const QString& section, const QString& key, const QString& text) {
    SettingsStore::Save(section, key, text);
}

QStringList RecordingStore::StoredKeys() const {
    return QSettings(path_, QSettings::IniFormat).allKeys();
}

QString RecordingStore::StoredText(const QString& section, const QString& key) const {
    SettingsStore fresh(path_);
    return fresh.Get(section, key, QString());
}
