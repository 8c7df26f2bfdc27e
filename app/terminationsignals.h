#pragma once

#include <QObject>

#include <array>
#include <csignal>
#include <memory>

class QSocketNotifier;

// The platform's requests to end the program: SIGTERM (a session ending,
// kill), SIGINT (Ctrl+C in a terminal) and SIGHUP (its terminal gone).
//
// A POSIX signal handler may do next to nothing, so the handler only writes
// the signal's number into one end of a socket pair; a notifier on the other
// end turns it into Requested on the window thread, where the program can
// end in order. While an instance is active the three signals are caught;
// the handlers that were there before come back when it goes. Only one
// instance is active at a time: the handler's end of the pair is one per
// process.
class TerminationSignals : public QObject {
    Q_OBJECT
public:
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;

    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

    // False when the signals could not be caught (no socket pair, another
    // instance active); the platform's default then ends the program.
    bool isActive() const { return active_; }

    // The signals caught, in the order of previous_.
    static constexpr std::array<int, 3> Caught{SIGTERM, SIGINT, SIGHUP};

signals:
    // Once per batch of signals that arrived since the last one.
    void requested(int signalNumber);

private:
    void readRequests();
    void deactivate();

    bool active_ = false;
    int readEnd_ = -1;
    int writeEnd_ = -1;
    std::unique_ptr<QSocketNotifier> notifier_;
    std::array<struct sigaction, Caught.size()> previous_{};
};
