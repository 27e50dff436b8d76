#pragma once
// The update wizard: shows the running version, checks the update page through
// the main window's TWebFileInfo as soon as it opens, and offers the download
// and install dialogue when a newer version is on the server.
#include <string>

#include "platform/basic_controls.h"
#include "platform/button.h"
#include "platform/form.h"
#include "update/web_file_info.h"

namespace plenivar {

class TfrmUpdate : public ui::Form {
 public:
  TfrmUpdate(ui::Application& app, TWebFileInfo& webFileInfo);

  ui::Panel& pnlInfo;
  ui::Label& lblApplicationName;
  ui::Label& lblDeveloper;
  ui::Label& lblCurrentVersion;
  ui::Label& lblCurrentCompileDate;
  ui::Label& lblUpdateStatus;
  ui::Label& lblVersion;
  ui::Label& lblDate;
  ui::Label& lblReadMe;
  ui::Label& lblURL;
  ui::Button& btnCheckForUpdate;
  ui::Button& btnRetrieveUpdate;
  ui::Button& btnClose;

  void FormCreate();
  void CheckUpdate();
  bool IsUpdateAvailable() const;
  void RetrieveUpdate();
  void CloseUpdateCenter();

 private:
  ui::Label& AddCaption(const std::string& name, const std::string& caption, int top);
  ui::Label& AddValue(const std::string& name, const std::string& text, int top, ui::Color color);

  TWebFileInfo& webFileInfo_;
  bool checkedOnOpen_ = false;
};

// The main window's update button and menu item: creates the wizard, shows it
// modally and releases it when it closes.
void ShowUpdate(ui::Application& app, TWebFileInfo& webFileInfo);

}  // namespace plenivar
