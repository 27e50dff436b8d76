// A second start of the real program while one runs: it brings the first one
// forward and ends without a window.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "qt/single_instance.h"
#include "scoped_env.h"

namespace plenivar::testing {
namespace {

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
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder.path());
  // Whatever the program stores for the user stays in this test's folder.
  env.insert(QStringLiteral("XDG_CONFIG_HOME"), folder.path());
  env.insert(QStringLiteral("XDG_DATA_HOME"), folder.path() + QStringLiteral("/data"));
  env.insert(QStringLiteral("HOME"), folder.path());
  env.insert(QStringLiteral("TMPDIR"), folder.path());
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  second.setProcessEnvironment(env);
  second.start(QStringLiteral(PLENIVAR_BINARY), {});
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

}  // namespace
}  // namespace plenivar::testing
