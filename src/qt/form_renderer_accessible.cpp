// The names, descriptions and roles screen readers read, taken from what the
// kit already knows: a control's label (or the control that stands for it),
// its caption, its hint.
#include <QStringList>
#include <QWidget>
#include <algorithm>

#include "platform/application.h"
#include "qt/accessible_widgets.h"
#include "qt/adapters/control_adapter.h"
#include "qt/form_renderer.h"

namespace plenivar::qt {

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
  if (AdapterOf(control.Kind()).SaysOwnCaption()) {
    const QString caption = SpokenText(control.Caption());
    // A sign ("*", "<") is no name a person says; its hint says what it does.
    const bool sign = caption.size() == 1 && !caption[0].isDigit();
    if (!caption.isEmpty() && !(sign && !hint.isEmpty())) return caption;
  }
  return hint;
}

void FormRenderer::SyncAccessible(ui::Control& control) {
  if (&control == &form_) return;
  const ControlAdapter& adapter = AdapterOf(control.Kind());
  // A container is named only where a label says what it holds (the title
  // strip over the showing calculator's page).
  if (QWidget* widget = WidgetOf(control);
      widget && (adapter.Named() || !control.LabelledBy().empty())) {
    adapter.SetAccessible(control, *widget, AccessibleNameOf(control),
                          SpokenText(ui::Application::LongHint(control.Hint())));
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
