#pragma once
// The program's run inside a QApplication the caller made: the system's
// services, start-up, the main window and the event loop.
namespace plenivar::qt {

// The exit code: 0 as well when another instance runs and this one shows nothing.
int RunProgram();

}  // namespace plenivar::qt
