#include "platform/basic_controls.h"

namespace plenivar::ui {

Label::Label(Form& form, Control* parent, std::string name, std::string caption, LabelStyle style)
    : Control(form, parent, std::move(name), ControlKind::Label), style_(style) {
  SetCaption(std::move(caption));
}

}  // namespace plenivar::ui
