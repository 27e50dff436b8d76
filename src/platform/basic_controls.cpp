#include "platform/basic_controls.h"

#include "platform/text_file.h"

namespace plenivar::ui {

Label::Label(Form& form, Control* parent, std::string name, std::string caption, LabelStyle style)
    : Control(form, parent, std::move(name), ControlKind::Label), style_(style) {
  SetCaption(std::move(caption));
}

std::string Memo::Text() const {
  return JoinLines(lines_, "\n");
}

void Memo::SetText(const std::string& text) {
  lines_ = SplitLines(text);
  Changed(Property::Text);
}

}  // namespace plenivar::ui
