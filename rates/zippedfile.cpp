#include "rates/zippedfile.h"

#include <QCoreApplication>
#include <QLocale>

#include <zlib.h>

#include <array>
#include <limits>

namespace movrant {

namespace {

constexpr quint32 LocalHeaderSignature = 0x04034b50;
constexpr quint32 DescriptorSignature = 0x08074b50;
constexpr qsizetype LocalHeaderSize = 30;
constexpr quint16 DescriptorFlag = 0x0008;
constexpr quint16 EncryptedFlag = 0x0001;
constexpr quint16 Stored = 0;
constexpr quint16 Deflated = 8;

quint32 littleEndian(QByteArrayView data, qsizetype at, int bytes) {
    quint32 value = 0;
    for (int i = bytes - 1; i >= 0; --i) value = (value << 8) | static_cast<quint8>(data[at + i]);
    return value;
}

ZippedFile::Result refused(const QString& why) {
    return {{},
            QCoreApplication::translate("HistoryReader",
                                        "The history's zip archive cannot be read: %1.")
                .arg(why)};
}

QString tooLarge(qsizetype maxSize) {
    return QCoreApplication::translate("HistoryReader", "its file is larger than %1 MB unpacked")
        .arg(QLocale().toString(maxSize / (qsizetype{1024} * 1024)));
}

// Inflates raw deflate data into at most maxSize bytes; the count of packed
// bytes used in consumed.
ZippedFile::Result inflateRaw(QByteArrayView packed, qsizetype maxSize, qsizetype& consumed) {
    z_stream stream{};
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) return refused(QStringLiteral("zlib"));
    QByteArray out;
    std::array<unsigned char, std::size_t{64} * 1024> buffer{};
    // zlib takes at most 4 GB at once; an archive that large is refused
    // before it gets here.
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));  // NOLINT
    stream.avail_in = static_cast<uInt>(packed.size());
    int status = Z_OK;
    while (status == Z_OK) {
        stream.next_out = buffer.data();
        stream.avail_out = static_cast<uInt>(buffer.size());
        status = inflate(&stream, Z_NO_FLUSH);
        const auto produced = static_cast<qsizetype>(buffer.size() - stream.avail_out);
        if (out.size() + produced > maxSize) {
            inflateEnd(&stream);
            return refused(tooLarge(maxSize));
        }
        out.append(reinterpret_cast<const char*>(buffer.data()), produced);  // NOLINT
        if (status == Z_BUF_ERROR && stream.avail_in == 0) break;
    }
    consumed = static_cast<qsizetype>(stream.total_in);
    inflateEnd(&stream);
    if (status != Z_STREAM_END) {
        return refused(QCoreApplication::translate("HistoryReader",
                                                   "its packed data are damaged or cut short"));
    }
    return {out, {}};
}

}  // namespace

bool ZippedFile::looksZipped(QByteArrayView data) {
    return data.size() >= 4 && littleEndian(data, 0, 4) == LocalHeaderSignature;
}

ZippedFile::Result ZippedFile::unpackFirst(QByteArrayView archive, qsizetype maxSize) {
    const QString cutShort =
        QCoreApplication::translate("HistoryReader", "it is cut short or not a zip archive");
    if (!looksZipped(archive) || archive.size() < LocalHeaderSize
        || archive.size() > std::numeric_limits<uInt>::max())
        return refused(cutShort);
    const auto flags = static_cast<quint16>(littleEndian(archive, 6, 2));
    const auto method = static_cast<quint16>(littleEndian(archive, 8, 2));
    quint32 crc = littleEndian(archive, 14, 4);
    const quint32 storedSize = littleEndian(archive, 18, 4);
    const qsizetype dataStart =
        LocalHeaderSize + littleEndian(archive, 26, 2) + littleEndian(archive, 28, 2);
    if (dataStart > archive.size()) return refused(cutShort);
    if ((flags & EncryptedFlag) != 0 || (method != Deflated && method != Stored)) {
        return refused(QCoreApplication::translate(
            "HistoryReader", "its file is encrypted or packed in a way other than deflate"));
    }
    const QByteArrayView packed = archive.sliced(dataStart);

    Result result;
    qsizetype consumed = 0;
    if (method == Stored) {
        if (storedSize > static_cast<quint64>(packed.size())) return refused(cutShort);
        if (storedSize > static_cast<quint64>(maxSize)) return refused(tooLarge(maxSize));
        consumed = static_cast<qsizetype>(storedSize);
        result.data = packed.first(consumed).toByteArray();
    } else {
        result = inflateRaw(packed, maxSize, consumed);
        if (!result.ok()) return result;
    }
    if ((flags & DescriptorFlag) != 0) {
        // The CRC follows the data, after an optional signature.
        qsizetype at = dataStart + consumed;
        if (at + 4 <= archive.size() && littleEndian(archive, at, 4) == DescriptorSignature)
            at += 4;
        if (at + 4 > archive.size()) return refused(cutShort);
        crc = littleEndian(archive, at, 4);
    }
    const uLong actual =
        crc32(0L, reinterpret_cast<const Bytef*>(result.data.constData()),  // NOLINT
              static_cast<uInt>(result.data.size()));
    if (actual != crc) {
        return refused(
            QCoreApplication::translate("HistoryReader", "its file does not match its checksum"));
    }
    return result;
}

}  // namespace movrant
