/*
 * Draws named vector pictures and serves them as pixmaps and icons. Pictures maps each name to a
 * design size and a paint function, and PaintPicture scales the painter so that this design area
 * fills the target. An icon's engine asks PicturePixmap for its pixels, which calls DrawPixmap,
 * and through it PaintPicture, the first time a name and size are wanted and answers from its
 * cache afterwards. The cache has no lock and QPixmap belongs to the GUI thread, so calls have to
 * come from there.
 */
#include "qt/pictures.h"

#include <QApplication>
#include <QFont>
#include <QIconEngine>
#include <QPainterPath>
#include <QPolygonF>
#include <QStyle>
#include <QStyleOption>
#include <functional>
#include <map>
#include <utility>

#include "qt/palette_colors.h"

namespace plenivar::qt {
namespace {

// Each glyph is drawn on a 16 x 16 design grid; the house on 300 x 162.
using Painter = std::function<void(QPainter&)>;

const QColor kInk(40, 40, 60);

QPen Ink(qreal width = 1.2) {
  return QPen(kInk, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Painted from back to front: sky, then the strip of grass from y 128 down, then the house
// standing across the edge between them. Later shapes cover earlier ones, so the order of the
// calls is part of the picture.
void PaintProgram(QPainter& p) {
  p.fillRect(QRectF(0, 0, 300, 162), QColor(225, 238, 250));
  p.fillRect(QRectF(0, 128, 300, 34), QColor(120, 170, 90));
  // House body, roof, door and windows.
  p.setPen(Ink(2));
  p.setBrush(QColor(245, 230, 200));
  p.drawRect(QRectF(30, 70, 110, 70));
  p.setBrush(QColor(170, 60, 50));
  p.drawPolygon(QPolygonF({QPointF(20, 72), QPointF(85, 22), QPointF(150, 72)}));
  p.setBrush(QColor(110, 75, 45));
  p.drawRect(QRectF(75, 100, 22, 40));
  p.setBrush(QColor(170, 210, 240));
  p.drawRect(QRectF(42, 85, 22, 20));
  p.drawRect(QRectF(108, 85, 22, 20));
  p.setBrush(QColor(90, 90, 90));
  // The right slope of the roof lies at about y 45 where the chimney begins (x 115) and y 54 where
  // it ends (x 127). A foot at y 58 is below both, so no gap shows between chimney and roof.
  p.drawRect(QRectF(115, 32, 12, 26));
  // Name.
  p.setFont(KitFont({.pixelSize = 34, .bold = true}));
  p.setPen(QColor(20, 50, 110));
  p.drawText(QRectF(150, 40, 145, 60), Qt::AlignCenter, QStringLiteral("Plenivar"));
  p.setFont(KitFont({.pixelSize = 12}));
  p.drawText(QRectF(150, 92, 145, 20), Qt::AlignCenter,
             QStringLiteral("house-finance calculators"));
}

void PaintOpen(QPainter& p) {
  p.setPen(Ink());
  p.setBrush(QColor(240, 200, 90));
  p.drawPolygon(QPolygonF({QPointF(1.5, 4), QPointF(6, 4), QPointF(7.5, 5.5), QPointF(13, 5.5),
                           QPointF(13, 13.5), QPointF(1.5, 13.5)}));
  // The lighter front flap is drawn over the back of the folder and shares its bottom edge, from x
  // 1.5 to 13 at y 13.5.
  p.setBrush(QColor(250, 225, 130));
  p.drawPolygon(
      QPolygonF({QPointF(3.5, 8), QPointF(15, 8), QPointF(13, 13.5), QPointF(1.5, 13.5)}));
}

void PaintSave(QPainter& p) {
  p.setPen(Ink());
  p.setBrush(QColor(60, 90, 170));
  p.drawRect(QRectF(2, 2, 12, 12));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(4.5, 2, 7, 5));
  p.setBrush(QColor(200, 200, 210));
  p.drawRect(QRectF(4.5, 9.5, 7, 4.5));
}

// The order gives the depth: the body covers the lower end of the sheet behind it, and the printed
// sheet is drawn last, over the body.
void PaintPrint(QPainter& p) {
  p.setPen(Ink());
  p.setBrush(Qt::white);
  p.drawRect(QRectF(4.5, 1.5, 7, 5));
  p.setBrush(QColor(170, 170, 180));
  p.drawRoundedRect(QRectF(1.5, 6, 13, 6), 1, 1);
  p.setBrush(Qt::white);
  p.drawRect(QRectF(4.5, 10, 7, 4.5));
  p.drawLine(QPointF(6, 12), QPointF(10, 12));
}

void PaintReset(QPainter& p) {
  p.setPen(QPen(QColor(30, 120, 60), 1.8, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  // drawArc counts in sixteenths of a degree, anticlockwise from three o'clock. The arc starts at
  // 60 degrees and sweeps 280, to 340, which leaves an 80-degree gap on the right; the arrowhead
  // sits on the 60-degree end, near (10.5, 3.7).
  p.drawArc(QRectF(3, 3, 10, 10), 60 * 16, 280 * 16);
  p.setBrush(QColor(30, 120, 60));
  p.setPen(Qt::NoPen);
  p.drawPolygon(QPolygonF({QPointF(9.5, 0.8), QPointF(13.2, 3.8), QPointF(9, 5.8)}));
}

void PaintCalculator(QPainter& p) {
  p.setPen(Ink());
  p.setBrush(QColor(210, 210, 220));
  p.drawRoundedRect(QRectF(3, 1.5, 10, 13), 1, 1);
  p.setBrush(QColor(180, 220, 180));
  p.drawRect(QRectF(4.5, 3, 7, 3));
  p.setPen(Qt::NoPen);
  p.setBrush(kInk);
  // Nine keys in steps of 2.5 across and 2.2 down. The last one ends at x 4.7 + 5 + 1.6 = 11.3 and
  // y 7.5 + 4.4 + 1.4 = 13.3, inside the case, which ends at 13 and 14.5.
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col)
      p.drawRect(QRectF(4.7 + col * 2.5, 7.5 + row * 2.2, 1.6, 1.4));
}

void PaintUpdate(QPainter& p) {
  p.setPen(Ink());
  p.setBrush(QColor(120, 180, 240));
  p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
  p.setPen(QPen(Qt::white, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawLine(QPointF(8, 4), QPointF(8, 11.5));
  // The head's middle point is the lower end of the shaft, so the two strokes join in one tip.
  p.drawPolyline(QPolygonF({QPointF(5, 8.5), QPointF(8, 11.5), QPointF(11, 8.5)}));
}

void PaintHelp(QPainter& p) {
  p.setPen(Ink());
  p.setBrush(QColor(60, 110, 200));
  p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
  // The window's own bold font, whose glyphs are loaded already.
  p.setFont(KitFont({.pixelSize = 11, .bold = true}));
  p.setPen(Qt::white);
  p.drawText(QRectF(1.5, 1.5, 13, 13), Qt::AlignCenter, QStringLiteral("?"));
}

void PaintExit(QPainter& p) {
  p.setPen(Ink());
  p.setBrush(QColor(150, 100, 60));
  p.drawRect(QRectF(2.5, 1.5, 7, 13));
  p.setPen(QPen(QColor(200, 40, 40), 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawLine(QPointF(8, 8), QPointF(15, 8));
  p.drawPolyline(QPolygonF({QPointF(12.5, 5.5), QPointF(15, 8), QPointF(12.5, 10.5)}));
}

// A padlock, closed when the field is computed and open when it is typed.
void PaintPadlock(QPainter& p, bool open) {
  p.setPen(QPen(QColor(90, 90, 90), 1.6));
  p.setBrush(Qt::NoBrush);
  // Raises the whole shackle when open. The arc is the upper half of its ellipse and ends at y 5.5
  // - lift, which is where both legs start.
  const qreal lift = open ? 2.5 : 0;
  p.drawArc(QRectF(4.5, 1.5 - lift, 7, 8), 0, 180 * 16);
  // Only the left leg tells the two states apart at the body: open, it runs from y 3 to 4 and
  // hangs free above the body's top at 7.5, while the right leg still reaches it.
  p.drawLine(QPointF(4.5, 5.5 - lift), QPointF(4.5, open ? 4 : 7.5));
  p.drawLine(QPointF(11.5, 5.5 - lift), QPointF(11.5, 7.5));
  p.setPen(Ink());
  p.setBrush(QColor(220, 170, 40));
  p.drawRect(QRectF(3, 7.5, 10, 7));
  p.setBrush(Ink().color());
  p.drawEllipse(QRectF(7.2, 9.8, 1.6, 1.6));
}

// A solid triangle pointing left or right: the page buttons of the preview.
void PaintArrow(QPainter& p, bool right) {
  p.setPen(Ink());
  p.setBrush(QColor(40, 90, 170));
  // The two directions mirror each other about x 8: tip 13 and back 4 become 16 - 13 = 3 and 16 -
  // 4 = 12.
  const qreal tip = right ? 13 : 3;
  const qreal back = right ? 4 : 12;
  p.drawPolygon(QPolygonF({QPointF(back, 3), QPointF(tip, 8), QPointF(back, 13)}));
}

void PaintPrevious(QPainter& p) {
  PaintArrow(p, false);
}
void PaintNext(QPainter& p) {
  PaintArrow(p, true);
}

void PaintLock(QPainter& p) {
  PaintPadlock(p, false);
}
void PaintUnlock(QPainter& p) {
  PaintPadlock(p, true);
}

// The size is the coordinate space that the paint function draws in, not the size on screen.
struct Picture {
  QSize size;
  Painter paint;
};

// Built on the first call and not changed afterwards. A new picture needs a paint function and an
// entry here, with the size its coordinates are meant for; names are matched exactly, including
// case.
const std::map<std::string, Picture>& Pictures() {
  static const std::map<std::string, Picture> pictures = {
      {"program", {QSize(300, 162), PaintProgram}},
      {"open", {QSize(16, 16), PaintOpen}},
      {"save", {QSize(16, 16), PaintSave}},
      {"print", {QSize(16, 16), PaintPrint}},
      {"reset", {QSize(16, 16), PaintReset}},
      {"calculator", {QSize(16, 16), PaintCalculator}},
      {"update", {QSize(16, 16), PaintUpdate}},
      {"help", {QSize(16, 16), PaintHelp}},
      {"exit", {QSize(16, 16), PaintExit}},
      {"lock", {QSize(16, 16), PaintLock}},
      {"unlock", {QSize(16, 16), PaintUnlock}},
      {"previous", {QSize(16, 16), PaintPrevious}},
      {"next", {QSize(16, 16), PaintNext}},
  };
  return pictures;
}

}  // namespace

// The QSize of an unknown name is invalid, and so counts as empty, which is what PictureIcon tests
// for.
QSize PictureSize(const std::string& name) {
  auto it = Pictures().find(name);
  return it == Pictures().end() ? QSize() : it->second.size;
}

bool PaintPicture(const std::string& name, QPainter& painter, const QRectF& target) {
  auto it = Pictures().find(name);
  if (it == Pictures().end() || target.isEmpty()) return false;
  const QSize size = it->second.size;
  // The paint functions change pen, brush and font freely; save and restore give the caller its
  // painter back as it was.
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  // The move comes before the scaling because the target's corner is in the caller's units. Each
  // axis has its own factor: a 16 x 16 glyph in a 32 x 24 target is drawn at 2 and 1.5, so a
  // target of other proportions stretches it.
  painter.translate(target.topLeft());
  painter.scale(target.width() / size.width(), target.height() / size.height());
  painter.setClipRect(QRectF(0, 0, size.width(), size.height()));
  it->second.paint(painter);
  painter.restore();
  return true;
}

namespace {

// The pixmap starts transparent because the pictures do not cover their whole area. An unknown
// name paints nothing and leaves it so.
QPixmap DrawPixmap(const std::string& name, QSize size) {
  QPixmap pixmap(size);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  PaintPicture(name, painter, QRectF(QPointF(0, 0), QSizeF(size)));
  return pixmap;
}

// Draws its picture at the size asked for, once per size.
class PictureIconEngine : public QIconEngine {
 public:
  explicit PictureIconEngine(std::string name) : name_(std::move(name)) {}
  // An icon owns its engine, so a copy has to be a new object; it carries only the name, and the
  // drawn pixmaps are shared through the cache.
  QIconEngine* clone() const override { return new PictureIconEngine(name_); }
  QString key() const override { return QStringLiteral("plenivar-picture"); }
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
    // Only the normal form comes from the cache; the disabled, active and selected forms are
    // generated from it again on each call, with the application palette of that moment.
    QPixmap normal = PicturePixmap(name_, size);
    if (mode == QIcon::Normal || normal.isNull()) return normal;
    // Greyed and highlighted forms as the style draws them for any icon.
    QStyleOption option;
    option.palette = QGuiApplication::palette();
    return QApplication::style()->generatedIconPixmap(mode, normal, &option);
  }

 private:
  std::string name_;
};

}  // namespace

QPixmap PicturePixmap(const std::string& name, QSize size) {
  static std::map<std::pair<std::string, std::pair<int, int>>, QPixmap> cache;
  // An empty size cannot be painted on, so it gives a null pixmap and no cache entry.
  if (size.isEmpty()) return {};
  auto key = std::make_pair(name, std::make_pair(size.width(), size.height()));
  auto it = cache.find(key);
  // The name is part of the key together with width and height, so 16 x 16 and 32 x 32 are drawn
  // separately instead of one being scaled from the other. Entries stay until the program ends.
  if (it == cache.end()) it = cache.emplace(std::move(key), DrawPixmap(name, size)).first;
  return it->second;
}

QIcon PictureIcon(const std::string& name) {
  if (PictureSize(name).isEmpty()) return {};
  // The QIcon takes ownership of the engine.
  return QIcon(new PictureIconEngine(name));
}

}  // namespace plenivar::qt
