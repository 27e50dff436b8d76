/*
 * Keeps a MIME package, a desktop entry and an icon in a data folder in step with the texts built
 * here. RegisterDesktopFileType takes paths and texts from DesktopRegistrationFiles, compares each
 * with the disk through HasText and writes those that differ. Two flags carry what was rewritten
 * to the end, where Refresh runs the matching tool. The program path reaches the entry through
 * ExecWord alone; when that rejects it the list is empty, so nothing is written and no tool runs.
 */
#include "storage/desktop_registration.h"

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <system_error>

#include "platform/text_file.h"
#include "platform/utf8_path.h"

namespace plenivar {

namespace {

namespace fs = std::filesystem;

constexpr const char* kMimePackage = "mime/packages/plenivar.xml";
constexpr const char* kDesktopEntry = "applications/plenivar.desktop";
constexpr const char* kIcon = "icons/hicolor/scalable/apps/plenivar.svg";
// No file the registration writes comes near this.
constexpr std::size_t kMaxRegistrationBytes = 64 * 1024;

using ui::PathOf;
using ui::Utf8Of;

// The lead byte's high bits give the sequence length, and each following byte must start with the
// bits 10. For 0xC3, shifting right by 5 gives 6, so one more byte is expected. A stray
// continuation byte or a sequence cut off at the end fails; empty text passes.
bool IsUtf8(const std::string& text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = lead < 0x80           ? 1
                               : (lead >> 5) == 0x6  ? 2
                               : (lead >> 4) == 0xE  ? 3
                               : (lead >> 3) == 0x1E ? 4
                                                     : 0;
    if (length == 0 || i + length > text.size()) return false;
    for (std::size_t k = 1; k < length; ++k)
      if ((static_cast<unsigned char>(text[i + k]) >> 6) != 0x2) return false;
    i += length;
  }
  return true;
}

// The program as the one word of an Exec line: quoted, with the characters a
// quoted word must escape, then escaped again as any desktop-entry string is.
// A "%" is doubled, or the launcher would take it for a field code.
std::optional<std::string> ExecWord(const std::string& programPath) {
  if (!IsUtf8(programPath)) return std::nullopt;
  std::string word = "\"";
  for (char c : programPath) {
    // A line break in the path would end the Exec line early, so control characters reject the
    // whole path.
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return std::nullopt;
    // Two layers are undone by the reader, so a "$" is written as two backslashes and "$": string
    // unescaping leaves one backslash, and unquoting leaves the bare "$". A backslash needs four
    // for the same reason.
    if (c == '"' || c == '`' || c == '$')
      word += std::string("\\\\") + c;
    else if (c == '\\')
      word += "\\\\\\\\";
    else if (c == '%')
      word += "%%";
    else
      word += c;
  }
  return word + "\"";
}

// The type name must stay equal to kDocumentMimeType, which the desktop entry lists, and the icon
// name must match the file name in kIcon.
const char* const kMimeText =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
    "  <mime-type type=\"application/x-plenivar\">\n"
    "    <comment>Plenivar document</comment>\n"
    "    <sub-class-of type=\"text/plain\"/>\n"
    "    <icon name=\"plenivar\"/>\n"
    "    <glob pattern=\"*.plv\"/>\n"
    "  </mime-type>\n"
    "</mime-info>\n";

// A house under its roof, as on the splash.
const char* const kIconText =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\" viewBox=\"0 0 64 64\">\n"
    "  <rect width=\"64\" height=\"64\" rx=\"8\" fill=\"#e1eefa\"/>\n"
    "  <rect y=\"52\" width=\"64\" height=\"12\" fill=\"#78aa5a\"/>\n"
    "  <rect x=\"14\" y=\"28\" width=\"36\" height=\"26\" fill=\"#f5e6c8\" stroke=\"#28283c\" "
    "stroke-width=\"2\"/>\n"
    "  <path d=\"M8 30 L32 10 L56 30 Z\" fill=\"#aa3c32\" stroke=\"#28283c\" stroke-width=\"2\" "
    "stroke-linejoin=\"round\"/>\n"
    "  <rect x=\"28\" y=\"38\" width=\"8\" height=\"16\" fill=\"#6e4b2d\"/>\n"
    "  <rect x=\"18\" y=\"33\" width=\"7\" height=\"7\" fill=\"#aad2f0\" stroke=\"#28283c\"/>\n"
    "  <rect x=\"39\" y=\"33\" width=\"7\" height=\"7\" fill=\"#aad2f0\" stroke=\"#28283c\"/>\n"
    "</svg>\n";

bool HasText(const fs::path& path, const std::string& text) {
  try {
    // A read that throws std::runtime_error counts as different text, so the caller writes the
    // file anew instead of stopping.
    return ui::ReadWholeFile(Utf8Of(path), kMaxRegistrationBytes) == text;
  } catch (const std::runtime_error&) {
    return false;
  }
}

void Refresh(const ProgramRunner& run, const char* tool, const fs::path& folder) {
  const std::string where = Utf8Of(folder);
  if (run(tool, {where}) == ui::ProgramRun::Failed)
    throw std::runtime_error(std::string(tool) + " could not refresh " + where);
}

}  // namespace

std::vector<DesktopFile> DesktopRegistrationFiles(const std::string& programPath) {
  const std::optional<std::string> exec = ExecWord(programPath);
  // ExecWord turns an empty path into a pair of quotes, not a refusal, so emptiness needs its own
  // test.
  if (programPath.empty() || !exec) return {};
  // The "%f" is joined on after ExecWord has run; passed through it, the percent sign would be
  // doubled and the launcher would hand over no file.
  const std::string entry =
      "[Desktop Entry]\n"
      "Type=Application\n"
      "Version=1.4\n"
      "Name=Plenivar\n"
      "GenericName=House-Finance Calculators\n"
      "Comment=Ten house-finance calculators with printed reports and saved documents\n"
      "Exec=" +
      *exec +
      " %f\n"
      "Icon=plenivar\n"
      "Terminal=false\n"
      "Categories=Office;Finance;\n"
      "MimeType=" +
      std::string(kDocumentMimeType) + ";\n";
  return {{kMimePackage, kMimeText}, {kDesktopEntry, entry}, {kIcon, kIconText}};
}

void RegisterDesktopFileType(const std::string& dataFolder, const std::string& programPath,
                             const ProgramRunner& run) {
  const fs::path data = PathOf(dataFolder);
  bool mimeChanged = false;
  bool entryChanged = false;
  for (const DesktopFile& file : DesktopRegistrationFiles(programPath)) {
    const fs::path path = data / file.relativePath;
    if (HasText(path, file.text)) continue;
    std::error_code error;
    // The error code keeps a failure here from throwing; the write that follows reports it.
    fs::create_directories(path.parent_path(), error);
    ui::WriteWholeFile(Utf8Of(path), file.text);
    // relativePath is a std::string, so this compares text, not pointers. The icon sets neither
    // flag, so a change to it alone runs no tool.
    mimeChanged = mimeChanged || file.relativePath == kMimePackage;
    entryChanged = entryChanged || file.relativePath == kDesktopEntry;
  }
  // The tool takes the "mime" folder itself, the parent of "packages" where the file was written.
  if (mimeChanged) Refresh(run, "update-mime-database", data / "mime");
  if (entryChanged) Refresh(run, "update-desktop-database", data / "applications");
}

}  // namespace plenivar
