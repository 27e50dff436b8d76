#pragma once
// The single-instance rule over a local socket: the first instance listens on
// a name made from the program's name and the user's; a later one connects,
// asks it to come forward and steps aside. The listener accepts exactly one
// request, the line "activate"; anything else is dropped.
#include <QLocalServer>
#include <QObject>
#include <QString>
#include <functional>
#include <string>

namespace plenivar::qt {

class SingleInstance : public QObject {
  Q_OBJECT

 public:
  explicit SingleInstance(QObject* parent = nullptr) : QObject(parent) {}

  // The socket name for a program name: the name and the user's, with
  // characters a socket name cannot hold replaced.
  static QString ServerName(const std::string& name);

  // True when this is the first instance (it then listens); false when another
  // instance holds the name and has been sent the request to come forward.
  bool Claim(const std::string& name);
  bool Listening() const { return server_ != nullptr && server_->isListening(); }

  std::function<void()> onActivateRequest;

 private:
  void Accept();

  QLocalServer* server_ = nullptr;
};

}  // namespace plenivar::qt
