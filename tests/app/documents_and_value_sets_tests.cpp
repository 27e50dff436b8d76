// Whole-program resets and documents on the real main window, with every
// calculator page on it.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include "app/main_window.h"
#include "calculators/closing_costs_page.h"
#include "calculators/home_sellers_proceeds_page.h"
#include "calculators/loan_spread_page.h"
#include "calculators/mortgage_qualifier_page.h"
#include "calculators/rent_vs_buy_page.h"
#include "main_window_fixture.h"
#include "platform/choice_controls.h"
#include "platform/picture_field.h"
#include "platform/program_version.h"
#include "storage/document_lines.h"
#include "support/temp_folder.h"

namespace plenivar::testing {
namespace {

// Drives the File menu as a user would and compares the files it writes. SaveAs and Open queue the
// path before the click, because the command takes its answer while it runs.
class DocumentsTest : public MainWindowTest {
 protected:
  std::string Path(const char* name) const { return (folder / name).string(); }
  // Binary mode keeps the "\r\n" breaks as they are on the disk. A file that cannot be opened
  // reads as an empty text.
  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // Line n of a document's text.
  static std::string Line(const std::string& text, int n) {
    std::size_t start = 0;
    for (int i = 0; i < n; ++i) start = text.find("\r\n", start) + 2;
    return text.substr(start, text.find("\r\n", start) - start);
  }
  void SaveAs(const std::string& path) {
    services.saveAnswers.push_back(path);
    Click("mnuFileSaveAs");
  }
  void Open(const std::string& path) {
    services.openAnswers.push_back(path);
    Click("mnuFileOpen");
  }
  // Must stay above folder: members are initialised in the order of their declaration, and folder
  // refers to what temp.Path() returns.
  const TempFolder temp{"plenivar-docs"};
  const std::filesystem::path& folder = temp.Path();
};

TEST_F(DocumentsTest, ADocumentSavedAfterStartUpHoldsZerosAndJanuary) {
  SaveAs(Path("zero.plv"));
  const std::string text = Read(Path("zero.plv"));
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(text.substr(start, end - start));
  // The last line has no break after it, so the loop leaves it over: 183 breaks make 184 lines. A
  // break at the very end would add an empty line and fail the count.
  lines.push_back(text.substr(start));
  ASSERT_EQ(lines.size(), 184u);
  for (std::size_t i = 0; i < lines.size(); ++i)
    EXPECT_EQ(lines[i], i == 147 ? "January" : "0") << "line " << i;
  EXPECT_EQ(main().Caption(), std::string(kProgramTitle) + " - zero.plv");
  EXPECT_EQ(main().CurrentFileName(), Path("zero.plv"));
}

TEST_F(DocumentsTest, SamplesSurviveASaveAResetAndAnOpen) {
  Click("mnuPopCalcsQC");
  Click("mnuResetAllSamples");
  EXPECT_EQ(main().State().ValueSet, 0) << "the reset of all to samples keeps the value set";
  EXPECT_TRUE(Enabled("btnPrint")) << "the spread table's build turns printing on";
  SaveAs(Path("samples.plv"));
  // Zeroing the pages between the save and the open means that the sample values found afterwards
  // can only have come from the file.
  Click("mnuResetAllZero");
  EXPECT_DOUBLE_EQ(main().RentVsBuy().edtRVBGain().AsFloat(), 0);
  EXPECT_EQ(main().HomeSellersProceeds().cbHSPClosingMonth().Text(), "January");
  EXPECT_DOUBLE_EQ(main().MortgageQualifier().edtCalculatedHousingRatio().AsFloat(), 19)
      << "not stored, not reset to zero";

  Open(Path("samples.plv"));
  EXPECT_TRUE(services.messages.empty());
  EXPECT_DOUBLE_EQ(main().RentVsBuy().edtRVBGain().AsFloat(), 68743.51);
  EXPECT_EQ(main().HomeSellersProceeds().cbHSPClosingMonth().Text(), "July");
  EXPECT_DOUBLE_EQ(main().LoanSpread().edtLoan().AsFloat(), 100000);
  EXPECT_EQ(main().CurrentFileName(), Path("samples.plv"));
}

// Set from another page, the closing costs are not recalculated: their sample
// escrow amounts must already be what the calculation makes of the inputs
// (no mortgage insurance at 20 % down, three months of 150 in taxes).
TEST_F(DocumentsTest, SampleEscrowsOfAHiddenClosingCostsPageAreTheCalculatedOnes) {
  Click("mnuPopCalcsQC");
  Click("mnuResetAllSamples");
  SaveAs(Path("samples.plv"));
  const std::string text = Read(Path("samples.plv"));
  auto& ecc = main().ClosingCosts();
  // Same order as the expected numbers below: 360 belongs to edtHOIP and 450 to edtPTI.
  const std::vector<ui::PictureField*> escrows = {&ecc.edtII(), &ecc.edtPMII(), &ecc.edtHOIP(),
                                                  &ecc.edtHOII(), &ecc.edtPTI()};
  std::vector<double> stored;
  for (ui::PictureField* field : escrows) stored.push_back(field->AsFloat());
  EXPECT_EQ(stored, (std::vector<double>{391.23, 0, 360, 60, 450}));
  // The fields show only what the window holds. For two of them the table of document lines gives
  // the place in the saved text, to check that the same amounts were written.
  for (const DocumentLine& line : DocumentLines()) {
    if (std::string(line.name) == "edtPMII") {
      EXPECT_EQ(Line(text, line.number), "0");
    }
    if (std::string(line.name) == "edtPTI") {
      EXPECT_EQ(Line(text, line.number), "450");
    }
  }

  // Runs the calculation that the reset left out, with edtECCIncome as the field that set it off.
  // The five amounts are compared exactly, so a sample value that is only nearly right fails here.
  app.Dispatch(&ecc.edtECCIncome(), [&] { ecc.CalcECC(ecc.edtECCIncome()); });
  std::vector<double> calculated;
  for (ui::PictureField* field : escrows) calculated.push_back(field->AsFloat());
  EXPECT_EQ(calculated, stored);
}

TEST_F(DocumentsTest, ADamagedDocumentIsRefusedWholeWithAClearMessage) {
  Click("mnuPopCalcsQC");
  Click("mnuResetAllSamples");
  SaveAs(Path("good.plv"));
  std::string text = Read(Path("good.plv"));
  // Only the text after the last break is replaced, so each line before it is still good. A reader
  // that applied values as it went would have filled the pages before it met the bad line.
  text.replace(text.rfind("\r\n") + 2, std::string::npos, "not a number");
  // The unnamed stream is closed at the end of this statement, so the whole text is on the disk
  // before Open reads it.
  std::ofstream(Path("bad.plv"), std::ios::binary) << text;
  Click("mnuResetAllZero");
  // SaveAs had made good.plv the current document; with the name emptied, the last check shows
  // that a refused file does not become current either.
  main().SetCurrentFileName("");

  Open(Path("bad.plv"));
  EXPECT_EQ(services.MessageTexts(),
            (std::vector<std::string>{"This file is not a Plenivar document, or it is damaged."}));
  EXPECT_DOUBLE_EQ(main().RentVsBuy().edtRVBGain().AsFloat(), 0)
      << "nothing of the file was applied";
  EXPECT_EQ(main().CurrentFileName(), "");
}

// Both refusals say what is wrong: the other decimal separator with the line
// that shows it, and the field that holds a value no document can store.
TEST_F(DocumentsTest, RefusedDocumentsSayWhatIsWrong) {
  Click("mnuPopCalcsQC");
  Click("mnuResetAllSamples");
  SaveAs(Path("dot.plv"));
  std::string comma = Read(Path("dot.plv"));
  // Every decimal point changes, so 68743.51 becomes 68743,51. The sample amounts guarantee a line
  // with a comma, without which the search below would not end.
  std::replace(comma.begin(), comma.end(), '.', ',');
  std::ofstream(Path("comma.plv"), std::ios::binary) << comma;
  int first = 0;
  while (Line(comma, first).find(',') == std::string::npos) ++first;

  Open(Path("comma.plv"));
  EXPECT_EQ(services.MessageTexts(),
            std::vector<std::string>{
                "The numbers of this document use \",\" as the decimal separator, but this "
                "computer's settings use \".\": line " +
                std::to_string(first) + " reads '" + Line(comma, first) +
                "'. To open it, set the decimal separator to \",\"."});
  EXPECT_EQ(main().CurrentFileName(), Path("dot.plv"));

  services.messages.clear();
  // Set straight into the field, without a calculation. dot.plv is still the current document, so
  // Save aims at that file, and its text must come through the refusal unchanged.
  main().RentVsBuy().edtRVBGain().SetAsFloat(std::numeric_limits<double>::infinity());
  Click("mnuFileSave");
  ASSERT_EQ(services.MessageTexts().size(), 1u);
  const std::string text = services.MessageTexts()[0];
  // rfind with position 0 can match only at the very start, so this tests how the message begins.
  // The field's caption, between this part and the next, is left open.
  EXPECT_EQ(text.rfind("This document cannot be saved: the field \"", 0), 0u) << text;
  EXPECT_NE(text.find("\" (edtRVBGain) holds the value INF, which a document cannot store."),
            std::string::npos)
      << text;
  EXPECT_EQ(Read(Path("dot.plv")).find("INF"), std::string::npos) << "the file stays as it was";
}

// A document that fails before anything is applied leaves the previous one
// current; one whose values are all applied before a recalculation fails is the
// current document, so Save writes there and not into the previous file.
TEST_F(DocumentsTest, AnOpenThatFailsAfterApplyingItsValuesMakesTheFileCurrent) {
  Click("mnuPopCalcsQC");
  Click("mnuResetAllSamples");
  Click("mnuPopCalcsMain");
  SaveAs(Path("previous.plv"));
  const std::string previous = Read(Path("previous.plv"));
  // Returns the text of previous.plv with some lines exchanged. Line numbers count from 0 and must
  // exist, as the index is not checked. The lines are joined without a break at the end, so the
  // copy differs from the original only in the lines named.
  auto withLines = [&](std::initializer_list<std::pair<int, const char*>> changes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = previous.find("\r\n", start)) != std::string::npos;
         start = end + 2)
      lines.push_back(previous.substr(start, end - start));
    lines.push_back(previous.substr(start));
    for (const auto& [line, text] : changes) lines[static_cast<std::size_t>(line)] = text;
    std::string text;
    for (const std::string& line : lines) text += (text.empty() ? "" : "\r\n") + line;
    return text;
  };
  std::ofstream(Path("damaged.plv"), std::ios::binary) << withLines({{100, "x"}});
  // A negative loan in the rate table: the spread table's build fails.
  std::ofstream(Path("late.plv"), std::ios::binary) << withLines({{116, "-100000"}, {120, "2"}});

  Open(Path("damaged.plv"));
  EXPECT_EQ(services.MessageTexts().size(), 1u);
  EXPECT_EQ(main().CurrentFileName(), Path("previous.plv"));
  // The refused open leaves the bare program title in the caption, although previous.plv is still
  // the current document.
  EXPECT_EQ(main().Caption(), kProgramTitle);

  services.messages.clear();
  Open(Path("late.plv"));
  ASSERT_EQ(services.MessageTexts().size(), 1u);
  EXPECT_EQ(services.MessageTexts()[0].rfind("Valid results cannot be calculated", 0), 0u);
  // The message came from the recalculation, after the values had gone into the fields: the
  // negative loan is on the page and the file's name is current.
  EXPECT_DOUBLE_EQ(main().LoanSpread().edtLoan().AsFloat(), -100000);
  EXPECT_EQ(main().CurrentFileName(), Path("late.plv"));
  EXPECT_EQ(main().Caption(), std::string(kProgramTitle) + " - late.plv");

  Click("mnuFileSave");
  EXPECT_EQ(Read(Path("previous.plv")), previous) << "the previous document is left alone";
  // With a break on both sides the number must fill a line of its own; a longer number that
  // contains it would not match.
  EXPECT_NE(Read(Path("late.plv")).find("\r\n-100000\r\n"), std::string::npos);
}

}  // namespace
}  // namespace plenivar::testing
