#pragma once
// The base of every visible control of the kit. A control belongs to one form,
// sits in a parent container and carries the properties the windows use.
// Setting a property from code never runs an event handler; the form's
// observer (the Qt renderer, or nothing in tests) is told what changed.
#include <memory>
#include <string>
#include <vector>

#include "platform/color.h"
#include "platform/component.h"

namespace plenivar::ui {

class Form;

struct Rect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool operator==(const Rect&) const = default;
};

enum class ControlKind {
  Form,
  Panel,
  Notebook,
  Page,
  Label,
  Button,
  PictureField,
  CheckBox,
  RadioButton,
  RadioGroup,
  ComboBox,
  StringGrid,
  StatusBar,
  Image,
  Memo,
  PagePreview,
  ProgressBar,
};

enum class Property {
  Caption,
  Text,
  Visible,
  Enabled,
  Color,
  FontColor,
  Font,
  ReadOnly,
  TabStop,
  TabOrder,
  Bounds,
  Hint,
  Items,
  ItemIndex,
  Checked,
  Cells,
  Layout,  // grid geometry: row or column count, widths, fixed cells
  Selection,
  ActivePage,
  Focus,
  Menu,
  Repaint,
  WindowState,  // a form's: normal or maximised
};

struct Font {
  int pixelSize = 11;
  bool bold = false;
  bool underline = false;
  bool operator==(const Font&) const = default;
};

enum class Alignment { Left, Center, Right };

class Control : public Component {
 public:
  Control(Form& form, Control* parent, std::string name, ControlKind kind);
  ~Control() override;

  ControlKind Kind() const { return kind_; }
  Form& OwnerForm() const { return form_; }
  Control* Parent() const { return parent_; }
  const std::vector<Control*>& Children() const { return children_; }
  bool IsInside(const Control& ancestor) const;

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption);
  const std::string& Hint() const { return hint_; }
  void SetHint(std::string hint);
  bool ShowHint() const { return showHint_; }
  void SetShowHint(bool show) { showHint_ = show; }

  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Visible and enabled up to the form, and on the showing page of every notebook.
  bool IsShowing() const;
  bool CanFocus() const;

  Color BackColor() const { return color_; }
  void SetColor(Color color);
  Color FontColor() const { return fontColor_; }
  void SetFontColor(Color color);
  const ui::Font& GetFont() const { return font_; }
  void SetFont(ui::Font font);

  bool TabStop() const { return tabStop_; }
  void SetTabStop(bool tabStop);
  int TabOrder() const { return tabOrder_; }
  void SetTabOrder(int order);
  // Whether the control takes the focus when clicked (picture buttons do not).
  bool TakesFocus() const { return takesFocus_; }
  void SetTakesFocus(bool takes) { takesFocus_ = takes; }

  const Rect& Bounds() const { return bounds_; }
  void SetBounds(Rect bounds);
  void SetBounds(int left, int top, int width, int height) {
    SetBounds(Rect{left, top, width, height});
  }
  void SetLeft(int left);
  void SetTop(int top);

  // The controls whose captions name this one for screen readers, read in
  // order: its label, a row and a column heading, or where the layout has no
  // label the control that stands for one (a choice button).
  const std::vector<Control*>& LabelledBy() const { return labelledBy_; }
  void SetLabelledBy(std::vector<Control*> labels);
  // Said after the labels where nothing on screen tells this control from
  // another of the same label (the rows of a table without row headings).
  const std::string& NameQualifier() const { return nameQualifier_; }
  void SetNameQualifier(std::string qualifier);

  int HelpContext() const { return helpContext_; }
  void SetHelpContext(int context) { helpContext_ = context; }

  void Repaint();

  Event OnClick;
  Event OnEnter;
  Event OnExit;
  Event OnMouseEnter;
  Event OnMouseLeave;

 protected:
  void Changed(Property property);

 private:
  Form& form_;
  Control* parent_;
  std::vector<Control*> labelledBy_;
  std::vector<Control*> children_;
  ControlKind kind_;
  std::string caption_;
  std::string hint_;
  std::string nameQualifier_;
  bool showHint_ = true;
  bool visible_ = true;
  bool enabled_ = true;
  bool tabStop_ = false;
  bool takesFocus_ = true;
  int tabOrder_ = 0;
  int helpContext_ = 0;
  Color color_ = Color::Default;
  Color fontColor_ = Color::Default;
  ui::Font font_;
  Rect bounds_;
};

}  // namespace plenivar::ui
