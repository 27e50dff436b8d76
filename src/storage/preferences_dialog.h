#pragma once
// The preferences dialog, which edits the preferred values of PLVR.INI, and the
// default-calculator menu. Nothing in the program shows either, but both work.
#include <array>
#include <string>

#include "calculators/calculator_state.h"
#include "calculators/page_host.h"
#include "platform/choice_controls.h"
#include "platform/form.h"
#include "platform/menu.h"
#include "platform/picture_field.h"

namespace plenivar {

class TfrmPrefs : public ui::Form {
 public:
  TfrmPrefs(PageHost& host, CalculatorState& state);

  // Reads the file's values (not the cache's) into the fields. A decimal key
  // that is no number throws ConvertError, and the dialog must not open.
  void FormShow(ui::Component& sender);
  void btnSaveClick(ui::Component& sender);
  void btnCancelClick(ui::Component& sender);

  ui::PictureField& edtP_LoanAmount() const { return *edtP_LoanAmount_; }
  ui::PictureField& edtP_InterestRate() const { return *edtP_InterestRate_; }
  ui::PictureField& edtP_MonthlyPayment() const { return *edtP_MonthlyPayment_; }
  ui::PictureField& edtP_TermInMonths() const { return *edtP_TermInMonths_; }
  ui::PictureField& edtP_FederalTaxRate() const { return *edtP_FederalTaxRate_; }
  ui::PictureField& edtP_StateTaxRate() const { return *edtP_StateTaxRate_; }
  ui::PictureField& edtP_Downpayment() const { return *edtP_Downpayment_; }
  ui::PictureField& edtP_Housing() const { return *edtP_Housing_; }
  ui::PictureField& edtP_Debt() const { return *edtP_Debt_; }
  // edtP_308085 ... edtP_159597, in the order of PmiRateTable.
  const std::array<ui::PictureField*, 8>& PmiFields() const { return pmiFields_; }
  ui::RadioGroup& rgDefaultValueSet() const { return *rgDefaultValueSet_; }

 private:
  void BuildControls();

  PageHost& host_;
  CalculatorState& state_;
  std::string iniPath_;

  ui::PictureField* edtP_LoanAmount_ = nullptr;
  ui::PictureField* edtP_InterestRate_ = nullptr;
  ui::PictureField* edtP_MonthlyPayment_ = nullptr;
  ui::PictureField* edtP_TermInMonths_ = nullptr;
  ui::PictureField* edtP_FederalTaxRate_ = nullptr;
  ui::PictureField* edtP_StateTaxRate_ = nullptr;
  ui::PictureField* edtP_Downpayment_ = nullptr;
  ui::PictureField* edtP_Housing_ = nullptr;
  ui::PictureField* edtP_Debt_ = nullptr;
  std::array<ui::PictureField*, 8> pmiFields_{};
  ui::RadioGroup* rgDefaultValueSet_ = nullptr;
};

// What the menu "&Configure Preferred Values ..." does: repaints the main
// window, creates the dialog centred over the main window's bounds, fills it
// from the file, shows it modally and releases it, also after an error (which
// passes to the caller; the dialog then does not open).
void ShowPreferencesDialog(PageHost& host, CalculatorState& state,
                           const ui::Rect& mainWindowBounds);

// Adds the eleven check items under `parent` ("Set Default &Calculator"), one
// for each row of the calculator table in DefaultCalc order, the first one
// checked, each running `onClick`.
void AddDefaultCalculatorItems(ui::MenuItem& parent, const ui::Event& onClick);
// Clears the check mark of the eleven items of `form`'s menus.
void UncheckDefaultCalculators(const ui::Form& form);
// The items' click handler: checks the sending item alone and sets DefaultCalc
// to its number. A sender that is none of the eleven changes nothing.
void SetDefaultCalculator(ui::Component& sender, const ui::Form& form, CalculatorState& state);

}  // namespace plenivar
