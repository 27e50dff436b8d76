// The download and install dialogue of TWebFileInfo: the news of a newer
// version, the read-me, the save dialog, the download with its progress
// window and the start of the update, which only a file signed by the maker's
// key for the offered version reaches.
#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "platform/basic_controls.h"
#include "platform/button.h"
#include "platform/services.h"
#include "platform/timer.h"
#include "platform/utf8_path.h"
#include "update/shown_text.h"
#include "update/web_dl_progress.h"
#include "update/web_file_info.h"

namespace plenivar {

namespace {

// CreateProgressForm adds its timer under this name and WaitForDownload has the timer of the same
// name armed, so both must use this constant.
constexpr const char* kStallTimer = "tmrStall";
constexpr const char* kCannotStart = "Can not start program.";
constexpr const char* kNotWebAddress = "The download address is not a web address.";
// These reasons have no full stop, because DownloadUpdate continues two of them with a comma;
// ErrorText and Sentence add the stop where the text ends.
constexpr const char* kNoSignature = "The update page offers no signature for the update";
constexpr const char* kNoKey = "No key to check the update with is set up";
constexpr const char* kNotSigned = "The downloaded file does not carry the maker's signature";
// Pairs of description and pattern. Their order must match kFilterExtensions, which
// WithTypeExtension reads by the chosen pair's number.
constexpr const char* kUpdateFilter =
    "Application (*.EXE)|*.EXE|Zipped File|*.ZIP|All Files (*.*)|*.*";
// The extension each type of the filter gives a name that has none.
constexpr const char* kFilterExtensions[] = {".EXE", ".ZIP", ""};
// Without screen metrics in the kit, the read-me window is sized for a
// 1024 x 768 screen.
constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;

// A full stop ends the reason, also one that brings its own.
std::string ErrorText(const std::string& lead, const std::string& error) {
  if (error.empty()) return lead + "\rError unknown.";
  return lead + "\rError: \"" + ShownText(error) + (error.back() == '.' ? "" : ".") + "\"";
}

// Ends a reason with a stop so that another sentence can follow it; an empty reason stays empty
// and gets no stop.
std::string Sentence(const std::string& text) {
  return text.empty() || text.back() == '.' ? ShownText(text) : ShownText(text) + ".";
}

// The error code overload keeps a missing or locked file from raising an exception; the caller
// does not learn whether the file went.
void RemoveQuietly(const std::string& path) {
  std::error_code ec;
  std::filesystem::remove(ui::PathOf(path), ec);
}

// The status is that of the link itself, so a link to a missing file still counts as existing and
// the user is asked before it is replaced. A status that cannot be read counts as not existing.
bool Exists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::exists(std::filesystem::symlink_status(ui::PathOf(path), ec));
}

std::string AvailableText(const std::string& current, const std::string& offered) {
  return "Current version is " + ShownText(current) + ".\rVersion " + ShownText(offered) +
         " is available.";
}

// The name as the dialog's types have it: one without an extension (no "."
// after its last separator) takes the chosen type's.
std::string WithTypeExtension(const std::string& name, int filterIndex) {
  // Only a dot after the last separator makes an extension: "C:\v1.2\setup" with type 1 becomes
  // "C:\v1.2\setup.EXE", although its folder has a dot.
  const std::size_t cut = name.find_last_of("/\\:");
  const std::size_t dot = name.find('.', cut == std::string::npos ? 0 : cut + 1);
  if (dot != std::string::npos || filterIndex < 1 ||
      filterIndex > static_cast<int>(std::size(kFilterExtensions)))
    return name;
  // The dialog counts its types from 1 and the array from 0. Type 3, all files, appends nothing.
  return name + kFilterExtensions[filterIndex - 1];
}

}  // namespace

// Runs the steps in order, and each one that fails or is declined ends the run. Up to the download
// that gives false; from then on the result is true, even when the user puts off the installation,
// the second check fails or the program cannot be started.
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
  // The result is ignored on purpose of the flow here: a read-me that is declined or cannot be
  // shown does not stop the update.
  if (options_.Contains(TWfiOption::wfioDisplayReadMe)) ShowReadMe(true);
  // Nothing is fetched that could not be checked afterwards.
  if (!makerKey_ || !IsWebAddress(productSignature_)) {
    Warn("Update Available", AvailableText(currentVersion_, productVersion_) + "\r" +
                                 (makerKey_ ? kNoSignature : kNoKey) +
                                 ", so it cannot be checked and is not downloaded.");
    return false;
  }
  if (!Ask("Update Available",
           AvailableText(currentVersion_, productVersion_) + "\rDownload the update?"))
    return false;
  // An address that cannot be fetched is refused before the user chooses where to save.
  if (!IsWebAddress(downloadURL_)) {
    lastError_ = kNotWebAddress;
    Warn("Download Error", ErrorText("Error occurred while downloading update.", lastError_));
    return false;
  }
  const std::optional<std::string> target = ChooseUpdateFile();
  // A cancelled dialog and a declined replacement both end here without a message, since the user
  // made that choice.
  if (!target) return false;
  if (!DownloadUpdateTo(*target)) {
    Warn("Download Error", ErrorText("Error occurred while downloading update.", lastError_));
    return false;
  }
  if (!options_.Contains(TWfiOption::wfioRunUpdate)) return true;
  const bool exits = options_.Contains(TWfiOption::wfioExitDuringUpdate);
  const std::string question =
      exits ? "Do you want to install the update now?\rThis will close " + app_.Title() + "."
            : std::string("Do you want to install the update now?");
  if (!Ask("Install Update", question)) return true;
  // The main window's save question comes before the update starts; a save
  // that fails keeps the program, and the update waits.
  if (exits && OnExitQuery && !OnExitQuery()) return true;
  // Checked again: the file may have changed since it was downloaded.
  if (!CheckUpdateFile(localFileName_)) {
    Warn("Error",
         std::string(kCannotStart) + "\r" + Sentence(lastError_) + " The file has been deleted.");
    return true;
  }
  if (!app_.GetServices().ShellOpen(localFileName_)) {
    Warn("Error", kCannotStart);
    return true;
  }
  // Reached only once the shell has accepted the file, so a failed start leaves the program
  // running.
  if (exits) app_.Terminate();
  return true;
}

std::optional<std::string> TWebFileInfo::ChooseUpdateFile() {
  ui::FileDialogOptions options;
  options.title = "Save Update As";
  options.filter = kUpdateFilter;
  // A name that cannot be made usable leaves the proposal empty, and the user types one.
  options.fileName = SafeFileName(downloadFileName_).value_or("");
  const std::optional<ui::SaveChoice> choice = app_.GetServices().ChooseSaveTarget(options);
  if (!choice || choice->path.empty()) return std::nullopt;
  const std::string name = WithTypeExtension(choice->path, choice->filterIndex);
  // The dialog asked about the name as typed; the extension makes it another.
  if (name != choice->path && Exists(name) &&
      !Ask("Confirm Save As", name + " already exists.\rDo you want to replace it?"))
    return std::nullopt;
  return name;
}

// Judges the signature without the file it signs: a key must be set up, the signature must come
// from it, and its trusted comment must name the offered version, which must be newer than the
// current one. Each refusal leaves its reason in lastError_.
bool TWebFileInfo::IsSignedRelease(const MinisignSignature& signature) {
  if (!makerKey_) {
    lastError_ = kNoKey;
    return false;
  }
  if (!signature.IsFrom(*makerKey_)) {
    lastError_ = "The signature is not the maker's";
    return false;
  }
  // The match is exact: for version 2.1 the comment must read "plenivar 2.1", and "plenivar 2.1.0"
  // is refused although it compares as the same version.
  if (signature.trustedComment != kSignedProduct + productVersion_) {
    lastError_ = "The signature is for \"" + signature.trustedComment + "\", not for " +
                 kSignedProduct + productVersion_;
    return false;
  }
  // A signed older release offered as new would be a step back.
  if (!IsNewerVersion()) {
    lastError_ = "Version " + productVersion_ + " is not newer than " + currentVersion_;
    return false;
  }
  return true;
}

// The release test comes first because it also proves that makerKey_ is set, which the next step
// dereferences. The size cap is that of a download, so a file that DownloadFile accepts is not too
// large to check.
bool TWebFileInfo::IsSignedFile(const MinisignSignature& signature, const std::string& path) {
  if (!IsSignedRelease(signature)) return false;
  if (signature.VerifiesFile(*makerKey_, path, static_cast<std::size_t>(kMaxDownloadBytes)))
    return true;
  lastError_ = kNotSigned;
  return false;
}

// Relies on signature_, which DownloadUpdateTo keeps after the download for this purpose. When it
// is set, IsSignedFile has already recorded why the file was refused.
bool TWebFileInfo::CheckUpdateFile(const std::string& path) {
  if (signature_ && IsSignedFile(*signature_, path)) return true;
  if (!signature_) lastError_ = kNoSignature;
  RemoveQuietly(path);
  return false;
}

// Needs the page's version to be read already, since the signature is compared with it. A
// signature for another key or version is refused here, before the much larger file is requested.
std::optional<MinisignSignature> TWebFileInfo::FetchSignature(const std::string& url) {
  if (!FetchText(url, "Retrieving Signature...", kMaxSignatureBytes,
                 "The signature is larger than 4 KiB."))
    return std::nullopt;
  std::optional<MinisignSignature> signature = MinisignSignature::Parse(text_);
  text_.clear();
  if (!signature) {
    lastError_ = "The signature is not in the minisign format";
    return std::nullopt;
  }
  if (!IsSignedRelease(*signature)) return std::nullopt;
  return signature;
}

// Clearing the old reason matters to the callers: FetchText and DownloadFile take a non-empty
// lastError_ after the wait as the reason of their own request.
bool TWebFileInfo::TakeClientFor(const std::string& url) {
  lastError_.clear();
  if (!IsWebAddress(url)) {
    lastError_ = kNotWebAddress;
    return false;
  }
  return TakeClient();
}

bool TWebFileInfo::FetchText(const std::string& url, const std::string& waitText,
                             std::size_t maxBytes, const char* tooLargeText) {
  if (!TakeClientFor(url)) return false;
  checking_ = true;
  // Stands after TakeClientFor, so a call refused because another request waits does not end that
  // request's check. From here on each return runs EndCheck.
  const CheckScope endOfFetch{*this};
  waitForm_ = CreateWaitForm(waitText);
  if (!StartTextRequest(url, maxBytes, tooLargeText, false)) return false;
  WaitForRequest();
  const int status = httpCli_->StatusCode();
  if (requestError_ != 0 || status > 200) {
    // A reason recorded during the request goes first, then the server's phrase, then the number:
    // a 404 without a phrase gives "HTTP status 404".
    if (lastError_.empty()) lastError_ = httpCli_->ReasonPhrase();
    if (lastError_.empty()) lastError_ = "HTTP status " + std::to_string(status);
    reply_.clear();
    return false;
  }
  // The scope clears the reply; the caller takes it first.
  text_ = std::move(reply_);
  return true;
}

// Prefers the external read-me and falls back to the one shown in a window when that cannot be
// opened. False means that no information or read-me was available or that the user declined; a
// read-me that failed to open still gives true.
bool TWebFileInfo::ShowReadMe(bool ask) {
  if (!active_ && !GetInfo()) return false;
  if (productReadMe_.empty() && productReadMeExt_.empty()) return false;
  if (ask && !Ask("Update Available", AvailableText(currentVersion_, productVersion_) +
                                          "\rWould you like to view the ReadMe file?"))
    return false;
  if (!productReadMeExt_.empty()) {
    if (OpenReadMeExt()) return true;
    // lastError_ is empty when the download and check succeeded and only the shell refused the
    // file, so the message then has no second line.
    Warn("Error",
         std::string(kCannotStart) + (lastError_.empty() ? "" : "\r" + Sentence(lastError_)));
  }
  if (!productReadMe_.empty())
    if (std::unique_ptr<ui::Form> form = CreateReadMeForm()) app_.GetServices().ShowModal(*form);
  return true;
}

// Fetches the signature, downloads the file against it, checks it once more and hands it to the
// shell. On failure lastError_ holds the reason, except when the shell refuses.
bool TWebFileInfo::OpenReadMeExt() {
  lastError_.clear();
  // Takes the part after the last slash: "docs/readme.pdf" gives "readme.pdf", and an address
  // without a slash is used whole.
  const std::size_t slash = productReadMeExt_.find_last_of('/');
  const auto name = SafeFileName(slash == std::string::npos ? productReadMeExt_
                                                            : productReadMeExt_.substr(slash + 1));
  if (!name) {
    lastError_ = "The update page names no usable file name for the read-me";
    return false;
  }
  // In a folder of the program's own, never straight in the shared one.
  if (!privateFolder_) {
    try {
      // Kept in the member, so later read-mes reuse the folder and the file is still there for the
      // viewer after this method returns.
      privateFolder_ = std::make_unique<ui::PrivateFolder>(app_.GetServices().TempFolder());
    } catch (const std::runtime_error& e) {
      lastError_ = e.what();
      return false;
    }
  }
  // Held in a local and not in signature_, which belongs to the update file and is used by
  // CheckUpdateFile.
  const std::optional<MinisignSignature> signature = FetchSignature(productReadMeExt_ + ".minisig");
  if (!signature) return false;
  const std::string path = privateFolder_->Path() + *name;
  if (!DownloadFile(productReadMeExt_, path, "Downloading ReadMe", &*signature)) return false;
  // Checked again right before the shell opens it.
  if (!IsSignedFile(*signature, path)) {
    RemoveQuietly(path);
    return false;
  }
  return app_.GetServices().ShellOpen(path);
}

// Fetches the text first and returns null when that fails, so no empty window is built.
std::unique_ptr<ui::Form> TWebFileInfo::CreateReadMeForm() {
  if (!FetchText(productReadMe_, "Retrieving ReadMe...", kMaxReplyBytes,
                 "The read-me is larger than 1 MiB."))
    return nullptr;
  auto form = std::make_unique<ui::Form>(app_, "frmReadMe");
  form->SetCaption("Read Me");
  form->SetBorder(ui::FormBorder::Dialog);
  // Integer arithmetic gives 819 by 614; the memo then measures 794 by 534 and the button starts
  // at 375, 558.
  const int width = kScreenWidth * 4 / 5;
  const int height = kScreenHeight * 4 / 5;
  form->SetBounds(0, 0, width, height);
  form->SetFont(GetUIFont());
  auto& text = form->Add<ui::Memo>(nullptr, "memReadMe");
  text.SetText(std::move(text_));
  // A moved-from string has no guaranteed content, so it is emptied explicitly.
  text_.clear();
  text.SetBounds(10, 10, width - 25, height - 80);
  text.SetFont(GetUIFont());
  text.SetLabelledBy({form.get()});  // the window's caption names the text it shows
  auto& ok = form->Add<ui::Button>(nullptr, "btnOk", "&Ok");
  ok.SetBounds(width / 2 - 34, height - 56, 68, 22);
  ok.SetTabStop(true);
  // The handler keeps the plain pointer because the local unique_ptr is gone after the return,
  // while the form it owned lives on. The button belongs to the form.
  ui::Form* self = form.get();
  ok.OnClick = [self](ui::Component&) { self->Close(); };
  return form;
}

bool TWebFileInfo::DownloadUpdateTo(const std::string& target) {
  if (!active_ && !GetInfo()) return false;
  lastError_.clear();
  if (!target.empty() && (target.back() == '\\' || target.back() == '/')) {
    const auto name = SafeFileName(downloadFileName_);
    if (!name) {
      lastError_ = "The update page names no usable file name";
      return false;
    }
    localFileName_ = target + *name;
  } else {
    // Set before anything is fetched, so LocalFileName names the target even when the download
    // then fails.
    localFileName_ = target;
  }
  if (!IsWebAddress(downloadURL_)) {
    lastError_ = kNotWebAddress;
    return false;
  }
  if (!IsWebAddress(productSignature_)) {
    lastError_ = kNoSignature;
    return false;
  }
  // Replaces the signature of an earlier call, also with nothing when the fetch fails, so an old
  // signature cannot vouch for a new file.
  signature_ = FetchSignature(productSignature_);
  if (!signature_) return false;
  return DownloadFile(downloadURL_, localFileName_, "Downloading Update", &*signature_);
}

// Writes to a pending file while the progress window runs, then finishes it, verifies it and
// renames it, in that order. The order keeps a file that fails its signature from ever appearing
// under fileName.
bool TWebFileInfo::DownloadFile(const std::string& url, const std::string& fileName,
                                const std::string& title, const MinisignSignature* signature) {
  if (!TakeClientFor(url)) return false;
  try {
    // Opened before the request, so a folder that cannot be written to is reported without any
    // network traffic.
    downloadFile_ = std::make_unique<ui::PendingFile>(fileName);
  } catch (const std::runtime_error& e) {
    lastError_ = e.what();
    return false;
  }
  checking_ = true;
  downloading_ = true;
  downloadBytes_ = 0;
  writeFailed_ = false;
  dataSinceTick_ = false;
  if (!StartRequest(url, &TWebFileInfo::HttpDocData, true)) {
    EndDownload();
    return false;
  }
  // Data that arrives while there is no window is still written; ShowDownloadProgress skips the
  // display then.
  progressForm_ = CreateProgressForm();
  progressForm_->lblDownloading.SetCaption(title);
  WaitForDownload();

  const int status = httpCli_->StatusCode();
  if (requestError_ == 0 && status > 200) {
    lastError_ = httpCli_->ReasonPhrase();
    if (lastError_.empty()) lastError_ = "HTTP status " + std::to_string(status);
  }
  // Less than the server announced is a broken download, whatever else is said.
  const std::int64_t announced = httpCli_->ContentLength();
  // A negative length means that none was announced, and the test is skipped. With 5,000 bytes
  // announced and 4,000 received the download counts as broken.
  if (requestError_ == 0 && lastError_.empty() && announced >= 0 && downloadBytes_ < announced)
    lastError_ = BrokenDownloadText(httpCli_->ReasonPhrase());
  bool ok = requestError_ == 0 && lastError_.empty() && downloadFile_ && downloadFile_->IsOpen();
  if (ok && !downloadFile_->Finish()) {
    ok = false;
    lastError_ = kWriteFailedText;
  }
  // The check reads the temporary name, since the file does not have its final one yet.
  if (ok && signature && !IsSignedFile(*signature, downloadFile_->TemporaryName())) ok = false;
  if (ok && !downloadFile_->Commit()) {
    ok = false;
    lastError_ = "The file " + fileName + " could not be written";
  }
  if (!ok && lastError_.empty()) lastError_ = "The download did not complete";
  // An unfinished or refused download does not stay on the disk.
  EndDownload();
  return ok;
}

// Detaches the data handler before the file goes. signature_ and localFileName_ stay, because
// DownloadUpdate checks the file again before starting it.
void TWebFileInfo::EndDownload() {
  if (httpCli_) httpCli_->OnDataReceived = nullptr;
  downloadFile_.reset();
  progressForm_.reset();
  downloading_ = false;
  checking_ = false;
}

void TWebFileInfo::WaitForDownload() {
  // A request that has already ended would leave nothing to close the window, so it is not shown
  // then.
  if (requestRunning_ && progressForm_) {
    ShowWhileRequestRuns(
        *progressForm_, kStallTimer, progressShowing_,
        [this]() -> ui::Form* { return progressForm_.get(); },
        [this] { retiredProgressForm_.reset(); });
  }
  EndAbandonedRequest();
}

void TWebFileInfo::HttpDocData(const char* data, std::size_t size) {
  // Blocks that still come in after a refusal or a failed write are dropped.
  if (!requestRunning_ || replyTooLarge_ || writeFailed_ || !downloadFile_) return;
  const std::int64_t announced = httpCli_->ContentLength();
  // Compares the block with the room left under the limit of 209,715,200 bytes: after 209,715,000
  // a block of 200 is written and one of 201 ends the request. An announced size over the limit
  // ends it at the first block.
  if (announced > kMaxDownloadBytes ||
      static_cast<std::int64_t>(size) > kMaxDownloadBytes - downloadBytes_) {
    // Set before Abort, so the reason is in place even if the request ends within that call.
    replyTooLarge_ = true;
    httpCli_->Abort();
    return;
  }
  if (!downloadFile_->Write(data, size)) {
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
      // The lower bound of -1 lets a listener tell an unknown total from an empty file.
      return static_cast<int>(std::clamp<std::int64_t>(n, -1, kMaxDownloadBytes));
    };
    OnDownloadProgress(*this, asInt(received), asInt(total));
  }
}

void TWebFileInfo::ShowDownloadProgress(std::int64_t received, std::int64_t total) {
  // After a cancel the window's text is left as it is, though blocks may still arrive.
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
  // The product is formed in 64 bits, as 200 MiB times 100 exceeds a 32-bit int. 1,500,000 of
  // 4,000,000 bytes gives 37; more data than announced stays at 100.
  const auto percent = static_cast<int>(std::min<std::int64_t>(received * 100 / total, 100));
  // The bar only moves forward and is touched only when the whole percentage grows, not for each
  // block.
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
  // False marks a cancel by the user; the stall timer below passes true for a timeout.
  form->OnCancel = [this] { CancelRequest(false); };
  form->OnCloseQuery = [this](ui::Form&, bool& canClose) { CloseQueryWhileRequestRuns(canClose); };
  auto& timer = form->AddTimer(kStallTimer);
  timer.SetInterval(timeLimit_);
  // No data for a whole interval: the download has stalled.
  timer.OnTimer = [this](ui::Component&) {
    // With a limit of 60 seconds and the last data at second 1, the tick at 60 only clears the
    // flag and the one at 120 cancels; with the last data at second 59 it is also the tick at 120.
    if (!dataSinceTick_) CancelRequest(true);
    dataSinceTick_ = false;
  };
  return form;
}

}  // namespace plenivar
