#pragma once
#include "platform/form.h"

namespace plenivar {

// The disclaimer window: made anew each time it is opened.
class TfrmDisclaim : public ui::Form {
 public:
  explicit TfrmDisclaim(ui::Application& app);
  void BtnCloseClick(ui::Component& sender);
};

}  // namespace plenivar
