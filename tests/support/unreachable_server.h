#pragma once
// An HTTP client for which no server answers: every request fails at once,
// as one to a host that cannot be found.
#include <string>

#include "platform/http_client.h"

namespace plenivar::testing {

class UnreachableServer : public ui::HttpClient {
 public:
  void SetProxy(const std::string&, const std::string&) override {}
  void GetAsync(const std::string&) override { throw ui::HttpException("Host not found"); }
  void Abort() override {}
  int StatusCode() const override { return 0; }
  const std::string& ReasonPhrase() const override { return reason_; }
  std::int64_t BytesReceived() const override { return 0; }
  std::int64_t ContentLength() const override { return -1; }

 private:
  std::string reason_;
};

}  // namespace plenivar::testing
