// Fetching the update page with a scripted HTTP client: the request, the
// modal wait it meets, failures, redirects, hostile replies and the
// exception hook.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "finance/errors.h"
#include "platform/application.h"
#include "platform/basic_controls.h"
#include "platform/form.h"
#include "platform/timer.h"
#include "support/scripted_services.h"
#include "support/scripted_web.h"
#include "update/web_file_info.h"
#include "update/web_file_info_settings.h"

namespace plenivar {
namespace {

const std::string kHome = "http://www.quellstone.example/plvr.htm";
constexpr const char* kWaitForm = "frmWebFileInfoWait";

// Builds one tag as the update page carries it: Meta("version", "1.0.07") gives <META
// HTTP-EQUIV="version" CONTENT="1.0.07">. Nothing is escaped, so a double quote in either argument
// would end the attribute early.
std::string Meta(const std::string& name, const std::string& value) {
  return "<META HTTP-EQUIV=\"" + name + "\" CONTENT=\"" + value + "\">";
}

// Runs a real component against a scripted client and scripted windows. GetInfo opens the modal
// wait window, the scripted services call onModal in its place, and onModal decides how the
// request ends. A test that replaces onModal must therefore finish the request, or leave it open,
// itself.
class WebFileInfoFetchTest : public ::testing::Test {
 protected:
  // Members are initialised in the order of their declaration, so services exists before app takes
  // it, and app before info does. The callbacks capture this and use members declared later, which
  // is fine because they are installed in the body, after those members are built.
  WebFileInfoFetchTest() : app(services, "/opt/plenivar/plenivar"), info(app) {
    app.SetTitle("Plenivar");
    // Stands in for the main program's handler. An error recorded here was not kept by the
    // component's hook.
    app.SetExceptionHandler(
        [this](ui::Component*, std::exception_ptr error) { mainHandler.push_back(error); });
    services.httpFactory = [this] {
      auto client = std::make_unique<testing::ScriptedHttpClient>(web);
      // A borrowed pointer: ownership goes to the caller with the return, so web.client is usable
      // only while that caller keeps the client.
      web.client = client.get();
      ++web.clientsMade;
      return client;
    };
    // While the wait window shows, the reply arrives through the event loop.
    services.onModal = [this](ui::Form& form) {
      cursorsWhileWaiting.push_back(app.GetCursor());
      // Completing here, inside the modal call, puts the reply where the event loop would deliver
      // it. The window must close as a result, since nothing else in this callback closes it.
      web.client->Complete();
      EXPECT_TRUE(form.IsClosed()) << "the end of the request closes the wait window";
    };
    // Supplies the tag names and the running version, 1.0.06. Without the tags GetInfo stops with
    // "Missing Tag Information" before any request.
    ApplyMainWindowSettings(info, "1.0.06");
    info.SetHomeURL(kHome);
  }

  // Puts a successful page at url, with CR LF after every line. The whole reply is replaced, so a
  // failure scripted earlier for the same address is gone too.
  void Serve(const std::string& url, const std::vector<std::string>& lines) {
    std::string body;
    for (const auto& line : lines) body += line + "\r\n";
    web.pages[url] = testing::ScriptedReply{200, "OK", body};
  }
  // Hands an error to the application, as an event's dispatcher does.
  void RaiseInEvent(std::exception_ptr error) { app.HandleException(nullptr, error); }
  // Converted to int so that comparisons with plain literals do not mix signed and unsigned
  // values.
  int MainHandlerCalls() const { return static_cast<int>(mainHandler.size()); }

  testing::ScriptedServices services;
  ui::Application app;
  testing::ScriptedWeb web;
  TWebFileInfo info;
  std::vector<std::exception_ptr> mainHandler;
  std::vector<ui::Cursor> cursorsWhileWaiting;
};

TEST_F(WebFileInfoFetchTest, ReadsThePageAndKeepsTheInformationUntilAskedAgain) {
  // Line breaks of every kind.
  web.pages[kHome].body = "<html><head>\r\n" + Meta("name", "Plenivar") + "\r" +
                          Meta("version", "1.0.07") + "\n" + Meta("date", "May 9, 2000") + "\r\n" +
                          Meta("url", "http://www.quellstone.example/dl/plvr107.exe") + "\n\n" +
                          Meta("readme", "http://www.quellstone.example/readme.txt");

  EXPECT_TRUE(info.GetInfo());
  EXPECT_TRUE(info.Active());
  // One check makes one request and shows one window.
  EXPECT_EQ(web.requested, std::vector<std::string>{kHome});
  // The proxy is recorded as host:port; with no host set only ":80" remains.
  EXPECT_EQ(web.proxies, std::vector<std::string>{":80"});
  EXPECT_EQ(services.modalForms, std::vector<std::string>{kWaitForm});
  EXPECT_EQ(services.modalCaptions, std::vector<std::string>{"Please Wait"});
  // The hourglass is sampled from inside the modal call, as it must be gone again once GetInfo
  // returns.
  EXPECT_EQ(cursorsWhileWaiting, std::vector<ui::Cursor>{ui::Cursor::HourGlass});
  EXPECT_EQ(app.GetCursor(), ui::Cursor::Default);
  EXPECT_TRUE(services.messages.empty());
  EXPECT_EQ(info.LastError(), "");
  EXPECT_EQ(info.ProductName(), "Plenivar");
  EXPECT_EQ(info.ProductVersion(), "1.0.07");
  EXPECT_EQ(info.ProductDateStr(), "May 9, 2000");
  // A date is a count of days from 30 December 1899: 1 January 2000 is 36526, and May 9 of that
  // leap year comes 129 days later, giving 36655.
  EXPECT_EQ(info.ProductDate(), 36655);
  EXPECT_EQ(info.ProductReadMe(), "http://www.quellstone.example/readme.txt");
  EXPECT_EQ(info.DownloadFileName(), "plvr107.exe");
  EXPECT_TRUE(info.IsNewerVersion());

  EXPECT_TRUE(info.GetInfo());
  // Switching on what is already on must not fetch either. Being active is what marks the
  // information as current.
  info.SetActive(true);
  EXPECT_TRUE(info.GetInfo());
  EXPECT_EQ(web.requested.size(), 1u) << "an active component asks nobody";

  info.SetActive(false);
  EXPECT_TRUE(info.GetInfo());
  // The address is the same as before, yet assigning it still drops the active state.
  info.SetHomeURL(kHome);
  EXPECT_FALSE(info.Active()) << "assigning the home address asks again";
  EXPECT_TRUE(info.GetInfo());
  // One request from the first check, one after SetActive(false) and one after SetHomeURL.
  EXPECT_EQ(web.requested.size(), 3u);
  EXPECT_EQ(web.clientsMade, 1) << "one client for every request";
}

TEST_F(WebFileInfoFetchTest, AskThroughTheProxyWhenOneIsSet) {
  Serve(kHome, {Meta("version", "1.0.07")});
  info.SetProxyHost("proxy.lan");
  info.SetProxyPort(3128);
  EXPECT_TRUE(info.GetInfo());
  EXPECT_EQ(web.proxies, std::vector<std::string>{"proxy.lan:3128"});
}

// A backslash separates as well as a slash. In the last case a cut at "/" alone would leave
// ..\..\startup\run.exe, a path that climbs out of its folder, instead of run.exe. An address
// ending in a slash gives an empty name, and one without a slash is taken whole.
TEST_F(WebFileInfoFetchTest, DownloadFileNameIsTheTextAfterTheLastSlash) {
  const std::pair<const char*, const char*> cases[] = {
      {"http://h/a/b/plvr107.exe", "plvr107.exe"},
      {"http://h/updates/", ""},
      {"plvr107.zip", "plvr107.zip"},
      {"http://h/x/..\\..\\startup\\run.exe", "run.exe"}};
  for (const auto& [url, name] : cases) {
    Serve(kHome, {Meta("url", url)});
    // An active component would answer from the previous round's page.
    info.SetActive(false);
    ASSERT_TRUE(info.GetInfo());
    EXPECT_EQ(info.DownloadFileName(), name) << url;
  }
}

TEST_F(WebFileInfoFetchTest, WithoutHomeAddressOrTagsNothingIsAsked) {
  struct Case {
    std::function<void(TWebFileInfo&)> setUp;
    const char* caption;
    const char* text;
  };
  const Case cases[] = {
      {[](TWebFileInfo&) {}, "Missing Home URL",
       "Can not retrieve version information\rbecause no home url was provided."},
      {[](TWebFileInfo& fresh) {
         fresh.SetHomeURL(kHome);
         // A tag for the author's e-mail alone does not count as tag information, so this case
         // still ends in the warning.
         fresh.InfoTags().AuthorEMailTag = "email";
       },
       "Missing Tag Information",
       "Can not retrieve version information\rbecause no tag information was provided."}};
  for (const Case& c : cases) {
    services.messages.clear();
    // Made without ApplyMainWindowSettings, so it starts with neither tags nor a home address.
    TWebFileInfo fresh(app);
    c.setUp(fresh);
    EXPECT_FALSE(fresh.GetInfo());
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].kind, ui::MessageKind::Warning);
    EXPECT_EQ(services.messages[0].title, c.caption);
    EXPECT_EQ(services.messages[0].text, c.text);
  }
  // Both checks come before the client is created, so a refused call costs no client.
  EXPECT_EQ(web.clientsMade, 0);
  RaiseInEvent(std::make_exception_ptr(ui::HttpException("x")));
  EXPECT_EQ(MainHandlerCalls(), 1) << "no hook without a request";
}

// One way for a request to fail, with what the user and the caller see of it. The reply lists
// status, reason, body and error number; plainBoxes holds the expected texts of the message boxes,
// in order.
struct FailureCase {
  const char* what;
  testing::ScriptedReply reply;
  std::string lastError;
  std::vector<std::string> plainBoxes;
};

// Test names and failure messages name the case, not its bytes.
void PrintTo(const FailureCase& c, std::ostream* os) {
  *os << c.what;
}

class FailedFetchTest : public WebFileInfoFetchTest,
                        public ::testing::WithParamInterface<FailureCase> {};

// Starts from a successful fetch, so that the empty product fields afterwards prove they were
// cleared and not merely never filled.
TEST_P(FailedFetchTest, FailsClearsTheProductAndAsksAgainNextTime) {
  const FailureCase& c = GetParam();
  Serve(kHome, {Meta("version", "1.0.07"), Meta("name", "Plenivar")});
  ASSERT_TRUE(info.GetInfo());
  info.SetActive(false);
  web.pages[kHome] = c.reply;

  EXPECT_FALSE(info.GetInfo()) << c.what;
  EXPECT_FALSE(info.Active());
  // The reason phrase wins when there is one. Without it the text is built from the status, as in
  // "HTTP status 503", or from the error number when there is no status, as in "Request failed
  // (7)".
  EXPECT_EQ(info.LastError(), c.lastError);
  EXPECT_EQ(info.ProductVersion(), "");
  EXPECT_EQ(info.ProductName(), "");
  std::vector<std::string> plain;
  for (const auto& m : services.messages) {
    EXPECT_EQ(m.kind, ui::MessageKind::Plain);
    EXPECT_EQ(m.title, "Plenivar");
    plain.push_back(m.text);
  }
  // A reply with a failing status shows that status in a box; a connection that never got a status
  // shows none.
  EXPECT_EQ(plain, c.plainBoxes);

  Serve(kHome, {Meta("version", "1.0.08")});
  // No SetActive(false) is needed here, because the failed check left the component inactive.
  EXPECT_TRUE(info.GetInfo());
  EXPECT_EQ(info.LastError(), "");
  EXPECT_EQ(info.ProductVersion(), "1.0.08");
}

// The 9.9 in two of the failing bodies must not turn up as the product version: the body of an
// error page is not read as update information.
INSTANTIATE_TEST_SUITE_P(
    Replies, FailedFetchTest,
    ::testing::Values(
        FailureCase{
            "not found", {404, "Not Found", Meta("version", "9.9"), 0}, "Not Found", {"404"}},
        FailureCase{
            "moved, not followed", {301, "Moved Permanently", "", 0}, "Moved Permanently", {"301"}},
        // HTTP/2 replies carry no reason phrase: the failure must not pass for success.
        FailureCase{
            "no reason phrase", {503, "", Meta("version", "9.9"), 0}, "HTTP status 503", {"503"}},
        FailureCase{"no connection", {0, "Connection refused", "", 2}, "Connection refused", {}},
        FailureCase{"an error without a reason", {0, "", "", 7}, "Request failed (7)", {}}));

// The home page itself loads; the client throws on the address it redirects to. The hook turns
// that exception into a warning and a false result, so GetInfo does not throw.
TEST_F(WebFileInfoFetchTest, AnAddressTheClientRefusesIsHandledByTheHook) {
  Serve(kHome, {Meta("redirect", "http://bad address/")});
  web.pages["http://bad address/"].refusedAddress = true;

  EXPECT_FALSE(info.GetInfo());
  EXPECT_FALSE(info.Active());
  EXPECT_EQ(info.LastError(), "Invalid address: http://bad address/");
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].kind, ui::MessageKind::Warning);
  EXPECT_EQ(services.messages[0].title, "Exception");
  EXPECT_EQ(services.messages[0].text,
            "Error retrieving update information.\rException: Invalid address: "
            "http://bad address/.");
  EXPECT_EQ(MainHandlerCalls(), 0);

  // The hook removed itself: the next client error is the main handler's.
  RaiseInEvent(std::make_exception_ptr(ui::HttpException("later")));
  EXPECT_EQ(MainHandlerCalls(), 1);

  // A new check installs it again, with a fresh wait window.
  Serve(kHome, {Meta("version", "1.0.07")});
  // Forgets the windows of the failed check, so that the comparison below sees just the new one.
  services.modalForms.clear();
  EXPECT_TRUE(info.GetInfo());
  EXPECT_EQ(services.modalForms, std::vector<std::string>{kWaitForm});
  // The check above succeeded and its hook is still in place, so this error stays away from the
  // main handler and the count remains 1.
  RaiseInEvent(std::make_exception_ptr(ui::HttpException("again")));
  EXPECT_EQ(MainHandlerCalls(), 1);
  EXPECT_EQ(services.messages.back().title, "Exception");
}

TEST_F(WebFileInfoFetchTest, AClientErrorWhileWaitingEndsTheWaitAndTheFetch) {
  Serve(kHome, {Meta("version", "1.0.07")});
  // Complete is not called here: the hook alone has to close the window and give up the request,
  // or GetInfo would be left with a request still running.
  services.onModal = [this](ui::Form& form) {
    RaiseInEvent(std::make_exception_ptr(ui::HttpException("Connection reset")));
    EXPECT_TRUE(form.IsClosed());
  };
  EXPECT_FALSE(info.GetInfo());
  EXPECT_EQ(info.LastError(), "Connection reset");
  ASSERT_EQ(services.messages.size(), 1u) << "no status box for a request given up";
  EXPECT_EQ(services.messages[0].title, "Exception");
  EXPECT_EQ(services.messages[0].text,
            "Error retrieving update information.\rException: Connection reset.");
  EXPECT_EQ(MainHandlerCalls(), 0);
}

// The inner call returns false at once, with no request and no window, and does not disturb the
// outer one. If it opened a window of its own, this callback would call itself again without end.
TEST_F(WebFileInfoFetchTest, ACheckAskedForWhileOneWaitsIsRefused) {
  Serve(kHome, {Meta("version", "1.0.07")});
  services.onModal = [this](ui::Form&) {
    EXPECT_FALSE(info.GetInfo());
    web.client->Complete();
  };
  EXPECT_TRUE(info.GetInfo());
  EXPECT_EQ(web.requested.size(), 1u);
  EXPECT_EQ(services.modalForms.size(), 1u);
}

TEST_F(WebFileInfoFetchTest, TheHookIsInstalledOnceAndPassesOtherErrorsOnOnce) {
  web.pages[kHome] = testing::ScriptedReply{404, "Not Found", "", 0};
  EXPECT_FALSE(info.GetInfo());
  // The second check finds the hook of the first still installed. Hooking again would chain the
  // hook to itself or pass errors on twice, which the count of 1 below rules out.
  EXPECT_FALSE(info.GetInfo());
  services.messages.clear();

  // Dispatch catches what the function throws and hands it to the application's handler, here the
  // hook. MathError is not a client error, so it travels on unchanged to the main handler.
  app.Dispatch(nullptr, [] { throw MathError(MathErrorKind::ZeroDivide); });
  ASSERT_EQ(MainHandlerCalls(), 1);
  EXPECT_THROW(std::rethrow_exception(mainHandler[0]), MathError);
  EXPECT_TRUE(services.messages.empty());

  RaiseInEvent(std::make_exception_ptr(ui::HttpException("lost")));
  EXPECT_EQ(MainHandlerCalls(), 1) << "client errors stay with the hook";
  EXPECT_EQ(info.LastError(), "lost");
}

// The hook outlasts a successful check, so the component has to remove it when destroyed;
// otherwise the application would call into an object that no longer exists. The fixture's own
// info never fetches here and has no hook.
TEST_F(WebFileInfoFetchTest, AComponentThatGoesTakesItsHookAlong) {
  Serve(kHome, {Meta("version", "1.0.07")});
  {
    TWebFileInfo other(app);
    ApplyMainWindowSettings(other, "1.0.06");
    other.SetHomeURL(kHome);
    EXPECT_TRUE(other.GetInfo());
  }
  RaiseInEvent(std::make_exception_ptr(ui::HttpException("after")));
  EXPECT_EQ(MainHandlerCalls(), 1);
}

// Unlike a failed request, a date that cannot be converted leaves GetInfo as an exception. The
// hook passes it on, and the component must come out inactive and able to ask again.
TEST_F(WebFileInfoFetchTest, AnUnreadableDateEndsTheCheckAtTheMainHandler) {
  Serve(kHome, {Meta("version", "1.0.07"), Meta("date", "Smarch 9, 2000")});
  app.Dispatch(nullptr, [&] {
    info.GetInfo();
    ADD_FAILURE() << "the conversion error ends the caller's operation";
  });
  ASSERT_EQ(MainHandlerCalls(), 1);
  EXPECT_THROW(std::rethrow_exception(mainHandler[0]), ConvertError);
  EXPECT_FALSE(info.Active());

  Serve(kHome, {Meta("version", "1.0.07"), Meta("date", "May 9, 2000")});
  EXPECT_TRUE(info.GetInfo());
  // The second check got its own request and window, so the exception left no waiting state behind
  // that would have refused it.
  EXPECT_EQ(web.requested.size(), 2u);
  EXPECT_EQ(services.modalForms.size(), 2u);
}

TEST_F(WebFileInfoFetchTest, ARedirectReplacesThePageWithTheOneItNames) {
  const std::string next = "http://mirror.quellstone.example/plvr.htm";
  Serve(kHome, {Meta("name", "First"), Meta("version", "1.0.07"), Meta("redirect", next)});
  Serve(next, {Meta("version", "1.0.08")});

  EXPECT_TRUE(info.GetInfo());
  EXPECT_TRUE(info.Active());
  EXPECT_EQ(web.requested, (std::vector<std::string>{kHome, next}));
  EXPECT_EQ(services.modalForms, (std::vector<std::string>{kWaitForm, kWaitForm}));
  EXPECT_EQ(info.ProductVersion(), "1.0.08");
  // The first page's name is not merged into the result: the second page has no name tag, so the
  // field is empty.
  EXPECT_EQ(info.ProductName(), "");
}

// A chain of pages and its outcome. With 5 redirects the pages 0 to 5 are read, six requests in
// all; with 6 the sixth redirect is refused after the same six requests.
struct ChainCase {
  int redirects;  // -1: a page that names itself
  bool fetched;
  std::size_t requests;
};

class RedirectChainTest : public WebFileInfoFetchTest,
                          public ::testing::WithParamInterface<ChainCase> {};

// The limit counts steps and does not look for repeated addresses, so a page naming itself is also
// requested six times before the check gives up.
TEST_P(RedirectChainTest, IsFollowedFiveStepsAndNoFurther) {
  const ChainCase& c = GetParam();
  // Page 0 is the home page, and page 2 is the home address followed by ?step=2.
  auto page = [](int n) { return n == 0 ? kHome : kHome + "?step=" + std::to_string(n); };
  if (c.redirects < 0) {
    Serve(kHome, {Meta("redirect", kHome)});
  } else {
    // Page n points to page n + 1; the last page carries the version in place of a redirect.
    for (int n = 0; n < c.redirects; ++n) Serve(page(n), {Meta("redirect", page(n + 1))});
    Serve(page(c.redirects), {Meta("version", "1.0.07")});
  }

  EXPECT_EQ(info.GetInfo(), c.fetched);
  EXPECT_EQ(info.Active(), c.fetched);
  EXPECT_EQ(web.requested.size(), c.requests);
  if (c.fetched) {
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(info.ProductVersion(), "1.0.07");
    return;
  }
  EXPECT_EQ(info.LastError(), "Too many redirections");
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].kind, ui::MessageKind::Warning);
  EXPECT_EQ(services.messages[0].title, "Too many redirections");
  EXPECT_EQ(services.messages[0].text,
            "Can not retrieve version information\rbecause the update page redirects too often.");
  // The next check starts at the home page again.
  Serve(kHome, {Meta("version", "1.0.07")});
  EXPECT_TRUE(info.GetInfo());
  EXPECT_EQ(web.requested.back(), kHome);
}

INSTANTIATE_TEST_SUITE_P(Chains, RedirectChainTest,
                         ::testing::Values(ChainCase{1, true, 2}, ChainCase{5, true, 6},
                                           ChainCase{6, false, 6}, ChainCase{-1, false, 6}));

TEST_F(WebFileInfoFetchTest, ARedirectMustNameAWebAddress) {
  for (const char* target : {"ftp://www.quellstone.example/plvr.htm", "file:///etc/passwd",
                             "javascript:alert(1)", "/plvr2.htm", " http://x/", "http:/x"}) {
    // Cleared so that the comparison below covers this round alone.
    web.requested.clear();
    Serve(kHome, {Meta("redirect", target), Meta("version", "1.0.07")});
    info.SetActive(false);
    EXPECT_FALSE(info.GetInfo()) << target;
    EXPECT_EQ(info.LastError(),
              "The update page redirects to an address that is not a web address.");
    EXPECT_EQ(web.requested, std::vector<std::string>{kHome}) << target;
  }
  // These refusals are reported through LastError only, unlike too many redirections, which also
  // shows a warning.
  EXPECT_TRUE(services.messages.empty());

  const std::string secure = "HTTPS://secure.quellstone.example/plvr.htm";
  Serve(kHome, {Meta("redirect", secure)});
  Serve(secure, {Meta("version", "1.0.08")});
  EXPECT_TRUE(info.GetInfo());
  EXPECT_EQ(info.ProductVersion(), "1.0.08");
}

TEST_F(WebFileInfoFetchTest, AReplyBeyondOneMebibyteIsAFailedFetch) {
  const std::string meta = Meta("version", "1.0.07") + "\r\n";
  // The tag with its line end takes 46 bytes, so the filler brings the body to exactly the limit.
  // The tag stands last: its version can be read only if the reply was kept to the very end.
  const std::string filler(TWebFileInfo::kMaxReplyBytes - meta.size(), ' ');
  web.pages[kHome].body = filler + meta;
  EXPECT_TRUE(info.GetInfo()) << "exactly the limit is read";
  EXPECT_EQ(info.ProductVersion(), "1.0.07");

  info.SetActive(false);
  web.pages[kHome].body = filler + meta + "x";
  EXPECT_FALSE(info.GetInfo());
  EXPECT_EQ(info.LastError(), "The update information is larger than 1 MiB.");
  EXPECT_EQ(info.ProductVersion(), "");
  EXPECT_EQ(web.aborts, 1) << "the rest is not read";
  EXPECT_TRUE(services.messages.empty()) << "no status box for a reply the program ended";
}

// Three ways to leave the window without a reply. In each the request is aborted once, which makes
// the three aborts counted below, and the error text tells a timeout from the other two.
TEST_F(WebFileInfoFetchTest, TheWaitWindowEndsTheRequestWhenClosedOrOutOfTime) {
  Serve(kHome, {Meta("version", "1.0.07")});
  // Closed by the user while the request runs.
  services.onModal = [](ui::Form& form) {
    form.Close();
    EXPECT_TRUE(form.IsClosed());
  };
  EXPECT_FALSE(info.GetInfo());
  EXPECT_EQ(info.LastError(), "Connection aborted on request");
  EXPECT_EQ(info.ProductVersion(), "");

  // The time limit passes.
  services.onModal = [](ui::Form& form) {
    // A failed ASSERT leaves just this callback, not the test. Fire runs the time limit by hand,
    // so the test does not really wait.
    ASSERT_EQ(form.Timers().size(), 1u);
    ui::Timer& limit = *form.Timers()[0];
    EXPECT_TRUE(limit.Enabled());
    EXPECT_EQ(limit.Interval(), 5000);
    limit.Fire();
    EXPECT_TRUE(form.IsClosed());
  };
  // Set before GetInfo, since the timer checked in the callback belongs to the window that call
  // opens.
  info.SetTimeLimit(5000);
  EXPECT_FALSE(info.GetInfo());
  EXPECT_EQ(info.LastError(), "The update server did not answer in time.");

  // A window that returns with the request still running is no reply either.
  services.onModal = [](ui::Form&) {};
  EXPECT_FALSE(info.GetInfo());
  EXPECT_EQ(info.LastError(), "Connection aborted on request");
  EXPECT_EQ(web.aborts, 3);
  EXPECT_TRUE(services.messages.empty());

  // A completion that comes after all that changes nothing.
  info.RequestDone(0);
  // The late completion reports no error, but it must neither clear the recorded one nor make the
  // component active.
  EXPECT_EQ(info.LastError(), "Connection aborted on request");
  EXPECT_FALSE(info.Active());
}

TEST_F(WebFileInfoFetchTest, HomeAddressesOtherThanWebAddressesAreIgnored) {
  Serve(kHome, {Meta("version", "1.0.07")});
  ASSERT_TRUE(info.GetInfo());
  for (const char* url :
       {"ftp://www.quellstone.example/plvr.htm", "http:/", "", "http:", "https:/"}) {
    info.SetHomeURL(url);
    EXPECT_EQ(info.HomeURL(), kHome) << url;
    // A refused address is no assignment: the information stays current, whereas even the same
    // valid address would drop it.
    EXPECT_TRUE(info.Active()) << url;
  }
  for (const char* url : {"HTTP://Other.Example/p.htm", "hTTps://secure.example/p.htm"}) {
    // Makes the component active again, so that the check below shows the assignment switching it
    // off.
    ASSERT_TRUE(info.GetInfo());
    info.SetHomeURL(url);
    EXPECT_EQ(info.HomeURL(), url);
    EXPECT_FALSE(info.Active());
    // The other addresses have no page here, so the next round can fetch only from the home page.
    info.SetHomeURL(kHome);
  }
}

TEST_F(WebFileInfoFetchTest, TheDisplayOptionCannotBeSwitchedOff) {
  EXPECT_EQ(info.Options(),
            (TWfiOptions{TWfiOption::wfioDisplayUI, TWfiOption::wfioDisplayReadMe,
                         TWfiOption::wfioRunUpdate, TWfiOption::wfioExitDuringUpdate}));
  // The set given replaces the old one, except that wfioDisplayUI is put back: an empty set
  // becomes that option alone.
  info.SetOptions({});
  EXPECT_EQ(info.Options(), TWfiOptions{TWfiOption::wfioDisplayUI});
  info.SetOptions({TWfiOption::wfioAlwaysOverwrite});
  EXPECT_EQ(info.Options(),
            (TWfiOptions{TWfiOption::wfioAlwaysOverwrite, TWfiOption::wfioDisplayUI}));
}

TEST_F(WebFileInfoFetchTest, TheWaitWindowUsesTheOwnersFontUntilOneIsGiven) {
  // Declared before the component, so the owner outlives the one that reads its font.
  ui::Form owner(app, "frmOwner");
  owner.SetFont(ui::Font{14, true, false});
  TWebFileInfo fresh(app, &owner);
  EXPECT_TRUE(fresh.UIOwnerFont());

  auto form = fresh.CreateWaitForm("Retrieving ReadMe...");
  EXPECT_EQ(form->Caption(), "Please Wait");
  EXPECT_EQ(form->Border(), ui::FormBorder::Dialog);
  EXPECT_EQ(form->ClientWidth(), 240);
  EXPECT_EQ(form->ClientHeight(), 100);
  auto& label = form->Get<ui::Label>("lblWait");
  EXPECT_EQ(label.Caption(), "Retrieving ReadMe...");
  EXPECT_EQ(label.Bounds(), (ui::Rect{0, 27, 232, 23}));
  EXPECT_EQ(label.TextAlignment(), ui::Alignment::Center);
  EXPECT_EQ(label.GetFont(), (ui::Font{14, true, false}));

  owner.SetFont(ui::Font{16, false, false});
  // The owner's font is looked up when needed, not copied at construction, so the later change to
  // 16 shows.
  EXPECT_EQ(fresh.GetUIFont(), (ui::Font{16, false, false}));
  // Giving a font of its own ends the link to the owner; the change to 20 below no longer reaches
  // the label.
  fresh.SetUIFont(ui::Font{9, false, false});
  EXPECT_FALSE(fresh.UIOwnerFont());
  owner.SetFont(ui::Font{20, false, false});
  EXPECT_EQ(fresh.CreateWaitForm("x")->Get<ui::Label>("lblWait").GetFont(),
            (ui::Font{9, false, false}));
}

}  // namespace
}  // namespace plenivar
