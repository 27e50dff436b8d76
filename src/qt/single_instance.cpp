#include "qt/single_instance.h"

#include <QLocalSocket>
#include <QTimer>
#include <memory>

#include "qt/qt_text.h"

namespace plenivar::qt {
namespace {

constexpr int kConnectMs = 500;
constexpr int kWriteMs = 1000;
constexpr qint64 kMaxRequest = 32;  // the longest line the listener reads
constexpr int kIdleMs = 2000;       // a connection that says nothing is dropped
const QByteArray kRequest = "activate";

}  // namespace

QString SingleInstance::ServerName(const std::string& name) {
  QString user = qEnvironmentVariable("USER");
  if (user.isEmpty()) user = qEnvironmentVariable("USERNAME");
  QString raw = ToQString(name) + QLatin1Char('-') + user;
  QString out;
  for (QChar c : raw) out += c.isLetterOrNumber() || c == u'-' || c == u'_' ? c : QChar(u'_');
  return out;
}

bool SingleInstance::Claim(const std::string& name) {
  const QString serverName = ServerName(name);
  {
    QLocalSocket socket;
    socket.connectToServer(serverName);
    if (socket.waitForConnected(kConnectMs)) {
      socket.write(kRequest + '\n');
      socket.waitForBytesWritten(kWriteMs);
      socket.disconnectFromServer();
      return false;
    }
  }
  // Nobody answered: a socket left by a crashed instance is stale.
  QLocalServer::removeServer(serverName);
  delete server_;
  server_ = new QLocalServer(this);
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  QObject::connect(server_, &QLocalServer::newConnection, this, [this] { Accept(); });
  server_->listen(serverName);
  return true;
}

void SingleInstance::Accept() {
  while (QLocalSocket* socket = server_->nextPendingConnection()) {
    QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    auto* idle = new QTimer(socket);
    idle->setSingleShot(true);
    QObject::connect(idle, &QTimer::timeout, socket, [socket] { socket->abort(); });
    idle->start(kIdleMs);
    auto buffer = std::make_shared<QByteArray>();
    auto read = [this, socket, buffer] {
      *buffer += socket->read(kMaxRequest + 1 - buffer->size());
      const qsizetype end = buffer->indexOf('\n');
      if (end < 0 && buffer->size() <= kMaxRequest) return;  // the rest of the line is to come
      const bool activate = end >= 0 && buffer->left(end) == kRequest;
      socket->abort();
      if (activate && onActivateRequest) onActivateRequest();
    };
    QObject::connect(socket, &QLocalSocket::readyRead, socket, read);
    if (socket->bytesAvailable() > 0) read();
  }
}

}  // namespace plenivar::qt
