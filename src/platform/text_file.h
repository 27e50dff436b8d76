#pragma once
// Whole 8-bit text files: read with a size limit, written so that a failed
// write leaves the old file whole (a temporary file in the same folder renamed
// over the old one only when it is complete), and split into lines at CR LF,
// a lone CR or a lone LF. Paths are UTF-8; the bytes are kept as they are.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_error.h"

namespace plenivar::ui {

// The bytes of a regular file; a pipe or a device is not opened for reading
// at all, so it cannot block. Throws FileError "Unable to read <path>" when
// it cannot be read (kind NotAFile for a folder, a pipe, a device), and
// "<path> is larger than <maxBytes> bytes" (kind TooLarge) when it is larger.
std::string ReadWholeFile(const std::string& path, std::size_t maxBytes);

// Replaces the file with `bytes`. The new text goes to a hidden temporary file
// beside it (".<name>.plenivar-<8 hex digits>.tmp"), which takes the old file's
// owner and permission bits and is renamed over it once complete on disk.
// Where that would change the file (other hard links, an owner a new file
// cannot have) or the folder refuses a new file for its permissions or the
// name's length, the file is written in place, with a whole copy of the old
// text kept until the new one is on disk (safety_copy.h). A symbolic link
// keeps pointing at the file it names, which is the one replaced; a read-only
// file is not replaced. After a successful write, what an interrupted save
// of the same file left is removed. Throws FileError "Unable to write to
// <path>", with the reason where the system gives one ("...: no space left
// on the device"); the old file is then as it was.
void WriteWholeFile(const std::string& path, std::string_view bytes);

// The lines of a text; a line break at the very end starts no further line.
std::vector<std::string> SplitLines(std::string_view text);
// The lines with `separator` between neighbours and none after the last.
std::string JoinLines(const std::vector<std::string>& lines, std::string_view separator = "\r\n");

}  // namespace plenivar::ui
