#pragma once
// An asynchronous HTTP client: a request runs while the event loop turns, and
// its data and completion arrive as events on the user-interface thread.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>

namespace plenivar::ui {

// A request the client cannot make at all (an address it cannot use).
class HttpException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class HttpClient {
 public:
  virtual ~HttpClient() = default;

  // An empty host means no proxy; the port is decimal text ("80" without a proxy).
  virtual void SetProxy(const std::string& host, const std::string& port) = 0;
  // Starts a GET and returns at once; throws HttpException for an unusable address.
  virtual void GetAsync(const std::string& url) = 0;
  // Ends the running request: it completes with status 404 and the reason
  // phrase "Connection aborted on request".
  virtual void Abort() = 0;

  // Of the last request.
  virtual int StatusCode() const = 0;
  virtual const std::string& ReasonPhrase() const = 0;
  virtual std::int64_t BytesReceived() const = 0;
  // The announced length of the body, -1 when none was announced.
  virtual std::int64_t ContentLength() const = 0;

  // Each block of the body as it arrives.
  std::function<void(const char* data, std::size_t size)> OnDataReceived;
  // The request has ended; `error` is 0 when a reply was received (whatever
  // its status), else a code of the failure (no connection, time-out, abort).
  std::function<void(int error)> OnRequestDone;
};

inline constexpr const char* kAbortedReason = "Connection aborted on request";

}  // namespace plenivar::ui
