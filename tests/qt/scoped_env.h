#pragma once
// An environment variable set for a test's length and put back after it.
#include <QByteArray>
#include <QtGlobal>

namespace plenivar::testing {

class ScopedEnv {
 public:
  // A null value unsets the variable.
  ScopedEnv(const char* name, const QByteArray& value) : name_(name), saved_(qgetenv(name)) {
    Set(value);
  }
  ~ScopedEnv() { Set(saved_); }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  void Set(const QByteArray& value) {
    if (value.isNull())
      qunsetenv(name_);
    else
      qputenv(name_, value);
  }
  const char* name_;
  QByteArray saved_;
};

}  // namespace plenivar::testing
