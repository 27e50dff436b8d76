#pragma once
// The document file (*.plv): the values of all ten calculators, the value-set
// flag and the cached general preferences, 184 lines of 8-bit text with CR LF
// between them. The writer and the reader follow the table of
// document_lines.h and find the fields on the main form by name; the text
// passes through the main window's hidden memo memFileContents.
#include <cstddef>
#include <functional>
#include <string>

#include "calculators/calculator_state.h"
#include "finance/errors.h"
#include "platform/basic_controls.h"
#include "platform/form.h"
#include "platform/regional_settings.h"

namespace plenivar {

// What reading a document asks of the main window once every value is in place.
class DocumentHost {
 public:
  virtual ~DocumentHost() = default;
  // The name of the page nbkMain shows ("Amort", "LS", ...).
  virtual std::string VisiblePageName() const = 0;
  // The Loan Amortizations calculation, run when that page is showing.
  virtual void CalcAmortization(ui::Component& sender) = 0;
  // The Loan Spread table build, run when that page is showing.
  virtual void ChooseLoanSpreadCalculator(ui::Component& sender) = 0;
};

// A document line that cannot be read, or a value a document cannot hold. It
// is a ConvertError, which the application-wide handler does not take for a
// math error. For a damaged document it shows its general message; the other
// reasons are told to the user as the message says them.
class DocumentError : public ConvertError {
 public:
  enum class Reason {
    Damaged,                // a line that is not of its type
    OtherDecimalSeparator,  // numbers written with another decimal separator
    UnstorableValue,        // Save: a value no document can give back
    NotADocument,           // Open: a pipe, a device, a folder, a file too large
  };
  DocumentError(int line, const std::string& message, Reason reason = Reason::Damaged)
      : ConvertError(message), line_(line), reason_(reason) {}
  int Line() const { return line_; }
  Reason Why() const { return reason_; }

 private:
  int line_;
  Reason reason_;
};

// A document is a few kilobytes; anything far larger is not one.
inline constexpr std::size_t kMaxDocumentBytes = std::size_t{1} << 20;

class DocumentFile {
 public:
  // The form holds the named controls; `buffer` is memFileContents.
  DocumentFile(ui::Form& form, CalculatorState& state, ui::Memo& buffer, DocumentHost& host);

  // Replaces the buffer's lines with the document of the current values. A
  // value no document could give back (not finite, a month text with a line
  // break) throws DocumentError and leaves the buffer as it was.
  void WriteDocument(const ui::RegionalSettings& rs = ui::CurrentRegionalSettings());

  // Checks all 184 lines of the buffer first: a missing control, a line that is
  // not of its type or a number beyond the double range throws before any
  // value changes. Then applies the lines, sets the eight lock flags, selects
  // the Loan Spread choice (whose click handler rebuilds that table), and
  // recalculates the "Amort" or "LS" page when it is the one showing.
  void ReadDocument(ui::Component& sender,
                    const ui::RegionalSettings& rs = ui::CurrentRegionalSettings());
  // The same; `valuesApplied` runs once every value and the lock flags are in
  // place, before the Loan Spread choice and the recalculation, which may fail.
  void ReadDocument(ui::Component& sender, const std::function<void()>& valuesApplied,
                    const ui::RegionalSettings& rs = ui::CurrentRegionalSettings());

  // Replaces the buffer with the file's lines (any line break ends a line).
  // What is not a regular file, or is larger than kMaxDocumentBytes, throws
  // DocumentError NotADocument naming the file and the reason; a file that
  // cannot be read throws ui::FileError. The buffer then keeps its text.
  void LoadFile(const std::string& path);
  // A save written in place that did not finish leaves a copy of the
  // document's earlier text (platform/safety_copy.h). When the document at
  // `path` has one and does not read, the copy is put back and true returned;
  // when it reads, the save had finished and the copy goes.
  static bool RecoverInterruptedSave(
      const std::string& path, const ui::RegionalSettings& rs = ui::CurrentRegionalSettings());
  // Writes the buffer's lines with CR LF between them and none after the last,
  // replacing the file only once the new text is complete on disk. Throws
  // std::runtime_error "Unable to write to <path>"; the old file stays whole.
  void SaveFile(const std::string& path) const;

  ui::Memo& Buffer() const { return buffer_; }

 private:
  struct Target;
  struct Targets;
  Targets Resolve() const;

  ui::Form& form_;
  CalculatorState& state_;
  ui::Memo& buffer_;
  DocumentHost& host_;
};

}  // namespace plenivar
