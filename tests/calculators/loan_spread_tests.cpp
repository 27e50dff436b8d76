// The Loan Spread page: its looks per mode, its grid rules, its four tables,
// how a failing build leaves the grid, and its reset.
#include <array>
#include <exception>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "calculators/loan_spread_page.h"
#include "finance/errors.h"
#include "page_fixture.h"
#include "platform/regional_settings.h"

namespace plenivar::testing {
namespace {

using ui::Color;

// Column first, then row, as in StringGrid's Cell. The text may be null where only the position
// matters, as in FailureCase::firstOld; such an entry must not be given to ExpectCells.
struct CellText {
  int col;
  int row;
  const char* text;
};

class LoanSpreadTest : public PageTest<LoanSpreadPage> {
 protected:
  // Errors thrown inside a dispatched action are collected instead of ending the test. A test that
  // expects none has to look at errors, or a failed build could pass unnoticed.
  LoanSpreadTest() {
    Make("LS");
    app.SetExceptionHandler([this](ui::Component*, std::exception_ptr e) { errors.push_back(e); });
  }

  LoanSpreadPage& ls() { return *page; }
  ui::StringGrid& grid() { return ls().grdLS(); }
  const std::string& Cell(int col, int row) { return grid().Cell(col, row); }
  ui::PictureField& Field(const std::string& name) { return form.Get<ui::PictureField>(name); }
  ui::RadioGroup& Group(const std::string& name) { return form.Get<ui::RadioGroup>(name); }

  // Writes from code, which rebuilds nothing: the grid keeps its old table until a field is left,
  // an item is picked or Build is called. The field that the current mode computes is set too, and
  // the next successful build overwrites it.
  void SetInputs(double loan, double rate, int term, double payment) {
    ls().edtLoan().SetAsFloat(loan);
    ls().edtInterest().SetAsFloat(rate);
    ls().edtTerm().SetAsInteger(term);
    ls().edtPayment().SetAsFloat(payment);
  }
  // 786.70 is the payment for the other three values rounded to the cent, so each mode, given
  // three of them, comes back close to the fourth.
  void Sample() { SetInputs(100000, 8.75, 360, 786.7); }

  // As the user picks it; the item already shown runs nothing, so mode 0 is
  // reached through another item.
  void PickMode(int mode) {
    // The detour is a full switch with its own build. Going to mode 0 by way of mode 1 computes a
    // loan, which for the sample is $99,999.95 and replaces the 100,000 in edtLoan. Tests that
    // need exact inputs therefore set them after PickMode.
    if (ls().rgCalculate().ItemIndex() == mode) Pick(ls().rgCalculate(), mode == 0 ? 1 : 0);
    Pick(ls().rgCalculate(), mode);
  }
  void Pick(ui::RadioGroup& group, int item) {
    Dispatch(group, [&] { group.UserSelect(item); });
  }
  // Calls the builder directly, without a focus change or a pick. Dispatch passes its exceptions
  // on to errors.
  void Build() {
    Dispatch(grid(), [&] { ls().ChooseLoanSpreadCalculator(grid()); });
  }

  // Row by row, eight cells to a row, so cell (c, r) is at r * 8 + c; the step test indexes the
  // list that way.
  std::vector<std::string> AllCells() {
    std::vector<std::string> cells;
    for (int r = 0; r < grid().RowCount(); ++r)
      for (int c = 0; c < grid().ColCount(); ++c) cells.push_back(Cell(c, r));
    return cells;
  }
  void ExpectCells(const std::vector<CellText>& expected) {
    for (const CellText& e : expected)
      EXPECT_EQ(Cell(e.col, e.row), e.text) << "cell " << e.col << "," << e.row;
  }

  std::vector<std::exception_ptr> errors;
};

// Counts the grid's cell notifications, as the renderer hears them.
class CellsObserver : public ui::FormObserver {
 public:
  // Changes of other properties and of other controls are not counted. A build that batches its
  // cell writes adds one to the count, and so does a single SetCell outside a batch.
  void ControlChanged(ui::Control& control, ui::Property property) override {
    if (control.Name() == "grdLS" && property == ui::Property::Cells) ++cells;
  }
  void MenuChanged(ui::MenuItem&) override {}
  void TimerChanged(ui::Timer&) override {}
  void FormClosed() override {}
  int cells = 0;
};

// Rethrowing is the way to learn the type behind an exception_ptr. Catching by reference accepts
// classes derived from E as well. The pointer must not be null, which holds for the entries the
// handlers stored in errors.
template <class E>
bool Is(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const E&) {
    return true;
  } catch (...) {
    return false;
  }
}

// ---------------------------------------------------------------------------
// The page as created

TEST_F(LoanSpreadTest, CreationKeepsTheDesignedLookUntilTheFirstSwitch) {
  for (const char* name : {"edtLoan", "edtInterest", "edtTerm"})
    ExpectLockedLook(Field(name), false);
  // Yellow and out of the tab order, yet still editable.
  EXPECT_EQ(ls().edtPayment().BackColor(), Color::Yellow);
  EXPECT_FALSE(ls().edtPayment().TabStop());
  EXPECT_FALSE(ls().edtPayment().ReadOnly());
  for (const char* name : {"edtTotalPaid", "edtInterestPaid"}) ExpectLockedLook(Field(name), true);
  for (const char* name :
       {"edtLoan", "edtInterest", "edtTerm", "edtPayment", "edtTotalPaid", "edtInterestPaid"})
    EXPECT_EQ(Field(name).Hint(), "") << name;

  EXPECT_TRUE(ls().rgLoan().Visible());
  EXPECT_TRUE(ls().rgInterest().Visible());
  EXPECT_FALSE(ls().rgPayments().Visible());
  EXPECT_EQ(ls().rgCalculate().ItemIndex(), 0);
  // Item 3 is the start-up step of all three groups: $1000, .5 and $75. The expected tables below
  // build on these steps, and tests that pick another item return to 3 before their next case.
  for (ui::RadioGroup* g : {&ls().rgLoan(), &ls().rgInterest(), &ls().rgPayments()})
    EXPECT_EQ(g->ItemIndex(), 3) << g->Name();
  // These captions last only until the first mode switch, which words them differently, for
  // example "Increment Loan Amounts By".
  EXPECT_EQ(ls().lblLeft().Caption(), "Loan Amount Increment:");
  EXPECT_EQ(ls().lblRight().Caption(), "Interest Rate Increment:");

  // Nothing ran: no mode, no table, no print switch.
  EXPECT_EQ(state.LoanSpreadMode, 0);
  EXPECT_EQ(Cell(0, 0), "");
  EXPECT_EQ(Cell(4, 6), "");
  EXPECT_TRUE(host.switches.empty());
  EXPECT_EQ(state.LoanStepLabel, "");
}

TEST_F(LoanSpreadTest, ControlsCarryTheirCaptionsMasksAndItems) {
  // The term is the one 16-bit integer among these fields. That is why a very long term computed
  // in mode 3 keeps only its low bits there, while the totals are still right.
  const std::vector<std::tuple<const char*, const char*, ui::FieldType, int>> fields{
      {"edtLoan", "$#,###,###,###.##", ui::FieldType::Double, 17},
      {"edtInterest", "###.####%", ui::FieldType::Double, 9},
      {"edtTerm", "iiiiii", ui::FieldType::Int16, 6},
      {"edtPayment", "$#,###,###.##", ui::FieldType::Double, 13},
      {"edtTotalPaid", "$#,###,###.##", ui::FieldType::Double, 13},
      {"edtInterestPaid", "$#,###,###.##", ui::FieldType::Double, 13},
  };
  for (const auto& [name, mask, type, length] : fields) {
    SCOPED_TRACE(name);
    EXPECT_EQ(Field(name).Mask().Text(), mask);
    EXPECT_EQ(Field(name).Mask().MaxLength(), length);
    EXPECT_EQ(Field(name).Type(), type);
  }
  // Each field is named by its label, each step group by the heading over its slot.
  std::vector<std::pair<std::string, bool>> captions;
  // Only labels tied to a control are gathered; the cast gives null for anything that is no label.
  // The comparison also fixes the order in which the form holds these labels. rgPayments is
  // missing because, before a switch, no heading points to it.
  for (const auto& control : form.Controls())
    if (auto* label = dynamic_cast<ui::Label*>(control.get()); label && label->FocusControl())
      captions.emplace_back(label->FocusControl()->Name() + "=" + label->Caption(),
                            label->GetFont().bold);
  EXPECT_EQ(captions, (std::vector<std::pair<std::string, bool>>{
                          {"edtLoan=Loan", false},
                          {"edtInterest=Rate", false},
                          {"edtTerm=Months", false},
                          {"edtPayment=Payment", false},
                          {"edtTotalPaid=Total Amount Paid", true},
                          {"edtInterestPaid=Interest Paid", true},
                          {"rgLoan=Loan Amount Increment:", false},
                          {"rgInterest=Interest Rate Increment:", false}}));

  EXPECT_EQ(ls().rgCalculate().Caption(), "Calculate:");
  EXPECT_EQ(ls().rgCalculate().Items(),
            (std::vector<std::string>{"PMT (P && I)", "Loan Amount", "Rates", "Term (Months)"}));
  EXPECT_EQ(ls().rgLoan().Items(),
            (std::vector<std::string>{"$100", "$250", "$500", "$1000", "$2000", "$2500", "$3000",
                                      "$4000", "$5000"}));
  // These texts are not what the state keeps as the step's label: picking " .125" stores "1/8%",
  // and "1.0" stores "1%".
  EXPECT_EQ(ls().rgInterest().Items(), (std::vector<std::string>{" .125", " .25", " .375", " .5",
                                                                 " .625", " .75", " .875", "1.0"}));
  EXPECT_EQ(ls().rgPayments().Items(), (std::vector<std::string>{"$10", "$25", "$50", "$75", "$100",
                                                                 "$125", "$150", "$175", "$200"}));
  for (ui::RadioGroup* g : {&ls().rgLoan(), &ls().rgInterest(), &ls().rgPayments()})
    EXPECT_EQ(g->Columns(), 3) << g->Name();
  // The two slots; rgCalculate stands to their left, all in one panel.
  EXPECT_EQ(ls().rgLoan().Bounds().left, 251);
  EXPECT_EQ(ls().rgInterest().Bounds().left, 419);
  EXPECT_EQ(ls().rgLoan().Bounds().top, 13);
  EXPECT_LT(ls().rgCalculate().Bounds().left + ls().rgCalculate().Bounds().width, 251);
  EXPECT_EQ(ls().rgLoan().Parent(), ls().rgCalculate().Parent());
  EXPECT_EQ(ls().edtLoan().Parent(), ls().rgCalculate().Parent());
}

TEST_F(LoanSpreadTest, GridHasItsDesignedGeometryUntilCleanGrid) {
  ui::StringGrid& g = grid();
  // One heading column with seven value columns, and one heading row with eleven value rows. That
  // puts the centre at column 4, row 6, with three steps to either side and five above and below;
  // this cell shows the case of the input fields.
  EXPECT_EQ(g.ColCount(), 8);
  EXPECT_EQ(g.RowCount(), 12);
  EXPECT_EQ(g.FixedCols(), 1);
  EXPECT_EQ(g.FixedRows(), 1);
  EXPECT_EQ(g.DefaultRowHeight(), 19);
  for (int c = 0; c < 8; ++c) EXPECT_EQ(g.ColWidth(c), c == 7 ? 71 : 72) << c;
  EXPECT_EQ(g.SelectedCellColor(), Color::Yellow);
  EXPECT_EQ(g.SelectedFontColor(), Color::Red);
  EXPECT_FALSE(g.TabStop());
  EXPECT_FALSE(g.ShowHint());

  // CleanGrid sets its own widths, which differ from the designed ones. Width 69 of column 0 thus
  // serves other tests as a sign that it has run.
  ls().CleanGrid();
  EXPECT_EQ(g.ColWidth(0), 69);
  for (int c = 1; c < 8; ++c) EXPECT_EQ(g.ColWidth(c), 73) << c;
  EXPECT_EQ(g.Selection(), (ui::GridRect{4, 6, 4, 6}));
  EXPECT_EQ(g.ColColor(4), Color::Yellow);
  EXPECT_EQ(g.RowColor(6), Color::Yellow);
  EXPECT_EQ(Cell(0, 0), " Loan / Rate");
}

// ---------------------------------------------------------------------------
// The mode switch

struct ModeCase {
  // The mode equals the item index of rgCalculate and is what the switch stores in LoanSpreadMode.
  int mode;
  const char* computed;
  const char* computedHint;
  // The three fields the user fills in, each with the hint the switch gives it. Two of them span
  // the table and the third is the same for all cells: the term in modes 0 to 2, the rate in mode
  // 3.
  std::array<std::pair<const char*, const char*>, 3> inputs;
  // Left and right name the step groups shown in the two slots. The left one steps the rows, the
  // right one the columns.
  const char* left;
  const char* leftCaption;
  const char* right;
  const char* rightCaption;
  const char* hidden;
  const char* focus;
  const char* corner;
  // The tab stops in the order they are reached, starting at the field that gets the focus. The
  // computed field is missing, since it is locked.
  std::vector<std::string> tabChain;
  const char* gridHint;
};

// rgPayments changes places: it stands in the left slot in mode 1, where payments run down the
// rows, and in the right slot in modes 2 and 3, where they run across the columns. The switch
// therefore has to set its position each time and not just its visibility.
const std::vector<ModeCase> kModeCases{
    {0,
     "edtPayment",
     "Calculated Monthly Payment",
     {{{"edtLoan", "Enter Loan Amount"},
       {"edtTerm", "Enter Term in Months"},
       {"edtInterest", "Enter Interest Rate"}}},
     "rgLoan",
     "Increment Loan Amounts By",
     "rgInterest",
     "Increment Interest Rates By",
     "rgPayments",
     "edtLoan",
     " Loan / Rate",
     {"edtLoan", "edtInterest", "edtTerm", "rgLoan", "rgInterest", "rgCalculate"},
     " Grid is displaying Payment Amounts"},
    {1,
     "edtLoan",
     "Calculated Loan Amount",
     {{{"edtPayment", "Enter Monthly Payment"},
       {"edtTerm", "Enter Term in Months"},
       {"edtInterest", "Enter Interest Rate"}}},
     "rgPayments",
     "Increment Payments By",
     "rgInterest",
     "Increment Interest Rates By",
     "rgLoan",
     "edtInterest",
     " Pmt / Rate",
     {"edtInterest", "edtTerm", "edtPayment", "rgInterest", "rgPayments", "rgCalculate"},
     " Grid is displaying Loan Amounts"},
    {2,
     "edtInterest",
     "Calculated Interest Rate",
     {{{"edtPayment", "Enter Monthly Payment"},
       {"edtLoan", "Enter Loan Amount"},
       {"edtTerm", "Enter Term in Months"}}},
     "rgLoan",
     "Increment Loan Amounts By",
     "rgPayments",
     "Increment Payments By",
     "rgInterest",
     "edtLoan",
     " Loan / Pmt",
     {"edtLoan", "edtTerm", "edtPayment", "rgLoan", "rgPayments", "rgCalculate"},
     " Grid is displaying Interest Rates"},
    {3,
     "edtTerm",
     "Calculated Term in Months",
     {{{"edtPayment", "Enter Monthly Payment"},
       {"edtLoan", "Enter Loan Amount"},
       {"edtInterest", "Enter Interest Rate"}}},
     "rgLoan",
     "Increment Loan Amounts By",
     "rgPayments",
     "Increment Payments By",
     "rgInterest",
     "edtLoan",
     " Loan / Pmt",
     {"edtLoan", "edtInterest", "edtPayment", "rgLoan", "rgPayments", "rgCalculate"},
     " Grid is displaying Term in Months"},
};

// GoogleTest finds this overload through the argument's namespace and uses it to name the
// parameter in its messages, in place of a dump of the whole struct.
void PrintTo(const ModeCase& m, std::ostream* os) {
  *os << "mode " << m.mode;
}

class LoanSpreadModeTest : public LoanSpreadTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(LoanSpreadModeTest, PickingTheModeSetsLooksHintsSlotsFocusAndCorner) {
  const ModeCase& m = GetParam();
  Sample();
  PickMode(m.mode);
  EXPECT_EQ(state.LoanSpreadMode, m.mode);

  ui::PictureField& computed = Field(m.computed);
  ExpectLockedLook(computed, true);
  EXPECT_EQ(computed.Hint(), m.computedHint);
  for (const auto& [name, hint] : m.inputs) {
    SCOPED_TRACE(name);
    ExpectLockedLook(Field(name), false);
    EXPECT_EQ(Field(name).Hint(), hint);
  }
  EXPECT_TRUE(Group(m.left).Visible());
  EXPECT_EQ(Group(m.left).Bounds().left, 251);
  EXPECT_EQ(Group(m.left).Bounds().top, 13);
  EXPECT_TRUE(Group(m.right).Visible());
  EXPECT_EQ(Group(m.right).Bounds().left, 419);
  EXPECT_EQ(Group(m.right).Bounds().top, 13);
  EXPECT_FALSE(Group(m.hidden).Visible());
  EXPECT_EQ(ls().lblLeft().Caption(), m.leftCaption);
  EXPECT_EQ(ls().lblRight().Caption(), m.rightCaption);
  EXPECT_EQ(form.ActiveControl(), &Field(m.focus));

  std::vector<std::string> chain;
  // NextTabStop starts over after the last stop, so the walk ends when the first name comes round
  // again. The limit of ten ends it if the chain ever loops without returning to its first member.
  for (const ui::Control* c = form.NextTabStop(nullptr); c && chain.size() < 10;
       c = form.NextTabStop(c)) {
    if (!chain.empty() && chain.front() == c->Name()) break;
    chain.push_back(c->Name());
  }
  EXPECT_EQ(chain, m.tabChain);

  // Cleaned and rebuilt: corner of the mode, the whole table, printing on.
  EXPECT_EQ(Cell(0, 0), m.corner);
  EXPECT_EQ(grid().ColWidth(0), 69);
  // The switch cleans the grid and must then build, as cleaning alone would leave these cells
  // blank.
  for (int c = 1; c < 8; ++c)
    for (int r = 1; r < 12; ++r) ASSERT_NE(Cell(c, r), "") << c << "," << r;
  EXPECT_EQ(grid().Selection(), (ui::GridRect{4, 6, 4, 6}));
  EXPECT_EQ(host.switches.back(), "on");

  // The hint is written when the mouse moves over the grid, not by the switch.
  grid().UserMouseMove(10, 10);
  EXPECT_EQ(grid().Hint(), m.gridHint);
  EXPECT_TRUE(errors.empty());
}

INSTANTIATE_TEST_SUITE_P(AllModes, LoanSpreadModeTest, ::testing::ValuesIn(kModeCases),
                         [](const auto& info) { return "Mode" + std::to_string(info.param.mode); });

TEST_F(LoanSpreadTest, SettingTheModeFromCodeRunsTheSwitchAndKeepsFocusOffAHiddenPage) {
  // A focusable field on another page, so that there is a focus the switch could wrongly take
  // away.
  auto& other =
      form.Add<ui::PictureField>(book->FindPage("QC"), "edtOther", ui::FieldType::Double, "###");
  Sample();
  book->SetActivePage("QC");
  form.SetFocus(other);

  ls().rgCalculate().SetItemIndex(2);
  EXPECT_EQ(state.LoanSpreadMode, 2);
  EXPECT_TRUE(ls().edtInterest().ReadOnly());
  EXPECT_FALSE(ls().rgInterest().Visible());
  EXPECT_EQ(Cell(0, 0), " Loan / Pmt");
  EXPECT_EQ(Cell(4, 6), " 8.750%");
  EXPECT_EQ(host.switches, (std::vector<std::string>{"on"}));
  EXPECT_EQ(form.ActiveControl(), &other);

  // The same item again runs nothing.
  ls().edtInterest().SetHint("untouched");
  ls().rgCalculate().SetItemIndex(2);
  EXPECT_EQ(ls().edtInterest().Hint(), "untouched");
  EXPECT_EQ(host.switches.size(), 1u);

  // With the page showing, the switch from code moves the focus as a click would.
  book->SetActivePage("LS");
  ls().rgCalculate().SetItemIndex(1);
  EXPECT_EQ(form.ActiveControl(), &ls().edtInterest());
  EXPECT_EQ(Cell(0, 0), " Pmt / Rate");
}

TEST_F(LoanSpreadTest, PickingAStepKeepsTheLookRefocusesAndChangesOnlyItsAxis) {
  struct StepCase {
    int mode;
    const char* group;
    int item;
    // True if the group steps the rows, false if it steps the columns; this decides which cells
    // must stay as they were.
    bool rows;
    // A pointer to member, so that each case can name the field of the state that its step must
    // fill.
    std::string CalculatorState::*label;
    const char* labelText;
    CellText firstHeading;
    const char* focus;
  };
  // The first row lies five steps before the centre: 100,000 - 5 x 100 = 99,500 and 786.70 - 5 x
  // 200 = -213.30. The first column lies three steps before it: 8.75 - 3 x 1 = 5.75 and 786.70 - 3
  // x 10 = 756.70.
  const std::vector<StepCase> cases{
      {0,
       "rgLoan",
       0,
       true,
       &CalculatorState::LoanStepLabel,
       "$100",
       {0, 1, " $99,500"},
       "edtLoan"},
      {0,
       "rgInterest",
       7,
       false,
       &CalculatorState::RateStepLabel,
       "1%",
       {1, 0, "  5.75%"},
       "edtLoan"},
      {1,
       "rgPayments",
       8,
       true,
       &CalculatorState::PaymentStepLabel,
       "$200",
       {0, 1, " -$213.30"},
       "edtInterest"},
      {2,
       "rgPayments",
       0,
       false,
       &CalculatorState::PaymentStepLabel,
       "$10",
       {1, 0, "  $756.70"},
       "edtLoan"},
  };
  for (const StepCase& s : cases) {
    SCOPED_TRACE(std::string(s.group) + " in mode " + std::to_string(s.mode));
    Sample();
    PickMode(s.mode);
    const std::vector<std::string> before = AllCells();
    // Shows that a rebuild alone alters no text, so the differences found below come from the new
    // step.
    Build();
    EXPECT_EQ(AllCells(), before) << "a rebuild with unchanged inputs changes nothing";
    const std::string leftCaption = ls().lblLeft().Caption();
    const std::string computedHint = ls().edtPayment().Hint() + ls().edtLoan().Hint();
    // The term is not the expected focus of any case, so the pick itself has to move the focus.
    form.SetFocus(ls().edtTerm());

    Pick(Group(s.group), s.item);
    EXPECT_EQ(state.*s.label, s.labelText);
    ExpectCells({s.firstHeading});
    EXPECT_EQ(form.ActiveControl(), &Field(s.focus));
    EXPECT_EQ(ls().lblLeft().Caption(), leftCaption);
    EXPECT_EQ(ls().edtPayment().Hint() + ls().edtLoan().Hint(), computedHint);
    for (int c = 0; c < 8; ++c) {
      for (int r = 0; r < 12; ++r) {
        if (c == 0 && r == 0) continue;
        // Row headings move with a row step, column headings with a column step.
        const bool onFixedLine = s.rows ? (r == 6 || r == 0) : (c == 4 || c == 0);
        const std::string& was = before[static_cast<std::size_t>(r) * 8 + c];
        if (onFixedLine)
          EXPECT_EQ(Cell(c, r), was) << c << "," << r;
        else
          EXPECT_NE(Cell(c, r), was) << c << "," << r;
      }
    }
    Pick(Group(s.group), 3);  // back to the start-up step for the next case
  }
}

TEST_F(LoanSpreadTest, AModeKeepsTheLabelFieldItDoesNotUse) {
  Sample();
  PickMode(0);
  Pick(ls().rgInterest(), 0);
  EXPECT_EQ(state.RateStepLabel, "1/8%");
  Pick(ls().rgLoan(), 8);
  // Mode 2 writes the loan and payment labels only. The payment label comes from the start-up item
  // of rgPayments, which no one has picked, and the rate label keeps the text from mode 0.
  PickMode(2);
  EXPECT_EQ(state.LoanStepLabel, "$5000");
  EXPECT_EQ(state.PaymentStepLabel, "$75");
  EXPECT_EQ(state.RateStepLabel, "1/8%");
  Pick(ls().rgPayments(), 1);
  PickMode(1);
  EXPECT_EQ(state.PaymentStepLabel, "$25");
  EXPECT_EQ(state.RateStepLabel, "1/8%");
  EXPECT_EQ(state.LoanStepLabel, "$5000");
}

TEST_F(LoanSpreadTest, LeavingAnyOfTheSixFieldsRebuildsTheTable) {
  // The list includes the computed payment and the two totals: leaving a field rebuilds the table
  // even if its value is not an input of the mode.
  for (const char* name :
       {"edtLoan", "edtInterest", "edtTerm", "edtPayment", "edtTotalPaid", "edtInterestPaid"}) {
    SCOPED_TRACE(name);
    Sample();
    Build();
    ASSERT_EQ(Cell(4, 6), " $786.70");
    ls().edtLoan().SetAsFloat(200000);  // from code: no rebuild yet
    EXPECT_EQ(Cell(4, 6), " $786.70");
    Leave(Field(name));
    // Payments grow in proportion to the loan: twice 786.70 is 1,573.40. The heading of row 6
    // follows the loan field in the same build.
    EXPECT_EQ(Cell(4, 6), " $1,573.40");
    EXPECT_EQ(Cell(0, 6), " $200,000");
    form.ExitActiveControl();
  }
  EXPECT_TRUE(errors.empty());
}

// ---------------------------------------------------------------------------
// The grid's own handlers

TEST_F(LoanSpreadTest, ClickingAnyCellReturnsTheSelectionToTheCentre) {
  Sample();
  Build();
  const std::vector<std::string> texts = AllCells();
  for (auto [col, row] : std::vector<std::pair<int, int>>{{2, 9}, {7, 1}, {0, 3}}) {
    SCOPED_TRACE(std::to_string(col) + "," + std::to_string(row));
    // Upsets the colours first; they are right after a build, so without this the checks would
    // pass even if the click restored nothing.
    grid().SetSelectedFontColor(Color::Black);
    grid().SetColColor(4, Color::Default);
    grid().SetRowColor(6, Color::Default);
    grid().UserClickCell(col, row);
    EXPECT_EQ(grid().Selection(), (ui::GridRect{4, 6, 4, 6}));
    EXPECT_EQ(grid().SelectedFontColor(), Color::Red);
    EXPECT_EQ(grid().SelectedCellColor(), Color::Yellow);
    EXPECT_EQ(grid().ColColor(4), Color::Yellow);
    EXPECT_EQ(grid().RowColor(6), Color::Yellow);
  }
  EXPECT_EQ(AllCells(), texts);
}

TEST_F(LoanSpreadTest, WithNoModeSelectedTheOldModeBuildsOnceAndThenNothing) {
  Sample();
  PickMode(2);
  // Gives the grid its mode 2 hint, which the last check of this test expects to find still there.
  grid().UserMouseMove(1, 1);
  ls().rgCalculate().SetItemIndex(-1);  // clearing the choice clicks nothing
  EXPECT_EQ(state.LoanSpreadMode, 2);
  // The looks stay; the next build runs in the old mode, which takes the missing index.
  Build();
  EXPECT_TRUE(ls().edtInterest().ReadOnly());
  EXPECT_FALSE(ls().rgInterest().Visible());
  EXPECT_EQ(Cell(0, 0), " Loan / Pmt");
  EXPECT_EQ(Cell(4, 6), " 8.750%");
  // The build worked with the stored mode 2 and only then took over the index -1. This order is
  // why one more table appears, and why the next call finds no mode and does nothing, not even
  // switch printing on.
  EXPECT_EQ(state.LoanSpreadMode, -1);

  const std::size_t switches = host.switches.size();
  Build();
  EXPECT_EQ(host.switches.size(), switches);
  ls().CleanGrid();
  // The corner is blank as well, as there is no heading text for mode -1.
  for (const std::string& cell : AllCells()) EXPECT_EQ(cell, "");
  EXPECT_EQ(grid().Selection(), (ui::GridRect{4, 6, 4, 6}));
  grid().UserMouseMove(1, 1);
  EXPECT_EQ(grid().Hint(), " Grid is displaying Interest Rates");
}

// ---------------------------------------------------------------------------
// The four tables for the sample case

struct SampleCase {
  const char* name;
  int mode;
  // Headings follow from the inputs and the start-up steps. Rows run from five steps below to five
  // above, 95,000 to 105,000 or 411.70 to 1,161.70; columns from three below to three above, 7.25
  // to 10.25 % or 561.70 to 1,011.70.
  std::vector<CellText> cells;
  // The totals are taken from the unrounded result. In mode 0 the total is 283,212.15, although
  // 360 x 786.70 would be 283,212.00; in mode 1 the payment is an input, so the total is exactly
  // that product.
  std::vector<std::pair<const char*, const char*>> fields;  // name, text shown
  // Just the two labels the mode writes; the third is left out because the mode does not touch it.
  std::vector<std::pair<std::string CalculatorState::*, const char*>> labels;
};

// In "Terms" the first column reads 0.00 where the payment cannot cover the interest: the smallest
// loan, 95,000 at 8.75 %, already costs 692.71 a month, more than the 561.70 paid. A loan that is
// not repaid is thus shown as a term of 0 and raises no error.
const std::vector<SampleCase> kSampleCases{
    {"Payments",
     0,
     {{0, 0, " Loan / Rate"},
      {0, 1, " $95,000"},
      {0, 6, " $100,000"},
      {0, 11, " $105,000"},
      {1, 0, "  7.25%"},
      {2, 0, "  7.75%"},
      {3, 0, "  8.25%"},
      {4, 0, "  8.75%"},
      {5, 0, "  9.25%"},
      {6, 0, "  9.75%"},
      {7, 0, "  10.25%"},
      {4, 6, " $786.70"},
      {1, 1, " $648.07"},
      {7, 11, " $940.91"}},
     {{"edtPayment", "$786.70"},
      {"edtTotalPaid", "$283,212.15"},
      {"edtInterestPaid", "$183,212.15"}},
     {{&CalculatorState::LoanStepLabel, "$1000"}, {&CalculatorState::RateStepLabel, "1/2%"}}},
    {"LoanAmounts",
     1,
     {{0, 0, " Pmt / Rate"},
      {0, 1, " $411.70"},
      {0, 6, " $786.70"},
      {0, 11, " $1,161.70"},
      {1, 0, "  7.25%"},
      {7, 0, "  10.25%"},
      {4, 6, " $100,000"}},
     {{"edtLoan", "$99,999.95"},
      {"edtTotalPaid", "$283,212.00"},
      {"edtInterestPaid", "$183,212.05"}},
     {{&CalculatorState::PaymentStepLabel, "$75"}, {&CalculatorState::RateStepLabel, "1/2%"}}},
    // The true rates: the sample payment is a hair under the exact one for 8.75 %.
    {"Rates",
     2,
     {{0, 0, " Loan / Pmt"},
      {0, 1, " $95,000"},
      {0, 11, " $105,000"},
      {1, 0, "  $561.70"},
      {4, 0, "  $786.70"},
      {7, 0, "  $1,011.70"},
      {4, 6, " 8.750%"},
      {1, 1, " 5.871%"},
      {1, 11, " 4.969%"},
      {7, 1, " 12.470%"},
      {7, 11, " 11.148%"}},
     {{"edtInterest", "8.7500%"},
      {"edtTotalPaid", "$283,212.00"},
      {"edtInterestPaid", "$183,212.00"}},
     {{&CalculatorState::LoanStepLabel, "$1000"}, {&CalculatorState::PaymentStepLabel, "$75"}}},
    {"Terms",
     3,
     {{0, 0, " Loan / Pmt"},
      {1, 0, "  $561.70"},
      {7, 0, "  $1,011.70"},
      {1, 1, " 0.00"},
      {1, 6, " 0.00"},
      {1, 11, " 0.00"},
      {4, 6, " 360.00"},
      {7, 1, " 158.87"},
      {5, 11, " 301.96"}},
     // The totals take the unrounded term, 360.0009 months.
     {{"edtTerm", "360"}, {"edtTotalPaid", "$283,212.71"}, {"edtInterestPaid", "$183,212.71"}},
     {{&CalculatorState::LoanStepLabel, "$1000"}, {&CalculatorState::PaymentStepLabel, "$75"}}},
};

void PrintTo(const SampleCase& s, std::ostream* os) {
  *os << s.name;
}

class LoanSpreadSampleTest : public LoanSpreadTest,
                             public ::testing::WithParamInterface<SampleCase> {};

TEST_P(LoanSpreadSampleTest, BuildsTheTableOfTheSampleCase) {
  const SampleCase& s = GetParam();
  // The mode comes before the inputs, because a switch writes its computed field and would change
  // a sample value set earlier.
  PickMode(s.mode);
  Sample();
  // The computed field's old value must play no part.
  const std::array<const char*, 4> computed{"edtPayment", "edtLoan", "edtInterest", "edtTerm"};
  // The array is indexed by mode. A build that read its own result field as an input would use
  // this 1 and miss the expected texts.
  Field(computed[static_cast<std::size_t>(s.mode)]).SetAsFloat(1);
  Leave(ls().edtTerm());
  ASSERT_TRUE(errors.empty());
  ExpectCells(s.cells);
  for (const auto& [name, text] : s.fields) EXPECT_EQ(Field(name).Text(), text) << name;
  for (const auto& [label, text] : s.labels) EXPECT_EQ(state.*label, text);
  EXPECT_EQ(grid().Selection(), (ui::GridRect{4, 6, 4, 6}));
  EXPECT_EQ(grid().ColColor(4), Color::Yellow);
  EXPECT_EQ(grid().RowColor(6), Color::Yellow);
  EXPECT_EQ(host.switches.back(), "on");
  // Every heading and value cell is filled, each with its leading blanks.
  for (int c = 1; c < 8; ++c) EXPECT_EQ(Cell(c, 0).substr(0, 2), "  ") << c;
  for (int r = 1; r < 12; ++r) {
    EXPECT_EQ(Cell(0, r).substr(0, 1), " ") << r;
    EXPECT_NE(Cell(0, r).substr(0, 2), "  ") << r;
  }
  for (int c = 1; c < 8; ++c)
    for (int r = 1; r < 12; ++r) {
      EXPECT_EQ(Cell(c, r).substr(0, 1), " ") << c << "," << r;
      EXPECT_GT(Cell(c, r).size(), 1u) << c << "," << r;
    }
}

INSTANTIATE_TEST_SUITE_P(AllModes, LoanSpreadSampleTest, ::testing::ValuesIn(kSampleCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoanSpreadTest, EdgeValuesGiveTheirTexts) {
  struct EdgeCase {
    const char* name;
    int mode;
    double loan, rate;
    int term;
    double payment;
    std::vector<std::pair<const char*, int>> picks;
    std::vector<CellText> cells;
  };
  // In the first case the first column is 0.375 - 3 x 0.125 = 0 %, where the usual formula would
  // divide by zero; the payment is 100,000 / 360 = 277.78. In the last, row 1 is 3,000 - 5 x 1,000
  // = -2,000 and row 3 is exactly 0. Payments as column headings are rounded to five significant
  // digits, so 1,234.56 reads 1,234.60; as row headings they keep their cents.
  const std::vector<EdgeCase> cases{
      {"a column rate of exactly 0 divides the loan by the term",
       0,
       100000,
       0.375,
       360,
       0,
       {{"rgInterest", 0}},
       {{1, 0, "  0%"}, {1, 6, " $277.78"}, {2, 0, "  0.125%"}}},
      {"term 0 pays nothing",
       0,
       100000,
       8.75,
       0,
       0,
       {},
       {{1, 1, " $0.00"}, {4, 6, " $0.00"}, {7, 11, " $0.00"}}},
      {"a mode-2 column payment keeps five digits",
       2,
       100000,
       0,
       360,
       1234.56,
       {},
       {{4, 0, "  $1,234.60"}}},
      {"a mode-3 column payment keeps five digits",
       3,
       100000,
       8.75,
       0,
       1234.56,
       {},
       {{4, 0, "  $1,234.60"}}},
      {"a mode-1 row payment keeps its cents",
       1,
       0,
       8.75,
       360,
       1234.56,
       {},
       {{0, 6, " $1,234.56"}}},
      {"a small loan goes negative in the first rows",
       0,
       3000,
       8.75,
       360,
       0,
       {},
       {{0, 1, " -$2,000"}, {0, 3, " $0"}, {4, 1, " -$15.73"}, {4, 3, " $0.00"}}},
  };
  for (const EdgeCase& e : cases) {
    SCOPED_TRACE(e.name);
    PickMode(e.mode);
    for (const auto& [group, item] : e.picks) Pick(Group(group), item);
    // Set after the mode and the steps, because each pick already builds a table from the fields
    // and overwrites the computed one.
    SetInputs(e.loan, e.rate, e.term, e.payment);
    Build();
    ExpectCells(e.cells);
    // Item 3 is the start-up step, on which the headings of the following cases depend.
    for (const auto& [group, item] : e.picks) Pick(Group(group), 3);
  }
  EXPECT_TRUE(errors.empty());
}

TEST_F(LoanSpreadTest, ATermBeyondSixteenBitsKeepsItsLowBitsInTheField) {
  PickMode(3);
  SetInputs(100000, 0, 0, 1);  // at 0 % the term is loan / payment: 100,000 months
  Build();
  ASSERT_TRUE(errors.empty());
  EXPECT_EQ(ls().edtTerm().AsInteger(), -31072);  // 100000 - 2 x 65536
  // The totals come from the full 100,000 months, not from the cut value in the field: 100,000
  // payments of 1 repay the loan exactly and leave no interest.
  EXPECT_EQ(ls().edtTotalPaid().Text(), "$100,000.00");
  EXPECT_EQ(ls().edtInterestPaid().Text(), "$0.00");
}

TEST_F(LoanSpreadTest, CommaDecimalsReachEveryText) {
  struct Restore {
    // The settings are shared by the whole program, so the destructor puts the old ones back
    // however the test is left; otherwise later tests would see comma decimals.
    ui::RegionalSettings saved = ui::CurrentRegionalSettings();
    ~Restore() { ui::SetCurrentRegionalSettings(saved); }
  } restore;
  ui::SetCurrentRegionalSettings(ui::RegionalSettings::Germany());
  Sample();
  PickMode(0);
  // The three escaped bytes are the euro sign in UTF-8. The leading blanks of the cells are the
  // same as with dollars; only the separators and the place of the sign change.
  ExpectCells({{0, 1, " 95.000 \xE2\x82\xAC"},
               {0, 11, " 105.000 \xE2\x82\xAC"},
               {1, 0, "  7,25%"},
               {7, 0, "  10,25%"},
               {4, 6, " 786,70 \xE2\x82\xAC"},
               {7, 11, " 940,91 \xE2\x82\xAC"}});
  PickMode(2);
  ExpectCells({{1, 0, "  561,70 \xE2\x82\xAC"}, {4, 6, " 8,750%"}, {7, 11, " 11,148%"}});
}

// ---------------------------------------------------------------------------
// A build that fails part-way

struct FailureCase {
  // A build writes the labels, then all headings, then the values column by column from the top,
  // with the computed field and the totals written at the centre cell. Each case names the point
  // in this order where the build stops.
  const char* name;
  int mode;
  double loan, rate;
  int term;
  double payment;
  std::vector<std::pair<const char*, int>> picks;
  CellText firstOld;     // the first value cell, column by column, left with its old text
  bool centreFieldsNew;  // the computed field and the totals were written
  bool mathError;        // else a conversion error
};

// First case: the first column has a rate of -1201.5 %, which is -1.00125 a month, and 1 plus that
// is negative. Second: row 1 has a loan of -3,000 and column 3 a payment of -5, so 360 payments
// come to 1,800 and cannot repay it, while the -25 and -15 of the columns before can. Last: cell
// (4, 6) gets its text before the field refuses the number, so the first old cell is (4, 7).
const std::vector<FailureCase> kFailureCases{
    // ln of a negative number at the very first value cell.
    {"RateOfMinus1200PercentAtTheFirstCell",
     0,
     100000,
     -1200,
     360,
     0,
     {},
     {1, 1, nullptr},
     false,
     true},
    // A negative loan that payments cannot repay at any positive rate: (3, 1).
    {"NegativeLoanBeforeTheCentre",
     2,
     2000,
     0,
     360,
     5,
     {{"rgPayments", 0}},
     {3, 1, nullptr},
     false,
     true},
    // A long loan at a high rate overflows from column 5 on.
    {"OverflowAfterTheCentre",
     1,
     0,
     28.5,
     30000,
     10,
     {{"rgPayments", 0}, {"rgInterest", 0}},
     {5, 1, nullptr},
     true,
     true},
    // The centre cell shows a term of 10^10 months, which no 32-bit field value holds.
    {"TermBeyond32BitsAtTheCentre", 3, 1e8, 0, 0, 0.01, {}, {4, 7, nullptr}, false, false},
};

void PrintTo(const FailureCase& f, std::ostream* os) {
  *os << f.name;
}

class LoanSpreadFailureTest : public LoanSpreadTest,
                              public ::testing::WithParamInterface<FailureCase> {};

TEST_P(LoanSpreadFailureTest, EarlierCellsAreNewLaterOnesOld) {
  const FailureCase& f = GetParam();
  Sample();
  PickMode(f.mode);
  for (const auto& [group, item] : f.picks) Pick(Group(group), item);
  ASSERT_TRUE(errors.empty());

  SetInputs(f.loan, f.rate, f.term, f.payment);
  const std::array<const char*, 4> computedName{"edtPayment", "edtLoan", "edtInterest", "edtTerm"};
  ui::PictureField& computed = Field(computedName[static_cast<std::size_t>(f.mode)]);
  // 7 marks the three fields written at the centre, as "old" marks the cells: whatever still shows
  // it was not reached by the build.
  for (ui::PictureField* field : {&computed, &ls().edtTotalPaid(), &ls().edtInterestPaid()})
    field->SetAsFloat(7);
  for (int c = 0; c < 8; ++c)
    for (int r = 0; r < 12; ++r) grid().SetCell(c, r, "old");
  grid().SelectCell(2, 2);
  grid().SetColColor(4, Color::Default);
  grid().SetRowColor(6, Color::Default);
  state.LoanStepLabel = state.RateStepLabel = state.PaymentStepLabel = "old";
  const std::size_t switches = host.switches.size();
  CellsObserver observer;
  // Attached after the grid has been filled with "old", so that the count starts at 0 for the
  // build.
  form.SetObserver(&observer);

  // Leaves an input field of the mode in question; in mode 1 the loan is the computed field, so
  // the rate is used.
  Leave(f.mode == 1 ? ls().edtInterest() : ls().edtLoan());
  EXPECT_EQ(observer.cells, 1) << "the partial table reaches the view at once";

  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(Is<MathError>(errors[0]), f.mathError);
  EXPECT_EQ(Is<ConvertError>(errors[0]), !f.mathError);
  // The builder writes the corner in mode 0 only. In the other modes the corner comes from
  // CleanGrid, which does not run here.
  EXPECT_EQ(Cell(0, 0), f.mode == 0 ? " Loan / Rate" : "old");
  for (int c = 1; c < 8; ++c) EXPECT_NE(Cell(c, 0), "old") << "column heading " << c;
  for (int r = 1; r < 12; ++r) EXPECT_NE(Cell(0, r), "old") << "row heading " << r;
  // The position of the failing cell in writing order, eleven cells to a column: (3, 1) gives 2 x
  // 11 + 0 = 22, and (4, 7) gives 3 x 11 + 6 = 39, so the centre at 38 still counts as written.
  const int failAt = (f.firstOld.col - 1) * 11 + (f.firstOld.row - 1);
  for (int c = 1; c < 8; ++c)
    for (int r = 1; r < 12; ++r) {
      const bool written = (c - 1) * 11 + (r - 1) < failAt;
      EXPECT_EQ(Cell(c, r) != "old", written) << c << "," << r;
    }
  for (ui::PictureField* field : {&computed, &ls().edtTotalPaid(), &ls().edtInterestPaid()})
    EXPECT_EQ(field->AsFloat() != 7, f.centreFieldsNew) << field->Name();
  // The labels are written before any cell; selection, colours and printing after the last.
  const std::array<std::pair<std::string*, std::string*>, 4> used{{
      {&state.LoanStepLabel, &state.RateStepLabel},
      {&state.PaymentStepLabel, &state.RateStepLabel},
      {&state.LoanStepLabel, &state.PaymentStepLabel},
      {&state.LoanStepLabel, &state.PaymentStepLabel},
  }};
  EXPECT_NE(*used[static_cast<std::size_t>(f.mode)].first, "old");
  EXPECT_NE(*used[static_cast<std::size_t>(f.mode)].second, "old");
  EXPECT_EQ(grid().Selection(), (ui::GridRect{2, 2, 2, 2}));
  EXPECT_EQ(grid().ColColor(4), Color::Default);
  EXPECT_EQ(grid().RowColor(6), Color::Default);
  EXPECT_EQ(host.switches.size(), switches);
  // A single write must be reported at once. If the failed build had left its update open, this
  // change would be held back and the count would stay at 1.
  grid().SetCell(1, 1, "later");
  EXPECT_EQ(observer.cells, 2) << "the grid is not left inside an update";
  // The observer is a local variable, so the form must let go of it before the test ends.
  form.SetObserver(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cases, LoanSpreadFailureTest, ::testing::ValuesIn(kFailureCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoanSpreadTest, OverflowFillsTheCentreWithTheTrueLoan) {
  // The cells before an error are real values, not placeholders.
  PickMode(1);
  Pick(ls().rgPayments(), 0);
  Pick(ls().rgInterest(), 0);
  SetInputs(0, 28.5, 30000, 10);
  Build();
  // The error arises from column 5 on, after the centre in column 4 has been written, so cell and
  // fields can be checked in spite of it.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(Cell(4, 6), " $421");  // 10 / (28.5 % / 12): the loan a never-ending payment carries
  EXPECT_EQ(ls().edtLoan().Text(), "$421.05");
  EXPECT_EQ(ls().edtTotalPaid().Text(), "$300,000.00");
}

// The math-error branch of the application-wide handler, as the main window
// runs it: sample inputs, focus on the loan, then CleanGrid and a rebuild.
TEST_F(LoanSpreadTest, TheErrorHandlersRebuildRestoresTheWholeTable) {
  // Replaces the collecting handler of the constructor and so has to store the error itself.
  // Errors of other kinds are only recorded, with no rebuild.
  app.SetExceptionHandler([this](ui::Component* sender, std::exception_ptr e) {
    errors.push_back(e);
    if (!Is<MathError>(e)) return;
    // The inputs must be replaced before the rebuild, or it would fail in the same way again, this
    // time inside the handler.
    Sample();
    form.SetFocus(ls().edtLoan());
    ls().CleanGrid();
    ls().ChooseLoanSpreadCalculator(*sender);
  });
  Sample();
  PickMode(0);
  // The rate that stops a mode 0 build at its first value cell, so nearly the whole table still
  // has to come from the handler's rebuild.
  SetInputs(100000, -1200, 360, 0);
  for (int c = 0; c < 8; ++c)
    for (int r = 0; r < 12; ++r) grid().SetCell(c, r, "old");
  Leave(ls().edtTerm());

  // One entry means that the build inside the handler raised no further error.
  ASSERT_EQ(errors.size(), 1u);
  for (const std::string& cell : AllCells()) EXPECT_NE(cell, "old");
  ExpectCells(
      {{0, 0, " Loan / Rate"}, {4, 6, " $786.70"}, {1, 1, " $648.07"}, {7, 11, " $940.91"}});
  EXPECT_EQ(ls().edtPayment().Text(), "$786.70");
  EXPECT_EQ(form.ActiveControl(), &ls().edtLoan());
  EXPECT_EQ(host.switches.back(), "on");
}

// ---------------------------------------------------------------------------
// ResetLS

TEST_F(LoanSpreadTest, ResetReturnsFromRatesToPaymentsInBothValueSets) {
  struct ResetCase {
    std::int32_t valueSet;
    const char* loan;
    const char* term;
    std::vector<CellText> cells;
  };
  // With zeros the headings still step around 0: the first row is 0 - 5 x 1,000 = -5,000 and the
  // first column 0 - 3 x 0.5 = -1.5 %. The term of 0 makes each payment $0.00, whatever loan and
  // rate its cell stands for.
  const std::vector<ResetCase> cases{
      {0,
       "$0.00",
       "0",
       {{0, 0, " Loan / Rate"}, {0, 1, " -$5,000"}, {1, 0, "  -1.5%"}, {4, 6, " $0.00"}}},
      {1, "$100,000.00", "360", {{0, 0, " Loan / Rate"}, {4, 6, " $786.70"}, {1, 1, " $648.07"}}},
      {2, "$100,000.00", "360", {{4, 6, " $786.70"}, {7, 11, " $940.91"}}},  // any non-zero flag
  };
  for (const ResetCase& rc : cases) {
    SCOPED_TRACE(rc.valueSet);
    // Inputs, mode and focus all differ from what the reset must produce, and they are set again
    // for each case because the one before has just reset them.
    SetInputs(90000, 1, 300, 786.7);
    PickMode(2);
    form.SetFocus(ls().edtPayment());
    state.ValueSet = rc.valueSet;
    host.switches.clear();
    Dispatch(ls().rgCalculate(), [&] { ls().ResetLS(ls().rgCalculate()); });

    EXPECT_EQ(ls().rgCalculate().ItemIndex(), 0);
    EXPECT_EQ(state.LoanSpreadMode, 0);
    EXPECT_TRUE(ls().edtPayment().ReadOnly());
    EXPECT_EQ(ls().edtPayment().Hint(), "Calculated Monthly Payment");
    EXPECT_FALSE(ls().edtInterest().ReadOnly());
    EXPECT_TRUE(ls().rgInterest().Visible());
    EXPECT_FALSE(ls().rgPayments().Visible());
    EXPECT_EQ(ls().edtLoan().Text(), rc.loan);
    EXPECT_EQ(ls().edtTerm().Text(), rc.term);
    ExpectCells(rc.cells);
    if (rc.valueSet == 0) {
      for (int c = 1; c < 8; ++c)
        for (int r = 1; r < 12; ++r) EXPECT_EQ(Cell(c, r), " $0.00") << c << "," << r;
    }
    EXPECT_EQ(form.ActiveControl(), &ls().edtLoan());
    EXPECT_EQ(host.switches.back(), "on");
  }
  EXPECT_TRUE(errors.empty());
}

TEST_F(LoanSpreadTest, ResetInPaymentModeRunsNoSwitchAndCleansOnlyForZeros) {
  Sample();
  PickMode(0);
  for (std::int32_t valueSet : {1, 0}) {
    SCOPED_TRACE(valueSet);
    // The hint and the odd width serve as probes: a mode switch would rewrite the hint, and
    // CleanGrid would set column 0 to 69.
    ls().edtLoan().SetHint("kept");
    grid().SetColWidth(0, 50);
    state.ValueSet = valueSet;
    // Called without Dispatch, so an exception would come straight to the test and fail it.
    ls().ResetLS(ls().rgCalculate());
    EXPECT_EQ(ls().edtLoan().Hint(), "kept");  // the switch did not run
    EXPECT_EQ(grid().ColWidth(0), valueSet == 0 ? 69 : 50);
    // The table is right for both value sets, so the reset rebuilds it even when it neither
    // switches the mode nor cleans the grid.
    EXPECT_EQ(Cell(4, 6), valueSet == 0 ? " $0.00" : " $786.70");
  }
}

}  // namespace
}  // namespace plenivar::testing
