// Programs of the system run without a shell: arguments reach them as given.
#include <gtest/gtest.h>

#include "platform/run_program.h"

namespace plenivar::ui {
namespace {

TEST(RunProgram, TellsAMissingProgramFromAFailedAndASuccessfulOne) {
  struct Case {
    const char* program;
    std::vector<std::string> arguments;
    ProgramRun expected;
  };
  const Case cases[] = {
      {"true", {}, ProgramRun::Succeeded},
      {"false", {}, ProgramRun::Failed},
      {"plenivar-no-such-program", {}, ProgramRun::Missing},
      // Each argument arrives whole and unexpanded.
      {"test", {"a b", "=", "a b"}, ProgramRun::Succeeded},
      {"test", {"$HOME", "=", "$HOME"}, ProgramRun::Succeeded},
      {"test", {"*", "=", "*"}, ProgramRun::Succeeded},
      {"test", {"x", "=", "x; true"}, ProgramRun::Failed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.program) + " " + (c.arguments.empty() ? "" : c.arguments[0]));
    EXPECT_EQ(RunProgram(c.program, c.arguments), c.expected);
  }
}

}  // namespace
}  // namespace plenivar::ui
