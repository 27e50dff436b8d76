#pragma once
// A listener at a local socket's path that the system connects to and that
// never reads or answers, as an instance stuck for good would be.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <algorithm>
#include <cstring>

namespace plenivar::testing {

class HungListener {
 public:
  explicit HungListener(const QString& path) : fd_(::socket(AF_UNIX, SOCK_STREAM, 0)) {
    EXPECT_GE(fd_, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray bytes = QFile::encodeName(path);
    EXPECT_LT(static_cast<std::size_t>(bytes.size()), sizeof address.sun_path);
    std::memcpy(address.sun_path, bytes.constData(),
                std::min(static_cast<std::size_t>(bytes.size()), sizeof address.sun_path - 1));
    listening_ = ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                 ::listen(fd_, 8) == 0;
  }
  ~HungListener() {
    if (fd_ >= 0) ::close(fd_);
  }
  HungListener(const HungListener&) = delete;
  HungListener& operator=(const HungListener&) = delete;

  bool Listening() const { return listening_; }

 private:
  int fd_;
  bool listening_ = false;
};

}  // namespace plenivar::testing
