// The document commands: which file Save writes, what Open and a recent entry
// take as the current document, the caption, the dialogs' settings, and what
// a failed command leaves as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/picture_field.h"
#include "platform/program_version.h"
#include "platform/text_file.h"
#include "storage/document_commands.h"
#include "support/scripted_services.h"
#include "support/temp_folder.h"

namespace plenivar::testing {

// From document_file_tests.cpp.
ui::Memo& AddDocumentControls(ui::Form& form, const std::string& except);
// Defined outside the unnamed namespace in document_file_tests.cpp, so both test sources have to
// be linked into one program.
std::vector<std::string> SampleDocumentLines();

namespace {

namespace fs = std::filesystem;

constexpr const char* kCaption = kProgramTitle;

// Names the page "Menu", for which reading a document asks the host for no recalculation, so the
// two empty overrides are not expected to run here.
class QuietHost : public DocumentHost {
 public:
  std::string VisiblePageName() const override { return "Menu"; }
  void CalcAmortization(ui::Component&) override {}
  void ChooseLoanSpreadCalculator(ui::Component&) override {}
};

ui::MenuItem& AddFileMenu(ui::Form& form) {
  auto& file = form.AddMenu("MnuMain", ui::MenuKind::Main).Add("mnuFile", "&File");
  file.Add("mnuFileOpen", "&Open");
  file.Add("MnuFilePrint", "&Print");
  file.AddSeparator("mnuFileExitSeparator");
  file.Add("MnuFileExit", "E&xit");
  return file;
}

// Binary mode keeps CR LF as two bytes on every platform. A file that cannot be opened gives an
// empty string, not an error.
std::string FileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class DocumentCommandsTest : public ::testing::Test {
 protected:
  DocumentCommandsTest() { form.SetCaption(kCaption); }

  ui::PictureField& LA() { return form.Get<ui::PictureField>("edtLA"); }
  std::string Path(const std::string& name) const { return (folder / name).string(); }
  // The line of edtLA in a saved file.
  std::string SavedLA(const std::string& path) const {
    auto lines = ui::SplitLines(FileBytes(path));
    // Lines count from 0, so index 9 is the tenth line. A missing or short file gives "", which
    // fails the comparison in the test instead of reading past the end.
    return lines.size() > 9 ? lines[9] : "";
  }
  // With badLine at -1 the document is valid. Otherwise that line, counted from 0, becomes "bad",
  // which is refused where a number belongs; on the month line it would pass as text.
  std::string WriteSample(const std::string& name, int badLine = -1) {
    auto lines = SampleDocumentLines();
    if (badLine >= 0) lines[static_cast<std::size_t>(badLine)] = "bad";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before a command reads it.
    std::ofstream(Path(name), std::ios::binary) << ui::JoinLines(lines);
    return Path(name);
  }
  // A document saved through the dialog, which makes it the current one.
  void SaveAs(const std::string& path) {
    services.saveAnswers.push_back(path);
    commands.mnuFileSaveAsClick(form);
  }

  // Members are built in this order and lean on earlier ones: the form on the application, the
  // document on the form, state, memo and host, the commands on the document and the menu. Moving
  // one up would hand out a reference to something not yet built.
  ScriptedServices services;
  ui::Application app{services, "/opt/plenivar/plenivar"};
  ui::Form form{app, "frmMain"};
  ui::Memo& memo = AddDocumentControls(form, {});
  ui::MenuItem& fileMenu = AddFileMenu(form);
  CalculatorState state;
  QuietHost host;
  DocumentFile document{form, state, memo, host};
  // Shared with the commands, which change it; the tests read it to see which file is current.
  std::string currentFileName;
  DocumentCommands commands{form, services, document, fileMenu, currentFileName, kCaption};
  const TempFolder temp{"plenivar_doc"};
  const fs::path& folder = temp.Path();
};

TEST_F(DocumentCommandsTest, SaveAsksForANameOnceAndThenWritesToThatFile) {
  const std::string path = Path("doc.plv");
  LA().SetAsFloat(1.5);
  services.saveAnswers.push_back(path);
  commands.btnSaveClick(form);
  ASSERT_EQ(services.saveDialogs.size(), 1u);
  EXPECT_EQ(services.saveDialogs[0].filter, "Plenivar File (*.plv)|*.plv");
  EXPECT_EQ(services.saveDialogs[0].defaultExt, "plv");
  EXPECT_EQ(services.saveDialogs[0].fileName, "untitled.plv");
  EXPECT_EQ(services.saveDialogs[0].initialDir, "");
  EXPECT_EQ(SavedLA(path), "1.5");
  EXPECT_EQ(currentFileName, path);
  EXPECT_EQ(form.Caption(), std::string(kCaption) + " - doc.plv");

  LA().SetAsFloat(2.5);
  commands.btnSaveClick(form);
  EXPECT_EQ(services.saveDialogs.size(), 1u);
  EXPECT_EQ(SavedLA(path), "2.5");
  EXPECT_EQ(form.Caption(), std::string(kCaption) + " - doc.plv");

  services.saveAnswers.push_back(std::nullopt);
  commands.mnuFileSaveAsClick(form);
  EXPECT_EQ(services.saveDialogs.back().fileName, path);  // the dialog keeps the last path
  EXPECT_EQ(currentFileName, path);
}

TEST_F(DocumentCommandsTest, SaveAsMovesTheDocumentAndLeavesTheFormerFileAlone) {
  LA().SetAsFloat(1.5);
  SaveAs(Path("a.plv"));
  SaveAs(Path("b.plv"));
  // Changed after both saves, so 3.5 reaches a file through the Save below, and a.plv still
  // holding 1.5 shows that it was not the target.
  LA().SetAsFloat(3.5);
  commands.btnSaveClick(form);
  EXPECT_EQ(SavedLA(Path("a.plv")), "1.5");
  EXPECT_EQ(SavedLA(Path("b.plv")), "3.5");
  EXPECT_EQ(currentFileName, Path("b.plv"));
  EXPECT_EQ(form.Caption(), std::string(kCaption) + " - b.plv");
}

TEST_F(DocumentCommandsTest, OpenClosesTheCurrentDocumentFirstAndACancelKeepsItsName) {
  commands.mnuFileCloseClick(form);  // no document: nothing happens
  EXPECT_TRUE(commands.MRUFileList().Items().empty());

  SaveAs(Path("a.plv"));
  services.openAnswers.push_back(std::nullopt);
  commands.btnOpenClick(form);
  // Close, run before the dialog, put a.plv in the recent list and took it off the caption. The
  // name itself stays, which is why the Save below writes to a.plv without asking.
  EXPECT_EQ(commands.MRUFileList().Items(), std::vector<std::string>{Path("a.plv")});
  EXPECT_EQ(form.Caption(), kCaption);
  EXPECT_EQ(currentFileName, Path("a.plv"));

  LA().SetAsFloat(4.5);
  commands.btnSaveClick(form);
  EXPECT_EQ(services.saveDialogs.size(), 1u);
  EXPECT_EQ(SavedLA(Path("a.plv")), "4.5");

  commands.SaveRecentFiles();
  EXPECT_EQ(services.registry.ReadString(ui::RegistryRoot::CurrentUser, kRecentFilesKey, "F0"),
            Path("a.plv"));
}

TEST_F(DocumentCommandsTest, OpenReadsTheChosenDocumentAndNamesIt) {
  const std::string path = WriteSample("sample.plv");
  services.openAnswers.push_back(path);
  commands.btnOpenClick(form);
  ASSERT_EQ(services.openDialogs.size(), 1u);
  EXPECT_EQ(services.openDialogs[0].fileName, "*.plv");
  EXPECT_EQ(services.openDialogs[0].filter, "Plenivar File (*.plv)|*.plv");
  EXPECT_EQ(services.openDialogs[0].defaultExt, "plv");
  EXPECT_EQ(LA().AsFloat(), 9.25);
  EXPECT_EQ(state.ValueSet, 100000);
  EXPECT_EQ(currentFileName, path);
  EXPECT_EQ(form.Caption(), std::string(kCaption) + " - sample.plv");

  // Opened twice in a row: once in the list, at the top.
  SaveAs(Path("other.plv"));
  services.openAnswers.push_back(path);
  commands.btnOpenClick(form);
  services.openAnswers.push_back(path);
  commands.btnOpenClick(form);
  EXPECT_EQ(services.openDialogs.back().fileName, path);
  // The first reopening closes other.plv, giving {other}; the second closes sample.plv, which goes
  // above it, giving {sample, other}. A file is listed when it is closed, not when it is opened.
  EXPECT_EQ(commands.MRUFileList().Items(), (std::vector<std::string>{path, Path("other.plv")}));
}

TEST_F(DocumentCommandsTest, AMalformedDocumentIsNotTakenAndChangesNoValue) {
  LA().SetAsFloat(1.5);
  SaveAs(Path("a.plv"));
  const std::string bad = WriteSample("bad.plv", 50);

  services.openAnswers.push_back(bad);
  EXPECT_THROW(commands.btnOpenClick(form), DocumentError);
  EXPECT_EQ(LA().AsFloat(), 1.5);
  EXPECT_EQ(currentFileName, Path("a.plv"));
  EXPECT_EQ(form.Caption(), kCaption);  // the Close before the dialog stays done

  // Saving again puts the name back in the caption, so the check after the recent entry can show
  // that this way of opening does not close first.
  SaveAs(Path("a.plv"));
  EXPECT_THROW(commands.MRUFileListMRUItemClick(form, bad), DocumentError);
  EXPECT_EQ(LA().AsFloat(), 1.5);
  EXPECT_EQ(currentFileName, Path("a.plv"));
  EXPECT_EQ(form.Caption(), std::string(kCaption) + " - a.plv");
}

TEST_F(DocumentCommandsTest, AFileThatDoesNotExistLoadsNothingAndNamesNothing) {
  SaveAs(Path("a.plv"));
  services.openAnswers.push_back(Path("missing.plv"));
  // LoadFile itself throws for a missing path, but the command returns normally and, as the last
  // check shows, without a message.
  commands.btnOpenClick(form);
  EXPECT_EQ(currentFileName, Path("a.plv"));
  EXPECT_EQ(form.Caption(), kCaption);

  SaveAs(Path("a.plv"));
  commands.MRUFileListMRUItemClick(form, Path("missing.plv"));
  EXPECT_EQ(currentFileName, Path("a.plv"));
  EXPECT_EQ(form.Caption(), std::string(kCaption) + " - a.plv");
  EXPECT_TRUE(services.messages.empty());
}

TEST_F(DocumentCommandsTest, ARecentEntryOpensWithoutClosingTheCurrentDocument) {
  const std::string path = WriteSample("sample.plv");
  commands.MRUFileList().Add(path);
  SaveAs(Path("a.plv"));
  form.FindMenuItem("mnuReopen0")->Click();
  EXPECT_EQ(LA().AsFloat(), 9.25);
  EXPECT_EQ(currentFileName, path);
  EXPECT_EQ(form.Caption(), std::string(kCaption) + " - sample.plv");
  // A Close would have listed a.plv; its absence shows that the recent entry ran none.
  EXPECT_EQ(commands.MRUFileList().Items(), std::vector<std::string>{path});
}

TEST_F(DocumentCommandsTest, AFailedSaveKeepsTheNameTheCaptionAndTheOldFile) {
  // A plain file used as a folder in the path makes the save fail on disk, after the dialog has
  // given a name.
  std::ofstream(Path("plain.txt")) << "not a folder";
  const std::string unreachable = Path("plain.txt") + "/doc.plv";

  services.saveAnswers.push_back(unreachable);
  EXPECT_THROW(commands.btnSaveClick(form), std::runtime_error);
  EXPECT_EQ(currentFileName, "");
  EXPECT_EQ(form.Caption(), kCaption);

  LA().SetAsFloat(1.5);
  SaveAs(Path("a.plv"));
  const std::string saved = FileBytes(Path("a.plv"));
  services.saveAnswers.push_back(unreachable);
  EXPECT_THROW(commands.mnuFileSaveAsClick(form), std::runtime_error);
  EXPECT_EQ(currentFileName, Path("a.plv"));
  EXPECT_EQ(form.Caption(), std::string(kCaption) + " - a.plv");

  fs::permissions(Path("a.plv"), fs::perms::owner_read);
  LA().SetAsFloat(2.5);
  EXPECT_THROW(commands.btnSaveClick(form), std::runtime_error);
  EXPECT_EQ(FileBytes(Path("a.plv")), saved);
  EXPECT_EQ(currentFileName, Path("a.plv"));
}

}  // namespace
}  // namespace plenivar::testing
