// The start-up benchmark's anchors, started in turn with the program: a bare
// Qt Widgets window of the main window's size ("bare"), that window with one
// line of text, which sets up the fonts as any window with text does
// ("text"), or a window with the Main Menu page's widgets: a menu bar of four
// menus, a bar of nine icon buttons, twelve buttons, a picture and seven
// labels in the page's faces ("menu"). It links Qt Widgets alone. Once its first frame is drawn
// it writes its peak resident memory in KiB to stdout and ends at once.
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>
#include <cstring>

#include "first_frame_probe.h"

namespace {

// A small drawing standing in for each picture, drawn once.
QPixmap Drawn(QSize size, int seed) {
  QPixmap pixmap(size);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(40, 40, 60), 1.2));
  painter.setBrush(QColor(200, 170 + seed * 7 % 60, 120));
  const QRectF box(size.width() * 0.15, size.height() * 0.35, size.width() * 0.7,
                   size.height() * 0.55);
  painter.drawRect(box);
  const QPointF roof[] = {{size.width() * 0.05, box.top()},
                          {size.width() * 0.5, size.height() * 0.08},
                          {size.width() * 0.95, box.top()}};
  painter.drawPolygon(roof, 3);
  return pixmap;
}

void AddMenuPage(QMainWindow& window) {
  for (const char* menu : {"&File", "&Calculators", "&Reset", "&Help"})
    window.menuBar()->addMenu(QString::fromLatin1(menu))->addAction(QStringLiteral("Item"));
  QToolBar* bar = window.addToolBar(QStringLiteral("Buttons"));
  for (int i = 0; i < 9; ++i)
    bar->addAction(QIcon(Drawn({16, 16}, i)), QStringLiteral("Button %1").arg(i));
  auto* page = new QWidget(&window);
  auto* picture = new QLabel(page);
  picture->setPixmap(Drawn({160, 140}, 0));
  picture->setGeometry(20, 20, 160, 140);
  // The page's labels in the six faces its first frame shows.
  struct Face {
    int pixels;
    bool bold;
  };
  constexpr Face kFaces[] = {{34, true},  {24, true},  {19, true}, {11, true},
                             {11, false}, {11, false}, {12, false}};
  int top = 170;
  for (const Face& face : kFaces) {
    auto* label = new QLabel(QStringLiteral("Menu page label"), page);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(face.pixels);
    font.setBold(face.bold);
    label->setFont(font);
    label->setGeometry(20, top, 280, face.pixels + 6);
    top += face.pixels + 6;
  }
  QFont controls(QStringLiteral("Liberation Sans"));
  controls.setPixelSize(11);
  page->setFont(controls);
  for (int i = 0; i < 12; ++i)
    (new QPushButton(QStringLiteral("  Calculator button %1").arg(i + 1), page))
        ->setGeometry(300, 10 + i * 28, 220, 25);
  window.setCentralWidget(page);
}

}  // namespace

int main(int argc, char** argv) {
  const char* mode = argc > 1 ? argv[1] : "bare";
  QApplication qapp(argc, argv);
  plenivar::bench::FirstFrameProbe probe("bare");
  qapp.installEventFilter(&probe);
  QMainWindow menuWindow;
  QWidget plainWindow;
  QWidget& window = std::strcmp(mode, "menu") == 0 ? menuWindow : plainWindow;
  window.setObjectName("bare");
  window.setFixedSize(611, 451);
  if (std::strcmp(mode, "text") == 0)
    (new QLabel(QStringLiteral("Plenivar"), &window))->move(10, 10);
  if (&window == &menuWindow) AddMenuPage(menuWindow);
  window.show();
  return QApplication::exec();
}
