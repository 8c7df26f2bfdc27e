#pragma once

#include <QByteArrayView>
#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>

#include "rates/historyindex.h"

namespace movrant {

// The ECB's history of rates as last downloaded, kept as downloaded in the
// user's cache folder (never in the settings store) so that past days need
// no network once it is there. Written whole through QSaveFile; a file
// that cannot be read as a history is removed, to be downloaded again.
class HistoryCache {
public:
    // Larger files are not read (and removed).
    static constexpr qint64 MaxFileSize = qint64{64} * 1024 * 1024;

    // directory: QStandardPaths::CacheLocation unless given (tests).
    explicit HistoryCache(QString directory = defaultDirectory());

    [[nodiscard]] static QString defaultDirectory();
    [[nodiscard]] QString filePath() const;

    // The history kept, read (today decides what lies in the future); none
    // when there is no file or it was damaged and is now removed.
    [[nodiscard]] std::optional<HistoryIndex> load(QDate today) const;
    // Keeps a downloaded history in place of the old one; false when the
    // folder or file cannot be written (the old file stays).
    [[nodiscard]] bool save(QByteArrayView data) const;
    // When the history kept was written; invalid without one.
    [[nodiscard]] QDateTime savedAt() const;
    // Whether the history kept was downloaded after the end of day (in
    // UTC, later than the ECB publishes a day's rates), so that it holds
    // every working day up to day that the ECB will ever publish.
    [[nodiscard]] bool savedAfter(QDate day) const;

private:
    QString directory_;
};

}  // namespace movrant
