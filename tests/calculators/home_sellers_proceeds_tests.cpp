// Home Seller's Proceeds: its controls, the calculation on every field exit and
// every change of the month box, the month rule on leaving the box, overflow,
// and the reset.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#include "calculators/home_sellers_proceeds_page.h"
#include "finance/errors.h"
#include "page_fixture.h"
#include "platform/basic_controls.h"
#include "platform/choice_controls.h"
#include "platform/regional_settings.h"

namespace plenivar::testing {
namespace {

// Property taxes paid, transfer taxes paid, costs, net gain.
using Results = std::array<double, 4>;
// Traced from the sample inputs of the reset: 580 a year for the seven months through July is 580
// x 7 / 12 = 338.33; 2 % of 100,000 is 2,000; the costs are 5,000 commission + 750 other fees +
// 2,000 + 338.33 = 8,088.33; and 100,000 less those costs is 91,911.67. The tests compare these
// doubles exactly, so the page has to deliver amounts rounded to the cent.
constexpr Results kSampleResults = {338.33, 2000, 8088.33, 91911.67};

// A test usually fills the page with Reset, acts as a user through Leave, TypeInto or a selection,
// and then compares ReadResults with four expected amounts. What a handler throws on the way does
// not end the test but lands in escaped, so a test that expects no error has to check that list
// itself.
class HomeSellersProceedsTest : public PageTest<HomeSellersProceedsPage> {
 protected:
  // The regional settings come before Make, so the page is built under the United States format
  // that texts such as "-$5,588.83" rely on.
  HomeSellersProceedsTest() {
    ui::SetCurrentRegionalSettings(ui::RegionalSettings::UnitedStates());
    Make("HSP");
    app.SetExceptionHandler(
        [this](ui::Component*, std::exception_ptr error) { escaped.push_back(error); });
  }
  HomeSellersProceedsPage& hsp() { return *page; }
  ui::ComboBox& month() { return hsp().cbHSPClosingMonth(); }

  // The order must stay that of Results, because the expected arrays are compared position by
  // position.
  Results ReadResults() {
    return {hsp().edtHSPPropertyTaxesPaid().AsFloat(), hsp().edtHSPTransferTaxesPaid().AsFloat(),
            hsp().edtHSPCosts().AsFloat(), hsp().edtHSPNetGain().AsFloat()};
  }
  // Overwrites the four results from code, without a calculation. Tests use it to plant a value
  // that the next calculation must replace or, after an overflow, must leave alone.
  void SetResults(double value) {
    for (ui::PictureField* field :
         {&hsp().edtHSPPropertyTaxesPaid(), &hsp().edtHSPTransferTaxesPaid(), &hsp().edtHSPCosts(),
          &hsp().edtHSPNetGain()})
      field->SetAsFloat(value);
  }
  // Focus has to enter the control first, since ExitActiveControl acts on whichever control is
  // active. Both steps run inside Dispatch, which hands an exception from the exit handler to the
  // application's handler; the overflow test finds its error in escaped that way.
  void Leave(ui::Control& control) {
    Dispatch(control, [&] {
      form.SetFocus(control);
      form.ExitActiveControl();
    });
  }
  // The user's typing into the box, the text as it stands after a keystroke.
  void TypeInto(const std::string& text) {
    Dispatch(month(), [&] { month().UserEdit(text); });
  }
  // A valueSet of 0 asks for zeros and January; 1 and 2 both give the sample inputs with July and
  // their finished results.
  void Reset(int valueSet) {
    state.ValueSet = valueSet;
    Dispatch(form, [&] { hsp().ResetHSP(form); });
  }

  // Errors in the order they reached the application's handler, kept as pointers so that a test
  // can rethrow one and look at its type.
  std::vector<std::exception_ptr> escaped;
};

TEST_F(HomeSellersProceedsTest, TheControlsHaveTheirLabelsMasksTabOrderAndLooks) {
  struct Expected {
    const char* name;
    const char* caption;
    bool percent;
    bool result;
  };
  // The rows stand in tab order, because the loop below counts the expected TabOrder up from 0 row
  // by row. Moving a row therefore changes what is tested. Result fields hold a place in that
  // order too, although they are no tab stops.
  const Expected controls[] = {
      {"edtHSPHouseSalesPrice", "House Sales Price", false, false},
      {"edtHSPFirstLoanBalance", "First Loan Balance", false, false},
      {"edtHSPSecondLoanBalance", "Second Loan Balance", false, false},
      {"edtHSPOtherLoans", "Other Loans", false, false},
      {"cbHSPClosingMonth", "Estimated Closing Month", false, false},
      {"edtHSPPropertyTaxes", "Annual Property Taxes", false, false},
      {"edtHSPPropertyTaxesPaid", "Property Taxes Paid", false, true},
      {"edtHSPTransferTaxPercent", "Transfer Taxes (%)", true, false},
      {"edtHSPTransferTaxesPaid", "Transfer Taxes Paid", false, true},
      {"edtHSPPrepaymentPenalty", "Mortgage Prepayment Penalty", false, false},
      {"edtHSPSalesCommission", "Sales Commission", false, false},
      {"edtHSPOtherSalesCommission", "Other Sales Commission", false, false},
      {"edtHSPOtherFees", "Other Fees", false, false},
      {"edtHSPCosts", "COSTS", false, true},
      {"edtHSPNetGain", "NET GAIN", false, true},
  };
  std::vector<const ui::Control*> placed;
  int order = 0;
  for (const Expected& e : controls) {
    SCOPED_TRACE(e.name);
    ui::Control& control = *form.Find(e.name);
    EXPECT_EQ(control.Parent(), &hsp().GetPage());
    EXPECT_EQ(control.TabOrder(), order++);
    EXPECT_EQ(control.TabStop(), !e.result);
    // The label's name is the control's name with its prefix swapped for "lbl": two letters go for
    // "cbHSPClosingMonth", giving "lblHSPClosingMonth", and three for the "edt" fields.
    auto& label = form.Get<ui::Label>("lbl" + std::string(e.name).substr(e.name[0] == 'c' ? 2 : 3));
    EXPECT_EQ(label.Caption(), e.caption);
    EXPECT_EQ(label.FocusControl(), &control);
    EXPECT_LT(label.Bounds().left + label.Bounds().width, control.Bounds().left);
    placed.push_back(&control);
    placed.push_back(&label);
    // The month box has no mask and no field type. Skipping it here also keeps the cast below
    // valid, as that is correct for picture fields only.
    if (control.Kind() != ui::ControlKind::PictureField) continue;
    auto& field = static_cast<ui::PictureField&>(control);
    EXPECT_EQ(field.Type(), ui::FieldType::Double);
    EXPECT_EQ(field.Mask().Text(), e.percent ? "###.####%" : "$#,###,###,###.##");
    // The maximum length equals the number of characters in the mask: 9 for "###.####%" and 17 for
    // the dollar mask.
    EXPECT_EQ(field.Mask().MaxLength(), e.percent ? 9 : 17);
    ExpectLockedLook(field, e.result);
  }
  EXPECT_EQ(month().Items(), (std::vector<std::string>{"January", "February", "March", "April",
                                                       "May", "June", "July", "August", "September",
                                                       "October", "November", "December"}));
  for (const char* name : {"edtHSPCosts", "edtHSPNetGain", "lblHSPCosts", "lblHSPNetGain"})
    EXPECT_TRUE(form.Find(name)->GetFont().bold) << name;

  auto& results = form.Get<ui::Label>("lblHSPResults");
  EXPECT_EQ(results.Caption(), "RESULTS");
  EXPECT_TRUE(results.GetFont().bold);
  EXPECT_EQ(results.FontColor(), ui::Color::Red);
  EXPECT_EQ(hsp().lblHSPIntro().Caption(),
            "When selling a home, the primary question for a seller is, \"How much is left "
            "over?\"  Use this Home Seller's Proceeds Calculator to estimate your net after the "
            "cost of selling your home.");
  EXPECT_TRUE(hsp().lblHSPIntro().WordWrap());
  EXPECT_EQ(hsp().lblHSPIntro().TextAlignment(), ui::Alignment::Center);
  struct Note {
    const char* text;
    const char* beside;
  };
  // These notes are looked up by caption, then checked to start right of their field and to lie
  // less than 12 units from its top. The two lines of the first note share one field, so both must
  // fit within that distance.
  for (const Note& note : {Note{"Taxes Prorated on a Calendar", "edtHSPPropertyTaxes"},
                           Note{"Year Basis", "edtHSPPropertyTaxes"},
                           Note{"Generally 1 or 2% of Sales Price", "edtHSPTransferTaxPercent"},
                           Note{"Transfer Tax Amount", "edtHSPTransferTaxesPaid"}}) {
    const ui::Control* found = nullptr;
    for (const auto& control : form.Controls())
      if (control->Kind() == ui::ControlKind::Label && control->Caption() == note.text)
        found = control.get();
    ASSERT_NE(found, nullptr) << note.text;
    const ui::Rect& field = form.Find(note.beside)->Bounds();
    EXPECT_GT(found->Bounds().left, field.left + field.width) << note.text;
    EXPECT_LT(std::abs(found->Bounds().top - field.top), 12) << note.text;
  }

  // Adds the page's remaining labels, such as the notes and the intro, to the controls gathered
  // above. The search leaves out labels already in the list, so none is handed to the layout check
  // twice.
  for (const auto& control : form.Controls())
    if (control->Kind() == ui::ControlKind::Label && control->IsInside(hsp().GetPage()) &&
        std::find(placed.begin(), placed.end(), control.get()) == placed.end())
      placed.push_back(control.get());
  ExpectOnThePageAndApart(placed);
}

// The sample results of the reset are what the calculation gives from the sample inputs.
TEST_F(HomeSellersProceedsTest, SampleInputsGiveTheSampleResults) {
  Reset(1);
  EXPECT_EQ(ReadResults(), kSampleResults);
  // Clears the results that the reset has just written; otherwise the next comparison would pass
  // even if leaving the field calculated nothing.
  SetResults(0);
  TypeAndLeave(hsp().edtHSPHouseSalesPrice(), "100000");
  EXPECT_EQ(ReadResults(), kSampleResults);
  EXPECT_EQ(month().Text(), "July");
  EXPECT_TRUE(host.printing);
  EXPECT_GE(host.repaints, 1);
  EXPECT_TRUE(escaped.empty());
  EXPECT_TRUE(services.messages.empty());
}

TEST_F(HomeSellersProceedsTest, LeavingAnyControlResultsIncludedRecalculates) {
  Reset(1);
  std::vector<ui::Control*> all;
  for (const auto& control : form.Controls())
    if ((control->Kind() == ui::ControlKind::PictureField ||
         control->Kind() == ui::ControlKind::ComboBox) &&
        control->IsInside(hsp().GetPage()))
      all.push_back(control.get());
  // Fourteen picture fields and the month box. The count guards the loop below against passing
  // because the filter found too few controls.
  ASSERT_EQ(all.size(), 15u);
  for (ui::Control* control : all) {
    // 1 is none of the sample results, and printing is switched off as well, so both must be
    // brought back by this one exit. A result field that is left loses its planted 1 like the
    // others.
    SetResults(1);
    host.printing = false;
    Leave(*control);
    EXPECT_EQ(ReadResults(), kSampleResults) << "leaving " << control->Name();
    EXPECT_TRUE(host.printing) << "leaving " << control->Name();
  }
}

TEST_F(HomeSellersProceedsTest, TheClosingMonthChargesTheMonthsFromJanuaryThroughIt) {
  Reset(1);
  hsp().edtHSPPropertyTaxes().SetAsFloat(1200);
  struct Case {
    int index;
    double taxes;
  };
  // With 1,200 a year each month costs 100, so index 6, July, gives 700. The reset already shows
  // July, hence it is not picked first and each pick is a real change.
  for (Case c : {Case{11, 1200}, Case{0, 100}, Case{6, 700}, Case{2, 300}}) {
    Dispatch(month(), [&] { month().UserSelect(c.index); });
    EXPECT_EQ(hsp().edtHSPPropertyTaxesPaid().AsFloat(), c.taxes) << month().Text();
    // 5,750 is the sample's 5,000 commission plus 750 other fees, and 2,000 the transfer tax; only
    // the property taxes vary with the month.
    EXPECT_EQ(hsp().edtHSPCosts().AsFloat(), 5750 + 2000 + c.taxes) << month().Text();
    EXPECT_EQ(hsp().edtHSPNetGain().AsFloat(), 100000 - (5750 + 2000 + c.taxes));
  }
}

// While the user types, the results follow the text as it stands and the text
// is kept; only leaving the box turns what is no full month name into January.
TEST_F(HomeSellersProceedsTest, ATypedMonthIsKeptWhileTypingAndCheckedOnLeaving) {
  Reset(1);
  struct Case {
    const char* typed;
    double taxesWhileTyping;
    const char* left;
    double taxesLeft;
  };
  // The match is exact: other case, an abbreviation or a trailing blank makes the text no month.
  // Such a text costs 0 while it stands and 580 / 12 = 48.33 once leaving has turned it into
  // January.
  for (Case c : {Case{"j", 0, "January", 48.33}, Case{"july", 0, "January", 48.33},
                 Case{"Jul", 0, "January", 48.33}, Case{"July ", 0, "January", 48.33},
                 Case{"", 0, "January", 48.33}, Case{"May", 241.67, "May", 241.67},
                 Case{"December", 580, "December", 580}}) {
    SCOPED_TRACE(std::string("typed \"") + c.typed + '"');
    // Each case starts from a valid month with 580 x 10 / 12 = 483.33, so an expected 0 cannot be
    // left over from the case before.
    TypeInto("October");
    ASSERT_EQ(hsp().edtHSPPropertyTaxesPaid().AsFloat(), 483.33);
    TypeInto(c.typed);
    EXPECT_EQ(month().Text(), c.typed);
    EXPECT_EQ(hsp().edtHSPPropertyTaxesPaid().AsFloat(), c.taxesWhileTyping);
    EXPECT_EQ(form.ActiveControl(), &month());
    Leave(month());
    EXPECT_EQ(month().Text(), c.left);
    EXPECT_EQ(hsp().edtHSPPropertyTaxesPaid().AsFloat(), c.taxesLeft);
    EXPECT_EQ(hsp().edtHSPNetGain().AsFloat(), 100000 - (5750 + 2000 + c.taxesLeft));
  }
  EXPECT_TRUE(escaped.empty());
}

// A text that is no month name (a document may bring one) charges no months,
// is marked as no month, and stays until the user edits the box.
TEST_F(HomeSellersProceedsTest, ANonMonthTextFromCodeStaysUntilTheUserEditsTheBox) {
  Reset(1);
  month().SetText("Juli");
  EXPECT_EQ(hsp().edtHSPPropertyTaxesPaid().AsFloat(), 338.33) << "setting the text runs nothing";
  Leave(hsp().edtHSPOtherFees());
  EXPECT_EQ(month().Text(), "Juli");
  // Without months the property taxes are 0, the costs 5,750 + 2,000 = 7,750 and the net gain
  // 92,250. The calculation goes through; an unknown month is no error.
  EXPECT_EQ(ReadResults(), (Results{0, 2000, 7750, 92250}));
  EXPECT_EQ(month().FontColor(), ui::Color::Red);
  EXPECT_EQ(month().Hint(), "Not a month name: no property taxes are charged for it");

  Leave(month());
  EXPECT_EQ(month().Text(), "Juli") << "passing through the box edits nothing";
  EXPECT_EQ(hsp().edtHSPPropertyTaxesPaid().AsFloat(), 0);

  // One edit is enough to bring the box under the leaving rule, even though the new text is no
  // month either. January then also clears the red colour and the hint.
  TypeInto("Juli ");
  Leave(month());
  EXPECT_EQ(month().Text(), "January");
  EXPECT_EQ(hsp().edtHSPPropertyTaxesPaid().AsFloat(), 48.33);
  EXPECT_EQ(month().FontColor(), ui::Color::Default);
  EXPECT_EQ(month().Hint(), "");

  // Set from code again, the box is untouched again.
  month().SetText("sometime");
  Leave(month());
  EXPECT_EQ(month().Text(), "sometime");
}

TEST_F(HomeSellersProceedsTest, LoansAboveThePriceGiveANegativeNetGain) {
  Reset(1);
  hsp().edtHSPFirstLoanBalance().SetAsFloat(80000);
  hsp().edtHSPSecondLoanBalance().SetAsFloat(15000);
  hsp().edtHSPOtherLoans().SetAsFloat(2500.5);
  Leave(hsp().edtHSPOtherLoans());
  // The loans count as costs: 80,000 + 15,000 + 2,500.50 + 8,088.33 = 105,588.83, which is
  // 5,588.83 more than the price.
  EXPECT_EQ(hsp().edtHSPCosts().AsFloat(), 105588.83);
  EXPECT_EQ(hsp().edtHSPNetGain().AsFloat(), -5588.83);
  EXPECT_EQ(hsp().edtHSPNetGain().Text(), "-$5,588.83");
}

TEST_F(HomeSellersProceedsTest, AnOverflowEscapesWithEveryResultAsItWas) {
  Reset(1);
  SetResults(1.23);
  // Each balance fits a double, but their sum of 2e308 lies above the largest one, about 1.8e308,
  // so adding the loans overflows.
  hsp().edtHSPFirstLoanBalance().SetAsFloat(1e308);
  hsp().edtHSPSecondLoanBalance().SetAsFloat(1e308);
  Leave(hsp().edtHSPSecondLoanBalance());
  ASSERT_EQ(escaped.size(), 1u);
  try {
    std::rethrow_exception(escaped[0]);
  } catch (const MathError& error) {
    EXPECT_EQ(error.kind(), MathErrorKind::Overflow);
  } catch (...) {
    ADD_FAILURE() << "not a math error";
  }
  // Even the two taxes, which do not depend on the loans, keep 1.23. The page must therefore
  // finish the whole calculation before it writes its first result.
  EXPECT_EQ(ReadResults(), (Results{1.23, 1.23, 1.23, 1.23}));
  EXPECT_TRUE(host.printing);
  EXPECT_TRUE(services.messages.empty());
}

TEST_F(HomeSellersProceedsTest, ResetGivesTheValueSetWithItsMonthAndRunsNoHandler) {
  struct Case {
    int valueSet;
    const char* month;
    double price;
    Results results;
  };
  for (Case c : {Case{1, "July", 100000, kSampleResults}, Case{0, "January", 0, Results{}},
                 Case{2, "July", 100000, kSampleResults}}) {
    SCOPED_TRACE(c.valueSet);
    // March and the sevens differ from what each value set brings, so a field that the reset
    // skipped would show up.
    month().SetText("March");
    hsp().edtHSPHouseSalesPrice().SetAsFloat(7);
    hsp().edtHSPOtherFees().SetAsFloat(7);
    SetResults(7);
    Reset(c.valueSet);
    EXPECT_EQ(month().Text(), c.month);
    EXPECT_EQ(hsp().edtHSPHouseSalesPrice().AsFloat(), c.price);
    EXPECT_EQ(hsp().edtHSPOtherFees().AsFloat(), c.valueSet ? 750 : 0);
    EXPECT_EQ(hsp().edtHSPPropertyTaxes().AsFloat(), c.valueSet ? 580 : 0);
    EXPECT_EQ(hsp().edtHSPTransferTaxPercent().AsFloat(), c.valueSet ? 2 : 0);
    EXPECT_EQ(hsp().edtHSPSalesCommission().AsFloat(), c.valueSet ? 5000 : 0);
    EXPECT_EQ(ReadResults(), c.results);
    EXPECT_EQ(form.ActiveControl(), &hsp().edtHSPHouseSalesPrice());
  }
  EXPECT_TRUE(host.switches.empty()) << "neither the fields nor the box ran a handler";

  // This follows the check on switches because leaving the price field runs the calculation. It
  // also takes the focus off the page, so that the reset on the hidden page starts with no active
  // control.
  Dispatch(form, [&] { form.ExitActiveControl(); });
  book->SetActivePage("Menu");
  Reset(1);
  EXPECT_EQ(form.ActiveControl(), nullptr) << "the focus stays off a hidden page";
  EXPECT_EQ(month().Text(), "July");
  EXPECT_TRUE(escaped.empty());
}

}  // namespace
}  // namespace plenivar::testing
