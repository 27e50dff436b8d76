#include "app/about_box.h"

#include "app/main_window.h"
#include "platform/application.h"
#include "platform/services.h"

namespace plenivar {

TAboutBox::TAboutBox(ui::Application& app) : ui::Form(app, "AboutBox") {
  SetBounds(0, 0, 332, 334);
  SetBorder(ui::FormBorder::Dialog);
  SetBorderIcons(false);
  auto& panel = Add<ui::Panel>(this, "pnlAbout");
  panel.SetBounds(8, 8, 316, 280);
  panel.SetBevel(ui::Bevel::Lowered);
  panel.SetColor(ui::Color::White);
  Add<ui::Image>(&panel, "imgProgram", "program").SetBounds(8, 8, 300, 162);
  Add<ui::Label>(&panel, "lblVersionCaption", "Version:").SetBounds(8, 176, 90, 16);
  lblVersion_ = &Add<ui::Label>(&panel, "lblVersion");
  lblVersion_->SetBounds(100, 176, 100, 16);
  Add<ui::Label>(&panel, "lblCompileDateCaption", "Compile Date:").SetBounds(8, 192, 90, 16);
  lblCompileDate_ = &Add<ui::Label>(&panel, "lblCompileDate");
  lblCompileDate_->SetBounds(100, 192, 120, 16);
  lblNotice_ = &Add<ui::Label>(&panel, "lblNotice");
  lblNotice_->SetBounds(8, 208, 300, 16);
  lblRights_ = &Add<ui::Label>(&panel, "lblRights");
  lblRights_->SetBounds(8, 222, 300, 16);
  auto& about = Add<ui::Label>(&panel, "lblAboutMaker",
                               "Quellstone Software writes plain, careful tools for people who "
                               "buy, finance and sell their homes.");
  about.SetBounds(8, 236, 300, 26);
  about.SetAlignment(ui::Alignment::Center);
  about.SetWordWrap(true);
  Add<ui::Label>(&panel, "lblVisit", "Visit Quellstone' website at:").SetBounds(8, 262, 150, 16);
  auto& link = Add<ui::Label>(&panel, "lblWebAddress", kMakerWebAddress, ui::LabelStyle::Link);
  link.SetBounds(160, 262, 150, 16);
  link.SetUrl(kMakerWebAddress);
  link.SetHint(" Click to visit Quellstone Software's website ...");
  link.OnClick = [this](ui::Component&) {
    App().GetServices().ShellOpen(std::string("http://") + kMakerWebAddress);
  };
  auto& close = Add<ui::Button>(this, "btnClose", " &OK");
  close.SetBounds(128, 298, 75, 25);
  close.SetHint("Close About Window");
  close.OnClick = [this](ui::Component& s) { BtnCloseClick(s); };
}

void TAboutBox::FormShow(ui::Component&) {
  SetCaption(std::string(" About ") + kProgramTitle);
  lblVersion_->SetCaption(kProgramVersion);
  lblCompileDate_->SetCaption(kCompileDate);
  lblNotice_->SetCaption(kMakerNotice);
  lblRights_->SetCaption(kRightsLine);
}

void TAboutBox::BtnCloseClick(ui::Component&) {
  Close();
}

}  // namespace plenivar
