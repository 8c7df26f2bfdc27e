#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QTcpServer>
#include <QUrl>

class QTcpSocket;

// A tiny HTTP/1.1 server on 127.0.0.1 for the tests of the rates download.
// Every connection gets the same scripted answer once the head of its request
// is in: the answer bytes at once, then the trickle bytes one at a time (over
// and over when it repeats), then the connection is closed unless it is held
// open. "{port}" in the answer stands for the server's port. A flood follows
// the answer over and over, as fast as the client takes it, and never ends.
class ScriptedServer : public QObject {
public:
    struct Script {
        QByteArray answer{};
        QByteArray trickle{};
        int trickleIntervalMs = 100;
        bool hold = false;
        bool repeatTrickle = false;  // an answer that never ends
        QByteArray flood{};
    };

    explicit ScriptedServer(Script script);

    [[nodiscard]] bool listen() { return server_.listen(QHostAddress::LocalHost); }
    quint16 port() const { return server_.serverPort(); }
    QUrl url(const QString& path = QStringLiteral("/eurofxref-daily.xml")) const;

    // Connections made so far, and how many of them are still open.
    int connections() const { return connections_; }
    int openConnections() const { return openConnections_; }
    // Heads of the HTTP requests read so far, and connections that opened
    // with a TLS handshake instead.
    const QList<QByteArray>& requests() const { return requests_; }
    int tlsHellos() const { return tlsHellos_; }
    // Bytes written to the clients so far.
    qint64 bytesSent() const { return bytesSent_; }

    // A port on 127.0.0.1 where nothing listens (it was free a moment ago).
    static quint16 closedPort();

private:
    void onNewConnection();
    void answer(QTcpSocket* socket);
    void finish(QTcpSocket* socket) const;
    void flood(QTcpSocket* socket);

    Script script_;
    QTcpServer server_;
    int connections_ = 0;
    int openConnections_ = 0;
    int tlsHellos_ = 0;
    qint64 bytesSent_ = 0;
    QList<QByteArray> requests_;
};
