#include "qt/single_instance.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QLocalSocket>
#include <QTimer>
#include <memory>
#include <vector>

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

// A hand-over that has not been answered by then is given up: the listener
// hangs, or is not one of ours.
constexpr int kHandOverMs = 2000;
// The channel's name and the others this user's starts take in turn when one
// is held by something that does not answer (a hung listener, a folder).
constexpr int kChannelNames = 8;
constexpr qint64 kMaxRequest = 32;  // the longest line the listener reads
constexpr int kIdleMs = 2000;       // a connection that says nothing is dropped
const QByteArray kRequest = "activate";
const QByteArray kAnswer = "activated";

// Whether something other than a stale socket has the name: a socket is
// stale when nobody answered at it.
bool HeldByOther(const QString& path) {
#ifdef Q_OS_UNIX
  struct stat info {};
  return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && !S_ISSOCK(info.st_mode);
#else
  (void)path;
  return false;
#endif
}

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

QString SingleInstance::ServerName(const std::string& name, int index) {
  QString clean;
  for (QChar c : ToQString(name))
    clean += c.isLetterOrNumber() || c == u'-' || c == u'_' ? c : QChar(u'_');
  const QString other = index > 0 ? QLatin1Char('.') + QString::number(index) : QString();
#ifdef Q_OS_UNIX
  return ChannelFolder() + QLatin1Char('/') + clean + QLatin1Char('-') +
         QString::number(::getuid()) + other;
#else
  // A named pipe of the user's session.
  return clean + QLatin1Char('-') + qEnvironmentVariable("USERNAME") + other;
#endif
}

std::vector<bool> SingleInstance::HandOver(const std::string& name) {
  // Every name at once, so that a hung listener at one does not hold up the
  // answer at another.
  struct Probe {
    QLocalSocket socket;
    QByteArray reply;
    bool ended = false;
  };
  std::vector<std::unique_ptr<Probe>> probes;
  std::vector<bool> live(kChannelNames, false);
  QEventLoop loop;
  bool answered = false;
  auto end = [&](Probe& probe) {
    probe.ended = true;
    for (const auto& other : probes)
      if (!other->ended) return;
    loop.quit();
  };
  for (int i = 0; i < kChannelNames; ++i) probes.push_back(std::make_unique<Probe>());
  for (int i = 0; i < kChannelNames; ++i) {
    Probe& probe = *probes[static_cast<std::size_t>(i)];
    QObject::connect(&probe.socket, &QLocalSocket::connected, &loop, [&, i] {
      live[static_cast<std::size_t>(i)] = true;
      // A listener of another user (the temporary folder is shared) is not ours to obey.
      if (!PeerIsThisUser(probe.socket)) {
        probe.socket.abort();
        return end(probe);
      }
      probe.socket.write(kRequest + '\n');
    });
    QObject::connect(&probe.socket, &QLocalSocket::readyRead, &loop, [&] {
      probe.reply += probe.socket.read(kMaxRequest);
      if (!probe.reply.contains('\n')) return;
      if (probe.reply.left(probe.reply.indexOf('\n')) == kAnswer) {
        answered = true;
        loop.quit();
      }
      end(probe);
    });
    QObject::connect(&probe.socket, &QLocalSocket::errorOccurred, &loop,
                     [&](QLocalSocket::LocalSocketError) {
                       if (!probe.ended) end(probe);
                     });
  }
  for (int i = 0; i < kChannelNames; ++i)
    probes[static_cast<std::size_t>(i)]->socket.connectToServer(ServerName(name, i));
  bool pending = false;
  for (const auto& probe : probes) pending = pending || !probe->ended;
  if (pending && !answered) {
    QTimer::singleShot(kHandOverMs, &loop, &QEventLoop::quit);
    loop.exec();
  }
  if (answered) return {};
  return live;
}

bool SingleInstance::Claim(const std::string& name) {
  const std::vector<bool> live = HandOver(name);
  if (live.empty()) return false;
  // The first name that nothing answering holds, a stale socket of a crashed
  // instance removed; where every name is held, this start goes on alone.
  for (int i = 0; i < kChannelNames; ++i) {
    const QString serverName = ServerName(name, i);
    if (live[static_cast<std::size_t>(i)] || HeldByOther(serverName)) continue;
    QLocalServer::removeServer(serverName);
    delete server_;
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    QObject::connect(server_, &QLocalServer::newConnection, this, [this] { Accept(); });
    if (server_->listen(serverName)) return true;
  }
  delete server_;
  server_ = nullptr;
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
      if (end < 0 || buffer->left(end) != kRequest) {
        socket->abort();
        return;
      }
      if (onActivateRequest) onActivateRequest();
      // The answer completes the hand-over: the new start may end.
      socket->write(kAnswer + '\n');
      socket->disconnectFromServer();
    };
    QObject::connect(socket, &QLocalSocket::readyRead, socket, read);
    if (socket->bytesAvailable() > 0) read();
  }
}

}  // namespace plenivar::qt
