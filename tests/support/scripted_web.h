/*
 * Plays HTTP replies step by step, with no network. GetAsync looks up the reply and marks the
 * request as running; Send then feeds blocks of the body to OnDataReceived, and either Complete or
 * Abort ends the request with OnRequestDone. The client keeps a reference to its ScriptedWeb and
 * logs requests, proxies and aborts there, so the web must outlive the client.
 */
#pragma once
// A scripted web for the update tests: each address has its reply, and a
// request completes only when the test (standing in for the event loop) says.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/http_client.h"

namespace plenivar::testing {

struct ScriptedReply {
  int status = 200;
  std::string reason = "OK";
  std::string body;
  int error = 0;
  std::int64_t announcedLength = -2;  // -2: the body's size; -1: none
  bool refusedAddress = false;        // GetAsync throws
};

class ScriptedHttpClient;

struct ScriptedWeb {
  std::map<std::string, ScriptedReply> pages;
  std::vector<std::string> requested;
  std::vector<std::string> proxies;
  // The reply to an address `pages` does not hold; without it, no host is found.
  std::function<ScriptedReply(const std::string& url)> serve;
  ScriptedHttpClient* client = nullptr;
  int clientsMade = 0;
  int aborts = 0;
};

class ScriptedHttpClient : public ui::HttpClient {
 public:
  explicit ScriptedHttpClient(ScriptedWeb& web) : web_(web) {}
  void SetProxy(const std::string& host, const std::string& port) override {
    web_.proxies.push_back(host + ":" + port);
  }
  void GetAsync(const std::string& url) override {
    const ScriptedReply reply = Lookup(url);
    // Thrown before any state changes, so a refused address is not listed in `requested` and an
    // earlier reply stays in place.
    if (reply.refusedAddress) throw ui::HttpException("Invalid address: " + url);
    web_.requested.push_back(url);
    reply_ = reply;
    running_ = true;
    status_ = 0;
    reason_.clear();
    received_ = 0;
    sent_ = 0;
  }
  void Abort() override {
    if (!running_) return;
    ++web_.aborts;
    // Cleared before the callback, so a handler that calls Abort again returns early and the end
    // is reported once.
    running_ = false;
    status_ = 404;
    reason_ = ui::kAbortedReason;
    if (OnRequestDone) OnRequestDone(1);
  }
  int StatusCode() const override { return status_; }
  const std::string& ReasonPhrase() const override { return reason_; }
  std::int64_t BytesReceived() const override { return received_; }
  std::int64_t ContentLength() const override {
    return reply_.announcedLength == -2 ? static_cast<std::int64_t>(reply_.body.size())
                                        : reply_.announcedLength;
  }
  bool Running() const { return running_; }

  // Delivers up to `bytes` more of the body.
  void Send(std::size_t bytes) {
    // `running_` is tested on every round because the data handler may abort. A 10000-byte body
    // sent whole goes out as 4096, 4096 and 1808 bytes.
    while (running_ && bytes > 0 && sent_ < reply_.body.size()) {
      const std::size_t block = std::min({bytes, kBlock, reply_.body.size() - sent_});
      const std::string data = reply_.body.substr(sent_, block);
      sent_ += block;
      bytes -= block;
      received_ += static_cast<std::int64_t>(block);
      if (OnDataReceived) OnDataReceived(data.data(), data.size());
    }
  }
  void Complete() {
    Send(reply_.body.size());
    // A handler that aborted during Send has already had its OnRequestDone, so a second one must
    // not follow.
    if (!running_) return;
    running_ = false;
    status_ = reply_.status;
    reason_ = reply_.reason;
    if (OnRequestDone) OnRequestDone(reply_.error);
  }

 private:
  // A fixed page wins over `serve`; with neither, the reply has status 0 and error 3.
  ScriptedReply Lookup(const std::string& url) const {
    auto page = web_.pages.find(url);
    if (page != web_.pages.end()) return page->second;
    if (web_.serve) return web_.serve(url);
    return ScriptedReply{0, "Host not found", "", 3};
  }

  static constexpr std::size_t kBlock = 4096;
  ScriptedWeb& web_;
  ScriptedReply reply_;
  bool running_ = false;
  int status_ = 0;
  std::string reason_;
  std::int64_t received_ = 0;
  std::size_t sent_ = 0;
};

}  // namespace plenivar::testing
