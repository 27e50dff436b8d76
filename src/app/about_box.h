#pragma once
#include "platform/basic_controls.h"
#include "platform/button.h"
#include "platform/form.h"
#include "platform/program_info.h"

namespace plenivar {

inline constexpr const char* kMakerNotice = "Plenivar is a product of Quellstone Software, LLC.";
inline constexpr const char* kRightsLine = "All rights reserved.";

// The About box: made anew each time it is opened.
class TAboutBox : public ui::Form {
 public:
  explicit TAboutBox(ui::Application& app);
  void FormShow(ui::Component& sender);
  void BtnCloseClick(ui::Component& sender);

 private:
  ui::Label* lblVersion_ = nullptr;
  ui::Label* lblCompileDate_ = nullptr;
  ui::Label* lblNotice_ = nullptr;
  ui::Label* lblRights_ = nullptr;
};

}  // namespace plenivar
