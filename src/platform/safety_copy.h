#pragma once
// A save written in place (a file with other hard links, one whose owner a
// new file cannot take, one in a folder that takes no new file) cannot be
// undone by a rename. Before it overwrites the file it keeps a whole, synced
// copy of the old text: beside the file (".<name>.plenivar-copy") where the
// folder takes a new file, else in the user's private data folder
// ("<name>.<16 hex digits of its path>.plenivar-copy"). The copy goes once
// the new text is complete on disk, so a copy that is left over means a save
// that did not finish.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace plenivar::ui {

// The copy that an unfinished save of the file at `path` left, if any.
std::optional<std::string> LeftoverCopyOf(const std::string& path);
// Puts the left-over copy's text back into the file, in place (the copy stays
// until that is on disk), then removes the copy. Throws FileError
// "Unable to write to <path>: <reason>".
void RestoreFromCopy(const std::string& path);
// For a file whose text `text` is one an in-place save left unfinished (it
// starts with a zero byte, as no text file does) and whose copy is left
// over: puts the copy back and returns true.
bool RestoreIfUnfinished(const std::string& path, std::string_view text);
// Removes what saves of the file at `path` kept or began to keep.
void DiscardCopiesOf(const std::string& path);

namespace files {
// Keeps `text` as the copy of `target` (a resolved path); the copy's path,
// or nothing with errno set when no place takes it.
std::optional<std::filesystem::path> KeepCopy(const std::filesystem::path& target,
                                              std::string_view text);
std::optional<std::filesystem::path> LeftoverCopy(const std::filesystem::path& target);
void DiscardCopies(const std::filesystem::path& target);
}  // namespace files

}  // namespace plenivar::ui
