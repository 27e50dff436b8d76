#include "platform/notebook.h"

#include "platform/form.h"

namespace plenivar::ui {

namespace {
const std::string kNoPage;
}

Notebook::Notebook(Form& form, Control* parent, std::string name, bool showTabs)
    : Control(form, parent, std::move(name), ControlKind::Notebook), showTabs_(showTabs) {}

Page& Notebook::AddPage(std::string name, std::string caption) {
  Page& page = OwnerForm().Add<Page>(this, std::move(name), std::move(caption));
  pages_.push_back(&page);
  if (!active_) active_ = &page;
  Changed(Property::Items);
  return page;
}

Page* Notebook::FindPage(const std::string& name) const {
  for (Page* page : pages_)
    if (page->Name() == name) return page;
  return nullptr;
}

const std::string& Notebook::ActivePageName() const {
  return active_ ? active_->Name() : kNoPage;
}

int Notebook::PageIndex() const {
  for (std::size_t i = 0; i < pages_.size(); ++i)
    if (pages_[i] == active_) return static_cast<int>(i);
  return -1;
}

void Notebook::SetActivePage(const std::string& name) {
  Page* page = FindPage(name);
  if (!page || page == active_) return;
  Form& form = OwnerForm();
  if (active_ && form.ActiveControl() && form.ActiveControl()->IsInside(*active_)) {
    if (CanFocus())
      form.SetFocus(*this);
    else
      form.ExitActiveControl();
  }
  active_ = page;
  Changed(Property::ActivePage);
  if (OnPageChanged) OnPageChanged(*this);
}

void Notebook::SetPageIndex(int index) {
  if (index >= 0 && index < static_cast<int>(pages_.size())) SetActivePage(pages_[index]->Name());
}

void Notebook::UserSelectTab(int index) {
  if (!CanFocus() || index < 0 || index >= static_cast<int>(pages_.size())) return;
  SetPageIndex(index);
  if (OnTabClick) OnTabClick(*this);
}

}  // namespace plenivar::ui
