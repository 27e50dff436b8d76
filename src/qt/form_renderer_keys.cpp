// The keyboard's own ways through the controls, as on the platform the
// program comes from: a control's accelerator on the showing page before the
// menu bar's, Enter on a push button, arrows through a radio group, Ctrl+Tab
// and Ctrl+PgDn through a tab row, and typed characters offered to the form.
#include <QAbstractButton>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QKeySequence>
#include <QTabBar>
#include <QToolButton>
#include <algorithm>

#include "platform/basic_controls.h"
#include "platform/button.h"
#include "platform/choice_controls.h"
#include "platform/notebook.h"
#include "qt/form_renderer.h"
#include "qt/qt_text.h"

namespace plenivar::qt {

namespace {

Qt::KeyboardModifiers Modifiers(const QKeyEvent& key) {
  return key.modifiers() & ~Qt::KeypadModifier;
}

bool IsArrow(int key) {
  return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}

// The accelerator of a caption ("&Loan" is Alt+L); empty when it has none.
QKeySequence AcceleratorOfCaption(const std::string& caption) {
  return QKeySequence::mnemonic(ToQString(caption));
}

QKeySequence Pressed(const QKeyEvent& key) {
  return QKeySequence(QKeyCombination(Qt::AltModifier, static_cast<Qt::Key>(key.key())));
}

}  // namespace

bool FormRenderer::KeyPressed(QObject* watched, const QKeyEvent& key) {
  if (form_.OnKeyPress && FormKeyPress(key)) return true;
  if (form_.OnKeyDown && FormKeyDown(key)) return true;
  if (detached_) return false;
  if (TakesAccelerator(key)) {
    RunAccelerator(AcceleratorOf(key));
    return true;
  }
  ui::Control* control = ControlOf(watched);
  if (!control || control == &form_) return false;
  const Qt::KeyboardModifiers mods = Modifiers(key);
  const int k = key.key();
  if (mods.testFlag(Qt::ControlModifier) && !mods.testFlag(Qt::AltModifier) &&
      (k == Qt::Key_Tab || k == Qt::Key_Backtab || k == Qt::Key_PageDown || k == Qt::Key_PageUp))
    return StepTabRow(*control, key);
  if (mods == Qt::NoModifier && IsArrow(k) &&
      (control->Kind() == ui::ControlKind::RadioGroup ||
       control->Kind() == ui::ControlKind::RadioButton))
    return StepRadioGroup(*control, key);
  if (mods == Qt::NoModifier && (k == Qt::Key_Return || k == Qt::Key_Enter) &&
      control->Kind() == ui::ControlKind::Button) {
    // A picture button that takes the focus is pressed by Enter as well.
    if (auto* button = qobject_cast<QAbstractButton*>(static_cast<QWidget*>(watched))) {
      button->click();
      return true;
    }
  }
  return false;
}

bool FormRenderer::FormKeyPress(const QKeyEvent& key) {
  if (Modifiers(key) & (Qt::ControlModifier | Qt::AltModifier)) return false;
  char32_t ch = 0;
  switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      ch = U'\r';
      break;
    case Qt::Key_Backspace:
      ch = U'\b';
      break;
    case Qt::Key_Escape:
      ch = U'\x1b';
      break;
    default: {
      const QList<uint> text = key.text().toUcs4();
      if (text.size() == 1 && QChar::isPrint(text.front())) ch = text.front();
    }
  }
  if (ch == 0) return false;
  bool used = false;
  RunUserEvent(&form_, [this, ch, &used] { used = form_.OnKeyPress(form_, ch); });
  return used;
}

FormRenderer::Accelerator FormRenderer::AcceleratorOf(const QKeyEvent& key) const {
  if (Modifiers(key) != Qt::AltModifier) return {};
  const QKeySequence pressed = Pressed(key);
  auto matches = [&](const std::string& caption) {
    return AcceleratorOfCaption(caption) == pressed;
  };
  for (const auto& owned : form_.Controls()) {
    ui::Control* control = owned.get();
    switch (control->Kind()) {
      case ui::ControlKind::Label: {
        ui::Control* target = static_cast<ui::Label*>(control)->FocusControl();
        if (target && control->IsShowing() && target->CanFocus() && matches(control->Caption()))
          return {control, -1};
        break;
      }
      case ui::ControlKind::Button:
      case ui::ControlKind::CheckBox:
      case ui::ControlKind::RadioButton:
        if (control->CanFocus() && matches(control->Caption())) return {control, -1};
        break;
      case ui::ControlKind::RadioGroup: {
        if (!control->CanFocus()) break;
        const auto& items = static_cast<ui::RadioGroup*>(control)->Items();
        for (std::size_t i = 0; i < items.size(); ++i)
          if (matches(items[i])) return {control, static_cast<int>(i)};
        if (matches(control->Caption())) return {control, -1};
        break;
      }
      case ui::ControlKind::Notebook: {
        auto* book = static_cast<ui::Notebook*>(control);
        if (!book->ShowTabs() || !book->CanFocus()) break;
        for (std::size_t i = 0; i < book->Pages().size(); ++i)
          if (matches(book->Pages()[i]->Caption())) return {control, static_cast<int>(i)};
        break;
      }
      default:
        break;
    }
  }
  return {};
}

// Taken at once, as on the platform the program comes from, rather than by
// Qt's mnemonic, which clicks a button only 100 ms later and lets the keys
// typed meanwhile go to the control that had the focus.
bool FormRenderer::TakesAccelerator(const QKeyEvent& key) const {
  return !detached_ && AcceleratorOf(key).control;
}

void FormRenderer::RunAccelerator(const Accelerator& accelerator) {
  ui::Control& control = *accelerator.control;
  switch (control.Kind()) {
    case ui::ControlKind::Button: {
      auto& button = static_cast<ui::Button&>(control);
      if (button.Style() == ui::ButtonStyle::MenuDrop) {
        if (button.OnClick) RunUserEvent(&button, [&button] { button.Click(); });
        if (auto* tool = qobject_cast<QToolButton*>(WidgetOf(button)); tool && !detached_)
          tool->showMenu();
      } else {
        RunUserEvent(&button, [&button] { button.Click(); });
      }
      break;
    }
    case ui::ControlKind::Label: {
      ui::Control* target = static_cast<ui::Label&>(control).FocusControl();
      RunUserEvent(&control, [this, target] { form_.SetFocus(*target); });
      break;
    }
    case ui::ControlKind::CheckBox: {
      auto& box = static_cast<ui::CheckBox&>(control);
      RunUserEvent(&box, [&box] { box.UserToggle(); });
      if (!detached_) Sync(box, ui::Property::Checked);
      break;
    }
    case ui::ControlKind::RadioButton: {
      auto& radio = static_cast<ui::RadioButton&>(control);
      RunUserEvent(&radio, [&radio] { radio.UserClick(); });
      if (!detached_) Sync(radio, ui::Property::Checked);
      break;
    }
    case ui::ControlKind::RadioGroup: {
      auto& group = static_cast<ui::RadioGroup&>(control);
      const int item = accelerator.item;
      RunUserEvent(&group, [this, &group, item] {
        if (item >= 0)
          group.UserSelect(item);
        else
          form_.SetFocus(group);
      });
      if (!detached_) Sync(group, ui::Property::ItemIndex);
      break;
    }
    case ui::ControlKind::Notebook: {
      auto& book = static_cast<ui::Notebook&>(control);
      const int page = accelerator.item;
      RunUserEvent(&book, [&book, page] { book.UserSelectTab(page); });
      if (!detached_) Sync(book, ui::Property::ActivePage);
      break;
    }
    default:
      break;
  }
}

bool FormRenderer::StepRadioGroup(ui::Control& control, const QKeyEvent& key) {
  const bool forward = key.key() == Qt::Key_Down || key.key() == Qt::Key_Right;
  if (control.Kind() == ui::ControlKind::RadioGroup) {
    auto& group = static_cast<ui::RadioGroup&>(control);
    const int count = static_cast<int>(group.Items().size());
    if (count == 0) return false;
    int from = group.ItemIndex();
    if (from < 0) from = radioItems_.at(&group)->checkedId();
    const int to = from < 0 ? 0 : (from + (forward ? 1 : count - 1)) % count;
    RunUserEvent(&group, [&group, to] { group.UserSelect(to); });
    if (!detached_) Sync(group, ui::Property::ItemIndex);
    return true;
  }
  // Separate radio buttons step through their siblings in tab order.
  std::vector<ui::Control*> siblings;
  for (ui::Control* c : control.Parent()->Children())
    if (c->Kind() == ui::ControlKind::RadioButton && c->CanFocus()) siblings.push_back(c);
  std::stable_sort(
      siblings.begin(), siblings.end(),
      [](const ui::Control* a, const ui::Control* b) { return a->TabOrder() < b->TabOrder(); });
  auto at = std::find(siblings.begin(), siblings.end(), &control);
  if (siblings.size() < 2 || at == siblings.end()) return false;
  const std::size_t n = siblings.size();
  const std::size_t index = static_cast<std::size_t>(at - siblings.begin());
  auto& next = static_cast<ui::RadioButton&>(*siblings[(index + (forward ? 1 : n - 1)) % n]);
  RunUserEvent(&next, [&next] { next.UserClick(); });
  if (!detached_)
    for (ui::Control* sibling : siblings) Sync(*sibling, ui::Property::Checked);
  return true;
}

bool FormRenderer::StepTabRow(ui::Control& from, const QKeyEvent& key) {
  const bool back = key.key() == Qt::Key_Backtab || key.key() == Qt::Key_PageUp ||
                    (key.key() == Qt::Key_Tab && Modifiers(key).testFlag(Qt::ShiftModifier));
  for (ui::Control* c = &from; c; c = c->Parent()) {
    if (c->Kind() != ui::ControlKind::Notebook) continue;
    auto& book = static_cast<ui::Notebook&>(*c);
    const int count = static_cast<int>(book.Pages().size());
    if (!book.ShowTabs() || count < 2) continue;
    const int to = (book.PageIndex() + (back ? count - 1 : 1)) % count;
    RunUserEvent(&book, [&book, to] { book.UserSelectTab(to); });
    if (!detached_) Sync(book, ui::Property::ActivePage);
    return true;
  }
  return false;
}

}  // namespace plenivar::qt
