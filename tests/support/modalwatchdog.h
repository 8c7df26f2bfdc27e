#pragma once

#include <QObject>
#include <QStringList>
#include <QTimer>

// Fails a test fast instead of letting it hang: whenever a modal window is
// open, closes it and records what it was.
class ModalWatchdog : public QObject {
    Q_OBJECT
public:
    explicit ModalWatchdog(QObject* parent = nullptr);

    const QStringList& failures() const { return failures_; }

private:
    void check();

    QTimer timer_;
    QStringList failures_;
};
