#pragma once
// TfrmMain, the hub: it owns the calculator pages, the menus, the button bar,
// the status bar and the command groups behind them; it runs start-up and
// shut-down, and it wires storage, reports and update to its menus and buttons.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/application_handlers.h"
#include "app/calculators_menu.h"
#include "app/file_menu.h"
#include "app/help_menu.h"
#include "app/internet_menu.h"
#include "app/preferences_menu.h"
#include "app/reset_menu.h"
#include "calculators/calculator_page.h"
#include "calculators/calculator_state.h"
#include "calculators/page_host.h"
#include "platform/basic_controls.h"
#include "platform/button.h"
#include "platform/button_bar_keys.h"
#include "platform/form.h"
#include "platform/menu.h"
#include "platform/notebook.h"
#include "platform/program_version.h"
#include "storage/document_file.h"

namespace plenivar {

class QuickCalculatorsPage;
class AmortizationPage;
class LoanSpreadPage;
class MortgageQualifierPage;
class ClosingCostsPage;
class TWebFileInfo;
class DocumentFile;
namespace reports {
struct ReportForms;
class PrintCommand;
class TfrmPreview;
struct ReportDocument;
}  // namespace reports
class DocumentCommands;
class PrepaymentPage;
class BiweeklyPage;
class HomeSellersProceedsPage;
class RentVsBuyPage;
class RefinancingPage;

inline constexpr const char* kWelcomeText = " Welcome to Plenivar by Quellstone Software, LLC!";

// The handlers sit in one group per menu, each its own header: file_menu.h,
// calculators_menu.h (navigation and the print switch), reset_menu.h,
// internet_menu.h (links and the update wizard), preferences_menu.h,
// help_menu.h and application_handlers.h (errors and hints). The menus and
// buttons are bound to them in main_window_menus.cpp and main_window_layout.cpp.
class TfrmMain : public ui::Form, public PageHost, public DocumentHost {
 public:
  explicit TfrmMain(ui::Application& app);
  ~TfrmMain() override;

  // Start-up and shut-down.
  void FormCreate(ui::Component& sender);
  void FormActivate(ui::Component& sender);
  void FormCloseQuery(ui::Component& sender, bool& canClose);
  // The save question before an update ends the program: false when the
  // save failed, and the program stays.
  bool MayEndForUpdate();
  void FormClose(ui::Component& sender, ui::CloseAction& action);
  // False when the single-instance rule handed this start over to a running instance.
  bool ShowMainForm() const { return showMainForm_; }

  // The command groups.
  FileMenu& fileMenu() { return fileMenu_; }
  CalculatorsMenu& calculatorsMenu() { return calculatorsMenu_; }
  ResetMenu& resetMenu() { return resetMenu_; }
  InternetMenu& internetMenu() { return internetMenu_; }
  PreferencesMenu& preferencesMenu() { return preferencesMenu_; }
  HelpMenu& helpMenu() { return helpMenu_; }
  ApplicationHandlers& handlers() { return handlers_; }

  // PageHost; the print switch is the Calculators menu's.
  void AllowPrinting(ui::Component& sender) override;
  void DisallowPrinting(ui::Component& sender) override;
  void RepaintMainWindow() override;
  ui::Application& App() override { return Form::App(); }

  // DocumentHost.
  std::string VisiblePageName() const override;
  void CalcAmortization(ui::Component& sender) override;
  void ChooseLoanSpreadCalculator(ui::Component& sender) override;
  DocumentCommands& Documents() const { return *documentCommands_; }
  reports::ReportForms& Reports() const { return *reportForms_; }
  reports::PrintCommand& Printing() const { return *printCommand_; }
  reports::TfrmPreview& Preview() const { return *frmPreview_; }
  // The report engine's preview hook: shows the preview window modally.
  void MyPreview(const reports::ReportDocument& document);

  // State shared with the other subsystems.
  CalculatorState& State() { return state_; }
  const std::string& CurrentFileName() const { return currentFileName_; }
  void SetCurrentFileName(std::string name) { currentFileName_ = std::move(name); }
  const std::string& ProgramFolder() const override { return programFolder_; }

  ui::Notebook& nbkMain() const { return *nbkMain_; }
  ui::StatusBar& StatusBar1() const { return *statusBar_; }
  ui::Label& lblCalculatorName() const { return *lblCalculatorName_; }
  ui::Memo& memFileContents() const { return *memFileContents_; }
  ui::Button& btnPrint() const { return *btnPrint_; }
  ui::Button& btnReset() const { return *btnReset_; }
  // A menu item by name, which must exist.
  ui::MenuItem& Item(const std::string& name) const;
  CalculatorPage* FindCalculator(const std::string& pageName) const;
  QuickCalculatorsPage& QuickCalculators() const { return *quickCalculators_; }
  AmortizationPage& Amortization() const { return *amortization_; }
  LoanSpreadPage& LoanSpread() const { return *loanSpread_; }
  TWebFileInfo& WebFileInfo() const { return *WebFileInfo_; }
  MortgageQualifierPage& MortgageQualifier() const { return *mortgageQualifier_; }
  ClosingCostsPage& ClosingCosts() const { return *closingCosts_; }
  PrepaymentPage& Prepayment() const { return *prepayment_; }
  BiweeklyPage& Biweekly() const { return *biweekly_; }
  HomeSellersProceedsPage& HomeSellersProceeds() const { return *homeSellersProceeds_; }
  RentVsBuyPage& RentVsBuy() const { return *rentVsBuy_; }
  RefinancingPage& Refinancing() const { return *refinancing_; }

 private:
  void BuildWindow();
  void BuildButtonBar();
  void BuildMenus();
  void BuildMenuPage();
  void BuildCalculators();
  void CreateReports();
  ui::Button& AddBarButton(const std::string& name, int left, const std::string& hint,
                           const std::string& picture, ui::Event onClick);
  void RunStartUpStep(ui::Component& sender, const std::function<void()>& step);
  void ApplyUpdateSettings();

  CalculatorState state_;
  std::string currentFileName_;
  std::string programFolder_;
  bool showMainForm_ = true;

  ui::Panel* pnlButtonBar_ = nullptr;
  std::unique_ptr<ui::ButtonBarKeys> buttonBarKeys_;
  ui::Button* btnPrint_ = nullptr;
  ui::Button* btnReset_ = nullptr;
  ui::Button* btnExit_ = nullptr;
  ui::Button* btnCalculators_ = nullptr;
  ui::StatusBar* statusBar_ = nullptr;
  ui::Label* lblCalculatorName_ = nullptr;
  ui::Notebook* nbkMain_ = nullptr;
  ui::Memo* memFileContents_ = nullptr;
  ui::Menu* MnuMain_ = nullptr;
  ui::Menu* MnuPopup_ = nullptr;
  ui::Menu* mnuPopCalcs_ = nullptr;
  ui::Menu* mnuPopReset_ = nullptr;

  std::unique_ptr<QuickCalculatorsPage> quickCalculators_;
  std::unique_ptr<AmortizationPage> amortization_;
  std::unique_ptr<LoanSpreadPage> loanSpread_;
  std::unique_ptr<MortgageQualifierPage> mortgageQualifier_;
  std::unique_ptr<ClosingCostsPage> closingCosts_;
  std::unique_ptr<PrepaymentPage> prepayment_;
  std::unique_ptr<BiweeklyPage> biweekly_;
  std::unique_ptr<HomeSellersProceedsPage> homeSellersProceeds_;
  std::unique_ptr<RentVsBuyPage> rentVsBuy_;
  std::unique_ptr<RefinancingPage> refinancing_;
  std::map<std::string, CalculatorPage*> calculators_;
  std::unique_ptr<TWebFileInfo> WebFileInfo_;
  std::unique_ptr<DocumentFile> document_;
  std::unique_ptr<DocumentCommands> documentCommands_;
  std::unique_ptr<reports::ReportForms> reportForms_;
  std::unique_ptr<reports::PrintCommand> printCommand_;
  std::unique_ptr<reports::TfrmPreview> frmPreview_;

  FileMenu fileMenu_{*this};
  CalculatorsMenu calculatorsMenu_{*this};
  ResetMenu resetMenu_{*this};
  InternetMenu internetMenu_{*this};
  PreferencesMenu preferencesMenu_{*this};
  HelpMenu helpMenu_{*this};
  ApplicationHandlers handlers_{*this};
};

}  // namespace plenivar
