/*
 * Translates the kit's colours, fonts and captions into their Qt forms. ApplyColors asks RolesOf
 * which palette roles the widget's class paints with, resolves the control's two colours through
 * ResolveColor and sets a fresh palette that holds only the colours that are not Default. Because
 * each call replaces the widget's whole palette, colours set on it by other means do not survive.
 */
#include "qt/palette_colors.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>

#include "qt/qt_text.h"

namespace plenivar::qt {

// Drops each single "&" and turns a doubled one into a literal "&": "Save && E&xit" becomes "Save
// & Exit". A lone "&" at the very end is dropped too.
QString WithoutMnemonic(const QString& caption) {
  QString out;
  out.reserve(caption.size());
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (caption[i] == u'&') {
      if (i + 1 < caption.size() && caption[i + 1] == u'&') {
        out += u'&';
        ++i;
      }
      continue;
    }
    out += caption[i];
  }
  return out;
}

QColor ResolveColor(ui::Color color, const QPalette& palette) {
  switch (color) {
    case ui::Color::Default:
      return {};
    case ui::Color::Window:
      return palette.color(QPalette::Active, QPalette::Base);
    case ui::Color::WindowText:
      return palette.color(QPalette::Active, QPalette::Text);
    case ui::Color::BtnFace:
      return palette.color(QPalette::Active, QPalette::Button);
    case ui::Color::GrayText:
      // Grey text has no role of its own: it is the ordinary text colour of the disabled group.
      return palette.color(QPalette::Disabled, QPalette::Text);
    case ui::Color::ActiveCaption:
      return palette.color(QPalette::Active, QPalette::Highlight);
    case ui::Color::CaptionText:
      return palette.color(QPalette::Active, QPalette::HighlightedText);
    case ui::Color::Black:
      return QColor(Qt::black);
    case ui::Color::White:
      return QColor(Qt::white);
    case ui::Color::Yellow:
      return QColor(Qt::yellow);
    case ui::Color::Red:
      return QColor(Qt::red);
    case ui::Color::Gray:
      return QColor(128, 128, 128);
    case ui::Color::Navy:
      return QColor(0, 0, 128);
    case ui::Color::Blue:
      return QColor(0, 0, 255);
    case ui::Color::Silver:
      return QColor(192, 192, 192);
  }
  return {};
}

namespace {

struct Roles {
  QPalette::ColorRole back;
  QPalette::ColorRole text;
  bool fillsBackground;  // plain widgets paint their Window colour only when asked to
};

// The order of the tests matters little except for buttons: check boxes and radio buttons are
// QAbstractButtons as well, but they draw their caption on the plain window background, so they
// are kept out of the button case and fall through to the Window roles.
Roles RolesOf(const QWidget& widget) {
  if (qobject_cast<const QLineEdit*>(&widget) || qobject_cast<const QAbstractItemView*>(&widget))
    return {QPalette::Base, QPalette::Text, false};
  if (auto* box = qobject_cast<const QComboBox*>(&widget))
    // A box that can be typed into shows its text in its line edit.
    return box->isEditable() ? Roles{QPalette::Base, QPalette::Text, false}
                             : Roles{QPalette::Button, QPalette::ButtonText, false};
  if (qobject_cast<const QAbstractButton*>(&widget) && !widget.inherits("QCheckBox") &&
      !widget.inherits("QRadioButton"))
    return {QPalette::Button, QPalette::ButtonText, false};
  return {QPalette::Window, QPalette::WindowText, true};
}

}  // namespace

void ApplyColors(QWidget& widget, const ui::Control& control) {
  // Resolved against the application palette, so that a Default role is
  // inherited again from the parent rather than frozen.
  const QPalette base = QPalette();
  Roles roles = RolesOf(widget);
  QPalette palette;
  QColor back = ResolveColor(control.BackColor(), base);
  QColor text = ResolveColor(control.FontColor(), base);
  if (back.isValid()) {
    palette.setColor(roles.back, back);
    if (roles.back == QPalette::Button) palette.setColor(QPalette::Window, back);
  }
  if (text.isValid()) {
    // A disabled control keeps the system's grey text, so that it looks disabled.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
      palette.setColor(group, roles.text, text);
      if (roles.text != QPalette::WindowText) palette.setColor(group, QPalette::WindowText, text);
    }
  }
  widget.setPalette(palette);
  // Going back to Default also switches the filling off, so that the parent's background shows
  // through again.
  if (roles.fillsBackground) widget.setAutoFillBackground(back.isValid());
}

QFont KitFont(const ui::Font& font) {
  QFont f(QStringLiteral("Liberation Sans"));
  f.setStyleHint(QFont::SansSerif);
  // QFont takes only pixel sizes above zero, so a size that is unset or negative becomes 11.
  f.setPixelSize(font.pixelSize > 0 ? font.pixelSize : 11);
  f.setBold(font.bold);
  f.setUnderline(font.underline);
  return f;
}

}  // namespace plenivar::qt
