#pragma once
// A file that could not be read or written, with a message the user can be
// shown as it is: it names the file and, where the system said why, the
// reason ("Unable to write to <path>: no space left on the device").
#include <cstdint>
#include <stdexcept>
#include <string>

namespace plenivar::ui {

class FileError : public std::runtime_error {
 public:
  enum class Kind {
    Failed,    // the system refused or failed the read or write
    NotAFile,  // a folder, a pipe, a device... where a file was expected
    TooLarge,  // larger than the caller takes
  };
  // `errorNumber` is the system's errno, 0 when there is none to tell.
  FileError(const std::string& message, int errorNumber = 0, Kind kind = Kind::Failed,
            std::string found = {});

  Kind GetKind() const { return kind_; }
  int ErrorNumber() const { return errorNumber_; }
  // For NotAFile: what is there instead ("a folder", "a named pipe", "a device").
  const std::string& Found() const { return found_; }

 private:
  Kind kind_;
  int errorNumber_;
  std::string found_;
};

// The reason the user is told for a system error number, or empty where the
// message says enough without one.
std::string FailureReason(int errorNumber);

}  // namespace plenivar::ui
