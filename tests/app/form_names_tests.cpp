// Controls, menu items and report items are found by name: every form the
// program builds gives each of them its own.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/about_box.h"
#include "app/disclaimer_window.h"
#include "app/popup_calculator.h"
#include "app/splash_screen.h"
#include "main_window_fixture.h"
#include "reports/preview_window.h"
#include "reports/report_forms.h"
#include "storage/preferences_dialog.h"
#include "update/update_wizard.h"
#include "update/web_dl_progress.h"

namespace plenivar::testing {
namespace {

void CollectMenuNames(const ui::MenuItem& item, std::vector<std::string>& names) {
  names.push_back(item.Name());
  for (const auto& child : item.Items()) CollectMenuNames(*child, names);
}

// The names that occur more than once.
std::set<std::string> Repeated(const std::vector<std::string>& names) {
  std::set<std::string> seen, repeated;
  for (const std::string& name : names)
    if (!name.empty() && !seen.insert(name).second) repeated.insert(name);
  return repeated;
}

class FormNamesTest : public MainWindowTest {};

TEST_F(FormNamesTest, EveryFormItsMenusAndItsReportsBuildWithNamesOfTheirOwn) {
  // Building a form with a repeated control name throws, so building each one is the check.
  std::vector<std::unique_ptr<ui::Form>> forms;
  forms.push_back(std::make_unique<TAboutBox>(app));
  forms.push_back(std::make_unique<TfrmDisclaim>(app));
  forms.push_back(std::make_unique<PopupCalculator>(app));
  forms.push_back(std::make_unique<TSplashScreen>(app));
  forms.push_back(std::make_unique<reports::TfrmPreview>(app));
  forms.push_back(std::make_unique<TfrmPrefs>(main(), main().State()));
  forms.push_back(std::make_unique<TfrmUpdate>(app, main().WebFileInfo()));
  forms.push_back(std::make_unique<TWebDlProgress>(app));
  forms.push_back(nullptr);  // the main window, built by the fixture
  for (const auto& owned : forms) {
    const ui::Form& form = owned ? *owned : main();
    SCOPED_TRACE(form.Name());
    std::vector<std::string> menuNames;
    for (const auto& menu : form.Menus()) CollectMenuNames(*menu, menuNames);
    EXPECT_EQ(Repeated(menuNames), std::set<std::string>{});
  }

  const reports::ReportForms& r = main().Reports();
  for (const reports::Report* report : std::initializer_list<const reports::Report*>{
           &r.QRAmortization, &r.QRPaymentChart, &r.QRGoodFaith, &r.QRRentVsBuy,
           &r.QrPrepaymentResults, &r.QRHomeSellersProceeds, &r.QRCalcs}) {
    SCOPED_TRACE(report->Name());
    std::vector<std::string> names;
    for (const auto& band : report->Bands()) {
      names.push_back(band.Name());
      for (const auto& item : band.Items()) names.push_back(item.name);
    }
    EXPECT_EQ(Repeated(names), std::set<std::string>{});
  }
}

}  // namespace
}  // namespace plenivar::testing
