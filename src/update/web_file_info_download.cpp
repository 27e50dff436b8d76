// The download and install dialogue of TWebFileInfo: the news of a newer
// version, the read-me, the download with its progress window and the start
// of the update, which only a file matching the page's checksum reaches.
#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/basic_controls.h"
#include "platform/button.h"
#include "platform/services.h"
#include "platform/timer.h"
#include "update/sha256.h"
#include "update/web_dl_progress.h"
#include "update/web_file_info.h"

namespace plenivar {

namespace {

constexpr const char* kStallTimer = "tmrStall";
constexpr const char* kCannotStart = "Can not start program.";
constexpr const char* kWriteFailed = "The update file could not be written to the disk.";
constexpr const char* kNotWebAddress = "The download address is not a web address.";
// Without screen metrics in the kit, the read-me window is sized for a
// 1024 x 768 screen.
constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;

bool IsDownloadAddress(const std::string& url) {
  std::string head = url.substr(0, 8);
  for (char& c : head)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return head.rfind("http://", 0) == 0 || head.rfind("https://", 0) == 0;
}

std::string ErrorText(const std::string& lead, const std::string& error) {
  return error.empty() ? lead + "\rError unknown." : lead + "\rError: \"" + error + ".\"";
}

// Is `path` inside `folder` (which ends with a separator)?
bool IsInFolder(const std::string& path, const std::string& folder) {
  namespace fs = std::filesystem;
  if (folder.empty()) return false;
  std::error_code ec;
  const fs::path parent = fs::weakly_canonical(fs::path(path), ec).parent_path();
  if (ec) return false;
  const fs::path base = fs::weakly_canonical(fs::path(folder), ec);
  if (ec) return false;
  return parent == base || parent == base.parent_path();  // base may keep an empty last part
}

void RemoveQuietly(const std::string& path) {
  std::error_code ec;
  std::filesystem::remove(path, ec);
}

std::string AvailableText(const std::string& current, const std::string& offered) {
  return "Current version is " + current + ".\rVersion " + offered + " is available.";
}

}  // namespace

bool TWebFileInfo::DownloadUpdate() {
  if (!GetInfo()) {
    Warn("Connection Error",
         ErrorText("Could not retrieve version information from the Internet.", lastError_));
    return false;
  }
  if (!IsNewerVersion()) {
    app_.GetServices().ShowMessage(ui::MessageKind::Information, "No Update Found",
                                   "There is no update available.", ui::MessageButtons::Ok);
    return false;
  }
  if (options_.Contains(TWfiOption::wfioDisplayReadMe)) ShowReadMe(true);
  if (!Ask("Update Available",
           AvailableText(currentVersion_, productVersion_) + "\rDownload the update?"))
    return false;
  // Nothing is fetched that could not be checked afterwards.
  if (!Sha256::ParseHex(productSha256_)) {
    Warn("Download Error",
         "The update page names no checksum for the update file, so the update cannot be "
         "checked.\rNothing was downloaded.");
    return false;
  }
  // Into the user's temporary folder, not a folder of the user's documents.
  if (!DownloadUpdateTo(app_.GetServices().TempFolder())) {
    Warn("Download Error", ErrorText("Error occurred while downloading update.", lastError_));
    return false;
  }
  if (!CheckUpdateFile(localFileName_)) {
    Warn("Error", std::string(kCannotStart) +
                      "\rThe downloaded file does not match the checksum on the update page, "
                      "so it has been deleted.");
    return false;
  }
  if (!options_.Contains(TWfiOption::wfioRunUpdate)) return true;
  const std::string question =
      options_.Contains(TWfiOption::wfioExitDuringUpdate)
          ? "Do you want to install the update now?\rThis will close " + app_.Title() + "."
          : std::string("Do you want to install the update now?");
  if (!Ask("Install Update", question)) return true;
  // Checked again: the file may have changed while the question was open.
  if (!CheckUpdateFile(localFileName_)) {
    Warn("Error", std::string(kCannotStart) +
                      "\rThe update file has changed since it was downloaded, so it has been "
                      "deleted.");
    return true;
  }
  if (!app_.GetServices().ShellOpen(localFileName_)) {
    Warn("Error", kCannotStart);
    return true;
  }
  // The event loop stops: the main window's closing questions do not run.
  if (options_.Contains(TWfiOption::wfioExitDuringUpdate)) app_.Terminate();
  return true;
}

bool TWebFileInfo::CheckUpdateFile(const std::string& path) {
  const auto expected = Sha256::ParseHex(productSha256_);
  const auto actual = Sha256::OfFile(path);
  if (expected && actual && *expected == *actual) return true;
  RemoveQuietly(path);
  return false;
}

bool TWebFileInfo::ShowReadMe(bool ask) {
  if (!active_ && !GetInfo()) return false;
  if (productReadMe_.empty() && productReadMeExt_.empty()) return false;
  if (ask && !Ask("Update Available", AvailableText(currentVersion_, productVersion_) +
                                          "\rWould you like to view the ReadMe file?"))
    return false;
  // A read-me for the shell would be a downloaded file started unchecked: the
  // page has no checksum for it, so it is never fetched.
  if (!productReadMeExt_.empty()) Warn("Error", kCannotStart);
  if (!productReadMe_.empty())
    if (std::unique_ptr<ui::Form> form = CreateReadMeForm()) app_.GetServices().ShowModal(*form);
  return true;
}

std::unique_ptr<ui::Form> TWebFileInfo::CreateReadMeForm() {
  lastError_.clear();
  if (!IsDownloadAddress(productReadMe_)) {
    lastError_ = kNotWebAddress;
    return nullptr;
  }
  if (checking_ || !httpCli_) return nullptr;
  checking_ = true;
  const CheckScope endOfReadMe{*this};
  reply_.clear();
  requestError_ = 0;
  replyTooLarge_ = false;
  timedOut_ = false;
  httpCli_->OnDataReceived = [this](const char* data, std::size_t size) {
    app_.Dispatch(this, [&] { ReplyData(data, size); });
  };
  waitForm_ = CreateWaitForm("Retrieving ReadMe...");
  requestRunning_ = true;
  try {
    httpCli_->GetAsync(productReadMe_);
  } catch (const ui::HttpException& e) {
    requestRunning_ = false;
    lastError_ = e.what();
    return nullptr;
  }
  WaitForRequest();
  const int status = httpCli_->StatusCode();
  if (requestError_ != 0 || status > 200) {
    if (lastError_.empty()) lastError_ = httpCli_->ReasonPhrase();
    return nullptr;
  }
  auto form = std::make_unique<ui::Form>(app_, "frmReadMe");
  form->SetCaption("Read Me");
  form->SetBorder(ui::FormBorder::Dialog);
  const int width = kScreenWidth * 4 / 5;
  const int height = kScreenHeight * 4 / 5;
  form->SetBounds(0, 0, width, height);
  form->SetFont(GetUIFont());
  auto& text = form->Add<ui::Memo>(nullptr, "memReadMe");
  text.SetText(reply_);
  text.SetBounds(10, 10, width - 25, height - 80);
  text.SetFont(GetUIFont());
  auto& ok = form->Add<ui::Button>(nullptr, "btnOk", "&Ok");
  ok.SetBounds(width / 2 - 34, height - 56, 68, 22);
  ok.SetTabStop(true);
  ui::Form* self = form.get();
  ok.OnClick = [self](ui::Component&) { self->Close(); };
  return form;
}

bool TWebFileInfo::DownloadUpdateTo(const std::string& target) {
  if (!active_ && !GetInfo()) return false;
  if (!target.empty() && (target.back() == '\\' || target.back() == '/')) {
    const auto name = SafeFileName(downloadFileName_);
    if (!name) {
      lastError_ = "The update page names no usable file name";
      return false;
    }
    localFileName_ = target + *name;
  } else {
    localFileName_ = target;
  }
  return DownloadFile(downloadURL_, localFileName_, "Downloading Update");
}

bool TWebFileInfo::DownloadFile(const std::string& url, const std::string& fileName,
                                const std::string& title) {
  lastError_.clear();
  if (!IsDownloadAddress(url)) {
    lastError_ = kNotWebAddress;
    return false;
  }
  if (checking_) return false;
  HookExceptions();
  if (!httpCli_) {
    httpCli_ = app_.GetServices().CreateHttpClient();
    if (!httpCli_) {
      lastError_ = "No HTTP client is available.";
      return false;
    }
    httpCli_->OnRequestDone = [this](int error) {
      app_.Dispatch(this, [&] { RequestDone(error); });
    };
  }
  std::error_code ec;
  if (std::filesystem::exists(fileName, ec) &&
      !IsInFolder(fileName, app_.GetServices().TempFolder()) &&
      !options_.Contains(TWfiOption::wfioAlwaysOverwrite)) {
    lastError_ = "The file " + fileName + " already exists";
    return false;
  }
  const std::string partName = fileName + ".part";
  downloadFile_ = std::make_unique<std::ofstream>(partName, std::ios::binary | std::ios::trunc);
  if (!*downloadFile_) {
    downloadFile_.reset();
    lastError_ = "The file " + partName + " could not be created";
    return false;
  }
  checking_ = true;
  downloading_ = true;
  downloadBytes_ = 0;
  writeFailed_ = false;
  replyTooLarge_ = false;
  timedOut_ = false;
  requestError_ = 0;
  dataSinceTick_ = false;
  if (proxyHost_.empty())
    httpCli_->SetProxy("", "80");
  else
    httpCli_->SetProxy(proxyHost_, std::to_string(proxyPort_));
  httpCli_->OnDataReceived = [this](const char* data, std::size_t size) {
    app_.Dispatch(this, [&] { HttpDocData(data, size); });
  };
  requestRunning_ = true;
  try {
    httpCli_->GetAsync(url);
  } catch (const ui::HttpException& e) {
    requestRunning_ = false;
    const std::string message = e.what();
    EndDownload(false, partName);
    app_.HandleException(this, std::current_exception());
    if (lastError_.empty()) lastError_ = message;
    return false;
  }
  progressForm_ = CreateProgressForm();
  progressForm_->lblDownloading.SetCaption(title);
  WaitForDownload();

  const int status = httpCli_->StatusCode();
  if (requestError_ == 0 && status > 200) {
    lastError_ = httpCli_->ReasonPhrase();
    if (lastError_.empty()) lastError_ = "HTTP status " + std::to_string(status);
  }
  bool ok = requestError_ == 0 && lastError_.empty() && downloadFile_ && downloadFile_->is_open();
  if (ok) {
    downloadFile_->close();
    if (downloadFile_->fail()) {
      ok = false;
      lastError_ = kWriteFailed;
    }
  }
  if (!ok && lastError_.empty()) lastError_ = "The download did not complete";
  EndDownload(ok, partName);
  if (ok) {
    std::filesystem::rename(partName, fileName, ec);
    if (ec) {
      RemoveQuietly(partName);
      lastError_ = "The file " + fileName + " could not be written";
      ok = false;
    }
  }
  return ok;
}

void TWebFileInfo::EndDownload(bool keep, const std::string& partName) {
  if (httpCli_) httpCli_->OnDataReceived = nullptr;
  downloadFile_.reset();
  // An unfinished download is unchecked code: it does not stay on the disk.
  if (!keep) RemoveQuietly(partName);
  progressForm_.reset();
  downloading_ = false;
  checking_ = false;
}

void TWebFileInfo::WaitForDownload() {
  if (requestRunning_ && progressForm_) {
    ShowWhileRequestRuns(
        *progressForm_, kStallTimer, progressShowing_,
        [this]() -> ui::Form* { return progressForm_.get(); },
        [this] { retiredProgressForm_.reset(); });
  }
  EndAbandonedRequest();
}

void TWebFileInfo::HttpDocData(const char* data, std::size_t size) {
  if (!requestRunning_ || replyTooLarge_ || writeFailed_ || !downloadFile_) return;
  const std::int64_t announced = httpCli_->ContentLength();
  if (announced > kMaxDownloadBytes ||
      static_cast<std::int64_t>(size) > kMaxDownloadBytes - downloadBytes_) {
    replyTooLarge_ = true;
    httpCli_->Abort();
    return;
  }
  downloadFile_->write(data, static_cast<std::streamsize>(size));
  if (!*downloadFile_) {
    writeFailed_ = true;
    httpCli_->Abort();
    return;
  }
  downloadBytes_ += static_cast<std::int64_t>(size);
  dataSinceTick_ = true;
  DoDownloadProgress(downloadBytes_, announced);
}

void TWebFileInfo::DoDownloadProgress(std::int64_t received, std::int64_t total) {
  ShowDownloadProgress(received, total);
  if (OnDownloadProgress) {
    // Both fit: a download ends beyond 200 MiB.
    const auto asInt = [](std::int64_t n) {
      return static_cast<int>(std::clamp<std::int64_t>(n, -1, kMaxDownloadBytes));
    };
    OnDownloadProgress(*this, asInt(received), asInt(total));
  }
}

void TWebFileInfo::ShowDownloadProgress(std::int64_t received, std::int64_t total) {
  if (!progressForm_ || progressForm_->Cancelled()) return;
  const auto asInt = [](std::int64_t n) {
    return static_cast<int>(std::clamp<std::int64_t>(n, 0, kMaxDownloadBytes));
  };
  // Without an announced size there is no share to show, only the count.
  if (total <= 0) {
    progressForm_->lblProgress.SetCaption(FormatThousands(asInt(received)) + " bytes received.");
    return;
  }
  progressForm_->lblProgress.SetCaption(FormatThousands(asInt(received)) + " of " +
                                        FormatThousands(asInt(total)) + " bytes received.");
  const auto percent = static_cast<int>(std::min<std::int64_t>(received * 100 / total, 100));
  if (percent > progressForm_->pbarProgress.Position())
    progressForm_->pbarProgress.SetPosition(percent);
}

std::unique_ptr<TWebDlProgress> TWebFileInfo::CreateProgressForm() {
  auto form = std::make_unique<TWebDlProgress>(app_);
  form->SetFont(GetUIFont());
  for (ui::Control* control :
       {static_cast<ui::Control*>(&form->lblDownloading),
        static_cast<ui::Control*>(&form->lblProgress), static_cast<ui::Control*>(&form->btnCancel)})
    control->SetFont(GetUIFont());
  form->OnCancel = [this] { CancelRequest(false); };
  form->OnCloseQuery = [this](ui::Form&, bool& canClose) {
    if (!requestRunning_) return;
    cancelling_ = true;
    CancelRequest(false);
    cancelling_ = false;
    canClose = !requestRunning_;
  };
  auto& timer = form->AddTimer(kStallTimer);
  timer.SetInterval(timeLimit_);
  // No data for a whole interval: the download has stalled.
  timer.OnTimer = [this](ui::Component&) {
    if (!dataSinceTick_) CancelRequest(true);
    dataSinceTick_ = false;
  };
  return form;
}

}  // namespace plenivar
