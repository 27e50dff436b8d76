/*
 * Reads fields of a form by name and turns their current values into text, which Fill copies into
 * the labels of a report. Text picks the format; its money, percent and general forms go through
 * Value, while integers and as-shown texts ask the field directly.
 */
#include "reports/field_texts.h"

#include "platform/number_format.h"
#include "platform/picture_field.h"

namespace plenivar::reports {

// Keeps a reference to the form, which must outlive this object, but copies the regional settings,
// so later changes to them do not reach it.
FieldTexts::FieldTexts(const ui::Form& form) : form_(form), rs_(ui::CurrentRegionalSettings()) {}

double FieldTexts::Value(const std::string& field) const {
  return form_.Get<ui::PictureField>(field).AsFloat();
}

std::string FieldTexts::Money(double value) const {
  return ui::FormatCurrency(value, 10, 2, rs_);
}

std::string FieldTexts::General(const std::string& field, int precision) const {
  return ui::FormatGeneral(Value(field), precision, rs_);
}

std::string FieldTexts::Text(const std::string& field, ReportFormat format) const {
  switch (format) {
    case ReportFormat::Money:
      return Money(field);
    case ReportFormat::Integer:
      return ui::IntegerText(form_.Get<ui::PictureField>(field).AsInteger());
    case ReportFormat::Plain:
      return Plain(field);
    case ReportFormat::PlainPercent:
      return Plain(field) + "%";
    case ReportFormat::Percent3:
      return General(field, 3) + "%";
    case ReportFormat::Percent5:
      return General(field, 5) + "%";
    case ReportFormat::Percent10:
      return General(field, 10) + "%";
    case ReportFormat::General4:
      return General(field, 4);
    case ReportFormat::Number3Percent:
      return ui::FormatNumber(Value(field), 10, 3, rs_) + "%";
    case ReportFormat::AsShown:
      return form_.Get<ui::PictureField>(field).Text();
  }
  return {};
}

void FieldTexts::Fill(Report& report, FieldDescriptions fields) const {
  for (const FieldDescription& field : fields) {
    // A field without a report label is skipped whole, even if it has a second one.
    if (!field.reportLabel) continue;
    const std::string text = Text(field.name, field.reportFormat);
    report.SetText(field.reportLabel, text);
    if (field.secondReportLabel) report.SetText(field.secondReportLabel, text);
  }
}

}  // namespace plenivar::reports
