#pragma once
// The update folder: TWebFileInfo finds out whether a newer version of the
// program exists. It fetches the update-information page through the
// platform's asynchronous HTTP client, waits for the reply in a modal wait
// window (the reply's completion closes it), reads the newest version's data
// from the page's META lines and compares that version with its own. The
// download dialogue and the update wizard build on this component; the main
// window owns the one instance and sets it up (web_file_info_settings.h).
// Nothing downloaded is started or opened unless the maker's key signed it
// for the version the page offers (minisign.h).
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/component.h"
#include "platform/control.h"
#include "platform/form.h"
#include "platform/http_client.h"
#include "platform/private_files.h"
#include "update/minisign.h"

namespace plenivar {

enum class TWfiDateFormat { wfidDFSDate, wfidNone };
enum class TWfiVersionFormat { wfivBuildNumber, wfivSimpleString };
enum class TWfiOption {
  wfioAlwaysOverwrite,
  wfioDisplayUI,
  wfioDisplayReadMe,
  wfioRunUpdate,
  wfioExitDuringUpdate
};

// A set of options.
class TWfiOptions {
 public:
  constexpr TWfiOptions() = default;
  constexpr TWfiOptions(std::initializer_list<TWfiOption> options) {
    for (TWfiOption option : options) Include(option);
  }
  constexpr bool Contains(TWfiOption option) const { return (bits_ & Bit(option)) != 0; }
  constexpr TWfiOptions& Include(TWfiOption option) {
    bits_ |= Bit(option);
    return *this;
  }
  constexpr TWfiOptions& Exclude(TWfiOption option) {
    bits_ &= ~Bit(option);
    return *this;
  }
  constexpr bool operator==(const TWfiOptions&) const = default;

 private:
  static constexpr unsigned Bit(TWfiOption option) { return 1u << static_cast<unsigned>(option); }
  unsigned bits_ = 0;
};

// The names of the META lines to read; an empty name reads nothing.
struct TWfiTags {
  std::string AuthorTag;
  std::string AuthorEMailTag;
  std::string DateTag;
  std::string DownloadTag;
  std::string ProductNameTag;
  std::string ReadMeTag;
  std::string ReadMeExtTag;
  std::string RedirectTag;
  std::string RunParamsTag;
  std::string VersionTag;
  // The address of the update file's minisign signature.
  std::string SignatureTag;
  bool operator==(const TWfiTags&) const = default;
};

using TDownloadProgressEvent =
    std::function<void(ui::Component& sender, int bytesReceived, int fileSize)>;

class TWebDlProgress;

class TWebFileInfo : public ui::Component {
 public:
  // Days since 30 December 1899; 0 stands for no date.
  using DateTime = double;

  // What a hostile or broken update page can cost: a reply is read up to this
  // size, a chain of redirect pages is followed this far, and a request that
  // has not ended after the time limit (milliseconds) is given up.
  static constexpr std::size_t kMaxReplyBytes = std::size_t{1} << 20;
  static constexpr int kMaxRedirects = 5;
  static constexpr int kDefaultTimeLimit = 60000;
  // A download is given up beyond this size, or when no data has come for
  // between one and two time limits.
  static constexpr std::int64_t kMaxDownloadBytes = std::int64_t{200} << 20;
  static constexpr std::size_t kMaxSignatureBytes = 4096;
  // What the maker writes as the trusted comment of a release's signatures,
  // followed by the version.
  static constexpr const char* kSignedProduct = "plenivar ";

  // `owner` lends its font to the built-in windows while UIOwnerFont is on.
  TWebFileInfo(ui::Application& app, ui::Form* owner = nullptr);
  ~TWebFileInfo() override;

  // Fetches and reads the update-information page; true when the information
  // is available. A date text that cannot be converted raises ConvertError.
  bool GetInfo();
  // Is ProductVersion newer than CurrentVersion?
  bool IsNewerVersion() const;
  // http:// or https://, in any mix of cases.
  static bool IsWebAddress(const std::string& url);
  // The dotted comparison of IsNewerVersion: each "."-separated part as a
  // number (not a number counts as 0, a missing part as 0).
  static bool IsNewerBuildNumber(const std::string& current, const std::string& offered);

  // The page reading of GetInfo.
  void ParseTags(const std::vector<std::string>& lines);
  static std::string ExtractContent(const std::string& line);
  DateTime ParseProductDate(const std::string& text) const;

  // The application exception hook; it stays installed after GetInfo so that
  // it also covers the downloads that follow.
  void HookExceptions();
  void UnhookExceptions();
  void HandleAppException(ui::Component* sender, std::exception_ptr error);

  // The HTTP client's request-done handler; `error` is 0 when a reply came.
  void RequestDone(int error);
  std::unique_ptr<ui::Form> CreateWaitForm(const std::string& text);
  static std::string FormatThousands(int n);

  // The download and install dialogue; true when an update was downloaded
  // and checked, whether or not it was started.
  bool DownloadUpdate();
  bool ShowReadMe(bool ask);
  // Into the folder `target` when it ends with a separator (under the page's
  // file name, made safe), else to the path `target`. The signature is
  // fetched first; a file that does not carry it is not kept.
  bool DownloadUpdateTo(const std::string& target);
  // Writes to a new temporary name beside `fileName`, renamed when complete
  // and, given a signature, verified; a failed, cancelled or refused download
  // leaves nothing behind.
  bool DownloadFile(const std::string& url, const std::string& fileName, const std::string& title,
                    const MinisignSignature* signature = nullptr);
  void HttpDocData(const char* data, std::size_t size);
  void DoDownloadProgress(std::int64_t received, std::int64_t total);
  void ShowDownloadProgress(std::int64_t received, std::int64_t total);
  std::unique_ptr<ui::Form> CreateReadMeForm();
  std::unique_ptr<TWebDlProgress> CreateProgressForm();
  TWebDlProgress* ProgressForm() const { return progressForm_.get(); }
  const std::string& LocalFileName() const { return localFileName_; }
  const std::string& ProductSignature() const { return productSignature_; }

  // The maker's public key (the key line of a minisign .pub file); false,
  // and no key, when it does not decode.
  bool SetPublicKey(const std::string& keyLine);
  bool HasPublicKey() const { return makerKey_.has_value(); }
  // What is wrong with the installation's update settings; while it is not
  // empty every check says so and fetches nothing.
  void SetSettingsError(std::string error) { settingsError_ = std::move(error); }
  // Asked before an update ends the program: may it end now? Unassigned, it may.
  std::function<bool()> OnExitQuery;

  // Properties.
  bool Active() const { return active_; }
  void SetActive(bool active);
  const std::string& CurrentVersion() const { return currentVersion_; }
  void SetCurrentVersion(std::string version) { currentVersion_ = std::move(version); }
  TWfiDateFormat DateFormat() const { return dateFormat_; }
  void SetDateFormat(TWfiDateFormat format) { dateFormat_ = format; }
  const std::string& DownloadURL() const { return downloadURL_; }
  const std::string& HomeURL() const { return homeURL_; }
  void SetHomeURL(const std::string& url);
  TWfiTags& InfoTags() { return infoTags_; }
  const TWfiTags& InfoTags() const { return infoTags_; }
  const std::string& LastError() const { return lastError_; }
  TWfiOptions Options() const { return options_; }
  void SetOptions(TWfiOptions options);
  const std::string& ProductName() const { return productName_; }
  const std::string& ProductAuthor() const { return productAuthor_; }
  const std::string& ProductAuthorEMail() const { return productAuthorEMail_; }
  DateTime ProductDate() const { return productDate_; }
  const std::string& ProductDateStr() const { return productDateStr_; }
  const std::string& ProductReadMe() const { return productReadMe_; }
  const std::string& ProductReadMeExt() const { return productReadMeExt_; }
  const std::string& ProductVersion() const { return productVersion_; }
  const std::string& ProxyHost() const { return proxyHost_; }
  void SetProxyHost(std::string host) { proxyHost_ = std::move(host); }
  int ProxyPort() const { return proxyPort_; }
  void SetProxyPort(int port) { proxyPort_ = port; }
  const std::string& RunParams() const { return runParams_; }
  const ui::Font& GetUIFont();
  void SetUIFont(const ui::Font& font);
  bool UIOwnerFont() const { return uiOwnerFont_; }
  void SetUIOwnerFont(bool ownerFont) { uiOwnerFont_ = ownerFont; }
  TWfiVersionFormat VersionFormat() const { return versionFormat_; }
  void SetVersionFormat(TWfiVersionFormat format) { versionFormat_ = format; }
  TDownloadProgressEvent OnDownloadProgress;

  // The file name part of DownloadURL, which the download proposes.
  const std::string& DownloadFileName() const { return downloadFileName_; }
  // Milliseconds a request may run; 0 waits without limit.
  int TimeLimit() const { return timeLimit_; }
  void SetTimeLimit(int milliseconds) { timeLimit_ = milliseconds; }

 private:
  bool FetchPage(const std::string& address);
  using DataHandler = void (TWebFileInfo::*)(const char* data, std::size_t size);
  // The start of every request: its state reset, the client's data going to
  // `onData`, the GET sent. False, with the reason in LastError, when the
  // client refuses the address; `toHook` hands that error to the
  // application's handler first, as an error of the request itself.
  bool StartRequest(const std::string& url, DataHandler onData, bool toHook);
  // A request whose reply is read into memory, up to `maxBytes`.
  bool StartTextRequest(const std::string& url, std::size_t maxBytes, const char* tooLargeText,
                        bool toHook);
  void WaitForRequest();
  // Ends a check whichever way it leaves: the wait window, the reply and the
  // client's data handler go.
  void EndCheck();
  struct CheckScope {
    TWebFileInfo& info;
    ~CheckScope() { info.EndCheck(); }
  };
  // Shows `form` modally while the request runs, its timer named `timerName`
  // armed with the time limit; the cursor, the timers and `showing` are put
  // back afterwards, whatever happened. `current` names the form then alive.
  void ShowWhileRequestRuns(ui::Form& form, const char* timerName, bool& showing,
                            const std::function<ui::Form*()>& current,
                            const std::function<void()>& retire);
  // A window that went while its request still ran: the request is cancelled, not read.
  void EndAbandonedRequest();
  void ReplyData(const char* data, std::size_t size);
  // The reason of a download that ended before the whole file had come.
  std::string BrokenDownloadText(const std::string& reason) const;
  void CancelRequest(bool timedOut);
  // A wait or progress window asked to close while its request runs: the
  // request is cancelled, and the window closes once it has ended.
  void CloseQueryWhileRequestRuns(bool& canClose);
  static constexpr const char* kWriteFailedText =
      "The update file could not be written to the disk.";
  void ReleaseWaitForm();
  void ClearProductInfo();
  void Warn(const std::string& caption, const std::string& text);
  bool Ask(const std::string& caption, const std::string& text);
  void WaitForDownload();
  void EndDownload();
  bool EnsureClient();
  // The client for a request, with the exception hook in place; false while
  // another request waits, or when there is no client.
  bool TakeClient();
  // The same for a request to `url`, which must be a web address; LastError
  // is cleared first.
  bool TakeClientFor(const std::string& url);
  void ApplyProxy();
  // A GET into memory, up to `maxBytes`, waited for in the wait window.
  bool FetchText(const std::string& url, const std::string& waitText, std::size_t maxBytes,
                 const char* tooLargeText);
  // Does the file carry the update's signature by the maker's key, for the
  // version offered? A file that does not is deleted.
  bool CheckUpdateFile(const std::string& path);
  // Fetches and reads a signature, which must be the maker's for the version
  // offered; else nothing, with the reason in LastError.
  std::optional<MinisignSignature> FetchSignature(const std::string& url);
  bool IsSignedRelease(const MinisignSignature& signature);
  bool IsSignedFile(const MinisignSignature& signature, const std::string& path);
  std::optional<std::string> ChooseUpdateFile();
  bool OpenReadMeExt();

  ui::Application& app_;
  ui::Form* owner_;

  bool active_ = false;
  std::string currentVersion_;
  TWfiDateFormat dateFormat_ = TWfiDateFormat::wfidDFSDate;
  std::string downloadURL_;
  std::string homeURL_;
  TWfiTags infoTags_;
  std::string lastError_;
  TWfiOptions options_;
  std::string productName_;
  std::string productAuthor_;
  std::string productAuthorEMail_;
  DateTime productDate_ = 0;
  std::string productDateStr_;
  std::string productReadMe_;
  std::string productReadMeExt_;
  std::string productVersion_;
  std::string proxyHost_;
  int proxyPort_ = 80;
  std::string runParams_;
  ui::Font uiFont_;
  bool uiOwnerFont_ = true;
  TWfiVersionFormat versionFormat_ = TWfiVersionFormat::wfivBuildNumber;
  int timeLimit_ = kDefaultTimeLimit;

  std::string redirectURL_;
  std::string downloadFileName_;
  std::unique_ptr<ui::Form> waitForm_;
  // A wait window released by the hook while it was showing goes once its
  // modal run has returned.
  std::unique_ptr<ui::Form> retiredWaitForm_;
  bool waitShowing_ = false;

  bool checking_ = false;
  bool hooked_ = false;
  ui::ExceptionHandler rememberedHandler_;

  std::unique_ptr<ui::HttpClient> httpCli_;
  std::string reply_;
  // What FetchText received.
  std::string text_;
  bool requestRunning_ = false;
  int requestError_ = 0;
  bool replyTooLarge_ = false;
  std::size_t replyLimit_ = kMaxReplyBytes;
  const char* replyTooLargeText_ = nullptr;
  bool timedOut_ = false;
  bool cancelling_ = false;

  std::string productSignature_;
  std::optional<MinisignPublicKey> makerKey_;
  std::string settingsError_;
  std::optional<MinisignSignature> signature_;
  std::unique_ptr<ui::PrivateFolder> privateFolder_;
  std::string localFileName_;
  std::unique_ptr<TWebDlProgress> progressForm_;
  std::unique_ptr<TWebDlProgress> retiredProgressForm_;
  bool progressShowing_ = false;
  bool downloading_ = false;
  std::unique_ptr<ui::PendingFile> downloadFile_;
  std::int64_t downloadBytes_ = 0;
  bool writeFailed_ = false;
  bool dataSinceTick_ = false;
};

}  // namespace plenivar
