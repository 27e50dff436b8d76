/*
 * Fills a kit form with one of each control the tests need and logs what its handlers and failures
 * report. Building and rendering are separate steps: the constructor touches only the kit's
 * objects, and ShowWindow then makes the Qt widgets from them. Handlers append "kind:name" strings
 * to events, while exceptions passed to the application end up as text in errors. ClickInto goes
 * through the renderer, so ShowWindow has to come first.
 */
#include "test_window.h"

#include <QLineEdit>

namespace plenivar::testing {

TestWindow::TestWindow() {
  // The handler receives an exception_ptr, whose text can be read only by throwing it again and
  // catching it.
  app.SetExceptionHandler([this](ui::Component*, std::exception_ptr error) {
    try {
      std::rethrow_exception(error);
    } catch (const std::exception& e) {
      errors.push_back(e.what());
    }
  });
  form.SetCaption("Plenivar test window");
  form.SetBounds(0, 0, 611, 433);

  // One lambda serves several controls because the name is read from the sender at the time of the
  // call: leaving edtPrice logs "exit:edtPrice".
  auto recordExit = [this](ui::Component& sender) { Record("exit:" + sender.Name()); };
  auto recordClick = [this](ui::Component& sender) { Record("click:" + sender.Name()); };

  nbk = &form.Add<ui::Notebook>(nullptr, "nbk", true);
  nbk->SetBounds(25, 33, 587, 360);
  pgLoan = &nbk->AddPage("pgLoan", "&Loan");
  pgTable = &nbk->AddPage("pgTable", "&Table");

  lblPrice = &form.Add<ui::Label>(pgLoan, "lblPrice", "Pr&ice:");
  lblPrice->SetBounds(10, 12, 80, 16);
  edtPrice =
      &form.Add<ui::PictureField>(pgLoan, "edtPrice", ui::FieldType::Double, "$#,###,###.##");
  edtPrice->SetBounds(100, 10, 120, 21);
  lblPrice->SetFocusControl(edtPrice);
  edtRate = &form.Add<ui::PictureField>(pgLoan, "edtRate", ui::FieldType::Double, "###.####%");
  edtRate->SetBounds(100, 40, 120, 21);
  edtYears = &form.Add<ui::PictureField>(pgLoan, "edtYears", ui::FieldType::Int16, "99");
  edtYears->SetBounds(100, 70, 120, 21);
  for (ui::PictureField* field : {edtPrice, edtRate, edtYears}) field->OnExit = recordExit;

  // Qt shows the doubled ampersand in "R&&D" as a single one and takes no mnemonic from it, unlike
  // the single ones before it.
  rgMode =
      &form.Add<ui::RadioGroup>(pgLoan, "rgMode", "&Calculate",
                                std::vector<std::string>{"&Payment", "&Loan amount", "R&&D"}, 2);
  rgMode->SetBounds(240, 10, 220, 70);
  rgMode->OnClick = recordClick;
  chkRound = &form.Add<ui::CheckBox>(pgLoan, "chkRound", "&Round");
  chkRound->SetBounds(240, 90, 120, 20);
  chkRound->OnClick = recordClick;

  cmbTerm =
      &form.Add<ui::ComboBox>(pgLoan, "cmbTerm", std::vector<std::string>{"15 years", "30 years"});
  cmbTerm->SetBounds(100, 100, 120, 21);
  cmbTerm->OnChange = [this](ui::Component& sender) { Record("change:" + sender.Name()); };
  lblLink = &form.Add<ui::Label>(pgLoan, "lblLink", "Home page", ui::LabelStyle::Link);
  lblLink->SetBounds(10, 300, 100, 16);
  lblLink->OnClick = recordClick;
  imgProgram = &form.Add<ui::Image>(pgLoan, "imgProgram", "program");
  imgProgram->SetBounds(10, 140, 300, 162);
  imgProgram->OnClick = recordClick;

  grdSchedule = &form.Add<ui::StringGrid>(pgTable, "grdSchedule", kGridCols, kGridRows);
  grdSchedule->SetBounds(0, 30, 580, 300);
  // The update bracket encloses 32,768 × 7 = 229,376 cell writes. Each text is column, colon, row,
  // so cell (2, 7) holds "2:7" and a swap of the two shows.
  grdSchedule->BeginUpdate();
  for (int row = 0; row < kGridRows; ++row)
    for (int col = 0; col < kGridCols; ++col)
      grdSchedule->SetCell(col, row, std::to_string(col) + ":" + std::to_string(row));
  grdSchedule->EndUpdate();
  edtOther =
      &form.Add<ui::PictureField>(pgTable, "edtOther", ui::FieldType::Double, "###,###.####");
  edtOther->SetBounds(10, 4, 100, 21);
  edtOther->OnExit = recordExit;

  pnlBar = &form.Add<ui::Panel>(nullptr, "pnlBar");
  pnlBar->SetBounds(0, 0, 611, 33);
  pnlBar->SetBevel(ui::Bevel::Raised);
  btnOpen = &form.Add<ui::Button>(pnlBar, "btnOpen", "", ui::ButtonStyle::Picture);
  btnOpen->SetPicture("open");
  btnOpen->SetBounds(4, 4, 25, 25);
  btnOpen->SetHint("Open|Open a document");
  btnOpen->OnClick = recordClick;
  btnCalc = &form.Add<ui::Button>(pnlBar, "btnCalc", "&Calculate");
  btnCalc->SetBounds(40, 4, 90, 25);
  btnCalc->OnClick = recordClick;

  mnuPopReset = &form.AddMenu("mnuPopReset", ui::MenuKind::Popup);
  mnuPopReset->Add("mnuResetThisZero", "&Reset THIS Calculator to Zero Values").OnClick =
      recordClick;
  btnReset = &form.Add<ui::Button>(pnlBar, "btnReset", "Reset", ui::ButtonStyle::MenuDrop);
  btnReset->SetBounds(140, 4, 60, 25);
  btnReset->SetDropDownMenu(mnuPopReset);

  auto& strip = form.Add<ui::Panel>(nullptr, "pnlStrip");
  strip.SetBounds(0, 33, 25, 380);
  strip.SetColor(ui::Color::ActiveCaption);
  // The control's own name is lblCalculatorName, so a lookup by name must use that and not the
  // member's name.
  lblTitle =
      &form.Add<ui::Label>(&strip, "lblCalculatorName", "Main Menu", ui::LabelStyle::Rotated);
  lblTitle->SetBounds(0, 0, 25, 380);
  lblTitle->SetFont({19, true, false});
  lblTitle->SetFontColor(ui::Color::CaptionText);

  statusBar = &form.Add<ui::StatusBar>(nullptr, "StatusBar1");
  statusBar->SetBounds(0, 413, 611, 20);
  statusBar->SetSimpleText(" Welcome");

  mnuMain = &form.AddMenu("MnuMain", ui::MenuKind::Main);
  mnuFile = &mnuMain->Add("MnuFile", "&File");
  mnuFileOpen = &mnuFile->Add("MnuFileOpen", "&Open");
  mnuFileOpen->SetShortCut("Ctrl+O");
  mnuFileOpen->SetHint("Open a document");
  mnuFileOpen->OnClick = recordClick;
  mnuFilePrint = &mnuFile->Add("MnuFilePrint", "&Print");
  mnuFilePrint->SetEnabled(false);
  // The disabled item has a handler too, so a click that wrongly got through would be logged.
  mnuFilePrint->OnClick = recordClick;
  mnuFileHidden = &mnuFile->Add("MnuFileHidden", "Page Setup...");
  mnuFileHidden->SetVisible(false);
  // The hidden item still takes a place: Open is 0, Print 1, Page Setup 2, this separator 3 and
  // Exit 4.
  mnuFile->AddSeparator("MnuFileSep");
  mnuFile->Add("MnuFileExit", "E&xit").OnClick = recordClick;
  form.SetMainMenu(mnuMain);
  mnuPopup = &form.AddMenu("MnuPopup", ui::MenuKind::Popup);
  mnuPopup->Add("mnuPopMain", "Main Menu").SetEnabled(false);
  mnuPopup->Add("mnuPopHelp", "Help").OnClick = recordClick;
  form.SetPopupMenu(mnuPopup);

  tmrTick = &form.AddTimer("tmrTick");
}

TestWindow::~TestWindow() {
  // The renderer goes first, while form and app still exist, so that events left in the queue run
  // before the members they may concern are destroyed.
  renderer.reset();
  QApplication::processEvents();
}

void TestWindow::ShowWindow() {
  renderer = std::make_unique<qt::FormRenderer>(form);
  renderer->Show();
  renderer->Window()->activateWindow();
  // ASSERT_TRUE leaves only this method. Called from SetUp, its failure makes gtest skip the test
  // body.
  ASSERT_TRUE(QTest::qWaitForWindowActive(renderer->Window()));
  // Showing and activating may already have logged something; tests start from an empty log.
  events.clear();
}

void TestWindow::ClickInto(ui::Control& field) {
  QWidget* widget = Widget(field);
  QTest::mouseClick(widget, Qt::LeftButton);
  // With the text selected, the next typed key replaces the old value. A widget that is no
  // QLineEdit is just clicked.
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) edit->selectAll();
}

}  // namespace plenivar::testing
