#pragma once
// A modal window the window manager has minimised comes back, restored, raised
// and active, when the user clicks or activates a window it blocks, whatever
// hints the window has; a modal window left as it is keeps them. Without this,
// a window manager that minimises modal windows leaves the program unusable.

namespace plenivar::qt {

// Installs the application-wide watch the first time; later calls do nothing.
void KeepModalWindowsInReach();

}  // namespace plenivar::qt
