// A second start of the real program while one runs: it brings the first one
// forward and ends without a window; with a hung listener at the channel it
// runs on its own, and the start after it finds it.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>

#include "hung_listener.h"
#include "qt/single_instance.h"
#include "scoped_env.h"

namespace plenivar::testing {
namespace {

// The program started with its channel, and whatever it stores for the
// user, in `folder`.
void StartProgram(QProcess& program, const QString& folder) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder);
  env.insert(QStringLiteral("XDG_CONFIG_HOME"), folder);
  env.insert(QStringLiteral("XDG_DATA_HOME"), folder + QStringLiteral("/data"));
  env.insert(QStringLiteral("HOME"), folder);
  env.insert(QStringLiteral("TMPDIR"), folder);
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  program.setProcessEnvironment(env);
  program.start(QStringLiteral(PLENIVAR_BINARY), {});
}

TEST(SingleInstanceProcess, ASecondStartActivatesTheFirstAndExits) {
  // The channel lives in the user's runtime folder: a private one of this
  // test's own keeps it apart from a program the user may be running.
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  ASSERT_TRUE(
      QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
  const ScopedEnv runtime("XDG_RUNTIME_DIR", folder.path().toLocal8Bit());

  qt::SingleInstance first;
  int activations = 0;
  first.onActivateRequest = [&] { ++activations; };
  ASSERT_TRUE(first.Claim("Plenivar"));

  QProcess second;
  StartProgram(second, folder.path());
  ASSERT_TRUE(second.waitForStarted(10000));
  QElapsedTimer clock;
  clock.start();
  // Keep this event loop turning so the first instance hears the request.
  while (second.state() != QProcess::NotRunning && clock.elapsed() < 20000) QTest::qWait(20);
  EXPECT_EQ(second.state(), QProcess::NotRunning) << "the second start did not end";
  if (second.state() != QProcess::NotRunning) second.kill();
  // Under the sanitizers a fault on the way out shows here, with its report.
  EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();
  for (int i = 0; i < 50 && activations == 0; ++i) QTest::qWait(20);
  EXPECT_EQ(activations, 1);
}

TEST(SingleInstanceProcess, AStartPastAHungListenerRunsAndTheNextStartFindsIt) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  ASSERT_TRUE(
      QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
  const ScopedEnv runtime("XDG_RUNTIME_DIR", folder.path().toLocal8Bit());
  const HungListener hung(qt::SingleInstance::ServerName("Plenivar"));
  ASSERT_TRUE(hung.Listening());

  QProcess first;
  StartProgram(first, folder.path());
  ASSERT_TRUE(first.waitForStarted(10000));
  EXPECT_FALSE(first.waitForFinished(4000)) << "the start past the hung listener ended";

  QProcess second;
  StartProgram(second, folder.path());
  ASSERT_TRUE(second.waitForStarted(10000));
  EXPECT_TRUE(second.waitForFinished(20000)) << "the next start did not hand over";
  EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();
  EXPECT_EQ(first.state(), QProcess::Running);
  first.kill();
  first.waitForFinished(5000);
}

}  // namespace
}  // namespace plenivar::testing
