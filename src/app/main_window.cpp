#include "app/main_window.h"

#include "calculators/amortization_page.h"
#include "calculators/biweekly_page.h"
#include "calculators/closing_costs_page.h"
#include "calculators/home_sellers_proceeds_page.h"
#include "calculators/loan_spread_page.h"
#include "calculators/mortgage_qualifier_page.h"
#include "calculators/prepayment_page.h"
#include "calculators/quick_calculators_page.h"
#include "calculators/refinancing_page.h"
#include "calculators/rent_vs_buy_page.h"
#include "platform/application.h"
#include "platform/services.h"
#include "reports/preview_window.h"
#include "reports/print_command.h"
#include "reports/report_forms.h"
#include "storage/document_commands.h"
#include "storage/file_type_registration.h"
#include "storage/ini_path.h"
#include "storage/ini_preferences.h"
#include "storage/update_settings.h"
#include "update/web_file_info.h"
#include "update/web_file_info_settings.h"

namespace plenivar {

TfrmMain::TfrmMain(ui::Application& app) : ui::Form(app, "frmMain") {
  BuildWindow();
  document_ = std::make_unique<DocumentFile>(*this, state_, *memFileContents_, *this);
  documentCommands_ = std::make_unique<DocumentCommands>(
      *this, Services(), *document_, Item("mnuFile"), currentFileName_, kProgramTitle);
  CreateReports();
  WebFileInfo_ = std::make_unique<TWebFileInfo>(app, this);
  ApplyMainWindowSettings(*WebFileInfo_, kProgramVersion);
  WebFileInfo_->OnExitQuery = [this] { return MayEndForUpdate(); };
  // A second start hands over to the running instance and shows no window.
  if (!Services().ClaimSingleInstance(app.Title())) {
    app.SetTitle("");
    showMainForm_ = false;
    app.Terminate();
  }
  OnActivate = [this](ui::Component& s) { FormActivate(s); };
  OnCloseQuery = [this](ui::Form& s, bool& canClose) { FormCloseQuery(s, canClose); };
  OnClose = [this](ui::Form& s, ui::CloseAction& action) { FormClose(s, action); };
  OnHelpKey = [this](ui::Component& s) { helpMenu_.HelpKeyPressed(s); };
}

TfrmMain::~TfrmMain() = default;

CalculatorPage* TfrmMain::FindCalculator(const std::string& pageName) const {
  auto it = calculators_.find(pageName);
  return it == calculators_.end() ? nullptr : it->second;
}

void TfrmMain::FormCreate(ui::Component& sender) {
  state_.CalcsReportKind = 0;
  currentFileName_.clear();
  SetCaption(kProgramTitle);
  mnuPopCalcs_->SetAutoPopup(false);
  // Start-up goes on whatever these two meet: the user hears of it, and every
  // later step still runs.
  RunStartUpStep(sender, [this] { RegisterAFileAtStartUp(Services(), App().ExeName()); });
  programFolder_ = App().ExeFolder();
  RunStartUpStep(sender,
                 [this] { LoadIniDefaultsAtStartUp(state_, IniPath(programFolder_), Services()); });
  ApplyUpdateSettings();
  App().SetExceptionHandler(
      [this](ui::Component* s, std::exception_ptr e) { handlers_.AppOnException(s, e); });
  App().OnHint = [this] { handlers_.AppOnHint(); };
  App().SetHelpFile(programFolder_ + "PLVR.hlp");
  App().SetHintPause(500);
  // The same resets as the New button's.
  App().Dispatch(&sender, [this, &sender] { fileMenu_.CreateNewFile(sender); });
  App().SetCursor(ui::Cursor::Default);
}

void TfrmMain::FormActivate(ui::Component&) {
  btnExit_->SetLeft(pnlButtonBar_->Bounds().width - 29);
  btnCalculators_->SetLeft(pnlButtonBar_->Bounds().width - 177);
}

void TfrmMain::FormCloseQuery(ui::Component& sender, bool& canClose) {
  canClose = true;
  if (currentFileName_.empty()) return;
  auto answer =
      Services().ShowMessage(ui::MessageKind::Confirmation, "Confirm",
                             "Save changes to " + currentFileName_, ui::MessageButtons::YesNo);
  // A failed save raises, which abandons the close and reaches the error handler.
  if (answer == ui::MessageResult::Yes) documentCommands_->btnSaveClick(sender);
}

bool TfrmMain::MayEndForUpdate() {
  bool canClose = false;
  try {
    FormCloseQuery(*this, canClose);
  } catch (...) {
    App().HandleException(this, std::current_exception());
    return false;
  }
  return canClose;
}

void TfrmMain::ApplyUpdateSettings() {
  const std::string path = IniPath(programFolder_);
  UpdateSettings settings = DefaultUpdateSettings();
  // A file that cannot be read has been reported by the start-up read.
  try {
    settings = ReadUpdateSettings(path);
  } catch (const std::exception&) {
  }
  ApplyInstallationSettings(*WebFileInfo_, settings.homeURL, settings.publicKey, path);
}

void TfrmMain::FormClose(ui::Component& sender, ui::CloseAction& action) {
  // The recently-used list goes back to the registry; a refusal must not keep the window open.
  try {
    documentCommands_->SaveRecentFiles();
  } catch (...) {
    App().HandleException(&sender, std::current_exception());
  }
  Services().Help(App().HelpFile(), ui::HelpCommand::Quit, 0);
  state_.PPCMortgage.reset();
  state_.AmortMortgage.reset();
  action = ui::CloseAction::Free;
}

void TfrmMain::RepaintMainWindow() {
  Repaint();
}

std::string TfrmMain::VisiblePageName() const {
  return nbkMain_->ActivePageName();
}
void TfrmMain::CalcAmortization(ui::Component& sender) {
  amortization_->CalcAmortization(sender);
}
void TfrmMain::ChooseLoanSpreadCalculator(ui::Component& sender) {
  loanSpread_->ChooseLoanSpreadCalculator(sender);
}

void TfrmMain::CreateReports() {
  reportForms_ = std::make_unique<reports::ReportForms>(*this, state_);
  printCommand_ = std::make_unique<reports::PrintCommand>(*this, state_, *reportForms_);
  printCommand_->printerSetupDialog = [this] { Services().PrinterSetup(); };
  // One preview window serves every report.
  frmPreview_ = std::make_unique<reports::TfrmPreview>(App());
  reportForms_->printer.previewHook = [this](const reports::ReportDocument& document) {
    MyPreview(document);
  };
}

void TfrmMain::MyPreview(const reports::ReportDocument& document) {
  reports::ShowPreview(*frmPreview_, document, reportForms_->printer);
}

void TfrmMain::RunStartUpStep(ui::Component& sender, const std::function<void()>& step) {
  // The application's handler is not installed yet: report through it directly.
  try {
    step();
  } catch (...) {
    handlers_.AppOnException(&sender, std::current_exception());
  }
}

void TfrmMain::AllowPrinting(ui::Component& sender) {
  calculatorsMenu_.AllowPrinting(sender);
}
void TfrmMain::DisallowPrinting(ui::Component& sender) {
  calculatorsMenu_.DisallowPrinting(sender);
}

ui::MenuItem& TfrmMain::Item(const std::string& name) const {
  ui::MenuItem* item = FindMenuItem(name);
  if (!item) throw std::out_of_range("no menu item named " + name);
  return *item;
}

}  // namespace plenivar
