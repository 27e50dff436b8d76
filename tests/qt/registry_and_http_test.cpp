// The registry over a settings file, and the HTTP client against a real
// server on 127.0.0.1 started by the test.
#include <gtest/gtest.h>

#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <map>

#include "qt/qt_http_client.h"
#include "qt/qt_registry.h"

namespace plenivar::qt {
namespace {

TEST(QtRegistryTest, ValuesSurviveAndKeysEraseWithTheirSubkeys) {
  QTemporaryDir folder;
  const QString file = folder.filePath(QStringLiteral("registry"));
  {
    // The inner scope destroys this registry before a second one opens the same path, so the
    // values read back have to come through the file, not from this object's memory.
    QtRegistry registry(file);
    registry.WriteString(ui::RegistryRoot::ClassesRoot, ".plv", "", "plv_auto_file");
    registry.WriteString(ui::RegistryRoot::ClassesRoot, "plv_auto_file\\shell\\open\\command", "",
                         "\"/opt/plenivar/plenivar\" \"%1\"");
    registry.WriteString(ui::RegistryRoot::CurrentUser, "\\Quellstone\\PLVR\\PLVR.ini\\MRU Items",
                         "F0", "/home/u/a.plv");
    registry.WriteString(ui::RegistryRoot::CurrentUser, "\\Quellstone\\PLVR\\PLVR.ini\\MRU Items",
                         "F1", "/home/u/b.plv");
  }
  QtRegistry registry(file);
  EXPECT_EQ(registry.ReadString(ui::RegistryRoot::ClassesRoot, ".plv", ""), "plv_auto_file");
  EXPECT_EQ(
      registry.ReadString(ui::RegistryRoot::ClassesRoot, "plv_auto_file\\shell\\open\\command", ""),
      "\"/opt/plenivar/plenivar\" \"%1\"");
  // The same key under the other root gives nullopt, not an empty string, so a value that was
  // never written can be told from an empty one.
  EXPECT_EQ(registry.ReadString(ui::RegistryRoot::CurrentUser, ".plv", ""), std::nullopt)
      << "roots are apart";
  const std::string mru = "\\Quellstone\\PLVR\\PLVR.ini\\MRU Items";
  auto names = registry.ValueNames(ui::RegistryRoot::CurrentUser, mru);
  // Sorted first, so the check does not depend on the order in which ValueNames lists them.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"F0", "F1"}));
  // Erases the parent of "MRU Items", not the key that holds F0 and F1; the empty list below shows
  // that subkeys go with it.
  registry.EraseKey(ui::RegistryRoot::CurrentUser, "\\Quellstone\\PLVR\\PLVR.ini");
  EXPECT_TRUE(registry.ValueNames(ui::RegistryRoot::CurrentUser, mru).empty());
  EXPECT_EQ(registry.ReadString(ui::RegistryRoot::ClassesRoot, ".plv", ""), "plv_auto_file");
}

// Answers by path: /page with a body, /missing with 404, /slow with part of a
// body and then nothing.
class LocalHttpServer {
 public:
  // Port 0 lets the system pick a free port, which Url reads back. The server runs on the test's
  // own thread, so it answers while that thread's event loop is running.
  LocalHttpServer() {
    EXPECT_TRUE(server_.listen(QHostAddress::LocalHost, 0));
    QObject::connect(&server_, &QTcpServer::newConnection, [this] {
      // One newConnection signal may stand for several waiting connections, hence the loop until
      // none is left.
      while (QTcpSocket* socket = server_.nextPendingConnection()) {
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket] { Answer(*socket); });
        // Deleted later, since the socket is still emitting its own signal at this point.
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
      }
    });
  }
  std::string Url(const char* path) const {
    return "http://127.0.0.1:" + std::to_string(server_.serverPort()) + path;
  }

 private:
  static void Answer(QTcpSocket& socket) {
    const QByteArray request = socket.readAll();
    // The space after the path ends the match, so "/page2" would fall through to the 404 branch.
    if (request.startsWith("GET /page ")) {
      // Content-Length must match the body: 5 for "hello", 2 for the line break and 5 for "world"
      // make 12.
      socket.write(
          "HTTP/1.1 200 OK\r\nContent-Length: 12\r\nConnection: close\r\n\r\nhello\r\nworld");
      // Closes once the pending bytes are written, so the reply is not cut short.
      socket.disconnectFromHost();
    } else if (request.startsWith("GET /slow ")) {
      // Promises 100000 bytes but sends 1000 and keeps the connection open, which leaves the
      // request unfinished until the client ends it.
      socket.write("HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n");
      socket.write(QByteArray(1000, 'x'));
    } else {
      socket.write("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
      socket.disconnectFromHost();
    }
  }
  QTcpServer server_;
};

struct Outcome {
  bool done = false;
  // Starts at -1 so that a callback that never ran is not mistaken for error 0, which stands for
  // success.
  int error = -1;
  std::string body;
};

// Turns the callback interface into a blocking call. The handlers are set before GetAsync so no
// event is missed, and qWaitFor keeps the event loop turning, for the server as well as the
// client, until OnRequestDone fires or 10 seconds pass. The body is gathered piece by piece, as it
// may arrive in several.
Outcome Fetch(QtHttpClient& client, const std::string& url,
              const std::function<void()>& whileRunning = {}) {
  Outcome outcome;
  client.OnDataReceived = [&](const char* data, std::size_t size) {
    outcome.body.append(data, size);
    if (whileRunning) whileRunning();
  };
  client.OnRequestDone = [&](int error) {
    outcome.done = true;
    outcome.error = error;
  };
  client.GetAsync(url);
  EXPECT_TRUE(QTest::qWaitFor([&] { return outcome.done; }, 10000)) << url;
  return outcome;
}

TEST(QtHttpClientTest, AReplyArrivesWithItsBodyStatusAndCounts) {
  LocalHttpServer server;
  QtHttpClient client;
  client.SetProxy("", "80");
  Outcome page = Fetch(client, server.Url("/page"));
  EXPECT_EQ(page.error, 0);
  EXPECT_EQ(page.body, "hello\r\nworld");
  EXPECT_EQ(client.StatusCode(), 200);
  EXPECT_EQ(client.ReasonPhrase(), "OK");
  EXPECT_EQ(client.BytesReceived(), 12);
  EXPECT_EQ(client.ContentLength(), 12);

  // A status that is not a success still is a reply: the caller looks at the status.
  Outcome missing = Fetch(client, server.Url("/missing"));
  EXPECT_EQ(missing.error, 0);
  EXPECT_EQ(client.StatusCode(), 404);
  EXPECT_EQ(client.ReasonPhrase(), "Not Found");
}

TEST(QtHttpClientTest, AbortEndsTheRequestAs404) {
  LocalHttpServer server;
  QtHttpClient client;
  // Abort is called from inside OnDataReceived, so the headers and part of the body are already
  // in. The 200 the server sent is then replaced by 404, while ContentLength keeps the announced
  // 100000.
  Outcome slow = Fetch(client, server.Url("/slow"), [&] { client.Abort(); });
  EXPECT_NE(slow.error, 0);
  EXPECT_EQ(client.StatusCode(), 404);
  EXPECT_EQ(client.ReasonPhrase(), "Connection aborted on request");
  EXPECT_EQ(client.ContentLength(), 100000);
}

TEST(QtHttpClientTest, FailuresAreReportedNotThrown) {
  QtHttpClient client;
  // Nothing listens on the port of a server that has just closed.
  std::string closed;
  {
    LocalHttpServer server;
    // The address is kept as a string because the server, and with it the listening port, is gone
    // at the closing brace.
    closed = server.Url("/page");
  }
  Outcome refused = Fetch(client, closed);
  EXPECT_NE(refused.error, 0);
  EXPECT_FALSE(client.ReasonPhrase().empty());
  // A refused connection is reported through OnRequestDone, but an address that cannot be used
  // makes GetAsync itself throw, so callers have to handle both.
  for (const char* bad : {"ftp://example.invalid/x", "not an address", "http://"})
    EXPECT_THROW(client.GetAsync(bad), ui::HttpException) << bad;
}

}  // namespace
}  // namespace plenivar::qt
