#pragma once
// The single-instance rule over a local socket: the first instance listens on
// a socket in the user's own runtime folder, named by the program and the
// user's id; a later one connects, asks it to come forward and steps aside
// once it has answered. Either end talks only to a peer of the same user. The
// listener takes exactly one request, the line "activate", and answers it
// with "activated"; anything else is dropped. A start whose request is not
// answered within two seconds goes on as an instance of its own; where the
// name is held by something that does not answer (a hung listener, a folder
// planted there), it listens at the next of a few names in the same folder,
// which later starts ask as well.
#include <QLocalServer>
#include <QObject>
#include <QString>
#include <functional>
#include <string>
#include <vector>

namespace plenivar::qt {

class SingleInstance : public QObject {
  Q_OBJECT

 public:
  explicit SingleInstance(QObject* parent = nullptr) : QObject(parent) {}

  // Where the sockets live: XDG_RUNTIME_DIR when it is a folder only this user
  // can enter (as it should be), else the temporary folder.
  static QString ChannelFolder();
  // The socket's path for a program name: the channel folder, the name (its
  // characters a socket name cannot hold replaced), "-" and the user's id;
  // from the second on, "." and the name's number.
  static QString ServerName(const std::string& name, int index = 0);

  // True when this is the first instance (it then listens); false when another
  // instance holds the name and has been sent the request to come forward.
  bool Claim(const std::string& name);
  bool Listening() const { return server_ != nullptr && server_->isListening(); }

  std::function<void()> onActivateRequest;

 private:
  // Asks whoever listens at the channel's names to come forward: nothing when
  // one answered, else which names a listener holds.
  std::vector<bool> HandOver(const std::string& name);
  void Accept();

  QLocalServer* server_ = nullptr;
};

}  // namespace plenivar::qt
