// The document type on a freedesktop desktop: the MIME type, the desktop entry
// and the icon in a temporary XDG data folder, checked with the desktop's own
// tools where they are installed.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "storage/desktop_registration.h"
#include "support/temp_folder.h"

namespace plenivar::testing {
namespace {

namespace fs = std::filesystem;

bool Installed(const char* tool) {
  // The shell's command -v succeeds when the name can be found on the path, without running the
  // tool. The name goes into the shell line unquoted, so it has to be a plain word.
  return ui::RunProgram("sh", {"-c", std::string("command -v ") + tool}) ==
         ui::ProgramRun::Succeeded;
}

// What a command prints, its output's last line break dropped.
std::string Output(const std::vector<std::string>& words) {
  std::string command;
  for (const std::string& word : words) {
    command += " '";
    // Each word is put in single quotes, where only a single quote needs care: it closes the
    // quotes, adds an escaped quote and opens them again, so it's becomes 'it'\''s'.
    for (char c : word) command += c == '\'' ? std::string("'\\''") : std::string(1, c);
    command += "'";
  }
  std::string text;
  // Error output is merged in, so a complaint on either stream makes the result non-empty.
  if (FILE* pipe = ::popen((command + " 2>&1").c_str(), "r")) {
    std::array<char, 256> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe)) text += buffer.data();
    ::pclose(pipe);
  }
  if (!text.empty() && text.back() == '\n') text.pop_back();
  return text;
}

class DesktopRegistrationTest : public ::testing::Test {
 protected:
  // Records the tools asked for, and runs none.
  void Register(const std::string& program) {
    RegisterDesktopFileType(data.string(), program,
                            [this](const std::string& tool, const std::vector<std::string>& args) {
                              // Keeps the tool's name and its first argument, the folder to
                              // refresh; at() throws if a tool is asked for without one. Reporting
                              // success lets the registration go on.
                              runs.emplace_back(tool, args.at(0));
                              return ui::ProgramRun::Succeeded;
                            });
  }
  std::string Read(const char* relative) const {
    // A file that does not exist reads as an empty string.
    std::ifstream in(data / relative, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  std::string ExecLine() const {
    const std::string entry = Read("applications/plenivar.desktop");
    // Starting the search at the line break finds Exec= at the beginning of a line only. With the
    // break at 10 and the next one at 17, the result is the six characters from 11 to 16. Without
    // an entry the result is empty, which the quoting cases use to mean that nothing was written.
    const std::size_t at = entry.find("\nExec=");
    if (at == std::string::npos) return {};
    return entry.substr(at + 1, entry.find('\n', at + 1) - at - 1);
  }
  // The number stays the same while a file is left in place and differs once a new file has been
  // renamed over it, so comparing it shows a replacement even when the content is equal.
  static ino_t Inode(const fs::path& path) {
    struct stat info {};
    ::stat(path.c_str(), &info);
    return info.st_ino;
  }

  // data is initialised from temp, so temp has to stay declared above it.
  const TempFolder temp{"plenivar_xdg"};
  const fs::path& data = temp.Path();
  std::vector<std::pair<std::string, std::string>> runs;
};

TEST_F(DesktopRegistrationTest, TheFilesNameTheDocumentTypeAndTheRunningProgram) {
  Register("/opt/plenivar/plenivar");
  const std::string mime = Read("mime/packages/plenivar.xml");
  EXPECT_NE(mime.find("<mime-type type=\"application/x-plenivar\">"), std::string::npos);
  EXPECT_NE(mime.find("<comment>Plenivar document</comment>"), std::string::npos);
  EXPECT_NE(mime.find("<glob pattern=\"*.plv\"/>"), std::string::npos);
  EXPECT_EQ(ExecLine(), "Exec=\"/opt/plenivar/plenivar\" %f");
  EXPECT_NE(Read("applications/plenivar.desktop").find("\nMimeType=application/x-plenivar;\n"),
            std::string::npos);
  EXPECT_NE(Read("icons/hicolor/scalable/apps/plenivar.svg").find("<svg"), std::string::npos);
  // Each tool is given the root of its own data, so the MIME tool gets the mime folder and not the
  // packages folder the file was written to.
  EXPECT_EQ(runs, (std::vector<std::pair<std::string, std::string>>{
                      {"update-mime-database", (data / "mime").string()},
                      {"update-desktop-database", (data / "applications").string()}}));
}

// Every start rewrites only what changed, and refreshes only that cache.
TEST_F(DesktopRegistrationTest, UnchangedFilesAreLeftAloneAndAMovedProgramIsFoundAgain) {
  Register("/opt/plenivar/plenivar");
  const fs::path mime = data / "mime/packages/plenivar.xml";
  const fs::path entry = data / "applications/plenivar.desktop";
  const ino_t mimeInode = Inode(mime);
  const ino_t entryInode = Inode(entry);
  // Drops the two runs of the first registration, so what follows is caused by the second alone.
  runs.clear();
  Register("/opt/plenivar/plenivar");
  EXPECT_TRUE(runs.empty());
  EXPECT_EQ(Inode(mime), mimeInode);
  EXPECT_EQ(Inode(entry), entryInode);

  Register("/home/u/apps/plenivar");
  EXPECT_EQ(ExecLine(), "Exec=\"/home/u/apps/plenivar\" %f");
  EXPECT_EQ(Inode(mime), mimeInode);
  // The program's path appears in the desktop entry and not in the MIME file, so a moved program
  // costs one refresh and leaves the MIME file as it was.
  EXPECT_EQ(runs, (std::vector<std::pair<std::string, std::string>>{
                      {"update-desktop-database", (data / "applications").string()}}));

  // A damaged file is mended.
  std::ofstream(mime, std::ios::binary) << "<mime-info";
  runs.clear();
  Register("/home/u/apps/plenivar");
  EXPECT_NE(Read("mime/packages/plenivar.xml").find("*.plv"), std::string::npos);
  // Only the MIME file was damaged; the desktop entry still matches and asks for no refresh.
  EXPECT_EQ(runs.size(), 1u);
}

// Whatever the program's path holds, Exec names exactly that program; a path
// that no desktop entry can hold registers nothing.
TEST_F(DesktopRegistrationTest, TheProgramPathIsQuotedAsTheDesktopEntryRulesAsk) {
  struct Case {
    std::string path;
    std::string exec;  // empty: nothing is written
  };
  // Two layers of escaping apply. Inside the quoted argument a quote, dollar sign, backquote or
  // backslash takes a backslash, and each backslash is then doubled for the entry's string value:
  // a quote ends up behind two backslashes, and a single backslash becomes four. A percent sign is
  // doubled, so a path ending in %f keeps it as text while the last %f stays the place for the
  // document. A line break, a byte that is not UTF-8 and an empty path give no entry.
  const Case cases[] = {
      {"/opt/my apps/plenivar", "Exec=\"/opt/my apps/plenivar\" %f"},
      {"/opt/say \"hi\"/plenivar", "Exec=\"/opt/say \\\\\"hi\\\\\"/plenivar\" %f"},
      {"/opt/$HOME`id`/plenivar", "Exec=\"/opt/\\\\$HOME\\\\`id\\\\`/plenivar\" %f"},
      {"/opt/back\\slash/plenivar", "Exec=\"/opt/back\\\\\\\\slash/plenivar\" %f"},
      {"/opt/100%/plenivar %f", "Exec=\"/opt/100%%/plenivar %%f\" %f"},
      {"/opt/caf\xC3\xA9/plenivar", "Exec=\"/opt/caf\xC3\xA9/plenivar\" %f"},
      {"/opt/line\nbreak/plenivar", ""},
      {"/opt/\xFF/plenivar", ""},
      {"", ""},
  };
  const bool validate = Installed("desktop-file-validate");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    // Removes the entry of the case before, which would otherwise be read in place of one that was
    // not written.
    fs::remove_all(data / "applications");
    Register(c.path);
    EXPECT_EQ(ExecLine(), c.exec);
    // The validator prints nothing for a valid entry, hence the empty text expected below; cases
    // without an entry have no file to check.
    if (validate && !c.exec.empty()) {
      EXPECT_EQ(
          Output({"desktop-file-validate", (data / "applications/plenivar.desktop").string()}), "");
    }
  }
  if (!validate) std::cout << "desktop-file-validate is not installed: entries not validated\n";
}

TEST_F(DesktopRegistrationTest, FailuresAreReportedAndAMissingToolIsNone) {
  // A file where the folder should be.
  std::ofstream(data / "applications", std::ios::binary) << "x";
  try {
    // A plain file stands where the applications folder belongs, so the entry cannot be written
    // and the message must name the full path.
    Register("/opt/plenivar/plenivar");
    ADD_FAILURE() << "no failure reported";
  } catch (const std::runtime_error& error) {
    EXPECT_EQ(error.what(),
              "Unable to write to " + (data / "applications/plenivar.desktop").string());
  }
  fs::remove(data / "applications");
  // Tools run only for files that changed, so the MIME file is removed to make the next call write
  // it and ask for a refresh. The same is done again before the failing runner.
  fs::remove_all(data / "mime");

  auto runner = [](ui::ProgramRun result) {
    return [result](const std::string&, const std::vector<std::string>&) { return result; };
  };
  EXPECT_NO_THROW(RegisterDesktopFileType(data.string(), "/opt/plenivar/plenivar",
                                          runner(ui::ProgramRun::Missing)));
  fs::remove_all(data / "mime");
  try {
    RegisterDesktopFileType(data.string(), "/opt/plenivar/plenivar",
                            runner(ui::ProgramRun::Failed));
    ADD_FAILURE() << "no failure reported";
  } catch (const std::runtime_error& error) {
    // The desktop entry is already in place from the call before, so the MIME database is the one
    // that needs a refresh and the one named.
    EXPECT_EQ(error.what(), "update-mime-database could not refresh " + (data / "mime").string());
  }
}

// The desktop's own tools see the document type and the program that opens it.
TEST_F(DesktopRegistrationTest, TheDesktopTellsAPlvFileByItsTypeAndOpensItWithTheProgram) {
  for (const char* tool : {"update-mime-database", "update-desktop-database", "xdg-mime"})
    if (!Installed(tool)) GTEST_SKIP() << tool << " is not installed";
  // Without a runner argument the real tools are started, which is why the test is skipped where
  // one of them is absent.
  RegisterDesktopFileType(data.string(), "/opt/plenivar/plenivar");
  const fs::path document = data / "house.plv";
  // The content is plain text, so the type has to be recognised by the .plv ending.
  std::ofstream(document, std::ios::binary) << "0\r\n100000";
  // Passed through env, the variable holds for the queried command alone and points it at the
  // temporary folder.
  const std::string env = "XDG_DATA_HOME=" + data.string();
  EXPECT_EQ(Output({"env", env, "xdg-mime", "query", "filetype", document.string()}),
            "application/x-plenivar");
  EXPECT_EQ(Output({"env", env, "xdg-mime", "query", "default", "application/x-plenivar"}),
            "plenivar.desktop");
}

}  // namespace
}  // namespace plenivar::testing
