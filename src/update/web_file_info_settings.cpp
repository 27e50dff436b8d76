#include "update/web_file_info_settings.h"

namespace plenivar {

std::string UpdateHomeURL() {
  return std::string("http://") + kUpdateHost + kUpdatePagePath;
}

TWfiTags UpdatePageTags() {
  TWfiTags tags;
  tags.AuthorTag = "author";
  tags.AuthorEMailTag = "email";
  tags.DateTag = "date";
  tags.DownloadTag = "url";
  tags.ProductNameTag = "name";
  tags.ReadMeTag = "readme";
  tags.ReadMeExtTag = "";
  tags.RedirectTag = "redirect";
  tags.RunParamsTag = "runparams";
  tags.VersionTag = "version";
  tags.Sha256Tag = "sha256";
  return tags;
}

void ApplyMainWindowSettings(TWebFileInfo& info, const std::string& currentVersion) {
  info.SetCurrentVersion(currentVersion);
  info.SetHomeURL(UpdateHomeURL());
  info.InfoTags() = UpdatePageTags();
  info.SetProxyHost("");
  // Arial of height -11: 11 pixels; the Qt layer serves Arial by a metric twin.
  ui::Font font;
  font.pixelSize = 11;
  info.SetUIFont(font);
}

}  // namespace plenivar
