/*
 * Runs one HTTP GET at a time and reports through OnDataReceived and OnRequestDone, driven by the
 * event loop. GetAsync checks the address, clears the last result and starts the request;
 * ReadAvailable hands each block on without keeping it, and Finished settles the status and error
 * code and announces the end. An abort leaves by the same way, because it makes the reply finish.
 */
#include "qt/qt_http_client.h"

#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QUrl>

#include "qt/qt_text.h"

namespace plenivar::qt {

namespace {
// Error codes of a request that got no reply.
constexpr int kAbortedError = 1;
constexpr int kRedirectLimit = 10;
}  // namespace

QtHttpClient::QtHttpClient() : manager_(std::make_unique<QNetworkAccessManager>()) {
  manager_->setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
}

QtHttpClient::~QtHttpClient() {
  if (reply_) {
    // Aborting emits finished; without the disconnect, Finished would call the owner's callback
    // out of this destructor.
    reply_->disconnect(this);
    reply_->abort();
    delete reply_.data();
  }
}

void QtHttpClient::SetProxy(const std::string& host, const std::string& port) {
  if (host.empty()) {
    manager_->setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
    return;
  }
  bool ok = false;
  const quint16 number = ToQString(port).toUShort(&ok);
  // A port that is empty, not a number or above 65535 is replaced by 80.
  manager_->setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, ToQString(host), ok ? number : 80));
}

void QtHttpClient::GetAsync(const std::string& url) {
  const QUrl address(ToQString(url), QUrl::StrictMode);
  const QString scheme = address.scheme().toLower();
  if (!address.isValid() || address.host().isEmpty() ||
      (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
    throw ui::HttpException("Invalid address: " + url);
  // Has to come before the resets: the abort runs Finished for the old request, which writes
  // status_ and reason_ and calls OnRequestDone.
  if (reply_) Abort();
  status_ = 0;
  reason_.clear();
  received_ = 0;
  length_ = -1;
  aborted_ = false;
  QNetworkRequest request(address);
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                       QNetworkRequest::NoLessSafeRedirectPolicy);
  request.setMaximumRedirectsAllowed(kRedirectLimit);
  reply_ = manager_->get(request);
  connect(reply_, &QNetworkReply::metaDataChanged, this, [this] {
    const QVariant length = reply_->header(QNetworkRequest::ContentLengthHeader);
    length_ = length.isValid() ? length.toLongLong() : -1;
  });
  connect(reply_, &QNetworkReply::readyRead, this, [this] { ReadAvailable(); });
  connect(reply_, &QNetworkReply::finished, this, [this] { Finished(); });
}

void QtHttpClient::Abort() {
  if (!reply_) return;
  aborted_ = true;
  reply_->abort();  // finished follows at once
}

void QtHttpClient::ReadAvailable() {
  const QByteArray block = reply_->readAll();
  if (block.isEmpty()) return;
  received_ += block.size();
  if (OnDataReceived) OnDataReceived(block.constData(), static_cast<std::size_t>(block.size()));
}

void QtHttpClient::Finished() {
  QNetworkReply* reply = reply_;
  if (!reply) return;
  // Takes what is still unread, so that the data is complete before OnRequestDone; after an abort
  // the rest is dropped.
  if (!aborted_) ReadAvailable();
  const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
  int error = 0;
  if (aborted_) {
    // An abort also shows status 404; the reason phrase and error code 1 tell it from a server's
    // own 404.
    status_ = 404;
    reason_ = ui::kAbortedReason;
    error = kAbortedError;
  } else if (status.isValid()) {
    // A server's 404 is a full reply and keeps error 0, whereas a connection closed midway, Qt's
    // code 2, is reported as 3.
    status_ = status.toInt();
    reason_ = ToStdString(reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString());
    // The connection broke off after the reply began: its body is not whole.
    if (reply->error() != QNetworkReply::NoError &&
        reply->error() < QNetworkReply::ProxyConnectionRefusedError) {
      reason_ = ToStdString(reply->errorString());
      error = static_cast<int>(reply->error()) + 1;
    }
  } else {
    status_ = 0;
    reason_ = ToStdString(reply->errorString());
    // Qt's codes start at 1, so adding one keeps them apart from kAbortedError: a refused
    // connection, 1, becomes 2.
    error = static_cast<int>(reply->error()) + 1;
  }
  // Cleared before the callback, so that OnRequestDone can start the next request. The reply is
  // still emitting its signal here, hence deleteLater.
  reply_ = nullptr;
  reply->deleteLater();
  if (OnRequestDone) OnRequestDone(error);
}

}  // namespace plenivar::qt
