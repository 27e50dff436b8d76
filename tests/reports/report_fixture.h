/*
 * Lets a test press print for a chosen calculator page and read back what the report laid out. The
 * calculator pages sit on named notebook tabs and share one state with the report forms. PrintFrom
 * selects the tab and runs the print command through the application; the preview hook then stores
 * a copy of the document with the progress caption of that moment. Exceptions that reach the
 * application's handler are collected in errors and do not fail a test by themselves, so tests
 * check that list. The free functions search a page's texts in the order they were laid out.
 */
#pragma once
// The calculator pages on one bare main form, the seven report forms and the
// print command over them; previews are recorded instead of shown.
#include <gtest/gtest.h>

#include <algorithm>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "calculators/amortization_page.h"
#include "calculators/biweekly_page.h"
#include "calculators/calculator_state.h"
#include "calculators/closing_costs_page.h"
#include "calculators/home_sellers_proceeds_page.h"
#include "calculators/loan_spread_page.h"
#include "calculators/mortgage_qualifier_page.h"
#include "calculators/prepayment_page.h"
#include "calculators/refinancing_page.h"
#include "calculators/rent_vs_buy_page.h"
#include "platform/application.h"
#include "platform/form.h"
#include "platform/notebook.h"
#include "platform/number_format.h"
#include "platform/regional_settings.h"
#include "reports/print_command.h"
#include "reports/report_forms.h"
#include "support/recording_host.h"
#include "support/scripted_services.h"

namespace plenivar::testing {

// A fixed time keeps the footer text the same on every run.
inline constexpr const char* kPrintedAt = "1/1/2027 9:30:00 AM";

inline std::vector<std::string> Texts(const reports::ReportPage& page) {
  std::vector<std::string> out;
  for (const auto& item : page.items)
    if (const auto* text = std::get_if<reports::TextItem>(&item)) out.push_back(text->text);
  return out;
}
// Matches a whole text item, so part of a longer text does not count.
inline bool Has(const reports::ReportPage& page, const std::string& text) {
  const auto texts = Texts(page);
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}
// The text printed right after `caption` (the value beside a caption).
inline std::string After(const reports::ReportPage& page, const std::string& caption) {
  const auto texts = Texts(page);
  auto it = std::find(texts.begin(), texts.end(), caption);
  // A caption that is absent, or is the last text, yields a marker such as "<no Term:>", which
  // shows up readably in a failed comparison. If the caption occurs twice, the first one counts.
  if (it == texts.end() || it + 1 == texts.end()) return "<no " + caption + ">";
  return *(it + 1);
}

struct Preview {
  reports::ReportDocument document;
  std::string progressCaption;
};

class ReportsTest : public ::testing::Test {
 protected:
  // Members are built in declaration order: the application needs services, the form needs the
  // application, and the report forms and print command need the form and state. Reordering the
  // fields would hand out references to objects not yet built.
  ReportsTest()
      : app(services, "/opt/plenivar/plenivar"),
        form(app, "frmMain"),
        host(app),
        reports(form, state),
        print(form, state, reports) {
    // The expected texts, such as "$100,000.00", depend on these settings. They are shared beyond
    // the fixture, so the destructor sets them again in case a test changed them.
    ui::SetCurrentRegionalSettings(ui::RegionalSettings::UnitedStates());
    app.SetExceptionHandler([this](ui::Component*, std::exception_ptr e) { errors.push_back(e); });
    book = &form.Add<ui::Notebook>(&form, "nbkMain");
    // The tabs must exist before the Build calls, because Build dereferences what FindPage
    // returns. "Menu" and "QC" get a tab but no page object.
    for (const char* name :
         {"Menu", "QC", "ECC", "MQ", "BW", "RC", "LS", "Amort", "RVB", "PPC", "HSP"})
      book->AddPage(name);
    Build<ClosingCostsPage>("ECC");
    Build<MortgageQualifierPage>("MQ");
    Build<BiweeklyPage>("BW");
    Build<RefinancingPage>("RC");
    Build<LoanSpreadPage>("LS");
    Build<AmortizationPage>("Amort");
    Build<RentVsBuyPage>("RVB");
    Build<PrepaymentPage>("PPC");
    Build<HomeSellersProceedsPage>("HSP");
    reports.printer.dateTimeText = [] { return std::string(kPrintedAt); };
    reports.printer.previewHook = [this](const reports::ReportDocument& doc) {
      previews.push_back({doc, reports.printer.progressCaption});
    };
  }
  ~ReportsTest() override { ui::SetCurrentRegionalSettings(ui::RegionalSettings::UnitedStates()); }

  template <class PageClass>
  PageClass& Build(const std::string& name) {
    auto page = std::make_unique<PageClass>(*book->FindPage(name), host, state);
    PageClass& ref = *page;
    pages.push_back(std::move(page));
    return ref;
  }
  void ResetAllToSamples() {
    // Set before the loop so that each page's Reset already finds it.
    state.ValueSet = 1;
    for (auto& page : pages) app.Dispatch(&form, [&] { page->Reset(form); });
  }
  // The print button pressed with that page showing.
  void PrintFrom(const std::string& pageName) {
    book->SetActivePage(pageName);
    app.Dispatch(&form, [&] { print.Print(form); });
  }
  ui::PictureField& Field(const std::string& name) { return form.Get<ui::PictureField>(name); }

  ScriptedServices services;
  ui::Application app;
  ui::Form form;
  RecordingHost host;
  CalculatorState state;
  reports::ReportForms reports;
  reports::PrintCommand print;
  ui::Notebook* book = nullptr;
  // Holding pointers keeps the references returned by Build valid while the vector grows. Declared
  // after form, host and state, the pages are destroyed before them.
  std::vector<std::unique_ptr<CalculatorPage>> pages;
  std::vector<Preview> previews;
  std::vector<std::exception_ptr> errors;
};

}  // namespace plenivar::testing
