/*
 * Keeps a label and the control it names pointing at each other, and turns a memo's line list into
 * one text and back.
 */
#include "platform/basic_controls.h"

#include "platform/text_file.h"

namespace plenivar::ui {

Label::Label(Form& form, Control* parent, std::string name, std::string caption, LabelStyle style)
    : Control(form, parent, std::move(name), ControlKind::Label), style_(style) {
  SetCaption(std::move(caption));
}

void Label::SetFocusControl(Control* control) {
  if (focusControl_ == control) return;
  // The old control loses its label only when this label is its sole one; a longer list set by
  // others stays as it is.
  if (focusControl_ && focusControl_->LabelledBy() == std::vector<Control*>{this})
    focusControl_->SetLabelledBy({});
  focusControl_ = control;
  if (control) control->SetLabelledBy({this});
}

std::string Memo::Text() const {
  return JoinLines(lines_, "\n");
}

void Memo::SetText(const std::string& text) {
  lines_ = SplitLines(text);
  Changed(Property::Text);
}

}  // namespace plenivar::ui
