// A memo: read-only text that wraps at the widget's width.
#include <QPlainTextEdit>

#include "platform/basic_controls.h"
#include "qt/adapters/control_adapter.h"
#include "qt/qt_text.h"

namespace plenivar::qt {

namespace {

class MemoAdapter final : public ControlAdapter {
 public:
  MemoAdapter() : ControlAdapter({ui::Property::Text}) {}

  QWidget* Create(ui::Control&, QWidget* parent, AdapterHost&) const override {
    auto* text = new QPlainTextEdit(parent);
    text->setReadOnly(true);
    text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    return text;
  }

  // A memo hidden when the window is built is a buffer and gets no widget.
  bool HasWidget(const ui::Control& control) const override { return control.Visible(); }

  void Sync(ui::Control& control, QWidget& widget, ui::Property property,
            AdapterHost& host) const override {
    if (property == ui::Property::Text)
      static_cast<QPlainTextEdit&>(widget).setPlainText(
          ToQString(static_cast<ui::Memo&>(control).Text()));
    else
      ControlAdapter::Sync(control, widget, property, host);
  }
};

}  // namespace

const ControlAdapter& TheMemoAdapter() {
  static const MemoAdapter adapter;
  return adapter;
}

}  // namespace plenivar::qt
