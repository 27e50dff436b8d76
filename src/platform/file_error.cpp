/*
 * Builds file error messages by adding to the caller's text a plain reason looked up by errno
 * value in a small table.
 */
#include "platform/file_error.h"

#include <cerrno>
#include <utility>

namespace plenivar::ui {

namespace {

struct Reason {
  int errorNumber;
  const char* text;
};

// What a save or a read can meet on a folder that is otherwise fine.
constexpr Reason kReasons[] = {
    {ENOSPC, "no space left on the device"},
#ifdef EDQUOT
    {EDQUOT, "the disk quota is used up"},
#endif
    {EFBIG, "the file is too large for the file system"},
    {EROFS, "the file system is read-only"},
    {EACCES, "permission denied"},
    {EPERM, "permission denied"},
    {EIO, "the device reported an input/output error"},
    {EMFILE, "too many files are open"},
    {ENFILE, "too many files are open"},
    {ENOMEM, "not enough memory"},
    {ENAMETOOLONG, "the name is too long"},
};

std::string WithReason(const std::string& message, int errorNumber) {
  const std::string reason = FailureReason(errorNumber);
  // With ENOSPC, "Cannot save" becomes "Cannot save: no space left on the device"; a number not in
  // the table, such as 0, leaves the message as it was.
  return reason.empty() ? message : message + ": " + reason;
}

}  // namespace

// The reason goes into the base class's text, so what() carries it, while the number is kept apart
// in errorNumber_.
FileError::FileError(const std::string& message, int errorNumber, Kind kind, std::string found)
    : std::runtime_error(WithReason(message, errorNumber)),
      kind_(kind),
      errorNumber_(errorNumber),
      found_(std::move(found)) {}

std::string FailureReason(int errorNumber) {
  for (const Reason& reason : kReasons)
    if (reason.errorNumber == errorNumber) return reason.text;
  return {};
}

}  // namespace plenivar::ui
