/*
 * Paints the renderer's own small widgets and decides whether a window may close. The setters
 * store a value and call update(), and paintEvent later draws from what was stored. Closing goes
 * the other way: FormWindow and FormDialog first ask closeRequest, unless allowClose is set or
 * there is nobody to ask.
 */
#include "qt/control_widgets.h"

#include <QCloseEvent>
#include <QPainter>

#include "qt/pictures.h"

namespace plenivar::qt {

void RotatedLabel::setText(const QString& text) {
  if (text_ == text) return;
  text_ = text;
  // A reader reads the title it shows.
  setAccessibleName(text);
  update();
}

void RotatedLabel::setAlignment(Qt::Alignment alignment) {
  alignment_ = alignment;
  update();
}

void RotatedLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setFont(font());
  painter.setPen(palette().color(QPalette::WindowText));
  // After the turn the text runs up the widget: its width is our height.
  painter.translate(0, height());
  // In a widget 20 wide and 100 high the origin moves to (0, 100), and x then runs upwards through
  // a box of 100 by 20. AlignLeft therefore starts the text at the bottom.
  painter.rotate(-90);
  Qt::Alignment horizontal = alignment_ & Qt::AlignHorizontal_Mask;
  painter.drawText(QRect(0, 0, height(), width()), int(horizontal | Qt::AlignVCenter), text_);
}

LinkLabel::LinkLabel(QWidget* parent) : QLabel(parent) {
  setCursor(Qt::PointingHandCursor);
}

void LinkLabel::enterEvent(QEnterEvent* event) {
  hovered_ = true;
  update();
  QLabel::enterEvent(event);
}

void LinkLabel::leaveEvent(QEvent* event) {
  hovered_ = false;
  update();
  QLabel::leaveEvent(event);
}

// QLabel's own painting is not called, so the text is drawn as plain characters and markup in it
// is not interpreted.
void LinkLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QFont f = font();
  if (hovered_) f.setUnderline(true);
  painter.setFont(f);
  painter.setPen(hovered_ ? QColor(Qt::red) : palette().color(QPalette::WindowText));
  int flags = int(alignment()) | (wordWrap() ? int(Qt::TextWordWrap) : 0);
  painter.drawText(contentsRect(), flags, text());
}

void PanelFrame::setCaption(const QString& caption) {
  if (caption_ == caption) return;
  caption_ = caption;
  update();
}

void PanelFrame::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  if (caption_.isEmpty()) return;
  QPainter painter(this);
  painter.setFont(font());
  painter.setPen(palette().color(QPalette::WindowText));
  painter.drawText(contentsRect(), Qt::AlignCenter, caption_);
}

void PictureWidget::paintEvent(QPaintEvent*) {
  QSize natural = PictureSize(picture_);
  if (natural.isEmpty()) return;
  // A picture is shrunk but never enlarged: 200 by 100 in a widget of 100 by 100 becomes 100 by 50
  // at (0, 25), while 50 by 50 keeps its size at (25, 25).
  QSizeF fit = natural.width() > width() || natural.height() > height()
                   ? QSizeF(natural).scaled(QSizeF(size()), Qt::KeepAspectRatio)
                   : QSizeF(natural);
  QRectF target(QPointF((width() - fit.width()) / 2, (height() - fit.height()) / 2), fit);
  QPainter painter(this);
  // On whole pixels the picture drawn once at this size is copied.
  if (target.toRect() == target) {
    painter.drawPixmap(target.topLeft().toPoint(), PicturePixmap(picture_, target.size().toSize()));
    return;
  }
  // Reached when the centring leaves a fraction: a picture 50 wide in a widget 101 wide starts at
  // 25.5.
  PaintPicture(picture_, painter, target);
}

void FormWindow::closeEvent(QCloseEvent* event) {
  if (allowClose || !closeRequest) {
    event->accept();
    return;
  }
  if (closeRequest())
    event->accept();
  else
    event->ignore();
}

void FormDialog::done(int result) {
  // QDialog brings both Escape and the close box here through reject(). When the kit refuses, the
  // base done() is not called and the dialog stays open.
  if (allowClose || !closeRequest) {
    QDialog::done(result);
    return;
  }
  // The kit closes the form; its renderer then ends the dialog itself.
  closeRequest();
}

}  // namespace plenivar::qt
