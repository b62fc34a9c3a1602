#pragma once

// A real HTTP server on the loopback address for the tests, answering each path as told:
// whole replies with a status, replies cut short of their announced length, or a dropped
// connection.

#include <gtest/gtest.h>

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <map>
#include <string>

namespace rv5::testing {

// What the test server does for one path.
struct Answer {
    enum Kind { Whole, Truncated, Dropped } kind = Whole;
    int status = 200;
    std::string body;
};

inline Answer Ok(std::string body) { return {Answer::Whole, 200, std::move(body)}; }
inline Answer Status(int status, std::string body) { return {Answer::Whole, status, std::move(body)}; }
inline Answer CutShort(std::string body) { return {Answer::Truncated, 200, std::move(body)}; }
inline Answer Drop() { return {Answer::Dropped, 0, {}}; }

// A real HTTP server on the loopback address, answering each path as told.
class TestUpdateServer {
  public:
    TestUpdateServer() {
        EXPECT_TRUE(server_.listen(QHostAddress::LocalHost, 0));
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { Serve(socket); });
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }
    QString host() const { return QStringLiteral("127.0.0.1:%1").arg(server_.serverPort()); }
    std::map<std::string, Answer> answers;

  private:
    void Serve(QTcpSocket* socket) {
        QByteArray& request = pending_[socket];
        request += socket->readAll();
        if (!request.contains("\r\n\r\n")) return;
        const QList<QByteArray> words = request.left(request.indexOf("\r\n")).split(' ');
        const std::string path = words.size() > 1 ? words[1].toStdString() : std::string();
        pending_.erase(socket);
        const auto found = answers.find(path);
        const Answer answer = found != answers.end() ? found->second : Status(404, "<html>Page Not Found</html>");
        if (answer.kind == Answer::Dropped) {
            socket->abort();
            return;
        }
        const std::size_t announced = answer.body.size() + (answer.kind == Answer::Truncated ? 500 : 0);
        QByteArray reply = "HTTP/1.1 " + QByteArray::number(answer.status) + " X\r\nContent-Type: text/plain\r\n" +
                           "Content-Length: " + QByteArray::number(static_cast<qulonglong>(announced)) +
                           "\r\nConnection: close\r\n\r\n";
        reply += QByteArray::fromStdString(answer.body);
        socket->write(reply);
        socket->disconnectFromHost();
    }

    QTcpServer server_;
    std::map<QTcpSocket*, QByteArray> pending_;
};

}  // namespace rv5::testing
