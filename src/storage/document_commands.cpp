/*
 * Runs the File menu commands by ordering calls to the file dialogs, the recently-used list and
 * DocumentFile. Loading goes through OpenFile and saving through SaveTo, and both deal with an
 * interrupted save before touching the file's text. The current name and the caption are set after
 * the steps that can throw, which keeps them true to the last document opened or saved.
 */
#include "storage/document_commands.h"

#include <filesystem>
#include <system_error>

#include "platform/utf8_path.h"

namespace plenivar {

namespace {

using ui::PathOf;

std::string FileNameOf(const std::string& path) {
  return ui::Utf8Of(PathOf(path).filename());
}

}  // namespace

DocumentCommands::DocumentCommands(ui::Form& form, ui::Services& services, DocumentFile& document,
                                   ui::MenuItem& fileMenu, std::string& currentFileName,
                                   std::string caption)
    : form_(form),
      services_(services),
      document_(document),
      currentFileName_(currentFileName),
      caption_(std::move(caption)),
      recentFiles_(services.GetRegistry(), fileMenu, kExitSeparatorName) {
  // The handler captures this object's address, so the object must not move while the list can
  // still call it.
  recentFiles_.OnItemClick = [this](ui::Component& sender, const std::string& path) {
    MRUFileListMRUItemClick(sender, path);
  };
}

void DocumentCommands::btnOpenClick(ui::Component& sender) {
  // Closing comes before the dialog, so even a cancelled Open leaves the caption plain and the
  // current name on the recently-used list.
  mnuFileCloseClick(sender);
  auto chosen = services_.ChooseFileToOpen(DialogOptions(openName_));
  if (!chosen) return;
  openName_ = *chosen;
  OpenFile(sender, *chosen);
}

void DocumentCommands::mnuFileCloseClick(ui::Component&) {
  if (currentFileName_.empty()) return;
  recentFiles_.Add(currentFileName_);
  form_.SetCaption(caption_);
}

void DocumentCommands::btnSaveClick(ui::Component& sender) {
  if (currentFileName_.empty()) {
    mnuFileSaveAsClick(sender);
    return;
  }
  SaveTo(currentFileName_);
}

void DocumentCommands::mnuFileSaveAsClick(ui::Component&) {
  auto chosen = services_.ChooseFileToSave(DialogOptions(saveName_));
  if (!chosen) return;
  // Kept before saving, so the next dialog proposes this name even if the save throws.
  saveName_ = *chosen;
  SaveTo(*chosen);
  currentFileName_ = *chosen;
  ShowName(*chosen);
}

void DocumentCommands::MRUFileListMRUItemClick(ui::Component& sender, const std::string& fileName) {
  OpenFile(sender, fileName);
}

void DocumentCommands::OpenFile(ui::Component& sender, const std::string& path) {
  std::error_code error;
  // Nothing to load: the caption keeps naming the document Save writes to.
  if (path.empty() || !std::filesystem::exists(PathOf(path), error)) return;
  // Must precede LoadFile, so that the buffer receives the restored text.
  RecoverInterruptedSave(path);
  document_.LoadFile(path);
  // Once its values are in the calculators the file is the current document,
  // even when a recalculation then fails: a later Save must not put them into
  // the document that was current before.
  document_.ReadDocument(sender, [&] {
    currentFileName_ = path;
    ShowName(path);
  });
}

void DocumentCommands::SaveTo(const std::string& path) {
  // Fills the buffer first: a value that cannot be stored throws here, while the file is still
  // untouched. The recovery below changes the file, not the buffer.
  document_.WriteDocument();
  std::error_code error;
  if (std::filesystem::exists(PathOf(path), error)) RecoverInterruptedSave(path);
  document_.SaveFile(path);
}

void DocumentCommands::RecoverInterruptedSave(const std::string& path) {
  // False also covers a leftover copy that was discarded because the document itself reads whole,
  // so the user sees no message then.
  if (!document_.RecoverInterruptedSave(path)) return;
  services_.ShowMessage(ui::MessageKind::Information, "Information",
                        "A save of " + path +
                            " was interrupted and left the document incomplete.\n\r"
                            "Its earlier text has been restored from the copy that save kept.",
                        ui::MessageButtons::Ok);
}

ui::FileDialogOptions DocumentCommands::DialogOptions(const std::string& fileName) const {
  ui::FileDialogOptions options;
  options.filter = kDocumentFilter;
  options.defaultExt = kDocumentExtension;
  options.fileName = fileName;
  return options;
}

void DocumentCommands::ShowName(const std::string& path) {
  // Built from the plain caption each time, so names never pile up: "Plenivar" and "docs/loan.plv"
  // give "Plenivar - loan.plv".
  form_.SetCaption(caption_ + " - " + FileNameOf(path));
}

}  // namespace plenivar
