#include "update/web_file_info.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string_view>

#include "finance/errors.h"
#include "platform/basic_controls.h"
#include "platform/error_trace.h"
#include "platform/number_format.h"
#include "platform/services.h"
#include "platform/timer.h"
#include "update/shown_text.h"
#include "update/web_dl_progress.h"

namespace plenivar {

namespace {

constexpr const char* kCannotRetrieve = "Can not retrieve version information";
constexpr const char* kWaitFormName = "frmWebFileInfoWait";
constexpr const char* kTimeLimitTimer = "tmrTimeLimit";
constexpr std::size_t kTextWindow = 1000;
constexpr std::size_t kNameOffset = 17;  // past META HTTP-EQUIV="
constexpr std::size_t kValueOffset = 9;  // past CONTENT="
constexpr std::size_t kNoContentStart = 8;

constexpr const char* kTooLargeText = "The update information is larger than 1 MiB.";
constexpr const char* kTimedOutText = "The update server did not answer in time.";
constexpr const char* kBadRedirectText =
    "The update page redirects to an address that is not a web address.";
constexpr const char* kTooManyRedirectsText = "Too many redirections";
constexpr const char* kNoClientText = "No HTTP client is available.";
constexpr const char* kDownloadTooLargeText = "The update file is larger than 200 MiB.";
constexpr const char* kDownloadStalledText = "The update server stopped sending the file.";

// Only a to z change, whatever the bytes around them.
std::string AsciiUpper(std::string_view text) {
  std::string upper(text);
  for (char& c : upper)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return upper;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && AsciiUpper(text.substr(0, prefix.size())) == prefix;
}

// The text from `start` to the next double quote, when one follows within the
// window; else empty.
std::string QuotedText(std::string_view line, std::size_t start) {
  if (start >= line.size()) return {};
  const std::string_view window = line.substr(start, kTextWindow);
  const std::size_t quote = window.find('"');
  return quote == std::string_view::npos ? std::string() : std::string(window.substr(0, quote));
}

// A line ends at CR LF, CR or LF; a break after the last line adds no line.
std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
      lines.emplace_back(text.substr(start));
      break;
    }
    lines.emplace_back(text.substr(start, end - start));
    start = end + 1;
    if (text[end] == '\r' && start < text.size() && text[start] == '\n') ++start;
  }
  return lines;
}

int PartNumber(std::string_view part) {
  return ui::ParseIntegerText(part).value_or(0);
}

[[noreturn]] void ThrowInvalidDate(const std::string& text) {
  throw ConvertError("'" + text + "' is not a valid date");
}

}  // namespace

TWebFileInfo::TWebFileInfo(ui::Application& app, ui::Form* owner)
    : ui::Component("WebFileInfo"),
      app_(app),
      owner_(owner),
      options_{TWfiOption::wfioDisplayUI, TWfiOption::wfioDisplayReadMe, TWfiOption::wfioRunUpdate,
               TWfiOption::wfioExitDuringUpdate} {}

TWebFileInfo::~TWebFileInfo() {
  // The application must not keep calling into a component that is gone.
  UnhookExceptions();
  if (httpCli_) {
    httpCli_->OnDataReceived = nullptr;
    httpCli_->OnRequestDone = nullptr;
  }
  httpCli_.reset();
  waitForm_.reset();
  retiredWaitForm_.reset();
  progressForm_.reset();
  retiredProgressForm_.reset();
}

bool TWebFileInfo::GetInfo() {
  if (active_) return true;
  if (!settingsError_.empty()) {
    lastError_ = settingsError_;
    Warn("Update Settings", ShownText(settingsError_) + "\rNothing was fetched.");
    return false;
  }
  if (homeURL_.empty()) {
    Warn("Missing Home URL", std::string(kCannotRetrieve) + "\rbecause no home url was provided.");
    return false;
  }
  const TWfiTags& t = infoTags_;
  if (t.AuthorTag.empty() && t.DateTag.empty() && t.DownloadTag.empty() &&
      t.ProductNameTag.empty() && t.ReadMeTag.empty() && t.ReadMeExtTag.empty() &&
      t.RedirectTag.empty() && t.RunParamsTag.empty() && t.VersionTag.empty()) {
    Warn("Missing Tag Information",
         std::string(kCannotRetrieve) + "\rbecause no tag information was provided.");
    return false;
  }
  if (!TakeClient()) return false;

  // The wait window and the reply go when the check ends, also by an error.
  checking_ = true;
  const CheckScope endOfCheck{*this};

  // Every check starts at the home page, also after a chain that failed.
  std::string address = homeURL_;
  bool fetched = false;
  for (int redirects = 0;; ++redirects) {
    fetched = FetchPage(address);
    if (!fetched || redirectURL_.empty()) break;
    if (!IsWebAddress(redirectURL_)) {
      lastError_ = kBadRedirectText;
      fetched = false;
      break;
    }
    if (redirects == kMaxRedirects) {
      lastError_ = kTooManyRedirectsText;
      Warn(kTooManyRedirectsText,
           std::string(kCannotRetrieve) + "\rbecause the update page redirects too often.");
      fetched = false;
      break;
    }
    address = redirectURL_;
  }
  active_ = fetched;
  return fetched;
}

bool TWebFileInfo::TakeClient() {
  // One request at a time: a second one asked for while the first waits
  // would take over its client.
  if (checking_) return false;
  HookExceptions();
  return EnsureClient();
}

bool TWebFileInfo::EnsureClient() {
  if (httpCli_) return true;
  httpCli_ = app_.GetServices().CreateHttpClient();
  if (!httpCli_) {
    lastError_ = kNoClientText;
    return false;
  }
  // Called from the client's own events: nothing may escape into the event loop.
  httpCli_->OnRequestDone = [this](int error) { app_.Dispatch(this, [&] { RequestDone(error); }); };
  return true;
}

void TWebFileInfo::ApplyProxy() {
  if (proxyHost_.empty())
    httpCli_->SetProxy("", "80");
  else
    httpCli_->SetProxy(proxyHost_, std::to_string(proxyPort_));
}

bool TWebFileInfo::FetchPage(const std::string& address) {
  lastError_.clear();
  if (!waitForm_) waitForm_ = CreateWaitForm("Checking For Update...");
  if (!StartTextRequest(address, kMaxReplyBytes, kTooLargeText, true)) return false;
  WaitForRequest();

  // A request that ended by an error code has no status of the server's.
  const int status = httpCli_->StatusCode();
  if (requestError_ == 0 && status > 200) {
    lastError_ = httpCli_->ReasonPhrase();
    // Without a reason phrase (HTTP/2 has none) the failure must still show.
    if (lastError_.empty()) lastError_ = "HTTP status " + std::to_string(status);
    app_.GetServices().ShowMessage(ui::MessageKind::Plain, app_.Title(), std::to_string(status),
                                   ui::MessageButtons::Ok);
  }
  ClearProductInfo();
  if (requestError_ != 0 || !lastError_.empty()) {
    reply_.clear();
    return false;
  }
  std::vector<std::string> lines = SplitLines(reply_);
  reply_.clear();
  reply_.shrink_to_fit();
  ParseTags(lines);
  const std::size_t slash = downloadURL_.find_last_of("/\\");
  downloadFileName_ =
      (slash == std::string::npos ? downloadURL_ : downloadURL_.substr(slash + 1)).substr(0, 1000);
  return true;
}

bool TWebFileInfo::StartRequest(const std::string& url, DataHandler onData, bool toHook) {
  requestError_ = 0;
  replyTooLarge_ = false;
  timedOut_ = false;
  ApplyProxy();
  httpCli_->OnDataReceived = [this, onData](const char* data, std::size_t size) {
    app_.Dispatch(this, [&] { (this->*onData)(data, size); });
  };
  requestRunning_ = true;
  try {
    httpCli_->GetAsync(url);
  } catch (const ui::HttpException& e) {
    requestRunning_ = false;
    const std::string message = e.what();
    if (toHook) app_.HandleException(this, std::current_exception());
    if (lastError_.empty()) lastError_ = message;
    return false;
  }
  return true;
}

bool TWebFileInfo::StartTextRequest(const std::string& url, std::size_t maxBytes,
                                    const char* tooLargeText, bool toHook) {
  reply_.clear();
  replyLimit_ = maxBytes;
  replyTooLargeText_ = tooLargeText;
  return StartRequest(url, &TWebFileInfo::ReplyData, toHook);
}

void TWebFileInfo::ShowWhileRequestRuns(ui::Form& form, const char* timerName, bool& showing,
                                        const std::function<ui::Form*()>& current,
                                        const std::function<void()>& retire) {
  for (const auto& timer : form.Timers()) {
    if (timer->Name() != timerName) continue;
    timer->SetInterval(timeLimit_);
    timer->SetEnabled(timeLimit_ > 0);
  }
  struct Restore {
    ui::Application& app;
    ui::Cursor previous;
    bool& showing;
    const std::function<ui::Form*()>& current;
    const std::function<void()>& retire;
    ~Restore() {
      showing = false;
      app.SetCursor(previous);
      if (ui::Form* alive = current())
        for (const auto& timer : alive->Timers()) timer->SetEnabled(false);
      retire();
    }
  } restore{app_, app_.GetCursor(), showing, current, retire};
  showing = true;
  app_.SetCursor(ui::Cursor::HourGlass);
  app_.GetServices().ShowModal(form);
}

void TWebFileInfo::EndCheck() {
  checking_ = false;
  waitForm_.reset();
  reply_.clear();
  reply_.shrink_to_fit();
  if (httpCli_) httpCli_->OnDataReceived = nullptr;
}

void TWebFileInfo::EndAbandonedRequest() {
  if (!requestRunning_) return;
  CancelRequest(false);
  if (requestRunning_) {
    requestRunning_ = false;
    requestError_ = -1;
    lastError_ = ui::kAbortedReason;
  }
}

void TWebFileInfo::WaitForRequest() {
  if (requestRunning_ && waitForm_) {
    waitForm_->Reopen();
    ShowWhileRequestRuns(
        *waitForm_, kTimeLimitTimer, waitShowing_, [this] { return waitForm_.get(); },
        [this] { retiredWaitForm_.reset(); });
  }
  EndAbandonedRequest();
}

void TWebFileInfo::ReplyData(const char* data, std::size_t size) {
  if (!requestRunning_ || replyTooLarge_) return;
  if (size > replyLimit_ - std::min(replyLimit_, reply_.size())) {
    replyTooLarge_ = true;
    reply_.clear();
    reply_.shrink_to_fit();
    httpCli_->Abort();
    return;
  }
  reply_.append(data, size);
}

void TWebFileInfo::CloseQueryWhileRequestRuns(bool& canClose) {
  if (!requestRunning_) return;
  cancelling_ = true;
  CancelRequest(false);
  cancelling_ = false;
  canClose = !requestRunning_;
}

void TWebFileInfo::CancelRequest(bool timedOut) {
  if (!requestRunning_ || !httpCli_) return;
  if (timedOut) timedOut_ = true;
  httpCli_->Abort();
}

void TWebFileInfo::RequestDone(int error) {
  // A completion nobody waits for (late, or a second one) changes nothing.
  if (!requestRunning_) return;
  requestRunning_ = false;
  requestError_ = error;
  lastError_ = error != 0 ? httpCli_->ReasonPhrase() : std::string();
  if (replyTooLarge_ || timedOut_ || writeFailed_) {
    if (requestError_ == 0) requestError_ = -1;
    if (downloading_)
      lastError_ = writeFailed_     ? kWriteFailedText
                   : replyTooLarge_ ? kDownloadTooLargeText
                                    : kDownloadStalledText;
    else
      lastError_ = !replyTooLarge_      ? kTimedOutText
                   : replyTooLargeText_ ? replyTooLargeText_
                                        : kTooLargeText;
  } else if (const int status = httpCli_->StatusCode();
             downloading_ && error != 0 && status >= 200 && status < 300) {
    // The reply began and its connection then broke off (a cancel ends with
    // a status of its own).
    lastError_ = BrokenDownloadText(lastError_);
  }
  if (error != 0 && lastError_.empty())
    lastError_ = "Request failed (" + std::to_string(error) + ")";
  // While the window is asking whether it may close, it closes by that answer.
  if (waitForm_ && !cancelling_) waitForm_->Close();
  if (progressForm_ && !cancelling_) progressForm_->Close();
}

std::string TWebFileInfo::BrokenDownloadText(const std::string& reason) const {
  const std::int64_t announced = httpCli_ ? httpCli_->ContentLength() : -1;
  const auto asInt = [](std::int64_t n) {
    return static_cast<int>(std::clamp<std::int64_t>(n, 0, kMaxDownloadBytes));
  };
  std::string text = "The download broke off after " + FormatThousands(asInt(downloadBytes_));
  if (announced > 0) text += " of " + FormatThousands(asInt(announced));
  text += " bytes";
  if (!reason.empty()) text += " (" + reason + ")";
  return text;
}

std::unique_ptr<ui::Form> TWebFileInfo::CreateWaitForm(const std::string& text) {
  auto form = std::make_unique<ui::Form>(app_, kWaitFormName);
  form->SetCaption("Please Wait");
  form->SetBorder(ui::FormBorder::Dialog);
  form->SetBounds(0, 0, 240, 100);
  auto& label = form->Add<ui::Label>(nullptr, "lblWait", text);
  label.SetBounds(0, 27, 232, 23);
  label.SetAlignment(ui::Alignment::Center);
  label.SetFont(GetUIFont());
  // The window cannot be dismissed while its request runs: closing it cancels
  // the request, whose end then lets it close.
  form->OnCloseQuery = [this](ui::Form&, bool& canClose) { CloseQueryWhileRequestRuns(canClose); };
  auto& timer = form->AddTimer(kTimeLimitTimer);
  timer.SetInterval(timeLimit_);
  timer.OnTimer = [this](ui::Component&) { CancelRequest(true); };
  return form;
}

void TWebFileInfo::ReleaseWaitForm() {
  if (!waitForm_) return;
  waitForm_->Close();
  if (waitShowing_)
    retiredWaitForm_ = std::move(waitForm_);
  else
    waitForm_.reset();
}

void TWebFileInfo::ClearProductInfo() {
  downloadURL_.clear();
  productName_.clear();
  productAuthor_.clear();
  productAuthorEMail_.clear();
  productDate_ = 0;
  productDateStr_.clear();
  productReadMe_.clear();
  productReadMeExt_.clear();
  productVersion_.clear();
  redirectURL_.clear();
  runParams_.clear();
  productSignature_.clear();
  signature_.reset();
}

void TWebFileInfo::ParseTags(const std::vector<std::string>& lines) {
  const TWfiTags& t = infoTags_;
  const std::pair<const std::string*, std::string*> targets[] = {
      {&t.ProductNameTag, &productName_},
      {&t.ReadMeTag, &productReadMe_},
      {&t.ReadMeExtTag, &productReadMeExt_},
      {&t.VersionTag, &productVersion_},
      {&t.DateTag, &productDateStr_},
      {&t.AuthorTag, &productAuthor_},
      {&t.AuthorEMailTag, &productAuthorEMail_},
      {&t.DownloadTag, &downloadURL_},
      {&t.RedirectTag, &redirectURL_},
      {&t.RunParamsTag, &runParams_},
      {&t.SignatureTag, &productSignature_},
  };
  for (const std::string& line : lines) {
    const std::size_t meta = AsciiUpper(line).find("META HTTP-EQUIV");
    if (meta == std::string::npos) continue;
    const std::string name = QuotedText(line, meta + kNameOffset);
    // A tag left empty is not read: a line without a usable name sets nothing.
    if (name.empty()) continue;
    for (const auto& [tag, property] : targets)
      if (*tag == name) *property = ExtractContent(line);
  }
  if (!productDateStr_.empty()) productDate_ = ParseProductDate(productDateStr_);
}

std::string TWebFileInfo::ExtractContent(const std::string& line) {
  const std::size_t content = line.find("CONTENT=");
  return QuotedText(line, content == std::string::npos ? kNoContentStart : content + kValueOffset);
}

TWebFileInfo::DateTime TWebFileInfo::ParseProductDate(const std::string& text) const {
  if (dateFormat_ == TWfiDateFormat::wfidNone) return 0;
  constexpr std::string_view kMonths = "JANFEBMARAPRMAYJUNJULAUGSEPOCTNOVDEC";
  unsigned month = 0;
  if (text.size() >= 3) {
    // Only a whole month name counts, not three letters across two of them.
    const std::size_t at = kMonths.find(AsciiUpper(std::string_view(text).substr(0, 3)));
    if (at != std::string_view::npos && at % 3 == 0) month = static_cast<unsigned>(at / 3 + 1);
  }
  const std::size_t comma = text.find(',');
  if (month == 0 || comma == std::string::npos || comma == 0) ThrowInvalidDate(text);
  const std::size_t dayStart = comma >= 2 ? comma - 2 : 0;
  const auto day = ui::ParseIntegerText(std::string_view(text).substr(dayStart, comma - dayStart));
  const auto year =
      ui::ParseIntegerText(std::string_view(text).substr(text.size() >= 4 ? text.size() - 4 : 0));
  if (!day || !year || *day < 1 || *day > 31 || *year < 1 || *year > 9999) ThrowInvalidDate(text);
  using namespace std::chrono;
  const year_month_day date{std::chrono::year(*year), std::chrono::month(month),
                            std::chrono::day(static_cast<unsigned>(*day))};
  if (!date.ok()) ThrowInvalidDate(text);
  constexpr sys_days kDayZero = std::chrono::year(1899) / December / 30;
  return static_cast<DateTime>((sys_days(date) - kDayZero).count());
}

bool TWebFileInfo::IsWebAddress(const std::string& url) {
  return StartsWithNoCase(url, "HTTP://") || StartsWithNoCase(url, "HTTPS://");
}

bool TWebFileInfo::IsNewerVersion() const {
  if (versionFormat_ == TWfiVersionFormat::wfivSimpleString)
    return productVersion_ > currentVersion_;  // char_traits<char> compares bytes unsigned
  return IsNewerBuildNumber(currentVersion_, productVersion_);
}

bool TWebFileInfo::IsNewerBuildNumber(const std::string& current, const std::string& offered) {
  // Part by part; the shorter version goes on with zeros, so 1 equals 1.0.0
  // and 1.0.1 is newer than 1.0.
  std::string_view c = current;
  std::string_view n = offered;
  while (!c.empty() || !n.empty()) {
    const std::size_t cDot = c.find('.');
    const std::size_t nDot = n.find('.');
    const int cPart = PartNumber(c.substr(0, cDot));
    const int nPart = PartNumber(n.substr(0, nDot));
    if (cPart != nPart) return cPart < nPart;
    c = cDot == std::string_view::npos ? std::string_view() : c.substr(cDot + 1);
    n = nDot == std::string_view::npos ? std::string_view() : n.substr(nDot + 1);
  }
  return false;
}

void TWebFileInfo::HookExceptions() {
  if (hooked_) return;
  rememberedHandler_ = app_.GetExceptionHandler();
  app_.SetExceptionHandler([this](ui::Component* sender, std::exception_ptr error) {
    HandleAppException(sender, error);
  });
  hooked_ = true;
}

void TWebFileInfo::UnhookExceptions() {
  if (!hooked_) return;
  hooked_ = false;
  ui::ExceptionHandler remembered = std::move(rememberedHandler_);
  rememberedHandler_ = nullptr;
  app_.SetExceptionHandler(std::move(remembered));
}

void TWebFileInfo::HandleAppException(ui::Component* sender, std::exception_ptr error) {
  std::string message;
  try {
    if (error) std::rethrow_exception(error);
  } catch (const ui::HttpException& e) {
    message = e.what();
  } catch (...) {
    if (rememberedHandler_) {
      // The remembered handler may outlive this call's hook; call a copy.
      ui::ExceptionHandler handler = rememberedHandler_;
      handler(sender, error);
    } else {
      ui::TraceError("an error during the update check reached no handler", error);
    }
    return;
  }
  lastError_ = message;
  if (requestRunning_) {
    // The request is given up: its end, should it come, finds nobody waiting.
    requestRunning_ = false;
    requestError_ = -1;
    if (httpCli_) httpCli_->Abort();
  }
  ReleaseWaitForm();
  if (progressForm_) {
    progressForm_->Close();
    if (progressShowing_) retiredProgressForm_ = std::move(progressForm_);
  }
  // The file goes; the download, back from its wait, finds it gone.
  if (downloadFile_) downloadFile_->Discard();
  reply_.clear();
  reply_.shrink_to_fit();
  if (httpCli_) httpCli_->OnDataReceived = nullptr;
  UnhookExceptions();
  Warn("Exception", "Error retrieving update information.\rException: " + ShownText(message) + ".");
}

std::string TWebFileInfo::FormatThousands(int n) {
  const std::int64_t value = n;
  const std::string digits = std::to_string(value < 0 ? -value : value);
  std::string text = value < 0 ? "-" : "";
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
    text += digits[i];
  }
  return text;
}

void TWebFileInfo::SetActive(bool active) {
  if (!active) active_ = false;
}

void TWebFileInfo::SetHomeURL(const std::string& url) {
  if (!IsWebAddress(url)) return;
  homeURL_ = url;
  active_ = false;
}

bool TWebFileInfo::SetPublicKey(const std::string& keyLine) {
  makerKey_ = MinisignPublicKey::Parse(keyLine);
  return makerKey_.has_value();
}

void TWebFileInfo::SetOptions(TWfiOptions options) {
  options_ = options.Include(TWfiOption::wfioDisplayUI);
}

const ui::Font& TWebFileInfo::GetUIFont() {
  if (uiOwnerFont_ && owner_) uiFont_ = owner_->GetFont();
  return uiFont_;
}

void TWebFileInfo::SetUIFont(const ui::Font& font) {
  uiFont_ = font;
  uiOwnerFont_ = false;
}

bool TWebFileInfo::Ask(const std::string& caption, const std::string& text) {
  return app_.GetServices().ShowMessage(ui::MessageKind::Confirmation, caption, text,
                                        ui::MessageButtons::YesNo) == ui::MessageResult::Yes;
}

void TWebFileInfo::Warn(const std::string& caption, const std::string& text) {
  app_.GetServices().ShowMessage(ui::MessageKind::Warning, caption, text, ui::MessageButtons::Ok);
}

}  // namespace plenivar
