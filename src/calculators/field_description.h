#pragma once
// What a page says about each of its entry fields, once: the page builds the
// field from it, the resets and the document file read its values and line,
// the print command fills the report labels it names.
#include <optional>
#include <span>

#include "platform/picture_field.h"

namespace plenivar {

enum class FieldRole {
  Input,   // typed by the user
  Result,  // computed, with the locked look
  Hidden,  // never shown, with no look of its own
};

// How a report label shows its field's value.
enum class ReportFormat {
  Money,           // currency, two decimals
  Integer,         // the field's whole number
  Plain,           // up to 15 significant digits
  PlainPercent,    // Plain and "%"
  Percent3,        // up to 3 significant digits and "%"
  Percent5,        // up to 5 significant digits and "%"
  Percent10,       // up to 10 significant digits and "%"
  General4,        // up to 4 significant digits
  Number3Percent,  // three decimals and "%"
  AsShown,         // the field's text as it shows
};

inline constexpr int kNotStored = -1;
// A field the resets leave as it is.
inline constexpr std::nullopt_t kNotReset = std::nullopt;

struct FieldDescription {
  const char* name;
  const char* label;  // the caption beside the field; empty: none
  ui::FieldType type;
  const char* mask;
  FieldRole role;
  int tabOrder;                   // among the controls of its parent
  std::optional<double> sample;   // the value in the sample set; the zero set holds 0
  int documentLine = kNotStored;  // the line of a document that stores it
  // The labels of the page's report it fills, and how they show it.
  const char* reportLabel = nullptr;
  ReportFormat reportFormat = ReportFormat::Money;
  const char* secondReportLabel = nullptr;
  // The caption the report shows beside or over the label.
  const char* reportCaption = nullptr;
};

using FieldDescriptions = std::span<const FieldDescription>;

// Every page's descriptions, in the order the pages are built.
std::span<const FieldDescriptions> AllPageFields();

}  // namespace plenivar
