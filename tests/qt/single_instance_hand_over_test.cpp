// The single-instance hand-over when something else holds the channel: a
// listener that takes the request and never answers, or a folder planted at
// the channel's name. Either way a start opens its window within the limit,
// and the start after it still finds it.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>
#include <string>

#include "qt/single_instance.h"
#include "scoped_env.h"

namespace plenivar::testing {
namespace {

class HandOverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(runtime.isValid());
    ASSERT_TRUE(QFile::setPermissions(runtime.path(),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
  }
  void TearDown() override {
    if (hung >= 0) ::close(hung);
  }
  // A listener that the system connects to and that never reads or answers.
  void HangAt(const QString& path) {
    hung = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(hung, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray bytes = QFile::encodeName(path);
    ASSERT_LT(static_cast<std::size_t>(bytes.size()), sizeof address.sun_path);
    std::memcpy(address.sun_path, bytes.constData(), static_cast<std::size_t>(bytes.size()));
    ASSERT_EQ(::bind(hung, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(hung, 8), 0);
  }

  std::string name = "PlenivarHandOver" + std::to_string(QCoreApplication::applicationPid());
  QTemporaryDir runtime;
  ScopedEnv runtimeEnv{"XDG_RUNTIME_DIR", runtime.path().toLocal8Bit()};
  int hung = -1;
};

TEST_F(HandOverTest, AListenerThatNeverAnswersHoldsAStartUpForTheLimitOnly) {
  HangAt(qt::SingleInstance::ServerName(name));
  qt::SingleInstance first;
  int activations = 0;
  first.onActivateRequest = [&] { ++activations; };
  QElapsedTimer clock;
  clock.start();
  EXPECT_TRUE(first.Claim(name)) << "the start goes on and opens its own window";
  EXPECT_GE(clock.elapsed(), 1900);
  EXPECT_LT(clock.elapsed(), 4000);
  EXPECT_TRUE(first.Listening());
  EXPECT_TRUE(QFileInfo::exists(qt::SingleInstance::ServerName(name, 1)));

  // The next start asks both names at once: the one that answers is the first.
  qt::SingleInstance second;
  second.onActivateRequest = [] { ADD_FAILURE() << "the second instance was asked"; };
  clock.restart();
  EXPECT_FALSE(second.Claim(name));
  EXPECT_LT(clock.elapsed(), 1500) << "the answer came without waiting for the hung listener";
  EXPECT_EQ(activations, 1);
}

TEST_F(HandOverTest, AFolderAtTheChannelsNameMovesTheChannelToTheNextName) {
  ASSERT_TRUE(QDir().mkdir(qt::SingleInstance::ServerName(name)));
  qt::SingleInstance first;
  int activations = 0;
  first.onActivateRequest = [&] { ++activations; };
  QElapsedTimer clock;
  clock.start();
  EXPECT_TRUE(first.Claim(name));
  EXPECT_LT(clock.elapsed(), 1500) << "nothing to wait for at a folder";
  EXPECT_TRUE(first.Listening());
  EXPECT_TRUE(QFileInfo(qt::SingleInstance::ServerName(name)).isDir()) << "left as it was";

  qt::SingleInstance second;
  EXPECT_FALSE(second.Claim(name));
  EXPECT_EQ(activations, 1);
  EXPECT_FALSE(second.Listening());
}

}  // namespace
}  // namespace plenivar::testing
