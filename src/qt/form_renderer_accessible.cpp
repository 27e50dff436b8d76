// The names, descriptions and roles screen readers read, taken from what the
// kit already knows: a control's label (or the control that stands for it),
// its caption, its hint.
#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QStringList>
#include <QTabBar>
#include <QWidget>
#include <algorithm>

#include "platform/application.h"
#include "platform/choice_controls.h"
#include "qt/accessible_widgets.h"
#include "qt/form_renderer.h"

namespace plenivar::qt {

namespace {

// Controls that carry a caption of their own say it; the others have the
// caption of their label, or their hint's short part.
bool SaysOwnCaption(ui::ControlKind kind) {
  switch (kind) {
    case ui::ControlKind::Button:
    case ui::ControlKind::CheckBox:
    case ui::ControlKind::RadioButton:
    case ui::ControlKind::RadioGroup:
    case ui::ControlKind::StringGrid:
    case ui::ControlKind::Notebook:
    case ui::ControlKind::PagePreview:
    case ui::ControlKind::ProgressBar:
      return true;
    default:
      return false;
  }
}

}  // namespace

QString FormRenderer::AccessibleNameOf(const ui::Control& control) const {
  QString name = UnqualifiedNameOf(control);
  if (const QString qualifier = SpokenText(control.NameQualifier()); !qualifier.isEmpty())
    name += QStringLiteral(", ") + qualifier;
  return name;
}

QString FormRenderer::UnqualifiedNameOf(const ui::Control& control) const {
  QStringList labels;
  for (const ui::Control* label : control.LabelledBy())
    if (QString caption = SpokenText(label->Caption()); !caption.isEmpty()) labels << caption;
  if (!labels.isEmpty()) return labels.join(u' ');
  const QString hint = SpokenText(ui::Application::ShortHint(control.Hint()));
  if (SaysOwnCaption(control.Kind())) {
    const QString caption = SpokenText(control.Caption());
    // A sign ("*", "<") is no name a person says; its hint says what it does.
    const bool sign = caption.size() == 1 && !caption[0].isDigit();
    if (!caption.isEmpty() && !(sign && !hint.isEmpty())) return caption;
  }
  return hint;
}

void FormRenderer::SyncRadioItemNames(const ui::RadioGroup& group, const QString& groupName) {
  auto it = radioItems_.find(&group);
  if (it == radioItems_.end()) return;
  // A group framed by a title of its own groups its items on screen; one named
  // by a heading beside it does not, and items of two such groups ("$100")
  // would sound alike.
  const bool ownTitle = group.LabelledBy().empty() && !SpokenText(group.Caption()).isEmpty();
  for (QAbstractButton* item : it->second->buttons()) {
    const int index = it->second->id(item);
    const QString caption = SpokenText(group.Items().at(static_cast<std::size_t>(index)));
    item->setAccessibleName(
        ownTitle || groupName.isEmpty() ? QString() : caption + QStringLiteral(", ") + groupName);
  }
}

void FormRenderer::SyncAccessible(ui::Control& control) {
  if (&control == &form_) return;
  if (QWidget* widget = WidgetOf(control); widget && control.Kind() != ui::ControlKind::Label &&
                                           control.Kind() != ui::ControlKind::Page &&
                                           control.Kind() != ui::ControlKind::Panel) {
    const QString name = AccessibleNameOf(control);
    const QString description = SpokenText(ui::Application::LongHint(control.Hint()));
    widget->setAccessibleName(name);
    widget->setAccessibleDescription(description);
    if (control.Kind() == ui::ControlKind::RadioGroup)
      SyncRadioItemNames(static_cast<const ui::RadioGroup&>(control), name);
    // A notebook's tab row is the part of it a person reaches.
    if (auto it = tabBars_.find(&control); it != tabBars_.end()) {
      it->second->setAccessibleName(name);
      it->second->setAccessibleDescription(description);
    }
    // The text part of an editable combo box is the same field to a reader.
    if (auto* combo = qobject_cast<QComboBox*>(widget); combo && combo->lineEdit()) {
      combo->lineEdit()->setAccessibleName(name);
      combo->lineEdit()->setAccessibleDescription(description);
    }
    for (ui::Control* label : control.LabelledBy()) {
      auto& named = labelled_[label];
      if (std::find(named.begin(), named.end(), &control) == named.end()) named.push_back(&control);
    }
  }
  // The controls this one names follow its caption.
  if (auto it = labelled_.find(&control); it != labelled_.end())
    for (ui::Control* named : it->second) {
      const auto& labels = named->LabelledBy();
      if (std::find(labels.begin(), labels.end(), &control) != labels.end()) SyncAccessible(*named);
    }
}

}  // namespace plenivar::qt
