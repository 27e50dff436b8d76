#pragma once
// Whole 8-bit text files: read with a size limit, written so that a failed
// write leaves the old file whole (a temporary file in the same folder renamed
// over the old one only when it is complete), and split into lines at CR LF,
// a lone CR or a lone LF. Paths are UTF-8; the bytes are kept as they are.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace plenivar::ui {

// The bytes of a regular file. Throws std::runtime_error "Unable to read
// <path>" when it cannot be read (a folder, a device, no access), and
// "<path> is larger than <maxBytes> bytes" when it is larger.
std::string ReadWholeFile(const std::string& path, std::size_t maxBytes);

// Replaces the file with `bytes`. The new text goes to a hidden temporary file
// beside it (".<name>.plenivar-<8 hex digits>.tmp"), which takes the old file's
// owner and permission bits and is renamed over it once complete on disk.
// Where that would change the file (other hard links, an owner a new file
// cannot have) or the folder takes no new file, the file is written in place
// and synced. A symbolic link keeps pointing at the file it names, which is
// the one replaced; a read-only file is not replaced. After a successful
// write, temporary files that an interrupted save of the same file left are
// removed. Throws std::runtime_error "Unable to write to <path>"; the old file
// is then unchanged, except after a failed write in place.
void WriteWholeFile(const std::string& path, std::string_view bytes);

// The lines of a text; a line break at the very end starts no further line.
std::vector<std::string> SplitLines(std::string_view text);
// The lines with `separator` between neighbours and none after the last.
std::string JoinLines(const std::vector<std::string>& lines, std::string_view separator = "\r\n");

}  // namespace plenivar::ui
