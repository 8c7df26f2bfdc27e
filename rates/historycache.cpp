#include "rates/historycache.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include "rates/historyreader.h"

namespace movrant {

HistoryCache::HistoryCache(QString directory) : directory_(std::move(directory)) {}

QString HistoryCache::defaultDirectory() {
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
}

QString HistoryCache::filePath() const {
    return QDir(directory_).filePath(QStringLiteral("eurofxref-hist"));
}

std::optional<HistoryIndex> HistoryCache::load(QDate today) const {
    const QFileInfo info(filePath());
    if (!info.exists()) return std::nullopt;
    QFile file(filePath());
    if (info.isFile() && info.size() <= MaxFileSize && file.open(QIODevice::ReadOnly)) {
        HistoryReader::Result read = HistoryReader::read(file.readAll(), today);
        if (read.index) return std::move(read.index);
    }
    file.close();
    QFile::remove(filePath());
    return std::nullopt;
}

bool HistoryCache::save(QByteArrayView data) const {
    if (!QDir().mkpath(directory_)) return false;
    QSaveFile file(filePath());
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(data.data(), data.size());
    return file.commit();
}

QDateTime HistoryCache::savedAt() const {
    const QFileInfo info(filePath());
    return info.exists() ? info.lastModified() : QDateTime();
}

bool HistoryCache::savedAfter(QDate day) const {
    const QDateTime saved = savedAt();
    return saved.isValid() && saved >= QDateTime(day.addDays(1), QTime(0, 0), Qt::UTC);
}

}  // namespace movrant
