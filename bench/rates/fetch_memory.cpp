// Peak resident memory of a rates download whatever the server sends. Goal:
// under 80 MB while a server pours an endless answer (chunked, without a
// length, or packed: a compression bomb), which the fetcher must refuse.
//
// The server is a child process writing as fast as the socket takes it, so
// that the download is not slowed by sharing the fetcher's event loop. Prints
// the outcome and the peak (VmHWM) per case, and fails when over the goal.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>
#include <csignal>
#include <cstdio>

#include "rates/ratesfetcher.h"

namespace {

constexpr qint64 GoalBytes = qint64{80} * 1024 * 1024;

// Peak resident memory of this process so far, in bytes.
qint64 peakResident() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').front().toLongLong() * 1024;
    }
    return -1;
}

// Writes an endless deflate stream of zeros, chunked, until the client goes.
void pourPackedZeros(int client) {
    z_stream stream{};
    if (deflateInit(&stream, 9) != Z_OK) return;
    static std::array<unsigned char, 1 << 20> zeros{};
    static std::array<unsigned char, 1 << 16> packed{};
    for (;;) {
        stream.next_in = zeros.data();
        stream.avail_in = static_cast<uInt>(zeros.size());
        while (stream.avail_in > 0) {
            stream.next_out = packed.data();
            stream.avail_out = static_cast<uInt>(packed.size());
            deflate(&stream, Z_NO_FLUSH);
            const auto size = static_cast<qsizetype>(packed.size() - stream.avail_out);
            if (size == 0) continue;
            const QByteArray chunk =
                QByteArray::number(size, 16) + "\r\n"
                + QByteArray(reinterpret_cast<const char*>(packed.data()), size) + "\r\n";
            if (::write(client, chunk.constData(), static_cast<size_t>(chunk.size())) <= 0) return;
        }
    }
}

// Serves one connection with head, then body pieces for ever (until the
// client goes), in a child process; an empty piece pours packed zeros.
// Returns its port and pid.
std::pair<quint16, pid_t> startServer(const QByteArray& head, const QByteArray& piece) {
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (::bind(listener, reinterpret_cast<sockaddr*>(&address), length) != 0
        || ::listen(listener, 1) != 0
        || ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        std::perror("listen");
        std::exit(2);
    }
    const pid_t pid = ::fork();
    if (pid == 0) {
        std::signal(SIGPIPE, SIG_IGN);
        const int client = ::accept(listener, nullptr, nullptr);
        std::array<char, 4096> request{};
        (void)::read(client, request.data(), request.size());
        bool open = ::write(client, head.constData(), static_cast<size_t>(head.size())) > 0;
        if (open && piece.isEmpty()) pourPackedZeros(client);
        while (open && !piece.isEmpty())
            open = ::write(client, piece.constData(), static_cast<size_t>(piece.size())) > 0;
        ::_exit(0);
    }
    ::close(listener);
    return {ntohs(address.sin_port), pid};
}

// busyMs: how long the fetcher's thread is held up once the answer flows, as
// a window's thread may be; the network's own thread reads on meanwhile.
bool runCase(const char* name, const QByteArray& head, const QByteArray& piece, int busyMs = 0) {
    const auto [port, pid] = startServer(head, piece);
    RatesFetcher fetcher;
    QEventLoop loop;
    QString outcome;
    QObject::connect(&fetcher, &RatesFetcher::finished, &loop, [&](const QByteArray& body) {
        outcome = QStringLiteral("finished with %1 bytes").arg(body.size());
        loop.quit();
    });
    QObject::connect(&fetcher, &RatesFetcher::failed, &loop,
                     [&](RatesFetcher::Failure, const QString& detail) {
                         outcome = detail;
                         loop.quit();
                     });
    QElapsedTimer timer;
    timer.start();
    fetcher.fetch(QUrl(QStringLiteral("http://127.0.0.1:%1/rates.xml").arg(port)));
    if (busyMs > 0) {
        QTimer::singleShot(20, &loop,
                           [busyMs] { QThread::msleep(static_cast<unsigned long>(busyMs)); });
    }
    loop.exec();
    const qint64 elapsed = timer.elapsed();
    ::kill(pid, SIGTERM);
    ::waitpid(pid, nullptr, 0);
    const qint64 peak = peakResident();
    std::printf("%-34s %6lld ms  peak %6.1f MB  %s\n", name, static_cast<long long>(elapsed),
                static_cast<double>(peak) / (1024.0 * 1024.0), qPrintable(outcome));
    return peak >= 0 && peak < GoalBytes;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QByteArray chunk(qsizetype{1024} * 1024, 'x');
    const QByteArray chunkedPiece = QByteArray::number(chunk.size(), 16) + "\r\n" + chunk + "\r\n";
    bool ok = true;
    ok &= runCase("endless chunked answer", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n",
                  chunkedPiece);
    ok &= runCase("endless answer without a length", "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n",
                  chunk);
    ok &= runCase("endless chunked answer, busy 2 s",
                  "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n", chunkedPiece, 2000);
    ok &= runCase(
        "endless answer packed (deflate)",
        "HTTP/1.1 200 OK\r\nContent-Encoding: deflate\r\nTransfer-Encoding: chunked\r\n\r\n",
        QByteArray());
    std::printf("goal: peak under %lld MB: %s\n", static_cast<long long>(GoalBytes >> 20),
                ok ? "met" : "NOT MET");
    return ok ? 0 : 1;
}
