// The document file: every line in its place, the number forms, what the
// reader accepts and what it refuses (before anything changes), the order of
// the reader's follow-up work, and the file on disk.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "calculators/calculator_page.h"
#include "finance/errors.h"
#include "platform/application.h"
#include "platform/choice_controls.h"
#include "platform/number_format.h"
#include "platform/picture_field.h"
#include "platform/text_file.h"
#include "storage/document_file.h"
#include "storage/document_lines.h"
#include "support/scripted_services.h"
#include "support/temp_folder.h"

namespace plenivar::testing {

namespace fs = std::filesystem;

// A bare main form with every control the document names, and the hidden
// memo; the document command tests use it too.
ui::Memo& AddDocumentControls(ui::Form& form, const std::string& except = {}) {
  for (const DocumentLine& line : DocumentLines()) {
    // Skipping the one named control gives the incomplete form that the missing-control test
    // needs.
    if (line.name == except) continue;
    switch (line.target) {
      // These values live in CalculatorState and have no control on the form.
      case LineTarget::State:
        break;
      case LineTarget::EntryField:
        if (line.type == LineType::Int16)
          form.Add<ui::PictureField>(nullptr, line.name, ui::FieldType::Int16, masks::kCount);
        else
          form.Add<ui::PictureField>(nullptr, line.name, ui::FieldType::Double, masks::kDecimal);
        break;
      case LineTarget::ChoiceGroup:
        // Four items make 0 to 3 the valid choices, which later tests rely on: a 7 in the document
        // ends as 3.
        form.Add<ui::RadioGroup>(
            nullptr, line.name, "Calculate",
            std::vector<std::string>{"Payment", "Loan Amount", "Interest Rate", "Term in Months"});
        break;
      case LineTarget::MonthBox:
        form.Add<ui::ComboBox>(
            nullptr, line.name,
            std::vector<std::string>{"January", "February", "March", "April", "May", "June", "July",
                                     "August", "September", "October", "November", "December"});
        break;
    }
  }
  return form.Add<ui::Memo>(nullptr, "memFileContents");
}

// A document whose lines all differ: n.25 on Double lines, -3n on Int16
// lines, 100000 + n on the preference integers, item 2 of the Loan Spread
// choice and "November". Every text is in the form the writer gives.
std::vector<std::string> SampleDocumentLines() {
  std::vector<std::string> lines;
  for (const DocumentLine& line : DocumentLines()) {
    switch (line.type) {
      case LineType::Double:
        lines.push_back(std::to_string(line.number) + ".25");
        break;
      case LineType::Int16:
        lines.push_back(std::to_string(-3 * line.number));
        break;
      case LineType::Int32:
        // Values above 32767 would expose a reader that cut the preference lines to 16 bits. The
        // choice needs its own small number, because an index past the last item is pulled back to
        // 3 and would not come back as written.
        lines.push_back(
            line.target == LineTarget::ChoiceGroup ? "2" : std::to_string(100000 + line.number));
        break;
      case LineType::Text:
        lines.push_back("November");
        break;
    }
  }
  return lines;
}

namespace {

// Keeps the calls ReadDocument makes to the host, in order. onCall runs while that read is still
// under way, so a test can look at the values as they stand at the moment of the call.
class RecordingDocumentHost : public DocumentHost {
 public:
  std::string VisiblePageName() const override { return page; }
  void CalcAmortization(ui::Component&) override { Record("CalcAmortization"); }
  void ChooseLoanSpreadCalculator(ui::Component&) override { Record("ChooseLoanSpreadCalculator"); }

  std::string page = "Menu";
  std::vector<std::string> calls;
  std::function<void()> onCall;

 private:
  void Record(const char* call) {
    calls.push_back(call);
    // Calling an empty std::function throws, and most tests set none.
    if (onCall) onCall();
  }
};

std::string FileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Binary mode writes the line breaks exactly as given, which the line break tests depend on. An
// existing file is replaced.
void PutFile(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

class DocumentFileTest : public ::testing::Test {
 protected:
  DocumentFileTest() {
    // Counts the click first and then runs onChoice if a test set one, so a click whose onChoice
    // throws is counted too.
    choice.OnClick = [this](ui::Component&) {
      ++choiceClicks;
      if (onChoice) onChoice();
    };
  }

  ui::PictureField& Field(const std::string& name) { return form.Get<ui::PictureField>(name); }

  // The values of all 184 lines, read straight from the controls and the state.
  std::vector<std::string> Values() const {
    // Fixed settings give the point form whatever separator the document was read with, so the
    // result compares directly with SampleDocumentLines.
    const auto us = ui::RegionalSettings::UnitedStates();
    std::vector<std::string> values;
    for (const DocumentLine& line : DocumentLines()) {
      switch (line.target) {
        case LineTarget::State:
          // A state line reaches its value through one of two member pointers; a null doubleMember
          // means that the integer one is used.
          values.push_back(line.doubleMember ? ui::NumberText(state.*(line.doubleMember), us)
                                             : std::to_string(state.*(line.integerMember)));
          break;
        case LineTarget::EntryField: {
          const auto& field = form.Get<ui::PictureField>(line.name);
          values.push_back(line.type == LineType::Int16 ? std::to_string(field.AsInteger())
                                                        : ui::NumberText(field.AsFloat(), us));
          break;
        }
        case LineTarget::ChoiceGroup:
          values.push_back(std::to_string(choice.ItemIndex()));
          break;
        case LineTarget::MonthBox:
          values.push_back(month.Text());
          break;
      }
    }
    return values;
  }

  fs::path Folder() {
    // Made on first use, so tests that stay off the disk create no folder. Later calls in the same
    // test return the same one.
    if (!temp) temp.emplace("plenivar_doc");
    return temp->Path();
  }

  ScriptedServices services;
  ui::Application app{services, "/opt/plenivar/plenivar"};
  ui::Form form{app, "frmMain"};
  // Has to come before choice and month: building memo is what adds the controls they look up.
  ui::Memo& memo = AddDocumentControls(form);
  ui::RadioGroup& choice = form.Get<ui::RadioGroup>("rgCalculate");
  ui::ComboBox& month = form.Get<ui::ComboBox>("cbHSPClosingMonth");
  CalculatorState state;
  RecordingDocumentHost host;
  DocumentFile document{form, state, memo, host};
  int choiceClicks = 0;
  std::function<void()> onChoice;
  std::optional<TempFolder> temp;
};

// Positions and types checked against the format itself, not against the table.
TEST(DocumentLinesTest, KeepTheFormatsPositionsAndTypes) {
  struct Row {
    int line;
    const char* name;
    LineType type;
  };
  // The names are spelled out by hand so that a line added to or dropped from the table shows up:
  // the rows after that place would meet a neighbour's name. Row 183 pins the end.
  const Row rows[] = {
      {0, "ValueSet", LineType::Int32},
      {3, "PrefTermInMonths", LineType::Int32},
      {7, "PrefDownpayment", LineType::Double},
      {8, "DefaultCalc", LineType::Int32},
      {9, "edtLA", LineType::Double},
      {12, "edtN", LineType::Int16},
      {25, "edtEccTerm", LineType::Int16},
      {44, "edtEccCDebtRatio", LineType::Double},
      {45, "edtLOF", LineType::Double},
      {65, "edtPTIMonths", LineType::Int16},
      {85, "edtRVBGain", LineType::Double},
      {103, "edtTotalSaved", LineType::Double},
      {113, "edtTimeSavedMonths", LineType::Double},
      {118, "edtTerm", LineType::Int16},
      {120, "rgCalculate", LineType::Int32},
      {139, "edtPPCNewTerm", LineType::Int16},
      {147, "cbHSPClosingMonth", LineType::Text},
      {174, "edtMQTerm3", LineType::Int16},
      {183, "edtMQPurchasePrice3", LineType::Double},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    EXPECT_STREQ(DocumentLines()[row.line].name, row.name);
    EXPECT_EQ(DocumentLines()[row.line].type, row.type);
  }
}

TEST_F(DocumentFileTest, ReadPutsEveryLineInItsPlaceAndWriteGivesTheSameLinesBack) {
  memo.Lines() = SampleDocumentLines();
  document.ReadDocument(form);
  EXPECT_EQ(Values(), SampleDocumentLines());
  EXPECT_EQ(state.PrefTermInMonths, 100003);  // no 16-bit limit on the preference lines
  EXPECT_EQ(Field("edtN").AsInteger(), -36);
  EXPECT_EQ(choice.ItemIndex(), 2);

  // Other text goes in first, so the comparison cannot pass on lines left from the read. It also
  // shows that writing replaces the memo's contents instead of adding to them.
  memo.Lines() = {"left over"};
  document.WriteDocument();
  EXPECT_EQ(memo.Lines(), SampleDocumentLines());
}

TEST_F(DocumentFileTest, NumbersAreWrittenInTheGeneralFormWithTheRegionalSeparator) {
  struct Case {
    double value;
    const char* point;
    const char* comma;
  };
  // Fifteen significant digits are kept: 0.1 + 0.2 comes out as 0.3, and the 16 digits of
  // -1234567890123456 round to -1.23456789012346E15. Small values turn to the exponent form
  // between 0.0001 and 0.00005, large ones somewhere above 100000 and no later than 1e15. Negative
  // zero loses its sign.
  const Case cases[] = {
      {8.75, "8.75", "8,75"},
      {100000, "100000", "100000"},
      {-3.68, "-3.68", "-3,68"},
      {0.0001, "0.0001", "0,0001"},
      {0.00005, "5E-5", "5E-5"},
      {1e15, "1E15", "1E15"},
      {0, "0", "0"},
      {-0.0, "0", "0"},
      {-1234567890123456.0, "-1.23456789012346E15", "-1,23456789012346E15"},
      {0.1 + 0.2, "0.3", "0,3"},
  };
  const auto us = ui::RegionalSettings::UnitedStates();
  const auto germany = ui::RegionalSettings::Germany();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.point);
    state.PrefLoanAmount = c.value;
    document.WriteDocument(us);
    EXPECT_EQ(memo.Lines()[1], c.point);
    document.WriteDocument(germany);
    EXPECT_EQ(memo.Lines()[1], c.comma);
  }
}

TEST_F(DocumentFileTest, ADocumentIsTiedToItsDecimalSeparator) {
  memo.Lines() = SampleDocumentLines();
  document.ReadDocument(form);
  document.WriteDocument(ui::RegionalSettings::Germany());
  EXPECT_EQ(memo.Lines()[1], "1,25");

  // Cleared so that the read below has to bring 1.25 back.
  state.PrefLoanAmount = 0;
  document.ReadDocument(form, ui::RegionalSettings::Germany());
  EXPECT_EQ(Values(), SampleDocumentLines());
  // Each refusal says which separator the document has and where it shows.
  struct Case {
    std::vector<std::string> lines;
    ui::RegionalSettings settings;
    std::string message;
  };
  // The memo still holds the comma document written above, since reading leaves it alone. Each
  // case copies its lines, so overwriting the memo in the loop does not disturb the next case.
  const Case cases[] = {
      {memo.Lines(), ui::RegionalSettings::UnitedStates(),
       "The numbers of this document use \",\" as the decimal separator, but this computer's "
       "settings use \".\": line 1 reads '1,25'. To open it, set the decimal separator to \",\"."},
      {SampleDocumentLines(), ui::RegionalSettings::Germany(),
       "The numbers of this document use \".\" as the decimal separator, but this computer's "
       "settings use \",\": line 1 reads '1.25'. To open it, set the decimal separator to \".\"."},
  };
  for (const Case& c : cases) {
    memo.Lines() = c.lines;
    try {
      document.ReadDocument(form, c.settings);
      ADD_FAILURE() << "read";
    } catch (const DocumentError& error) {
      EXPECT_EQ(error.Line(), 1);
      EXPECT_EQ(error.Why(), DocumentError::Reason::OtherDecimalSeparator);
      EXPECT_EQ(error.what(), c.message);
    }
  }
}

TEST_F(DocumentFileTest, ReaderAcceptsEveryFormOfItsLines) {
  struct Case {
    int line;
    std::string text;
    std::string value;  // as Values() shows it
  };
  const std::string longMonth(60, 'm');
  // The length is given because the text has a zero byte inside; without it the string would end
  // after three bytes.
  const std::string eightBit = std::string("\xE9t\xE9\0!", 5);  // kept byte for byte
  // Int16 lines wrap instead of failing: 70000 - 65536 = 4464. They also take hexadecimal after $
  // or 0x, so $1F is 31. A number too small for a double, such as 1E-400, becomes 0. The choice is
  // held to its items: 7 becomes 3, the last one, and -5 becomes -1, none chosen. The month takes
  // text that is not in its list.
  const Case cases[] = {
      {1, " 8.75 ", "8.75"},
      {1, "+5", "5"},
      {1, "1e3", "1000"},
      {1, "-2.5E-1", "-0.25"},
      {1, "1E-400", "0"},
      {12, "70000", "4464"},
      {12, "-1", "-1"},
      {12, "+7", "7"},
      {12, "  7", "7"},
      {12, "$1F", "31"},
      {12, "0x10", "16"},
      {0, "-7", "-7"},
      {8, "2147483647", "2147483647"},
      {120, "7", "3"},
      {120, "-5", "-1"},
      {120, "0", "0"},
      {147, "", ""},
      {147, "Smarch", "Smarch"},
      {147, longMonth, longMonth},
      {147, eightBit, eightBit},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.line) + ": " + c.text);
    // Rebuilt for each case, so that one line differs from the sample and a side effect on any
    // other line would show.
    memo.Lines() = SampleDocumentLines();
    memo.Lines()[c.line] = c.text;
    document.ReadDocument(form);
    auto expected = SampleDocumentLines();
    expected[c.line] = c.value;
    EXPECT_EQ(Values(), expected);
    // Writing gives the plain form, not the text that was read: " 8.75 " comes back as "8.75" and
    // "$1F" as "31".
    document.WriteDocument();
    EXPECT_EQ(memo.Lines(), expected);
  }
}

TEST_F(DocumentFileTest, ABadLineIsRefusedBeforeAnyValueChanges) {
  struct Case {
    int line;
    std::string text;
  };
  const Case cases[] = {
      {1, ""},      {1, "abc"},        {1, "1,000.5"},       {1, "8.75\t"},
      {1, "8.75x"}, {1, "1E400"},  // beyond the double range: not a math error, nothing is repaired
      {9, "1 000"}, {12, "360 "},      {12, "3.5"},          {12, ""},
      {12, "\xE9"}, {0, "2147483648"}, {120, "-2147483649"}, {50, std::string("1\0", 2)},
      {183, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.line) + ": " + c.text);
    const auto before = Values();
    memo.Lines() = SampleDocumentLines();
    memo.Lines()[c.line] = c.text;
    try {
      document.ReadDocument(form);
      ADD_FAILURE() << "read";
    } catch (const DocumentError& error) {
      EXPECT_EQ(error.Line(), c.line);
      // DocumentError is also a ConvertError, so a handler for conversion errors in general
      // catches it too.
      EXPECT_NE(dynamic_cast<const ConvertError*>(&error), nullptr);
    }
    EXPECT_EQ(Values(), before);
    // A completed read sets the locks, so finding the defaults here shows that the follow-up work
    // did not start.
    EXPECT_EQ(state.Locks, ClosingCostLocks{});
    EXPECT_EQ(choiceClicks, 0);
    EXPECT_TRUE(host.calls.empty());
  }
}

TEST_F(DocumentFileTest, AShortDocumentFailsAtItsFirstMissingNumberAndChangesNothing) {
  struct Case {
    std::size_t lines;
    int failing;
  };
  // A missing month line is an empty text, which is accepted.
  const Case cases[] = {{0, 0}, {100, 100}, {147, 148}, {183, 183}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines);
    const auto before = Values();
    memo.Lines() = SampleDocumentLines();
    memo.Lines().resize(c.lines);
    try {
      document.ReadDocument(form);
      ADD_FAILURE() << "read";
    } catch (const DocumentError& error) {
      EXPECT_EQ(error.Line(), c.failing);
    }
    EXPECT_EQ(Values(), before);
  }
}

TEST_F(DocumentFileTest, TheChoiceRunsLastWithTheWholeDocumentInPlace) {
  state.LoanSpreadMode = 0;
  // Runs inside ReadDocument, so these checks see the form at the time of the click.
  // edtMQPurchasePrice3 is the last line, 183, so finding its value means the lines were applied
  // before the choice was made.
  onChoice = [this] {
    EXPECT_EQ(Field("edtLoan").AsFloat(), 116.25);
    EXPECT_EQ(Field("edtPayment").AsFloat(), 119.25);
    EXPECT_EQ(Field("edtMQPurchasePrice3").AsFloat(), 183.25);
    EXPECT_EQ(state.Locks, ClosingCostLocks::AllLocked());
  };
  memo.Lines() = SampleDocumentLines();
  document.ReadDocument(form);
  EXPECT_EQ(choiceClicks, 1);

  document.ReadDocument(form);  // the same item again runs nothing
  EXPECT_EQ(choiceClicks, 1);

  memo.Lines()[kLoanSpreadChoiceLine] = "-5";  // no item: nothing runs either
  document.ReadDocument(form);
  EXPECT_EQ(choice.ItemIndex(), -1);
  EXPECT_EQ(choiceClicks, 1);
  // With the handler still attached, the unchanged count means that no click was raised, not that
  // the reader had removed the handler.
  ASSERT_TRUE(choice.OnClick);
}

TEST_F(DocumentFileTest, OnlyTheShowingAmortOrLsPageIsRecalculatedAfterAllValues) {
  struct Case {
    const char* page;
    std::vector<std::string> calls;
  };
  // The page name is matched by case, so "amort" causes no call.
  const Case cases[] = {
      {"Amort", {"CalcAmortization"}},
      {"LS", {"ChooseLoanSpreadCalculator"}},
      {"ECC", {}},
      {"Menu", {}},
      {"amort", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page);
    host.page = c.page;
    host.calls.clear();
    // The lock and the last field are undone before each read, because what the former case left
    // behind would otherwise satisfy the checks in onCall.
    state.Locks.RatiosLocked = 0;
    Field("edtMQPurchasePrice3").SetAsFloat(0);
    host.onCall = [this] {
      EXPECT_EQ(Values(), SampleDocumentLines());
      EXPECT_EQ(state.Locks.RatiosLocked, 1);
    };
    memo.Lines() = SampleDocumentLines();
    document.ReadDocument(form);
    EXPECT_EQ(host.calls, c.calls);
    // Checked again outside onCall, since a page without a call does not run it.
    EXPECT_EQ(state.Locks, ClosingCostLocks::AllLocked());
  }
}

TEST_F(DocumentFileTest, AFailingLoanSpreadBuildLeavesTheRestOfTheDocumentApplied) {
  // On this page a read otherwise ends with CalcAmortization. The empty call list below shows that
  // the choice comes before that step and that its error stops it, with the values and locks
  // already in place.
  host.page = "Amort";
  onChoice = [] { throw MathError(MathErrorKind::Overflow); };
  memo.Lines() = SampleDocumentLines();
  EXPECT_THROW(document.ReadDocument(form), MathError);
  EXPECT_EQ(Values(), SampleDocumentLines());
  EXPECT_EQ(state.Locks, ClosingCostLocks::AllLocked());
  EXPECT_TRUE(host.calls.empty());
}

TEST_F(DocumentFileTest, WriterRefusesWhatNoDocumentCouldGiveBack) {
  const double kInfinity = std::numeric_limits<double>::infinity();
  struct Case {
    const char* what;
    std::function<void()> set;
    int line;
    std::string holds;  // in the message
  };
  // Each entry spoils one value. The line break matters because the month would fill two lines of
  // the memo and push the lines after it one place down.
  const Case cases[] = {
      {"infinity", [&] { state.PrefLoanAmount = kInfinity; }, 1,
       "the value PrefLoanAmount holds the value INF"},
      {"not a number", [&] { state.PrefDownpayment = std::numeric_limits<double>::quiet_NaN(); }, 7,
       "the value PrefDownpayment holds the value NAN"},
      // Taken to 15 digits it rounds past the double range.
      {"largest double", [&] { state.PrefMonthlyPayment = std::numeric_limits<double>::max(); }, 4,
       "the value PrefMonthlyPayment holds the value 1.79769313486232E308"},
      {"field at infinity", [&] { Field("edtLA").SetAsFloat(-kInfinity); }, 9,
       "the field edtLA holds the value -INF"},
      {"month with a line break", [&] { month.SetText("May\r\nJune"); }, 147,
       "the field cbHSPClosingMonth holds a line break"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    memo.Lines() = SampleDocumentLines();
    // A full read first puts right what the previous case spoiled, so each case has a single value
    // to refuse.
    document.ReadDocument(form);
    c.set();
    // Finding this text afterwards shows that the values are checked before the memo is touched.
    memo.Lines() = {"kept"};
    try {
      document.WriteDocument();
      ADD_FAILURE() << "written";
    } catch (const DocumentError& error) {
      EXPECT_EQ(error.Line(), c.line);
      EXPECT_EQ(error.Why(), DocumentError::Reason::UnstorableValue);
      EXPECT_EQ(error.what(),
                "This document cannot be saved: " + c.holds + ", which a document cannot store.");
    }
    EXPECT_EQ(memo.Lines(), std::vector<std::string>{"kept"});
  }
}

TEST_F(DocumentFileTest, AMissingControlStopsBothOperationsBeforeTheyChangeAnything) {
  ui::Form other(app, "frmOther");
  // The control left out belongs to the last line, so a reader that looked up controls as it went
  // would have applied the lines before it by the time it failed.
  ui::Memo& otherMemo = AddDocumentControls(other, "edtMQPurchasePrice3");
  // Shares the fixture's state, still at its defaults here, so ValueSet would turn from 0 to
  // 100000 if the read had applied anything to it.
  DocumentFile incomplete(other, state, otherMemo, host);
  otherMemo.Lines() = SampleDocumentLines();
  EXPECT_THROW(incomplete.ReadDocument(other), std::out_of_range);
  EXPECT_EQ(state.ValueSet, 0);
  EXPECT_EQ(other.Get<ui::PictureField>("edtLA").AsFloat(), 0);
  EXPECT_THROW(incomplete.WriteDocument(), std::out_of_range);
  // The fields of this form are still 0, so a memo that had been rewritten would differ from the
  // sample.
  EXPECT_EQ(otherMemo.Lines(), SampleDocumentLines());
}

TEST_F(DocumentFileTest, SavedFileHoldsTheLinesWithCrLfBetweenAndNoneAfter) {
  const fs::path path = Folder() / "doc.plv";
  // SaveFile writes the memo as it stands and does not ask whether it holds a document, so three
  // short lines will do.
  memo.Lines() = {"1", "", "x"};
  document.SaveFile(path.string());
  EXPECT_EQ(FileBytes(path), "1\r\n\r\nx");

  memo.Lines() = SampleDocumentLines();
  document.ReadDocument(form);
  document.WriteDocument();
  document.SaveFile(path.string());
  const std::string bytes = FileBytes(path);
  std::size_t pairs = 0;
  for (std::size_t at = bytes.find("\r\n"); at != std::string::npos;
       at = bytes.find("\r\n", at + 2))
    ++pairs;
  // 184 lines have 183 breaks between them.
  EXPECT_EQ(pairs, 183u);
  // The search starts at the last two bytes, so it finds a break that ends the file.
  EXPECT_EQ(bytes.find_first_of("\r\n", bytes.size() - 2), std::string::npos);
  // One entry after two saves: the second replaced the first, and no working file stays behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(Folder()), fs::directory_iterator()), 1);
}

TEST_F(DocumentFileTest, AnyKindOfLineBreakReadsAlikeAndLinesAfterTheLastAreIgnored) {
  struct Case {
    const char* what;
    const char* separator;
    const char* tail;
  };
  const Case cases[] = {
      {"CR LF", "\r\n", ""},
      {"LF", "\n", ""},
      {"CR", "\r", ""},
      {"break after the last line", "\r\n", "\r\n"},
      {"lines after the last", "\r\n", "\r\nextra\r\n???"},
  };
  const fs::path path = Folder() / "doc.plv";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PutFile(path, ui::JoinLines(SampleDocumentLines(), c.separator) + c.tail);
    // Emptied so that "November" has to come from this case's file and not from the one before.
    month.SetText({});
    document.LoadFile(path.string());
    document.ReadDocument(form);
    EXPECT_EQ(Values(), SampleDocumentLines());
  }

  // An LF CR pair is two breaks: an empty line between.
  PutFile(path, "a\n\rb\r\n\r\nc");
  document.LoadFile(path.string());
  // A CR LF pair counts once, which is why the two pairs after b leave one empty line.
  EXPECT_EQ(memo.Lines(), (std::vector<std::string>{"a", "", "b", "", "c"}));
}

TEST_F(DocumentFileTest, LoadRefusesWhatCannotBeADocumentAndKeepsTheBuffer) {
  const fs::path large = Folder() / "large.plv";
  // One byte over the limit; a file of exactly the limit is accepted further down.
  PutFile(large, std::string(kMaxDocumentBytes + 1, '1'));
  const fs::path missing = Folder() / "missing.plv";
  for (const fs::path& path : {large, missing, Folder()}) {
    SCOPED_TRACE(path.string());
    memo.Lines() = {"kept"};
    EXPECT_THROW(document.LoadFile(path.string()), std::runtime_error);
    EXPECT_EQ(memo.Lines(), std::vector<std::string>{"kept"});
  }

  const fs::path limit = Folder() / "limit.plv";
  PutFile(limit, std::string(kMaxDocumentBytes, '1'));
  document.LoadFile(limit.string());
  // The text has no break, so it is one line. Loading does not check whether that line makes a
  // document.
  EXPECT_EQ(memo.Lines().size(), 1u);
}

TEST_F(DocumentFileTest, ABinaryFileLoadsAsTextAndIsRefusedAsADocument) {
  std::string bytes;
  // 37 and 256 have no common factor, so the 4096 bytes hold each byte value 16 times, zero, CR
  // and LF included.
  for (int i = 0; i < 4096; ++i) bytes.push_back(static_cast<char>((i * 37) % 256));
  const fs::path path = Folder() / "binary.plv";
  PutFile(path, bytes);
  const auto before = Values();
  document.LoadFile(path.string());
  EXPECT_THROW(document.ReadDocument(form), DocumentError);
  EXPECT_EQ(Values(), before);
}

TEST_F(DocumentFileTest, AFailedSaveLeavesTheOldFileWhole) {
  const fs::path blocker = Folder() / "plain.txt";
  PutFile(blocker, "not a folder");
  const fs::path readOnly = Folder() / "readonly.plv";
  PutFile(readOnly, "old");
  fs::permissions(readOnly, fs::perms::owner_read | fs::perms::group_read);
  const fs::path folderTarget = Folder() / "folder.plv";
  fs::create_directory(folderTarget);
  memo.Lines() = {"new"};
  // Three causes of failure: a plain file where a folder is needed, a target without write
  // permission, and a folder in the target's place.
  for (const fs::path& path : {blocker / "doc.plv", readOnly, folderTarget}) {
    SCOPED_TRACE(path.string());
    EXPECT_THROW(document.SaveFile(path.string()), std::runtime_error);
  }
  EXPECT_EQ(FileBytes(blocker), "not a folder");
  EXPECT_EQ(FileBytes(readOnly), "old");
  EXPECT_TRUE(fs::is_directory(folderTarget));
  // The three entries are those made above, so a failed save leaves no extra file behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(Folder()), fs::directory_iterator()), 3);
}

TEST_F(DocumentFileTest, SavingThroughALinkReplacesTheFileItNames) {
  const fs::path real = Folder() / "real.plv";
  const fs::path link = Folder() / "link.plv";
  PutFile(real, "old");
  // The target is relative, so it is resolved against the link's own folder and not the current
  // directory.
  fs::create_symlink("real.plv", link);
  memo.Lines() = {"new"};
  document.SaveFile(link.string());
  // symlink_status looks at the link and not at what it points to, so this fails if the save put a
  // plain file in the link's place.
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(link)));
  EXPECT_EQ(FileBytes(real), "new");
}

}  // namespace
}  // namespace plenivar::testing
