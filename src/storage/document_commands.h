#pragma once
// The File menu's document commands: Open, Close, Save, Save As and the
// recently-used list's entries. They keep the current document's name and the
// window caption that shows it, and move the document text between the file
// and the buffer of DocumentFile. Errors of reading and writing go to the
// caller; the name and the caption then stay as they were, unless an opened
// document's values were all applied before a recalculation failed.
#include <string>

#include "platform/form.h"
#include "platform/menu.h"
#include "platform/services.h"
#include "storage/document_file.h"
#include "storage/recent_files.h"

namespace plenivar {

inline constexpr const char* kDocumentFilter = "Plenivar File (*.plv)|*.plv";
inline constexpr const char* kDocumentExtension = "plv";
inline constexpr const char* kFirstOpenName = "*.plv";
inline constexpr const char* kFirstSaveName = "untitled.plv";
inline constexpr const char* kExitSeparatorName = "mnuFileExitSeparator";

class DocumentCommands {
 public:
  // `caption` is the plain window caption; a named document adds " - " and
  // its file name. `currentFileName` is the main window's CurrentFileName,
  // read and set here. The recently-used list is read from the registry of
  // `services` and placed in `fileMenu`, which must outlive this object.
  DocumentCommands(ui::Form& form, ui::Services& services, DocumentFile& document,
                   ui::MenuItem& fileMenu, std::string& currentFileName, std::string caption);

  // Close, then the open dialog; an existing file chosen becomes the current document.
  void btnOpenClick(ui::Component& sender);
  // The current document goes to the recently-used list and the caption is
  // plain again; the name stays, so Save still writes there.
  void mnuFileCloseClick(ui::Component& sender);
  // Writes to the current document, or asks for a name when there is none.
  void btnSaveClick(ui::Component& sender);
  void mnuFileSaveAsClick(ui::Component& sender);
  // A recently-used entry: opens it without closing the current document first.
  void MRUFileListMRUItemClick(ui::Component& sender, const std::string& fileName);

  const std::string& CurrentFileName() const { return currentFileName_; }
  RecentFiles& MRUFileList() { return recentFiles_; }
  // Writes the recently-used list to the registry (also done at destruction).
  void SaveRecentFiles() { recentFiles_.Save(); }

 private:
  void OpenFile(ui::Component& sender, const std::string& path);
  void SaveTo(const std::string& path);
  // Puts back the earlier text that an interrupted save kept, telling the user.
  void RecoverInterruptedSave(const std::string& path);
  ui::FileDialogOptions DialogOptions(const std::string& fileName) const;
  void ShowName(const std::string& path);

  ui::Form& form_;
  ui::Services& services_;
  DocumentFile& document_;
  std::string& currentFileName_;
  std::string caption_;
  std::string openName_ = kFirstOpenName;
  std::string saveName_ = kFirstSaveName;
  RecentFiles recentFiles_;
};

}  // namespace plenivar
