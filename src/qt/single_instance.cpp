#include "qt/single_instance.h"

#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QTimer>
#include <memory>

#ifdef Q_OS_UNIX
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "qt/qt_text.h"

namespace plenivar::qt {
namespace {

// Whether the other end of a connected socket runs as this user; where the
// system cannot tell, the socket's access rights have to do.
bool PeerIsThisUser(const QLocalSocket& socket) {
#if defined(Q_OS_LINUX)
  struct ucred peer {};
  socklen_t size = sizeof peer;
  return ::getsockopt(static_cast<int>(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &peer,
                      &size) == 0 &&
         peer.uid == ::getuid();
#else
  (void)socket;
  return true;
#endif
}

constexpr int kConnectMs = 500;
constexpr int kWriteMs = 1000;
constexpr qint64 kMaxRequest = 32;  // the longest line the listener reads
constexpr int kIdleMs = 2000;       // a connection that says nothing is dropped
const QByteArray kRequest = "activate";

}  // namespace

QString SingleInstance::ChannelFolder() {
#ifdef Q_OS_UNIX
  const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
  struct stat info {};
  if (runtime.startsWith('/') && ::stat(runtime.constData(), &info) == 0 && S_ISDIR(info.st_mode) &&
      info.st_uid == ::getuid() && (info.st_mode & 077) == 0)
    return QFile::decodeName(runtime);
#endif
  return QDir::tempPath();
}

QString SingleInstance::ServerName(const std::string& name) {
  QString clean;
  for (QChar c : ToQString(name))
    clean += c.isLetterOrNumber() || c == u'-' || c == u'_' ? c : QChar(u'_');
#ifdef Q_OS_UNIX
  return ChannelFolder() + QLatin1Char('/') + clean + QLatin1Char('-') +
         QString::number(::getuid());
#else
  // A named pipe of the user's session.
  return clean + QLatin1Char('-') + qEnvironmentVariable("USERNAME");
#endif
}

bool SingleInstance::Claim(const std::string& name) {
  const QString serverName = ServerName(name);
  {
    QLocalSocket socket;
    socket.connectToServer(serverName);
    // A listener of another user (the temporary folder is shared) is not ours to obey.
    if (socket.waitForConnected(kConnectMs) && PeerIsThisUser(socket)) {
      socket.write(kRequest + '\n');
      socket.waitForBytesWritten(kWriteMs);
      socket.disconnectFromServer();
      return false;
    }
  }
  // Nobody of ours answered: a socket left by a crashed instance is stale.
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
    if (!PeerIsThisUser(*socket)) {
      socket->abort();
      continue;
    }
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
