#pragma once
// The small widgets the renderer needs where Qt has no ready one: the rotated
// title label, the link label, the captioned panel, the picture and the two
// window kinds that ask the kit before they close.
#include <QCheckBox>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QRadioButton>
#include <QWidget>
#include <functional>
#include <string>

namespace plenivar::qt {

// Paints its text turned 90 degrees counter-clockwise, reading bottom to top.
class RotatedLabel : public QWidget {
  Q_OBJECT

 public:
  explicit RotatedLabel(QWidget* parent) : QWidget(parent) {}
  void setText(const QString& text);
  const QString& text() const { return text_; }
  void setAlignment(Qt::Alignment alignment);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString text_;
  Qt::Alignment alignment_ = Qt::AlignLeft;
};

// A label that looks like a link under the mouse: red and underlined.
class LinkLabel : public QLabel {
  Q_OBJECT

 public:
  explicit LinkLabel(QWidget* parent);
  bool Hovered() const { return hovered_; }

 protected:
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  bool hovered_ = false;
};

// Check boxes and radio buttons answer a click anywhere in their bounds, not
// only on the indicator and the text.
class KitCheckBox : public QCheckBox {
  Q_OBJECT

 public:
  explicit KitCheckBox(QWidget* parent) : QCheckBox(parent) {}

 protected:
  bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

class KitRadioButton : public QRadioButton {
  Q_OBJECT

 public:
  KitRadioButton(const QString& text, QWidget* parent) : QRadioButton(text, parent) {}

 protected:
  bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

// A panel: a frame (raised, lowered or none) with its caption centred.
class PanelFrame : public QFrame {
  Q_OBJECT

 public:
  explicit PanelFrame(QWidget* parent) : QFrame(parent) {}
  void setCaption(const QString& caption);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString caption_;
};

// A named picture, centred, scaled down to fit when it is larger.
class PictureWidget : public QWidget {
  Q_OBJECT

 public:
  PictureWidget(std::string picture, QWidget* parent)
      : QWidget(parent), picture_(std::move(picture)) {}
  const std::string& Picture() const { return picture_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::string picture_;
};

// Top-level window of a form: the close box asks the kit; `closeRequest`
// answers whether the form closed.
class FormWindow : public QWidget {
  Q_OBJECT

 public:
  explicit FormWindow(Qt::WindowFlags flags) : QWidget(nullptr, flags) {}
  std::function<bool()> closeRequest;
  // Set when the kit closed the form: the close then goes through.
  bool allowClose = false;

 protected:
  void closeEvent(QCloseEvent* event) override;
};

// A form shown modally. Escape and the close box ask the kit, as the close box
// of a window does.
class FormDialog : public QDialog {
  Q_OBJECT

 public:
  explicit FormDialog(Qt::WindowFlags flags) : QDialog(nullptr, flags) {}
  std::function<bool()> closeRequest;
  bool allowClose = false;
  void done(int result) override;
};

}  // namespace plenivar::qt
