#include "app/terminationsignals.h"

#include <QSocketNotifier>

#include <array>
#include <atomic>
#include <cerrno>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The write end of the active instance's socket pair, for the signal
// handler; -1 when none is active. A handler reaches nothing else, so this
// one process-wide value is the bridge.
std::atomic<int> handlerWriteEnd{-1};
static_assert(std::atomic<int>::is_always_lock_free, "the signal handler needs a lock-free int");

extern "C" void writeSignalNumber(int signalNumber) {
    const int savedErrno = errno;
    const int fd = handlerWriteEnd.load();
    if (fd >= 0) {
        const auto byte = static_cast<unsigned char>(signalNumber);
        // Non-blocking: with the pair full, a request is waiting already.
        [[maybe_unused]] const ssize_t written = ::write(fd, &byte, 1);
    }
    errno = savedErrno;
}

bool setFlags(int fd, int descriptorFlags, int statusFlags) {
    const int fdFlags = ::fcntl(fd, F_GETFD);
    const int flFlags = ::fcntl(fd, F_GETFL);
    return fdFlags >= 0 && flFlags >= 0 && ::fcntl(fd, F_SETFD, fdFlags | descriptorFlags) == 0
           && ::fcntl(fd, F_SETFL, flFlags | statusFlags) == 0;
}

}  // namespace

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent) {
    std::array<int, 2> pair;
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, pair.data()) != 0) return;
    readEnd_ = pair[0];
    writeEnd_ = pair[1];
    if (!setFlags(readEnd_, FD_CLOEXEC, O_NONBLOCK)
        || !setFlags(writeEnd_, FD_CLOEXEC, O_NONBLOCK)) {
        deactivate();
        return;
    }
    int none = -1;
    if (!handlerWriteEnd.compare_exchange_strong(none, writeEnd_)) {  // another instance
        deactivate();
        return;
    }
    active_ = true;

    notifier_ = std::make_unique<QSocketNotifier>(readEnd_, QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, &TerminationSignals::readRequests);

    struct sigaction action {};
    action.sa_handler = writeSignalNumber;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < Caught.size(); ++i) ::sigaction(Caught[i], &action, &previous_[i]);
}

TerminationSignals::~TerminationSignals() { deactivate(); }

void TerminationSignals::deactivate() {
    if (active_) {
        for (std::size_t i = 0; i < Caught.size(); ++i)
            ::sigaction(Caught[i], &previous_[i], nullptr);
        handlerWriteEnd.store(-1);
        active_ = false;
    }
    notifier_.reset();
    for (int* fd : {&readEnd_, &writeEnd_}) {
        if (*fd >= 0) ::close(*fd);
        *fd = -1;
    }
}

void TerminationSignals::readRequests() {
    std::array<unsigned char, 64> numbers;
    int first = 0;
    for (;;) {
        const ssize_t got = ::read(readEnd_, numbers.data(), numbers.size());
        if (got > 0) {
            if (first == 0) first = numbers[0];
            continue;
        }
        if (got < 0 && errno == EINTR) continue;
        break;  // drained (EAGAIN), or nothing more to read
    }
    if (first != 0) emit requested(first);
}
