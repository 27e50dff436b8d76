#pragma once
// What the program says of itself besides its version (platform/program_version.h).

namespace plenivar {

// The maker's web site, as the About box, the Internet menu and the reports give it.
inline constexpr const char* kMakerWebAddress = "www.quellstone.example";
// The compile date the About box and the update wizard show.
inline constexpr const char* kCompileDate = "May 9, 2000";

}  // namespace plenivar
