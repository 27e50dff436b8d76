/*
 * Declares a client for one request at a time, whose status, reason and byte counts stay readable
 * after the end until GetAsync starts the next one.
 */
#pragma once
// The asynchronous HTTP client over QNetworkAccessManager, on the UI thread.
#include <QObject>
#include <QPointer>
#include <memory>

#include "platform/http_client.h"

class QNetworkAccessManager;
class QNetworkReply;

namespace plenivar::qt {

class QtHttpClient : public QObject, public ui::HttpClient {
 public:
  QtHttpClient();
  ~QtHttpClient() override;

  void SetProxy(const std::string& host, const std::string& port) override;
  void GetAsync(const std::string& url) override;
  void Abort() override;
  int StatusCode() const override { return status_; }
  const std::string& ReasonPhrase() const override { return reason_; }
  std::int64_t BytesReceived() const override { return received_; }
  std::int64_t ContentLength() const override { return length_; }

 private:
  void ReadAvailable();
  void Finished();

  std::unique_ptr<QNetworkAccessManager> manager_;
  // Null when no request is running.
  QPointer<QNetworkReply> reply_;
  int status_ = 0;
  std::string reason_;
  std::int64_t received_ = 0;
  // -1 while the length is unknown, as when the server sends none.
  std::int64_t length_ = -1;
  // Set by Abort and read by Finished, which then reports an abort instead of the reply's own
  // outcome.
  bool aborted_ = false;
};

}  // namespace plenivar::qt
