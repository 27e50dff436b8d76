// The adapter of each kind of control.
#include <cstddef>
#include <stdexcept>

#include "qt/adapters/control_adapter.h"

namespace plenivar::qt {

// Declared here for the table below; a function named here but defined nowhere fails at link time.
const ControlAdapter& TheFormAdapter();
const ControlAdapter& ThePanelAdapter();
const ControlAdapter& TheNotebookAdapter();
const ControlAdapter& ThePageAdapter();
const ControlAdapter& TheLabelAdapter();
const ControlAdapter& TheButtonAdapter();
const ControlAdapter& ThePictureFieldAdapter();
const ControlAdapter& TheCheckBoxAdapter();
const ControlAdapter& TheRadioButtonAdapter();
const ControlAdapter& TheRadioGroupAdapter();
const ControlAdapter& TheComboBoxAdapter();
const ControlAdapter& TheStringGridAdapter();
const ControlAdapter& TheStatusBarAdapter();
const ControlAdapter& TheImageAdapter();
const ControlAdapter& TheMemoAdapter();
const ControlAdapter& ThePagePreviewAdapter();
const ControlAdapter& TheProgressBarAdapter();

namespace {

struct Registration {
  ui::ControlKind kind;
  // A function rather than an object, so that the table can be a compile-time constant and an
  // adapter is fetched only when asked for.
  const ControlAdapter& (*adapter)();
};

// AdapterOf uses the kind's number as the row index, so the order of the rows matters: Form must
// be 0, Panel 1 and so on.
constexpr Registration kAdapters[] = {
    {ui::ControlKind::Form, &TheFormAdapter},
    {ui::ControlKind::Panel, &ThePanelAdapter},
    {ui::ControlKind::Notebook, &TheNotebookAdapter},
    {ui::ControlKind::Page, &ThePageAdapter},
    {ui::ControlKind::Label, &TheLabelAdapter},
    {ui::ControlKind::Button, &TheButtonAdapter},
    {ui::ControlKind::PictureField, &ThePictureFieldAdapter},
    {ui::ControlKind::CheckBox, &TheCheckBoxAdapter},
    {ui::ControlKind::RadioButton, &TheRadioButtonAdapter},
    {ui::ControlKind::RadioGroup, &TheRadioGroupAdapter},
    {ui::ControlKind::ComboBox, &TheComboBoxAdapter},
    {ui::ControlKind::StringGrid, &TheStringGridAdapter},
    {ui::ControlKind::StatusBar, &TheStatusBarAdapter},
    {ui::ControlKind::Image, &TheImageAdapter},
    {ui::ControlKind::Memo, &TheMemoAdapter},
    {ui::ControlKind::PagePreview, &ThePagePreviewAdapter},
    {ui::ControlKind::ProgressBar, &TheProgressBarAdapter},
};

// With the Label and Button rows swapped, row 4 would hold kind 5, so this gives false and the
// build stops.
constexpr bool EachKindInItsPlace() {
  for (std::size_t i = 0; i < std::size(kAdapters); ++i)
    if (static_cast<std::size_t>(kAdapters[i].kind) != i) return false;
  return true;
}
static_assert(EachKindInItsPlace(), "one row per kind, in the order of ui::ControlKind");

}  // namespace

const ControlAdapter& AdapterOf(ui::ControlKind kind) {
  const auto index = static_cast<std::size_t>(kind);
  // The check above covers only rows that exist. A kind added at the end of the enum without a row
  // passes it and ends up here: with 17 rows, index 17 throws instead of reading past the table.
  if (index >= std::size(kAdapters)) throw std::logic_error("a kind of control without an adapter");
  return kAdapters[index].adapter();
}

}  // namespace plenivar::qt
