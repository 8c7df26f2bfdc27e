#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace movrant {

// The first file of a zip archive, as the ECB packs its history
// (eurofxref-hist.zip holds the CSV alone), unpacked with zlib's raw
// inflate and checked against the archive's CRC-32. Only deflated or stored
// files are read, and never more than maxSize bytes of them: a larger file
// is refused however small it is packed.
class ZippedFile {
public:
    // Whether data starts as a zip archive does.
    [[nodiscard]] static bool looksZipped(QByteArrayView data);

    struct Result {
        QByteArray data;
        QString problem;  // empty when data holds the file
        [[nodiscard]] bool ok() const { return problem.isEmpty(); }
    };
    [[nodiscard]] static Result unpackFirst(QByteArrayView archive, qsizetype maxSize);
};

}  // namespace movrant
