#pragma once
// A notebook shows one of its named pages at a time; with tabs shown the user
// can pick a page from its tab row.
#include <string>
#include <vector>

#include "platform/control.h"

namespace plenivar::ui {

class Page : public Control {
 public:
  Page(Form& form, Control* parent, std::string name, std::string caption = {})
      : Control(form, parent, std::move(name), ControlKind::Page) {
    SetCaption(std::move(caption));
  }
};

class Notebook : public Control {
 public:
  Notebook(Form& form, Control* parent, std::string name, bool showTabs = false);
  bool ShowTabs() const { return showTabs_; }

  Page& AddPage(std::string name, std::string caption = {});
  const std::vector<Page*>& Pages() const { return pages_; }
  Page* FindPage(const std::string& name) const;
  Page* ActivePage() const { return active_; }
  const std::string& ActivePageName() const;
  int PageIndex() const;
  // Shows the named page. The focus leaves a control of the page being hidden
  // (running its exit) and rests on the notebook.
  void SetActivePage(const std::string& name);
  void SetPageIndex(int index);
  // A user's click on a tab: changes the page, then runs OnTabClick.
  void UserSelectTab(int index);

  Event OnPageChanged;
  Event OnTabClick;

 private:
  bool showTabs_;
  std::vector<Page*> pages_;
  Page* active_ = nullptr;
};

}  // namespace plenivar::ui
