#pragma once
// The base of the ten calculator pages. A page builds its controls on the
// notebook page it is given, owns its handlers and its two value sets.
#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "calculators/calculator_state.h"
#include "calculators/field_description.h"
#include "calculators/page_host.h"
#include "platform/basic_controls.h"
#include "platform/button.h"
#include "platform/form.h"
#include "platform/notebook.h"
#include "platform/picture_field.h"

namespace plenivar {

// The picture masks of the entry fields.
namespace masks {
inline constexpr const char* kMoney17 = "$#,###,###,###.##";
inline constexpr const char* kMoney13 = "$#,###,###.##";
inline constexpr const char* kMoney11 = "$###,###.##";
inline constexpr const char* kMoney10 = "$##,###.##";
inline constexpr const char* kPercent = "###.####%";
inline constexpr const char* kDecimal = "###.####";
inline constexpr const char* kGroupedDecimal = "###,###.####";
inline constexpr const char* kRatio = "#.####";
inline constexpr const char* kCount = "iiiiii";
inline constexpr const char* kTwoDigits = "99";
inline constexpr const char* kWhole = "##########";
}  // namespace masks

// The pages' bold text: headings and the results that matter most.
inline constexpr ui::Font kBold{11, true, false};

// A described field of a page, the member that holds it (of the page, or of
// the struct that holds the page's controls) and where it stands.
struct FieldPlace {
  ui::Rect bounds;
  ui::Rect labelBounds = {};
};

template <class PageClass>
struct PageField {
  ui::PictureField* PageClass::*member;
  FieldPlace place;
  FieldDescription facts;
};

class CalculatorPage {
 public:
  CalculatorPage(ui::Page& page, PageHost& host, CalculatorState& state);
  CalculatorPage(const CalculatorPage&) = delete;
  CalculatorPage& operator=(const CalculatorPage&) = delete;
  virtual ~CalculatorPage() = default;

  ui::Page& GetPage() const { return page_; }
  const std::string& PageName() const { return page_.Name(); }
  // Whether this page is the one the main notebook shows.
  bool IsShowing() const;
  // The reset of the page to the value set `ValueSet` names.
  virtual void Reset(ui::Component& sender) = 0;

 protected:
  ui::Form& Form() const { return page_.OwnerForm(); }
  // Focus moves only to a control of the page that is showing.
  void FocusIfShowing(ui::Control& control);
  // An entry field with its caption label (the label names the field for screen readers).
  ui::PictureField& AddField(ui::Control* parent, const std::string& name, ui::FieldType type,
                             const char* mask, ui::Rect bounds, const std::string& caption = {},
                             ui::Rect labelBounds = {});
  // A described field: its type, mask, caption, locked look and tab order.
  ui::PictureField& AddField(ui::Control* parent, const FieldDescription& facts, ui::Rect bounds,
                             ui::Rect labelBounds = {});
  // A described field, into its member of the page or of `holder`.
  template <class Holder>
  ui::PictureField& AddField(ui::Control* parent, const PageField<Holder>& field, Holder& holder) {
    ui::PictureField& added =
        AddField(parent, field.facts, field.place.bounds, field.place.labelBounds);
    holder.*field.member = &added;
    return added;
  }
  template <class PageClass>
  ui::PictureField& AddField(ui::Control* parent, const PageField<PageClass>& field) {
    return AddField(parent, field, *static_cast<PageClass*>(this));
  }
  template <class Holder, std::size_t N>
  void AddFields(ui::Control* parent, const PageField<Holder> (&fields)[N], Holder& holder) {
    for (const PageField<Holder>& field : fields) AddField(parent, field, holder);
  }
  template <class PageClass, std::size_t N>
  void AddFields(ui::Control* parent, const PageField<PageClass> (&fields)[N]) {
    AddFields(parent, fields, *static_cast<PageClass*>(this));
  }
  // The facts alone, in the order of the page's table.
  template <class PageClass>
  static std::vector<FieldDescription> FactsOf(
      std::initializer_list<std::span<const PageField<PageClass>>> tables) {
    std::vector<FieldDescription> facts;
    for (const auto& table : tables)
      for (const PageField<PageClass>& field : table) facts.push_back(field.facts);
    return facts;
  }
  // Each described field of the value sets to its sample value, or to 0 for the zero set.
  void SetValueSet(FieldDescriptions fields, bool useSamples) const;
  ui::Label& AddLabel(ui::Control* parent, const std::string& name, const std::string& caption,
                      ui::Rect bounds);
  ui::Button& AddButton(ui::Control* parent, const std::string& name, const std::string& caption,
                        ui::Rect bounds);
  // Screen readers say the heading before each field's own label, so that
  // fields of one label under different headings sound apart.
  static void NameUnder(const ui::Control& heading, std::initializer_list<ui::Control*> fields);

  PageHost& host_;
  CalculatorState& state_;

 private:
  ui::Page& page_;
  int nextTabOrder_ = 0;
  int labelCount_ = 0;
};

}  // namespace plenivar
