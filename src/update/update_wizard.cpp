#include "update/update_wizard.h"

#include <memory>

#include "platform/application.h"
#include "platform/busy_cursor.h"
#include "platform/program_info.h"
#include "platform/program_version.h"
#include "platform/services.h"
#include "update/shown_text.h"

namespace plenivar {

namespace {

constexpr ui::Color kBlue = ui::Color::Blue;
constexpr ui::Color kSilver = ui::Color::Silver;
constexpr const char* kUnknown = "Status Unknown";
// Right-aligned captions end at 140; the values start at 142.
constexpr int kCaptionLeft = 4;
constexpr int kCaptionWidth = 136;
constexpr int kValueLeft = 142;
constexpr int kValueWidth = 104;

ui::Font Bold(ui::Font font) {
  font.bold = true;
  return font;
}

}  // namespace

ui::Label& TfrmUpdate::AddCaption(const std::string& name, const std::string& caption, int top) {
  auto& label = Add<ui::Label>(&pnlInfo, name, caption);
  label.SetBounds(kCaptionLeft, top, kCaptionWidth, 14);
  label.SetAlignment(ui::Alignment::Right);
  return label;
}

ui::Label& TfrmUpdate::AddValue(const std::string& name, const std::string& text, int top,
                                ui::Color color) {
  auto& label = Add<ui::Label>(&pnlInfo, name, text);
  label.SetBounds(kValueLeft, top, kValueWidth, 14);
  label.SetFontColor(color);
  return label;
}

TfrmUpdate::TfrmUpdate(ui::Application& app, TWebFileInfo& webFileInfo)
    : ui::Form(app, "frmUpdate"),
      pnlInfo(Add<ui::Panel>(nullptr, "pnlInfo")),
      lblApplicationName(AddValue("lblApplicationName", " Plenivar", 25, kBlue)),
      lblDeveloper(AddValue("lblDeveloper", " Quellstone Software", 41, kBlue)),
      lblCurrentVersion(AddValue("lblCurrentVersion", " Current Version", 57, kBlue)),
      lblCurrentCompileDate(AddValue("lblCurrentCompileDate", " Current Compile Date", 73, kBlue)),
      lblUpdateStatus(Add<ui::Label>(&pnlInfo, "lblUpdateStatus", "Update Status:  Unknown")),
      lblVersion(AddValue("lblVersion", kUnknown, 117, kSilver)),
      lblDate(AddValue("lblDate", kUnknown, 133, kSilver)),
      lblReadMe(AddValue("lblReadMe", kUnknown, 149, kSilver)),
      lblURL(AddValue("lblURL", kUnknown, 165, kSilver)),
      btnCheckForUpdate(Add<ui::Button>(nullptr, "btnCheckForUpdate", "Check for &Update")),
      btnRetrieveUpdate(Add<ui::Button>(nullptr, "btnRetrieveUpdate", " &Retrieve Update")),
      btnClose(Add<ui::Button>(nullptr, "btnClose", " &Close Update Wizard")),
      webFileInfo_(webFileInfo) {
  SetCaption("Quellstone Software's Update Wizard");
  SetBorder(ui::FormBorder::Dialog);
  SetBorderIcons(false);
  SetBounds(0, 0, 411, 220);
  ui::Font font;
  font.pixelSize = 11;
  SetFont(font);

  pnlInfo.SetBounds(6, 6, 399, 186);
  pnlInfo.SetColor(ui::Color::White);
  pnlInfo.SetBevel(ui::Bevel::Raised);
  AddCaption("lblCurrentApplication", "Current Application", 8).SetFont(Bold(font));
  AddCaption("lblApplicationNameCaption", "Application Name:", 25);
  AddCaption("lblDeveloperCaption", "Developer:", 41);
  AddCaption("lblCurrentVersionCaption", "Your Current Version:", 57);
  AddCaption("lblCurrentCompileDateCaption", "Current Compile Date:", 73);
  lblUpdateStatus.SetBounds(kCaptionLeft, 96, 220, 14);
  lblUpdateStatus.SetFont(Bold(font));
  lblUpdateStatus.SetFontColor(ui::Color::Black);
  AddCaption("lblVersionCaption", "Newest Version on Server:", 117);
  AddCaption("lblDateCaption", "New Version Compile Date:", 133);
  // The read-me and download addresses are kept, never shown.
  AddCaption("lblReadMeCaption", "Online Information:", 149).Hide();
  AddCaption("lblURLCaption", "Download URL:", 165).Hide();
  lblReadMe.Hide();
  lblURL.Hide();
  Add<ui::Image>(&pnlInfo, "imgUpdate", "program").SetBounds(246, 25, 144, 155);

  const struct {
    ui::Button& button;
    int left;
    int width;
    const char* hint;
  } buttons[] = {{btnCheckForUpdate, 6, 133, " Check for Update ..."},
                 {btnRetrieveUpdate, 140, 127, " Retrieve Update ..."},
                 {btnClose, 268, 137, "Close Update Center"}};
  for (const auto& b : buttons) {
    b.button.SetBounds(b.left, 194, b.width, 25);
    b.button.SetHint(b.hint);
    b.button.SetTabStop(true);
  }
  btnCheckForUpdate.Hide();
  btnRetrieveUpdate.Hide();
  btnCheckForUpdate.OnClick = [this](ui::Component&) { CheckUpdate(); };
  btnRetrieveUpdate.OnClick = [this](ui::Component&) { RetrieveUpdate(); };
  btnClose.OnClick = [this](ui::Component&) { CloseUpdateCenter(); };
  // Once, when the wizard has opened: the boxes the check opens do not run it again.
  OnActivate = [this](ui::Component&) {
    if (checkedOnOpen_) return;
    checkedOnOpen_ = true;
    CheckUpdate();
  };
  FormCreate();
}

void TfrmUpdate::FormCreate() {
  lblCurrentVersion.SetCaption(kProgramVersion);
  lblCurrentCompileDate.SetCaption(kCompileDate);
}

void TfrmUpdate::CheckUpdate() {
  ui::Application& app = App();
  const ui::BusyCursor busy(app);
  if (!webFileInfo_.GetInfo()) {
    app.SetCursor(ui::Cursor::Default);
    app.GetServices().ShowMessage(
        ui::MessageKind::Plain, app.Title(),
        "Get Info failed due to:\r\n" + ShownText(webFileInfo_.LastError()),
        ui::MessageButtons::Ok);
    return;
  }
  lblUpdateStatus.SetFontColor(ui::Color::Red);
  lblUpdateStatus.SetCaption("Update Information");
  const std::pair<ui::Label*, const std::string*> values[] = {
      {&lblDate, &webFileInfo_.ProductDateStr()},
      {&lblVersion, &webFileInfo_.ProductVersion()},
      {&lblReadMe, &webFileInfo_.ProductReadMe()},
      {&lblURL, &webFileInfo_.DownloadURL()}};
  for (const auto& [label, text] : values) {
    label->SetCaption(*text);
    label->SetFontColor(kBlue);
  }
  if (IsUpdateAvailable())
    btnRetrieveUpdate.Show();
  else
    lblUpdateStatus.SetCaption("No Updated Version Available");
}

bool TfrmUpdate::IsUpdateAvailable() const {
  return TWebFileInfo::IsNewerBuildNumber(kProgramVersion, lblVersion.Caption());
}

void TfrmUpdate::RetrieveUpdate() {
  webFileInfo_.SetActive(true);
  if (webFileInfo_.Active()) webFileInfo_.DownloadUpdate();
  if (App().Terminated()) Close();
}

void TfrmUpdate::CloseUpdateCenter() {
  Close();
}

void ShowUpdate(ui::Application& app, TWebFileInfo& webFileInfo) {
  app.GetServices().ProcessMessages();
  auto wizard = std::make_unique<TfrmUpdate>(app, webFileInfo);
  app.GetServices().ShowModal(*wizard);
}

}  // namespace plenivar
