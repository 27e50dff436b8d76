// The update check end to end: the real Qt HTTP client against a server the
// test starts on 127.0.0.1, the wait meeting the request through the event loop.
#include <gtest/gtest.h>
#include <sys/socket.h>

#include <QApplication>
#include <QByteArray>
#include <QDialog>
#include <QFile>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>

#include "platform/application.h"
#include "platform/form.h"
#include "qt/qt_http_client.h"
#include "qt/qt_services.h"
#include "support/scripted_services.h"
#include "support/temp_folder.h"
#include "support/test_signer.h"
#include "update/web_file_info.h"
#include "update/web_file_info_settings.h"

namespace plenivar {
namespace {

// Name and value go in unescaped, so neither may hold a double quote. Meta("version", "1.0.07")
// gives <META HTTP-EQUIV="version" CONTENT="1.0.07">.
QByteArray Meta(const std::string& name, const std::string& value) {
  return QByteArray::fromStdString("<META HTTP-EQUIV=\"" + name + "\" CONTENT=\"" + value + "\">");
}

// Content-Length counts the bytes of the body, which lets the client tell a whole reply from a
// broken one. "Connection: close" agrees with Serve, which hangs up after one reply.
QByteArray Ok(const QByteArray& body) {
  return "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: " +
         QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

// Answers each GET with the reply scripted for its path; 404 for the rest.
// Given a certificate and its key, it speaks HTTPS.
class LocalUpdateServer {
 public:
  LocalUpdateServer() : LocalUpdateServer(std::make_unique<QTcpServer>()) {}
  // The delegated constructor has already set up listening with the scheme at "http"; the body
  // then changes it, so Url gives https addresses once construction is done.
  LocalUpdateServer(const QSslCertificate& certificate, const QSslKey& key)
      : LocalUpdateServer(MakeTlsServer(certificate, key)) {
    scheme_ = "https";
  }
  // The port is known only once the server listens, so addresses have to be asked for here and
  // can't be written as constants.
  std::string Url(const std::string& path) const {
    return scheme_ + "://127.0.0.1:" + std::to_string(server_->serverPort()) + path;
  }
  // Keys are paths with their leading slash. The map is read when a request arrives, so a test may
  // change a reply between two requests.
  std::map<std::string, QByteArray> replies;

 private:
  // Both public constructors end here, so plain and TLS servers share the same serving code. The
  // connection made below captures this, so the object must stay where it was built.
  explicit LocalUpdateServer(std::unique_ptr<QTcpServer> server) : server_(std::move(server)) {
    // Port 0 lets the system pick a free port, so several servers can run side by side.
    EXPECT_TRUE(server_->listen(QHostAddress::LocalHost, 0));
    // A TLS connection is pending once its handshake is done.
    QObject::connect(server_.get(), &QTcpServer::pendingConnectionAvailable, [this] {
      while (QTcpSocket* socket = server_->nextPendingConnection()) Serve(socket);
    });
  }
  static std::unique_ptr<QTcpServer> MakeTlsServer(const QSslCertificate& certificate,
                                                   const QSslKey& key) {
    // The server is handed on as its base class, which is enough because a QSslServer gives out
    // its encrypted sockets through the same pending-connection calls. The configuration is set
    // before listening starts, so it holds from the first handshake.
    auto server = std::make_unique<QSslServer>();
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificate(certificate);
    configuration.setPrivateKey(key);
    server->setSslConfiguration(configuration);
    return server;
  }
  void Serve(QTcpSocket* socket) {
    // A request may arrive in several pieces, so they are gathered in a buffer that lives as long
    // as the lambda connected to this socket.
    auto request = std::make_shared<QByteArray>();
    QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, request] {
      request->append(socket->readAll());
      // A blank line ends the headers of a request; until it has come there is nothing to answer.
      if (!request->contains("\r\n\r\n")) return;
      // "GET /plvr.htm HTTP/1.1" split at spaces has "/plvr.htm" at index 1. value() gives an
      // empty array where that part is missing, which then leads to the 404.
      const QByteArray path = request->split(' ').value(1);
      // The whole path is compared, so "/stall.minisig" doesn't stall and is answered from
      // replies.
      if (path == "/stall") {
        // Part of a body, then nothing: the client waits for the rest.
        socket->write("HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n<html>");
        // Returning without a disconnect keeps the connection open, so the client's own time limit
        // has to end the wait.
        return;
      }
      if (path == "/reset") {
        // Part of a body, then the connection reset (no orderly close).
        socket->write("HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n" + QByteArray(5000, 'U'));
        // abort() throws away what is still in the socket's buffer, so the 5,000 bytes have to be
        // written out first.
        socket->waitForBytesWritten(1000);
        // Lingering switched on with a time of zero makes closing the socket send a reset in place
        // of the normal end of connection. It has to be set while the descriptor is still open,
        // before abort().
        const linger reset{1, 0};
        ::setsockopt(static_cast<int>(socket->socketDescriptor()), SOL_SOCKET, SO_LINGER, &reset,
                     sizeof reset);
        socket->abort();
        return;
      }
      auto reply = replies.find(path.toStdString());
      socket->write(reply != replies.end()
                        ? reply->second
                        : QByteArray("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n"
                                     "Connection: close\r\n\r\n"));
      // disconnectFromHost() closes only after the pending bytes are written, so even a large
      // reply isn't cut short.
      socket->disconnectFromHost();
    });
    // The signal comes from the socket itself, so it is deleted later from the event loop and not
    // in the middle of its own call.
    QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
  }

  std::unique_ptr<QTcpServer> server_;
  std::string scheme_ = "http";
};

// Runs the update check with scripted messages, save dialogs and shell calls but a real HTTP
// client. Client and local server share one thread, so a reply can arrive only while the event
// loop runs. The members depend on each other in the order they are declared: app takes services,
// and info takes app.
class WebFileInfoQtTest : public ::testing::Test {
 protected:
  WebFileInfoQtTest() : app(services, "/opt/plenivar/plenivar"), info(app) {
    app.SetTitle("Plenivar");
    services.httpFactory = [] { return std::make_unique<qt::QtHttpClient>(); };
    // The wait window is "shown" while the event loop brings the reply.
    services.onModal = [](ui::Form& form) {
      // Waiting here runs the event loop that serves both ends of the connection. After 10 seconds
      // the check fails, so a lost reply doesn't hang the test.
      EXPECT_TRUE(QTest::qWaitFor([&] { return form.IsClosed(); }, 10000))
          << "the request's end closes the wait window";
    };
    // 1.0.06 is the current version in these tests, so an offered 1.0.07 counts as newer.
    ApplyMainWindowSettings(info, "1.0.06");
  }
  testing::ScriptedServices services;
  ui::Application app;
  LocalUpdateServer server;
  TWebFileInfo info;
};

// The first page names both an older version, 1.0.05, and a redirect. The values expected below
// come from the second page, so the redirect has to win over the version beside it. One page ends
// its lines with CRLF and the other with LF.
TEST_F(WebFileInfoQtTest, ReadsTheNewestVersionThroughARedirect) {
  server.replies["/plvr.htm"] =
      Ok("<html><head>\r\n" + Meta("version", "1.0.05") + "\r\n" +
         Meta("redirect", server.Url("/current/plvr.htm")) + "\r\n</head></html>\r\n");
  server.replies["/current/plvr.htm"] =
      Ok("<html><head>\n" + Meta("name", "Plenivar") + "\n" + Meta("version", "1.0.07") + "\n" +
         Meta("date", "September 19, 2000") + "\n" + Meta("url", server.Url("/dl/plvr107.exe")) +
         "\n</head></html>");
  info.SetHomeURL(server.Url("/plvr.htm"));

  EXPECT_TRUE(info.GetInfo());
  EXPECT_EQ(info.LastError(), "");
  // One wait window for each of the two pages fetched.
  EXPECT_EQ(services.modalForms.size(), 2u);
  EXPECT_TRUE(services.messages.empty());
  EXPECT_EQ(info.ProductName(), "Plenivar");
  EXPECT_EQ(info.ProductVersion(), "1.0.07");
  EXPECT_EQ(info.ProductDateStr(), "September 19, 2000");
  EXPECT_EQ(info.DownloadFileName(), "plvr107.exe");
  EXPECT_TRUE(info.IsNewerVersion());
}

// Nothing is scripted for this path, so the server answers 404. The status text goes to LastError,
// while the number alone is shown to the user.
TEST_F(WebFileInfoQtTest, AMissingPageShowsItsStatus) {
  info.SetHomeURL(server.Url("/gone.htm"));
  EXPECT_FALSE(info.GetInfo());
  EXPECT_EQ(info.LastError(), "Not Found");
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].kind, ui::MessageKind::Plain);
  EXPECT_EQ(services.messages[0].text, "404");
}

TEST_F(WebFileInfoQtTest, AnOversizedPageIsCutOffAndFails) {
  // 3 × 1,048,576 spaces stand before the version tag, so it lies well past the 1 MiB limit. The
  // empty ProductVersion below shows that nothing was taken from the page.
  QByteArray body(3 * 1024 * 1024, ' ');
  body.append(Meta("version", "9.9"));
  server.replies["/plvr.htm"] = Ok(body);
  info.SetHomeURL(server.Url("/plvr.htm"));
  EXPECT_FALSE(info.GetInfo());
  EXPECT_EQ(info.LastError(), "The update information is larger than 1 MiB.");
  EXPECT_EQ(info.ProductVersion(), "");
  EXPECT_TRUE(services.messages.empty());
}

TEST_F(WebFileInfoQtTest, NoServerIsAFailureWithItsReason) {
  std::string closed;
  {
    // This server lives just long enough to get a port. Once the block ends nobody listens there,
    // and the address leads nowhere.
    LocalUpdateServer gone;
    closed = gone.Url("/plvr.htm");
  }
  info.SetHomeURL(closed);
  EXPECT_FALSE(info.GetInfo());
  // Only the presence of a reason is checked, not its wording.
  EXPECT_FALSE(info.LastError().empty());
  EXPECT_TRUE(services.messages.empty());
}

TEST_F(WebFileInfoQtTest, DownloadsAnUpdateSignedByTheMinisignToolAndStartsIt) {
  namespace fs = std::filesystem;
  const testing::TempFolder made("plenivar_qt_download");
  const fs::path& temp = made.Path();
  fs::create_directories(temp / "tmp");
  fs::create_directories(temp / "Downloads");
  services.tempFolder = (temp / "tmp").string() + "/";
  const testing::MinisignTool tool(temp / "keys");
  ASSERT_TRUE(info.SetPublicKey(tool.PublicKeyFile()));
  QByteArray update(300 * 1024, 'U');
  update.append("end of update");
  // The temporary stream is destroyed at the end of the statement, which closes the file, so its
  // contents are complete when the tool signs it on the next line.
  std::ofstream(temp / "keys" / "plvr107.exe", std::ios::binary) << update.toStdString();
  // The second argument names the version the signature is made for. The later refusal of the same
  // file offered as 1.0.08 rests on it.
  const std::string signature = tool.Sign(temp / "keys" / "plvr107.exe", "plenivar 1.0.07");
  server.replies["/plvr.htm"] =
      Ok(Meta("version", "1.0.07") + "\r\n" + Meta("url", server.Url("/dl/plvr107.exe")) + "\r\n" +
         Meta("signature", server.Url("/dl/plvr107.exe.minisig")) + "\r\n");
  server.replies["/dl/plvr107.exe.minisig"] = Ok(QByteArray::fromStdString(signature));
  // Written out in full because Ok would label the file as text/html.
  server.replies["/dl/plvr107.exe"] =
      "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nContent-Length: " +
      QByteArray::number(update.size()) + "\r\nConnection: close\r\n\r\n" + update;
  info.SetHomeURL(server.Url("/plvr.htm"));
  info.SetOptions({TWfiOption::wfioRunUpdate});
  int lastReceived = 0;
  // The handler refers to lastReceived, a local, so info must not download anything after the test
  // body ends. Each call should give the full size: 300 × 1,024 + 13 = 307,213 bytes.
  info.OnDownloadProgress = [&](ui::Component&, int received, int size) {
    EXPECT_EQ(size, update.size());
    lastReceived = received;
  };
  const fs::path saved = temp / "Downloads" / "plvr107.exe";
  services.saveAnswers = {saved.string()};
  // The first Yes accepts the offer. The second run below gets only one, as it ends with the
  // refusal before another question.
  services.messageAnswers = {ui::MessageResult::Yes, ui::MessageResult::Yes};

  EXPECT_TRUE(info.DownloadUpdate());
  EXPECT_EQ(info.LastError(), "");
  EXPECT_EQ(lastReceived, update.size());
  EXPECT_EQ(services.shellOpened, std::vector<std::string>{saved.string()});
  EXPECT_EQ(testing::ReadText(saved), update.toStdString());
  // One entry in the folder means that no partial file or signature was left beside the saved
  // update.
  EXPECT_EQ(std::distance(fs::directory_iterator(temp / "Downloads"), fs::directory_iterator()), 1);

  // The same file offered as another version is refused after the signature.
  services.messages.clear();
  services.shellOpened.clear();
  // Without this the saved file of the first run would still be there, and the last check could
  // not tell whether the refused one had been kept.
  fs::remove(saved);
  // The page changes under the same info, so it is made inactive before it is asked again.
  info.SetActive(false);
  server.replies["/plvr.htm"] =
      Ok(Meta("version", "1.0.08") + "\r\n" + Meta("url", server.Url("/dl/plvr107.exe")) + "\r\n" +
         Meta("signature", server.Url("/dl/plvr107.exe.minisig")) + "\r\n");
  services.saveAnswers = {saved.string()};
  services.messageAnswers = {ui::MessageResult::Yes};
  EXPECT_FALSE(info.DownloadUpdate());
  // The question whether to download comes first and the error second.
  ASSERT_EQ(services.messages.size(), 2u);
  EXPECT_EQ(services.messages[1].title, "Download Error");
  EXPECT_TRUE(services.shellOpened.empty());
  EXPECT_FALSE(fs::exists(saved));
}

// What a hostile page offers, against the real client: an address that is no
// web address is refused before the user is asked where to save, a hidden
// name is offered without its dots, its control characters are shown
// escaped, and a connection reset mid-download is a broken download.
TEST_F(WebFileInfoQtTest, AHostilePagesOffersAreRefusedAndShownSafely) {
  namespace fs = std::filesystem;
  const testing::TempFolder made("plenivar_qt_hostile");
  const testing::TestSigner signer;
  ASSERT_TRUE(info.SetPublicKey(signer.PublicKeyLine()));
  info.SetOptions({});
  info.SetHomeURL(server.Url("/plvr.htm"));
  // The signature covers the text "the whole update", which the server never sends. None of the
  // four offers gets as far as a complete file.
  server.replies["/dl/plvr107.exe.minisig"] =
      Ok(QByteArray::fromStdString(signer.Sign("the whole update", "plenivar 1.0.07")));
  // Publishes a page and clears the recorded messages and save dialogs, so that the counts after
  // each offer are for that offer alone. Scripted answers aren't cleared here; each case sets its
  // own.
  auto offer = [&](const std::string& version, const std::string& url) {
    server.replies["/plvr.htm"] =
        Ok(QByteArray::fromStdString("<META HTTP-EQUIV=\"version\" CONTENT=\"" + version +
                                     "\">\r\n" + "<META HTTP-EQUIV=\"url\" CONTENT=\"" + url +
                                     "\">\r\n" + "<META HTTP-EQUIV=\"signature\" CONTENT=\"" +
                                     server.Url("/dl/plvr107.exe.minisig") + "\">\r\n"));
    info.SetActive(false);
    services.messages.clear();
    services.saveDialogs.clear();
  };

  offer("1.0.07", "file:///etc/passwd");
  services.messageAnswers = {ui::MessageResult::Yes};
  EXPECT_FALSE(info.DownloadUpdate());
  EXPECT_TRUE(services.saveDialogs.empty()) << "refused before the save dialog";
  ASSERT_EQ(services.messages.size(), 2u);
  EXPECT_EQ(services.messages[1].text,
            "Error occurred while downloading update.\rError: \"The download address is not a web "
            "address.\"");

  offer("1.0.07", server.Url("/dl/..plvr107.exe"));
  services.messageAnswers = {ui::MessageResult::Yes};
  // An empty answer stands for a save dialog that was cancelled, so the download ends there, but
  // the name it proposed has been recorded.
  services.saveAnswers = {std::nullopt};
  EXPECT_FALSE(info.DownloadUpdate());
  ASSERT_EQ(services.saveDialogs.size(), 1u);
  EXPECT_EQ(services.saveDialogs[0].fileName, "plvr107.exe");

  // The version carries the control characters 0x1b and 0x07. In the message each becomes a
  // backslash, an x and two hex digits, while the printable "[2J" between them stays as it is.
  offer("1.1.\x1b[2J\x07", server.Url("/dl/plvr107.exe"));
  services.messageAnswers = {ui::MessageResult::No};
  EXPECT_FALSE(info.DownloadUpdate());
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].text,
            "Current version is 1.0.06.\rVersion 1.1.\\x1b[2J\\x07 is available.\rDownload the "
            "update?");

  // This path makes the server send 5,000 of the 100,000 bytes it announced and then reset the
  // connection, which gives the two numbers in the error below.
  offer("1.0.07", server.Url("/reset"));
  services.messageAnswers = {ui::MessageResult::Yes};
  const fs::path saved = made.Path() / "plvr107.exe";
  services.saveAnswers = {saved.string()};
  EXPECT_FALSE(info.DownloadUpdate());
  ASSERT_EQ(services.messages.size(), 2u);
  EXPECT_EQ(services.messages[1].title, "Download Error");
  // rfind with position 0 tests for a beginning, so whatever reason follows the byte counts is
  // left open.
  EXPECT_EQ(info.LastError().rfind("The download broke off after 5,000 of 100,000 bytes", 0), 0u)
      << info.LastError();
  EXPECT_TRUE(fs::is_empty(made.Path()));
}

// The program's own services: the wait window is a real dialog that the
// request's end closes, and its time limit runs on the dialog's timer.
class WebFileInfoQtWindowTest : public ::testing::Test {
 protected:
  // No answers are scripted here: a dialog that opens stays until the code under test closes it or
  // the guard does.
  WebFileInfoQtWindowTest() : app(services, "/opt/plenivar/plenivar"), info(app) {
    ApplyMainWindowSettings(info, "1.0.06");
    // Fails instead of hanging when a dialog stays open.
    QObject::connect(&guard, &QTimer::timeout, [] {
      for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QDialog*>(widget); dialog && dialog->isVisible()) {
          ADD_FAILURE() << "a dialog stayed open: " << dialog->windowTitle().toStdString();
          // Rejecting the dialog ends its modal loop, so the test goes on and reports the failure.
          dialog->reject();
        }
    });
    guard.setSingleShot(true);
    // The 15 seconds cover the whole test, so the time limits set in these tests have to be far
    // shorter.
    guard.start(15000);
  }
  qt::QtServices services;
  ui::Application app;
  LocalUpdateServer server;
  TWebFileInfo info;
  QTimer guard;
};

TEST_F(WebFileInfoQtWindowTest, TheReplyClosesTheWaitDialog) {
  server.replies["/plvr.htm"] =
      Ok(Meta("redirect", server.Url("/next.htm")) + "\r\n" + Meta("version", "1.0.05"));
  server.replies["/next.htm"] = Ok(Meta("version", "1.0.07"));
  info.SetHomeURL(server.Url("/plvr.htm"));
  EXPECT_TRUE(info.GetInfo());
  EXPECT_EQ(info.ProductVersion(), "1.0.07");
  // The cursor must be back at its default after the second of the two waits.
  EXPECT_EQ(app.GetCursor(), ui::Cursor::Default);
}

TEST_F(WebFileInfoQtWindowTest, AStalledServerIsGivenUpAtTheTimeLimit) {
  // The server sends the start of a body and keeps the connection open, so nothing but the time
  // limit can end this wait.
  info.SetHomeURL(server.Url("/stall"));
  info.SetTimeLimit(300);
  EXPECT_FALSE(info.GetInfo());
  EXPECT_EQ(info.LastError(), "The update server did not answer in time.");
}

TEST_F(WebFileInfoQtWindowTest, AStalledDownloadIsGivenUpAndLeavesNoFile) {
  namespace fs = std::filesystem;
  const testing::TempFolder made("plenivar_qt_stalled_download");
  const fs::path& folder = made.Path();
  const testing::TestSigner signer;
  ASSERT_TRUE(info.SetPublicKey(signer.PublicKeyLine()));
  server.replies["/plvr.htm"] =
      Ok(Meta("version", "1.0.07") + "\r\n" + Meta("url", server.Url("/stall")) + "\r\n" +
         Meta("signature", server.Url("/stall.minisig")) + "\r\n");
  // The page and the signature arrive whole; only the file itself stalls. That is why the error
  // differs from the one for a page that doesn't arrive.
  server.replies["/stall.minisig"] =
      Ok(QByteArray::fromStdString(signer.Sign("the whole update", "plenivar 1.0.07")));
  info.SetHomeURL(server.Url("/plvr.htm"));
  info.SetTimeLimit(300);
  ASSERT_TRUE(info.GetInfo());
  // The target path is passed in, so no save dialog is needed, which would be a real one in this
  // fixture.
  EXPECT_FALSE(info.DownloadUpdateTo((folder / "plvr107.exe").string()));
  EXPECT_EQ(info.LastError(), "The update server stopped sending the file.");
  EXPECT_TRUE(fs::is_empty(folder)) << "nothing of the part received stays";
}

// A certificate for 127.0.0.1 made by openssl for the run.
struct TestCertificate {
  QSslCertificate certificate;
  QSslKey key;
};

TestCertificate MakeCertificate(const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  fs::create_directories(folder);
  const std::string key = (folder / "key.pem").string();
  const std::string certificate = (folder / "cert.pem").string();
  const std::string command =
      "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 1 "
      "-subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 -keyout '" +
      key + "' -out '" + certificate + "' >/dev/null 2>&1";
  EXPECT_EQ(std::system(command.c_str()), 0);
  QFile keyFile(QString::fromStdString(key));
  QFile certificateFile(QString::fromStdString(certificate));
  // ASSERT can't be used in a function that returns a value. On failure the results are null, and
  // the caller's own assertions stop the test.
  EXPECT_TRUE(keyFile.open(QIODevice::ReadOnly) && certificateFile.open(QIODevice::ReadOnly));
  return {QSslCertificate(&certificateFile, QSsl::Pem), QSslKey(&keyFile, QSsl::Ec, QSsl::Pem)};
}

TEST_F(WebFileInfoQtTest, AnHttpsPageIsReadOnlyFromAServerWhoseCertificateIsTrusted) {
  namespace fs = std::filesystem;
  const testing::TempFolder certificates("plenivar_qt_https");
  const fs::path& folder = certificates.Path();
  const TestCertificate made = MakeCertificate(folder);
  ASSERT_FALSE(made.certificate.isNull());
  ASSERT_FALSE(made.key.isNull());
  LocalUpdateServer secure(made.certificate, made.key);
  secure.replies["/plvr.htm"] = Ok(Meta("version", "1.0.07"));
  info.SetHomeURL(secure.Url("/plvr.htm"));
  // Makes sure the address kept its https, as otherwise the test would prove nothing about
  // certificates.
  ASSERT_EQ(info.HomeURL().rfind("https://", 0), 0u);

  // Nobody vouches for the certificate: the request fails and nothing is read.
  EXPECT_FALSE(info.GetInfo());
  EXPECT_FALSE(info.LastError().empty());
  EXPECT_EQ(info.ProductVersion(), "");

  // Trusted as a certificate authority would make it: the page is read.
  const QSslConfiguration previous = QSslConfiguration::defaultConfiguration();
  QSslConfiguration trusting = previous;
  trusting.addCaCertificate(made.certificate);
  // The default configuration holds for the whole process, so it is put back as soon as the page
  // has been read. The object under test is made after the change.
  QSslConfiguration::setDefaultConfiguration(trusting);
  services.httpFactory = [] { return std::make_unique<qt::QtHttpClient>(); };
  TWebFileInfo fresh(app);
  ApplyMainWindowSettings(fresh, "1.0.06");
  fresh.SetHomeURL(secure.Url("/plvr.htm"));
  // The result is kept and checked only after the old configuration is back, so nothing can leave
  // the test with the certificate still trusted.
  const bool read = fresh.GetInfo();
  QSslConfiguration::setDefaultConfiguration(previous);
  EXPECT_TRUE(read) << fresh.LastError();
  EXPECT_EQ(fresh.ProductVersion(), "1.0.07");
}

}  // namespace
}  // namespace plenivar
