#pragma once
// The simple controls: containers, text, pictures and the hidden line list.
#include <string>
#include <vector>

#include "platform/control.h"

namespace plenivar::ui {

enum class Bevel { None, Raised, Lowered };

class Panel : public Control {
 public:
  Panel(Form& form, Control* parent, std::string name)
      : Control(form, parent, std::move(name), ControlKind::Panel) {}
  Bevel GetBevel() const { return bevel_; }
  void SetBevel(Bevel bevel) { bevel_ = bevel; }

 private:
  Bevel bevel_ = Bevel::None;
};

enum class LabelStyle { Plain, Rotated, Link };

class Label : public Control {
 public:
  Label(Form& form, Control* parent, std::string name, std::string caption = {},
        LabelStyle style = LabelStyle::Plain);
  LabelStyle Style() const { return style_; }
  Alignment TextAlignment() const { return alignment_; }
  void SetAlignment(Alignment alignment) { alignment_ = alignment; }
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool wrap) { wordWrap_ = wrap; }
  // The control whose caption this label is (screen readers name the field by it).
  Control* FocusControl() const { return focusControl_; }
  void SetFocusControl(Control* control);
  // Link labels: the address they open.
  const std::string& Url() const { return url_; }
  void SetUrl(std::string url) { url_ = std::move(url); }

 private:
  LabelStyle style_;
  Alignment alignment_ = Alignment::Left;
  bool wordWrap_ = false;
  Control* focusControl_ = nullptr;
  std::string url_;
};

class Image : public Control {
 public:
  Image(Form& form, Control* parent, std::string name, std::string picture)
      : Control(form, parent, std::move(name), ControlKind::Image), picture_(std::move(picture)) {}
  // The name of a picture the renderer knows how to draw.
  const std::string& Picture() const { return picture_; }

 private:
  std::string picture_;
};

class StatusBar : public Control {
 public:
  StatusBar(Form& form, Control* parent, std::string name)
      : Control(form, parent, std::move(name), ControlKind::StatusBar) {}
  const std::string& SimpleText() const { return Caption(); }
  void SetSimpleText(std::string text) { SetCaption(std::move(text)); }
};

// A multi-line text control. Hidden, its line list serves as a buffer; shown,
// it is a read-only text the user scrolls through.
class Memo : public Control {
 public:
  Memo(Form& form, Control* parent, std::string name)
      : Control(form, parent, std::move(name), ControlKind::Memo) {}
  std::vector<std::string>& Lines() { return lines_; }
  const std::vector<std::string>& Lines() const { return lines_; }
  // The lines as one text with LF between them; setting it splits at CR LF, CR or LF.
  std::string Text() const;
  void SetText(const std::string& text);

 private:
  std::vector<std::string> lines_;
};

}  // namespace plenivar::ui
