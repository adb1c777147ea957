#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QMap>
#include <QObject>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>

namespace quorvex {

// A web server on the loopback address, for the window tests and the README's
// screenshots (never the program itself): it serves the pages
// it was given by path, "404 Not Found" for any other, one request a
// connection, and counts the requests for each path.
class LocalPageServer : public QObject {
 public:
  LocalPageServer() {
    connect(&server_, &QTcpServer::newConnection, this, [this] { Accept(); });
    server_.listen(QHostAddress::LocalHost);
  }

  void Serve(const QString& path, const QByteArray& html) {
    Serve(path, html, "text/html; charset=utf-8");
  }
  void Serve(const QString& path, const QByteArray& body, const QByteArray& contentType) {
    pages_[path] = body;
    types_[path] = contentType;
  }
  QString Address(const QString& path) const {
    return QStringLiteral("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(path);
  }
  int Requests(const QString& path) const { return requests_.value(path); }
  bool Listening() const { return server_.isListening(); }

 private:
  void Accept() {
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
      socket->setParent(this);
      connect(socket, &QTcpSocket::readyRead, this, [this, socket] { Answer(*socket); });
      connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
  }

  void Answer(QTcpSocket& socket) {
    QByteArray& request = received_[&socket];
    request += socket.readAll();
    if (!request.contains("\r\n\r\n")) return;
    const QList<QByteArray> words = request.left(request.indexOf("\r\n")).split(' ');
    received_.remove(&socket);
    const QString path = words.size() > 1 ? QString::fromLatin1(words[1]) : QString();
    requests_[path] += 1;
    const bool found = pages_.contains(path);
    const QByteArray body = found ? pages_.value(path) : QByteArray("<p>Not found</p>");
    QByteArray reply = found ? "HTTP/1.1 200 OK\r\n" : "HTTP/1.1 404 Not Found\r\n";
    reply += "Content-Type: " + types_.value(path, "text/html; charset=utf-8") +
             "\r\nContent-Length: " +
             QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
    socket.write(reply);
    socket.disconnectFromHost();
  }

  QTcpServer server_;
  QMap<QString, QByteArray> pages_;
  QMap<QString, QByteArray> types_;
  QMap<QString, int> requests_;
  QMap<QTcpSocket*, QByteArray> received_;
};

}  // namespace quorvex
