// The keyboard's own ways through the controls, as on the platform the
// program comes from: a control's accelerator on the showing page before the
// menu bar's, Ctrl+Tab and Ctrl+PgDn through a tab row, and typed characters
// offered to the form. Enter on a button and the arrows through radio buttons
// are their adapters'.
#include <QKeyEvent>
#include <QKeySequence>
#include <QWidget>
#include <optional>

#include "platform/form.h"
#include "platform/notebook.h"
#include "qt/adapters/control_adapter.h"
#include "qt/form_renderer.h"
#include "qt/form_renderer_host.h"
#include "qt/qt_text.h"

namespace plenivar::qt {

namespace {

// The accelerator of a caption ("&Loan" is Alt+L); empty when it has none.
QKeySequence AcceleratorOfCaption(const std::string& caption) {
  return QKeySequence::mnemonic(ToQString(caption));
}

QKeySequence Pressed(const QKeyEvent& key) {
  return QKeySequence(QKeyCombination(Qt::AltModifier, static_cast<Qt::Key>(key.key())));
}

}  // namespace

bool FormRenderer::KeyPressed(QObject* watched, const QKeyEvent& key) {
  if (form_.OnFocusKey && FormFocusKey(key)) return true;
  if (form_.OnKeyPress && FormKeyPress(key)) return true;
  if (form_.OnKeyDown && FormKeyDown(key)) return true;
  if (detached_) return false;
  if (TakesAccelerator(key)) {
    RunAccelerator(AcceleratorOf(key));
    return true;
  }
  ui::Control* control = ControlOf(watched);
  if (!control || control == &form_) return false;
  const Qt::KeyboardModifiers mods = KeyModifiers(key);
  const int k = key.key();
  if (mods.testFlag(Qt::ControlModifier) && !mods.testFlag(Qt::AltModifier) &&
      (k == Qt::Key_Tab || k == Qt::Key_Backtab || k == Qt::Key_PageDown || k == Qt::Key_PageUp))
    return StepTabRow(*control, key);
  auto* widget = qobject_cast<QWidget*>(watched);
  return widget && AdapterOf(control->Kind()).KeyPress(*control, *widget, key, *host_);
}

bool FormRenderer::FormKeyPress(const QKeyEvent& key) {
  if (KeyModifiers(key) & (Qt::ControlModifier | Qt::AltModifier)) return false;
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
  if (KeyModifiers(key) != Qt::AltModifier) return {};
  const QKeySequence pressed = Pressed(key);
  auto matches = [&](const std::string& caption) {
    return AcceleratorOfCaption(caption) == pressed;
  };
  for (const auto& owned : form_.Controls())
    if (std::optional<int> item = AdapterOf(owned->Kind()).AcceleratorItem(*owned, matches))
      return {owned.get(), *item};
  return {};
}

// Taken at once, as on the platform the program comes from, rather than by
// Qt's mnemonic, which clicks a button only 100 ms later and lets the keys
// typed meanwhile go to the control that had the focus.
bool FormRenderer::TakesAccelerator(const QKeyEvent& key) const {
  return !detached_ && AcceleratorOf(key).control;
}

void FormRenderer::RunAccelerator(const Accelerator& accelerator) {
  AdapterOf(accelerator.control->Kind())
      .RunAccelerator(*accelerator.control, accelerator.item, *host_);
}

bool FormRenderer::StepTabRow(ui::Control& from, const QKeyEvent& key) {
  const bool back = key.key() == Qt::Key_Backtab || key.key() == Qt::Key_PageUp ||
                    (key.key() == Qt::Key_Tab && KeyModifiers(key).testFlag(Qt::ShiftModifier));
  for (ui::Control* c = &from; c; c = c->Parent()) {
    if (c->Kind() != ui::ControlKind::Notebook) continue;
    auto& book = static_cast<ui::Notebook&>(*c);
    const int count = static_cast<int>(book.Pages().size());
    if (!book.ShowTabs() || count < 2) continue;
    const int to = (book.PageIndex() + (back ? count - 1 : 1)) % count;
    AdapterOf(book.Kind()).RunAccelerator(book, to, *host_);
    return true;
  }
  return false;
}

}  // namespace plenivar::qt
