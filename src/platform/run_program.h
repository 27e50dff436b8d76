#pragma once
// Runs a program of the system, found on the search path, with its arguments
// passed as they are (no shell), and waits for it to end. Its output is
// discarded. Where the system cannot start programs this way, every program
// counts as missing.
#include <string>
#include <vector>

namespace plenivar::ui {

enum class ProgramRun {
  Missing,    // not installed, or not startable
  Failed,     // ended with a status other than 0, or by a signal
  Succeeded,  // ended with status 0
};

ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& arguments);

}  // namespace plenivar::ui
