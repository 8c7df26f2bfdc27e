#include "tests/support/scriptedserver.h"

#include <QTcpSocket>
#include <QTimer>

#include <memory>
#include <utility>

ScriptedServer::ScriptedServer(Script script) : script_(std::move(script)) {
    QObject::connect(&server_, &QTcpServer::newConnection, this, &ScriptedServer::onNewConnection);
}

QUrl ScriptedServer::url(const QString& path) const {
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port()).arg(path));
}

quint16 ScriptedServer::closedPort() {
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost)) return 0;
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

void ScriptedServer::onNewConnection() {
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
        ++connections_;
        ++openConnections_;
        auto received = std::make_shared<QByteArray>();
        QObject::connect(socket, &QTcpSocket::bytesWritten, this,
                         [this](qint64 written) { bytesSent_ += written; });
        QObject::connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            --openConnections_;
            socket->deleteLater();
        });
        QObject::connect(socket, &QTcpSocket::readyRead, this, [this, socket, received] {
            const bool first = received->isEmpty();
            *received += socket->readAll();
            if (first && received->startsWith('\x16')) {
                ++tlsHellos_;
                socket->disconnectFromHost();
                return;
            }
            const qsizetype headEnd = received->indexOf("\r\n\r\n");
            if (headEnd < 0 || socket->property("answered").toBool()) return;
            socket->setProperty("answered", true);
            requests_.append(received->left(headEnd));
            answer(socket);
        });
    }
}

void ScriptedServer::answer(QTcpSocket* socket) {
    QByteArray bytes = script_.answer;
    bytes.replace("{port}", QByteArray::number(port()));
    socket->write(bytes);
    if (!script_.flood.isEmpty()) {
        QObject::connect(socket, &QTcpSocket::bytesWritten, socket,
                         [this, socket] { flood(socket); });
        flood(socket);
        return;
    }
    if (script_.trickle.isEmpty()) {
        finish(socket);
        return;
    }
    auto* timer = new QTimer(socket);
    auto sent = std::make_shared<qsizetype>(0);
    QObject::connect(timer, &QTimer::timeout, socket, [this, socket, timer, sent] {
        socket->write(script_.trickle.mid(*sent, 1));
        if (++*sent < script_.trickle.size()) return;
        if (script_.repeatTrickle) {
            *sent = 0;
            return;
        }
        timer->stop();
        finish(socket);
    });
    timer->start(script_.trickleIntervalMs);
}

void ScriptedServer::flood(QTcpSocket* socket) {
    // A little ahead of the client, never more.
    constexpr qint64 ahead = qint64{256} * 1024;
    while (socket->state() == QAbstractSocket::ConnectedState && socket->bytesToWrite() < ahead)
        socket->write(script_.flood);
}

void ScriptedServer::finish(QTcpSocket* socket) const {
    if (!script_.hold) socket->disconnectFromHost();  // after what is still to be written
}
