/*
 * Starts the program through posix_spawnp with its input, output and error on /dev/null, blocks
 * until that child ends and turns its wait status into a ProgramRun.
 */
#include "platform/run_program.h"

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>

extern char** environ;
#endif

namespace plenivar::ui {

#if defined(__unix__) || defined(__APPLE__)
ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& arguments) {
  std::vector<std::string> words{program};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  // The pointers lead into the strings of words, so words must not change between this loop and
  // the spawn.
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  if (::posix_spawn_file_actions_init(&actions) != 0) return ProgramRun::Missing;
  ::posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  ::posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  ::posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  const int started =
      ::posix_spawnp(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
  ::posix_spawn_file_actions_destroy(&actions);
  if (started != 0) return ProgramRun::Missing;
  int status = 0;
  // A signal can interrupt the wait, which is then repeated; giving up there would leave the child
  // unreaped.
  while (::waitpid(child, &status, 0) < 0)
    if (errno != EINTR) return ProgramRun::Failed;
  // WEXITSTATUS has a meaning only where WIFEXITED holds.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? ProgramRun::Succeeded : ProgramRun::Failed;
}
#else
ProgramRun RunProgram(const std::string&, const std::vector<std::string>&) {
  return ProgramRun::Missing;
}
#endif

}  // namespace plenivar::ui
