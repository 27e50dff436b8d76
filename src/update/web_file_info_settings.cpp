/*
 * Gives a TWebFileInfo its values: the names of the tags it looks for, the main window's settings,
 * and the installation's address and key. Both Apply functions work on the caller's object; the
 * second checks what it is given and hands over one text about whatever it refused.
 */
#include "update/web_file_info_settings.h"

namespace plenivar {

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
  tags.SignatureTag = "signature";
  return tags;
}

void ApplyMainWindowSettings(TWebFileInfo& info, const std::string& currentVersion) {
  info.SetCurrentVersion(currentVersion);
  info.InfoTags() = UpdatePageTags();
  info.SetProxyHost("");
  // Arial of height -11: 11 pixels; the Qt layer serves Arial by a metric twin.
  ui::Font font;
  font.pixelSize = 11;
  info.SetUIFont(font);
}

void ApplyInstallationSettings(TWebFileInfo& info, const std::string& homeURL,
                               const std::string& publicKey, const std::string& settingsFile) {
  std::string error;
  if (TWebFileInfo::IsWebAddress(homeURL))
    info.SetHomeURL(homeURL);
  else
    error = "The update page's address \"" + homeURL + "\" (HomeURL in section [Update] of " +
            settingsFile + ") is not a web address.";
  if (!info.SetPublicKey(publicKey)) {
    // A refused address does not stop the key from being checked, so one text can hold both
    // sentences, parted by "\r".
    if (!error.empty()) error += "\r";
    error += "The maker's key (PublicKey in section [Update] of " + settingsFile +
             ") is not a minisign public key.";
  }
  // Reached on success too, and then the text is empty.
  info.SetSettingsError(error);
}

}  // namespace plenivar
