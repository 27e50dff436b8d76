/*
 * Builds a preview window whose buttons and keys move through the pages of a report document and
 * change its zoom and scroll position. The page shown is kept by the preview control and the page
 * count by the page source; handlers read both and keep the Previous and Next buttons in step, and
 * the paging keys take those enabled states as their limits. ShowPreview attaches a document, runs
 * the window modally and detaches the document again, while closing puts the window back to page 1
 * for its next use.
 */
#include "reports/preview_window.h"

#include <stdexcept>
#include <string>

#include "platform/application.h"
#include "platform/busy_cursor.h"
#include "platform/program_version.h"
#include "platform/services.h"

namespace plenivar::reports {

namespace {

constexpr int kPanelHeight = 30;
constexpr int kHelpContext = 35;
// The size before the window is maximised.
constexpr int kWindowWidth = 800;
constexpr int kWindowHeight = 600;
constexpr const char* kNoPrinterText =
    "No printer is set up, so the report cannot be printed.\n\r"
    "Choose a printer, or a PDF file to print to, with Print Setup... in the File menu, "
    "then press Print again.";

}  // namespace

TfrmPreview::TfrmPreview(ui::Application& app) : ui::Form(app, "frmPreview") {
  SetBounds(0, 0, kWindowWidth, kWindowHeight);
  // A system menu, but neither a minimise nor a maximise box.
  SetBorder(ui::FormBorder::Dialog);
  SetFont(ui::Font{11, false, false});
  panel_ = &Add<ui::Panel>(this, "Panel1");
  panel_->SetHelpContext(kHelpContext);
  Label1_ = &Add<ui::Label>(panel_, "Label1", "Page 1 of 1");
  Label1_->SetFont(ui::Font{11, true, false});
  auto button = [this](const char* name, const char* caption, const char* hint, int left, int width,
                       void (TfrmPreview::*handler)(ui::Component&)) {
    auto& b = Add<ui::Button>(panel_, name, caption);
    b.SetBounds(left, 2, width, 25);
    b.SetHint(hint);
    b.SetTabStop(true);
    b.OnClick = [this, handler](ui::Component& s) { (this->*handler)(s); };
    return &b;
  };
  bbPrev_ = button("bbPrev", "", "Display previous page", 112, 39, &TfrmPreview::bbPrevClick);
  bbPrev_->SetEnabled(false);
  bbPrev_->SetPicture("previous");
  bbNext_ = button("bbNext", "", "Display next page", 152, 39, &TfrmPreview::bbNextClick);
  bbNext_->SetPicture("next");
  bbZoomOut_ = button("bbZoomOut", " Zoom &Out", "Displays full page in window", 200, 84,
                      &TfrmPreview::bbZoomOutClick);
  bbZoom100_ = button("bbZoom100", " &100%", "Displays page at actual size", 286, 84,
                      &TfrmPreview::bbZoom100Click);
  bbZoomIn_ = button("bbZoomIn", " Zoom &In", "Fits width of page into window", 372, 84,
                     &TfrmPreview::bbZoomInClick);
  bbPrint_ = button("bbPrint", " &Print", "Print the document", kWindowWidth - 144, 66,
                    &TfrmPreview::bbPrintClick);
  bbClose_ = button("bbClose", " &Close", "Close Print Preview", kWindowWidth - 76, 66,
                    &TfrmPreview::bbCloseClick);
  QRPreview1_ = &Add<ui::PagePreview>(this, "QRPreview1");
  QRPreview1_->SetHelpContext(kHelpContext);
  QRPreview1_->SetSource(&source_);
  LayOut();

  OnShow = [this](ui::Component& s) { FormShow(s); };
  OnActivate = [this](ui::Component& s) { FormActivate(s); };
  OnResize = [this](ui::Component&) { LayOut(); };
  OnClose = [this](ui::Form& s, ui::CloseAction& action) { FormClose(s, action); };
  // Paging keys and arrow keys are separate sets, so both handlers can see each key without acting
  // twice; the result of CMDialogKey is not needed here.
  OnKeyDown = [this](ui::Form& s, int key, bool ctrl, bool shift, bool alt) {
    FormKeyDown(s, key, ctrl, shift, alt);
    CMDialogKey(key);
  };
}

// Runs at construction, on activation and on each resize. At a client width of 800, Print spans
// 656 to 722 and Close 724 to 790, which leaves gaps of 2 and 10.
void TfrmPreview::LayOut() {
  const int width = ClientWidth();
  panel_->SetBounds(0, 0, width, kPanelHeight);
  Label1_->SetBounds(8, 8, 100, 16);
  QRPreview1_->SetBounds(0, kPanelHeight, width, ClientHeight() - kPanelHeight);
  // Print and Close stay at the right end.
  bbClose_->SetLeft(width - 76);
  bbPrint_->SetLeft(width - 144);
}

void TfrmPreview::UpdateIndicator() {
  Label1_->SetCaption("Page " + std::to_string(QRPreview1_->PageNumber()) + " of " +
                      std::to_string(source_.PageCount()));
}

void TfrmPreview::SetPage(int page) {
  QRPreview1_->SetPageNumber(page);
  UpdateIndicator();
}

// The zoom in use is shown by its button being disabled; the other two stay enabled.
void TfrmPreview::SetZoomButtons(ui::Button& current) {
  for (ui::Button* b : {bbZoomOut_, bbZoom100_, bbZoomIn_}) b->SetEnabled(b != &current);
}

// Needs the document attached first, since it reads the page count. It leaves the page number and
// the Previous button alone, because FormClose has reset both after the last showing.
void TfrmPreview::FormShow(ui::Component&) {
  SetCaption(std::string("Print Preview - ") + kProgramTitle);
  QRPreview1_->SetZoom(100);
  UpdateIndicator();
  bbNext_->SetEnabled(source_.PageCount() != 1);
  SetZoomButtons(*bbZoom100_);
}

void TfrmPreview::FormActivate(ui::Component&) {
  // No window here is the Windows taskbar to place the window beside, so it is
  // maximised; the window manager keeps a maximised window clear of its panels.
  SetWindowState(ui::WindowState::Maximized);
  LayOut();
}

// Runs while the document is still attached, so the indicator is rewritten with that document's
// page count. Zoom is not reset here but in FormShow.
void TfrmPreview::FormClose(ui::Component&, ui::CloseAction&) {
  SetPage(1);
  bbPrev_->SetEnabled(false);
  QRPreview1_->SetHorzScroll(0);
  QRPreview1_->SetVertScroll(0);
}

// Ctrl+PageDown is tested before plain PageDown, or it would move one page instead of to the end.
// Other modifiers fall through: Ctrl+Shift+PageDown goes to the next page, and Home and End work
// with any modifier.
void TfrmPreview::FormKeyDown(ui::Component&, int key, bool ctrl, bool shift, bool alt) {
  const bool onlyCtrl = ctrl && !shift && !alt;
  if ((key == ui::Key::PageDown && onlyCtrl) || key == ui::Key::End) {
    if (bbNext_->Enabled()) {
      SetPage(source_.PageCount());
      bbPrev_->SetEnabled(true);
      bbNext_->SetEnabled(false);
    }
  } else if ((key == ui::Key::PageUp && onlyCtrl) || key == ui::Key::Home) {
    if (bbPrev_->Enabled()) {
      SetPage(1);
      bbPrev_->SetEnabled(false);
      bbNext_->SetEnabled(true);
    }
  } else if (key == ui::Key::PageDown) {
    if (bbNext_->Enabled()) bbNextClick(*bbNext_);
  } else if (key == ui::Key::PageUp) {
    if (bbPrev_->Enabled()) bbPrevClick(*bbPrev_);
  }
}

bool TfrmPreview::CMDialogKey(int key) {
  ui::PagePreview& p = *QRPreview1_;
  switch (key) {
    case ui::Key::Left:
      p.SetHorzScroll(p.HorzScroll() - kPreviewScrollStep);
      return true;
    case ui::Key::Right:
      p.SetHorzScroll(p.HorzScroll() + kPreviewScrollStep);
      return true;
    case ui::Key::Up:
      p.SetVertScroll(p.VertScroll() - kPreviewScrollStep);
      return true;
    case ui::Key::Down:
      p.SetVertScroll(p.VertScroll() + kPreviewScrollStep);
      return true;
    default:
      return false;
  }
}

// On page 2 of 3 this shows page 1, enables Next and disables Previous. Enabling Next is needed
// because reaching the last page had disabled it.
void TfrmPreview::bbPrevClick(ui::Component&) {
  if (QRPreview1_->PageNumber() > 1) SetPage(QRPreview1_->PageNumber() - 1);
  UpdateIndicator();
  bbNext_->SetEnabled(true);
  if (QRPreview1_->PageNumber() == 1) bbPrev_->SetEnabled(false);
}

// Mirror of bbPrevClick: from page 2 of 3 it shows page 3, enables Previous and disables Next.
void TfrmPreview::bbNextClick(ui::Component&) {
  if (QRPreview1_->PageNumber() < source_.PageCount()) SetPage(QRPreview1_->PageNumber() + 1);
  UpdateIndicator();
  bbPrev_->SetEnabled(true);
  if (QRPreview1_->PageNumber() == source_.PageCount()) bbNext_->SetEnabled(false);
}

void TfrmPreview::bbZoomOutClick(ui::Component&) {
  QRPreview1_->ZoomToFit();
  SetZoomButtons(*bbZoomOut_);
}

void TfrmPreview::bbZoom100Click(ui::Component&) {
  QRPreview1_->SetZoom(100);
  SetZoomButtons(*bbZoom100_);
}

void TfrmPreview::bbZoomInClick(ui::Component&) {
  QRPreview1_->ZoomToWidth();
  SetZoomButtons(*bbZoomIn_);
}

void TfrmPreview::bbPrintClick(ui::Component&) {
  ui::Services& services = App().GetServices();
  if (!services.HasPrintTarget()) {
    // Nothing to print on: the user is told how to choose, the window stays.
    services.ShowMessage(ui::MessageKind::Information, "Information", kNoPrinterText,
                         ui::MessageButtons::Ok);
    return;
  }
  bool printed = false;
  {
    // The block ends the busy cursor before the error is thrown or the window closes.
    const ui::BusyCursor busy(App());
    const std::string title = source_.Document() ? source_.Document()->title : std::string();
    // The report printer can show progress while it prints; without one, the pages go straight to
    // the services.
    printed = printer_ ? printer_->Print(source_, title) : services.PrintPages(source_, title);
  }
  // A failed print leaves the window open; the error goes to the application's handler.
  if (!printed) throw std::runtime_error("The report could not be printed.");
  Close();
}

void TfrmPreview::bbCloseClick(ui::Component&) {
  Close();
}

// The document is attached before the window shows, since FormShow reads its page count, and
// detached afterwards because it belongs to the caller and may be gone by the next opening.
void ShowPreview(TfrmPreview& preview, const ReportDocument& document, ReportPrinter& printer) {
  preview.SetPrinter(&printer);
  preview.Source().SetDocument(&document);
  preview.Preview().SetSource(&preview.Source());
  preview.App().GetServices().ShowModal(preview);
  preview.Source().SetDocument(nullptr);
}

}  // namespace plenivar::reports
