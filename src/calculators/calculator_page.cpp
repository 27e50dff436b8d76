/*
 * Gives the calculator pages their shared means of building controls, moving the focus and loading
 * value sets. Controls are created on the page's form and parented to the page itself when no
 * parent is given. Value sets find their fields again by name, so the names in a page's
 * descriptions must be those the controls were created with.
 */
#include "calculators/calculator_page.h"

namespace plenivar {

CalculatorPage::CalculatorPage(ui::Page& page, PageHost& host, CalculatorState& state)
    : host_(host), state_(state), page_(page) {}

bool CalculatorPage::IsShowing() const {
  auto* book = page_.Parent();
  // The parent's kind is tested before the cast, which is valid only for a notebook.
  return book && book->Kind() == ui::ControlKind::Notebook &&
         static_cast<ui::Notebook*>(book)->ActivePage() == &page_ && page_.IsShowing();
}

void CalculatorPage::FocusIfShowing(ui::Control& control) {
  if (IsShowing()) Form().SetFocus(control);
}

ui::PictureField& CalculatorPage::AddField(ui::Control* parent, const std::string& name,
                                           ui::FieldType type, const char* mask, ui::Rect bounds,
                                           const std::string& caption, ui::Rect labelBounds) {
  auto& field = Form().Add<ui::PictureField>(parent ? parent : &page_, name, type, mask);
  field.SetBounds(bounds);
  // Fields and buttons draw from one counter, so creation order is tab order unless a description
  // overrides it.
  field.SetTabOrder(nextTabOrder_++);
  if (!caption.empty()) {
    // Swaps the three-letter prefix, edtIncome1 giving lblIncome1; a captioned field needs a name
    // of at least three characters.
    auto& label = AddLabel(parent, "lbl" + name.substr(3), caption, labelBounds);
    label.SetFocusControl(&field);
  }
  return field;
}

ui::PictureField& CalculatorPage::AddField(ui::Control* parent, const FieldDescription& facts,
                                           ui::Rect bounds, ui::Rect labelBounds) {
  auto& field =
      AddField(parent, facts.name, facts.type, facts.mask, bounds, facts.label, labelBounds);
  if (facts.role != FieldRole::Hidden) field.SetLockedLook(facts.role == FieldRole::Result);
  // Overrides the counter's value, but the counter has still advanced: after twelve described
  // fields, a button gets 12.
  field.SetTabOrder(facts.tabOrder);
  return field;
}

// Fields without a sample keep their content in both sets.
void CalculatorPage::SetValueSet(FieldDescriptions fields, bool useSamples) const {
  for (const FieldDescription& field : fields)
    if (field.sample)
      Form().Get<ui::PictureField>(field.name).SetAsFloat(useSamples ? *field.sample : 0.0);
}

ui::Label& CalculatorPage::AddLabel(ui::Control* parent, const std::string& name,
                                    const std::string& caption, ui::Rect bounds) {
  // A requested name already taken on the form is replaced by a numbered one without notice, so a
  // later lookup by that name finds the other control.
  std::string unique = name.empty() ? PageName() + "Label" + std::to_string(++labelCount_) : name;
  while (Form().Find(unique)) unique = PageName() + "Label" + std::to_string(++labelCount_);
  auto& label = Form().Add<ui::Label>(parent ? parent : &page_, unique, caption);
  label.SetBounds(bounds);
  return label;
}

void CalculatorPage::NameUnder(const ui::Control& heading,
                               std::initializer_list<ui::Control*> fields) {
  for (ui::Control* field : fields) {
    std::vector<ui::Control*> labels = field->LabelledBy();
    // Inserted in front, so the existing labels stay and a second call would put its heading
    // before the first one's.
    labels.insert(labels.begin(), const_cast<ui::Control*>(&heading));
    field->SetLabelledBy(std::move(labels));
  }
}

ui::Button& CalculatorPage::AddButton(ui::Control* parent, const std::string& name,
                                      const std::string& caption, ui::Rect bounds) {
  auto& button = Form().Add<ui::Button>(parent ? parent : &page_, name, caption);
  button.SetBounds(bounds);
  button.SetTabOrder(nextTabOrder_++);
  return button;
}

}  // namespace plenivar
