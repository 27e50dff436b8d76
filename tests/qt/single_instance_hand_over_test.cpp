// The single-instance hand-over when something else holds the channel: a
// listener that takes the request and never answers, or a folder planted at
// the channel's name. Either way a start opens its window within the limit,
// and the start after it still finds it.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <string>

#include "hung_listener.h"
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

  std::string name = "PlenivarHandOver" + std::to_string(QCoreApplication::applicationPid());
  QTemporaryDir runtime;
  ScopedEnv runtimeEnv{"XDG_RUNTIME_DIR", runtime.path().toLocal8Bit()};
};

TEST_F(HandOverTest, AListenerThatNeverAnswersHoldsAStartUpForTheLimitOnly) {
  const HungListener hung(qt::SingleInstance::ServerName(name));
  ASSERT_TRUE(hung.Listening());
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
