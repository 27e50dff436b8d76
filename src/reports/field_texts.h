#pragma once
// The texts report labels show for fields of the main form (found by name),
// in the formats the pages' field descriptions name.
#include <string>

#include "calculators/field_description.h"
#include "platform/form.h"
#include "platform/regional_settings.h"
#include "reports/report_engine.h"

namespace plenivar::reports {

class FieldTexts {
 public:
  explicit FieldTexts(const ui::Form& form);

  double Value(const std::string& field) const;
  std::string Money(double value) const;
  std::string Money(const std::string& field) const { return Money(Value(field)); }
  std::string General(const std::string& field, int precision) const;
  std::string Plain(const std::string& field) const { return General(field, 15); }
  std::string Text(const std::string& field, ReportFormat format) const;

  // Every label the fields name.
  void Fill(Report& report, FieldDescriptions fields) const;

 private:
  const ui::Form& form_;
  ui::RegionalSettings rs_;
};

}  // namespace plenivar::reports
