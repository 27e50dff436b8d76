#include "storage/document_file.h"

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "calculators/calculator_table.h"
#include "platform/choice_controls.h"
#include "platform/number_format.h"
#include "platform/picture_field.h"
#include "platform/safety_copy.h"
#include "platform/text_file.h"
#include "storage/document_lines.h"

namespace plenivar {

namespace {

// A document line in an error message: quoted and cut short, since it may be
// a whole binary file.
std::string Quoted(std::string_view text) {
  constexpr std::size_t kShown = 40;
  if (text.size() <= kShown) return "'" + std::string(text) + "'";
  return "'" + std::string(text.substr(0, kShown)) + "...'";
}

std::string Where(const DocumentLine& line) {
  return "line " + std::to_string(line.number) + " (" + line.name + ") of the document";
}

// A value taken from its line, before anything is applied.
struct Value {
  double number = 0;
  std::int32_t integer = 0;
  std::string text;
};

// The decimal separator a number line was written with, when it is not the
// one of these settings and the line reads with it.
std::optional<char> OtherSeparatorOf(std::string_view text, const ui::RegionalSettings& rs) {
  for (char separator : {'.', ','}) {
    if (separator == rs.decimalSeparator || text.find(separator) == std::string_view::npos)
      continue;
    ui::RegionalSettings other = rs;
    other.decimalSeparator = separator;
    if (ui::ParseNumberText(text, other)) return separator;
  }
  return std::nullopt;
}

Value Parse(const DocumentLine& line, std::string_view text, const ui::RegionalSettings& rs) {
  Value value;
  switch (line.type) {
    case LineType::Double: {
      // A number too large for a double is refused like any other bad line:
      // a math error here would make the handler reset the showing page.
      std::optional<double> number = ui::ParseNumberText(text, rs);
      const std::optional<char> other = number ? std::nullopt : OtherSeparatorOf(text, rs);
      if (other) {
        const std::string theirs(1, *other);
        throw DocumentError(line.number,
                            "The numbers of this document use \"" + theirs +
                                "\" as the decimal separator, but this computer's settings use \"" +
                                std::string(1, rs.decimalSeparator) + "\": line " +
                                std::to_string(line.number) + " reads " + Quoted(text) +
                                ". To open it, set the decimal separator to \"" + theirs + "\".",
                            DocumentError::Reason::OtherDecimalSeparator);
      }
      if (!number)
        throw DocumentError(line.number, Quoted(text) + " on " + Where(line) +
                                             " is not a valid floating point value");
      value.number = *number;
      break;
    }
    case LineType::Int16:
    case LineType::Int32: {
      std::optional<std::int32_t> integer = ui::ParseIntegerText(text);
      if (!integer)
        throw DocumentError(line.number,
                            Quoted(text) + " on " + Where(line) + " is not a valid integer value");
      value.integer = *integer;
      break;
    }
    case LineType::Text:
      value.text = std::string(text);
      break;
  }
  return value;
}

// The label that names a control, with its mnemonic marks dropped.
std::optional<std::string> CaptionOf(const ui::Form& form, const ui::Control& control) {
  for (const auto& candidate : form.Controls()) {
    const auto* label = dynamic_cast<const ui::Label*>(candidate.get());
    if (!label || label->FocusControl() != &control) continue;
    std::string caption = label->Caption();
    std::erase(caption, '&');
    return caption;
  }
  return std::nullopt;
}

// Save's refusal, naming the field as the user sees it and by its name.
std::string Unstorable(const ui::Form& form, const DocumentLine& line, const ui::Control* control,
                       const std::string& what) {
  std::string holder = std::string("the value ") + line.name;
  if (control) {
    const std::optional<std::string> caption = CaptionOf(form, *control);
    holder = caption ? "the field \"" + *caption + "\" (" + line.name + ")"
                     : std::string("the field ") + line.name;
  }
  return "This document cannot be saved: " + holder + " holds " + what +
         ", which a document cannot store.";
}

}  // namespace

struct DocumentFile::Target {
  const DocumentLine* line = nullptr;
  ui::PictureField* field = nullptr;
  ui::RadioGroup* group = nullptr;
  ui::ComboBox* box = nullptr;
};

struct DocumentFile::Targets {
  std::array<Target, kDocumentLineCount> lines;
};

DocumentFile::DocumentFile(ui::Form& form, CalculatorState& state, ui::Memo& buffer,
                           DocumentHost& host)
    : form_(form), state_(state), buffer_(buffer), host_(host) {}

// Every control of the table, found before anything is read or changed.
DocumentFile::Targets DocumentFile::Resolve() const {
  Targets targets;
  for (const DocumentLine& line : DocumentLines()) {
    Target& target = targets.lines[static_cast<std::size_t>(line.number)];
    target.line = &line;
    switch (line.target) {
      case LineTarget::State:
        break;
      case LineTarget::EntryField: {
        target.field = &form_.Get<ui::PictureField>(line.name);
        const auto wanted =
            line.type == LineType::Int16 ? ui::FieldType::Int16 : ui::FieldType::Double;
        if (target.field->Type() != wanted)
          throw std::logic_error(std::string(line.name) + " is not the field type of " +
                                 Where(line));
        break;
      }
      case LineTarget::ChoiceGroup:
        target.group = &form_.Get<ui::RadioGroup>(line.name);
        break;
      case LineTarget::MonthBox:
        target.box = &form_.Get<ui::ComboBox>(line.name);
        break;
    }
  }
  return targets;
}

void DocumentFile::WriteDocument(const ui::RegionalSettings& rs) {
  const Targets targets = Resolve();
  std::vector<std::string> lines;
  lines.reserve(kDocumentLineCount);
  for (const Target& target : targets.lines) {
    const DocumentLine& line = *target.line;
    switch (line.type) {
      case LineType::Double: {
        const double value = target.field ? target.field->AsFloat() : state_.*(line.doubleMember);
        std::string text = ui::NumberText(value, rs);
        // A document that cannot be read back would be lost: refuse to write it.
        if (!ui::ParseNumberText(text, rs))
          throw DocumentError(line.number,
                              Unstorable(form_, line, target.field, "the value " + text),
                              DocumentError::Reason::UnstorableValue);
        lines.push_back(std::move(text));
        break;
      }
      case LineType::Int16:
        lines.push_back(ui::IntegerText(target.field->AsInteger()));
        break;
      case LineType::Int32:
        lines.push_back(ui::IntegerText(target.group ? target.group->ItemIndex()
                                                     : state_.*(line.integerMember)));
        break;
      case LineType::Text: {
        const std::string& text = target.box->Text();
        // A line break would move every later line to the wrong place.
        if (text.find_first_of("\r\n") != std::string::npos)
          throw DocumentError(line.number, Unstorable(form_, line, target.box, "a line break"),
                              DocumentError::Reason::UnstorableValue);
        lines.push_back(text);
        break;
      }
    }
  }
  buffer_.Lines() = std::move(lines);
}

void DocumentFile::ReadDocument(ui::Component& sender, const ui::RegionalSettings& rs) {
  ReadDocument(sender, {}, rs);
}

void DocumentFile::ReadDocument(ui::Component& sender, const std::function<void()>& valuesApplied,
                                const ui::RegionalSettings& rs) {
  const Targets targets = Resolve();
  const std::vector<std::string>& text = buffer_.Lines();
  std::vector<Value> values;
  values.reserve(kDocumentLineCount);
  for (const Target& target : targets.lines) {
    const auto n = static_cast<std::size_t>(target.line->number);
    // A line past the end of the text is empty.
    values.push_back(Parse(*target.line, n < text.size() ? std::string_view(text[n]) : "", rs));
  }

  const Target* choice = nullptr;
  for (const Target& target : targets.lines) {
    const DocumentLine& line = *target.line;
    const Value& value = values[static_cast<std::size_t>(line.number)];
    switch (line.target) {
      case LineTarget::State:
        if (line.doubleMember)
          state_.*(line.doubleMember) = value.number;
        else
          state_.*(line.integerMember) = value.integer;
        break;
      case LineTarget::EntryField:
        if (line.type == LineType::Int16)
          target.field->SetAsInteger(value.integer);
        else
          target.field->SetAsFloat(value.number);
        break;
      case LineTarget::ChoiceGroup:
        choice = &target;
        break;
      case LineTarget::MonthBox:
        target.box->SetText(value.text);
        break;
    }
  }
  state_.Locks.LockAll();
  if (valuesApplied) valuesApplied();

  // Last of the values: its click handler rebuilds the Loan Spread table from
  // lines 116 to 119, and a failure there leaves the rest of the document in place.
  if (choice) {
    const auto index = std::clamp(values[static_cast<std::size_t>(choice->line->number)].integer,
                                  std::int32_t{-1}, std::int32_t{3});
    ui::RadioGroup& group = *choice->group;
    if (index >= 0) {
      group.SetItemIndex(index);
    } else if (group.ItemIndex() != -1) {
      // No item selected is no pick: the kit would run the click handler.
      ui::Event handler = std::move(group.OnClick);
      group.OnClick = nullptr;
      try {
        group.SetItemIndex(-1);
      } catch (...) {
        group.OnClick = std::move(handler);
        throw;
      }
      group.OnClick = std::move(handler);
    }
  }

  if (host_.VisiblePageName() == kAmortizationPage) host_.CalcAmortization(sender);
  if (host_.VisiblePageName() == kLoanSpreadPage) host_.ChooseLoanSpreadCalculator(sender);
}

namespace {

std::string ReadDocumentFile(const std::string& path) {
  try {
    return ui::ReadWholeFile(path, kMaxDocumentBytes);
  } catch (const ui::FileError& e) {
    const std::string lead = path + " cannot be a Plenivar document: ";
    switch (e.GetKind()) {
      case ui::FileError::Kind::NotAFile:
        throw DocumentError(-1, lead + "it is " + e.Found() + ", not a file.",
                            DocumentError::Reason::NotADocument);
      case ui::FileError::Kind::TooLarge:
        throw DocumentError(-1,
                            lead + "it is larger than " + std::to_string(kMaxDocumentBytes >> 20) +
                                " MiB, and no document is.",
                            DocumentError::Reason::NotADocument);
      case ui::FileError::Kind::Failed:
        break;
    }
    throw;
  }
}

// Whether every line of the text is of its type.
bool Reads(const std::vector<std::string>& text, const ui::RegionalSettings& rs) {
  try {
    for (const DocumentLine& line : DocumentLines()) {
      const auto n = static_cast<std::size_t>(line.number);
      Parse(line, n < text.size() ? std::string_view(text[n]) : "", rs);
    }
  } catch (const DocumentError& e) {
    // Numbers of another decimal separator: a whole document, of other settings.
    return e.Why() != DocumentError::Reason::Damaged;
  }
  return true;
}

}  // namespace

void DocumentFile::LoadFile(const std::string& path) {
  buffer_.Lines() = ui::SplitLines(ReadDocumentFile(path));
}

bool DocumentFile::RecoverInterruptedSave(const std::string& path, const ui::RegionalSettings& rs) {
  if (!ui::LeftoverCopyOf(path)) return false;
  if (Reads(ui::SplitLines(ReadDocumentFile(path)), rs)) {
    ui::DiscardCopiesOf(path);
    return false;
  }
  ui::RestoreFromCopy(path);
  return true;
}

void DocumentFile::SaveFile(const std::string& path) const {
  ui::WriteWholeFile(path, ui::JoinLines(buffer_.Lines()));
}

}  // namespace plenivar
