#pragma once
// The program's pictures, drawn with QPainter so that no image files ship:
// "program" (the house picture of the splash and the menu page) and the
// button-bar glyphs "open", "save", "print", "reset", "calculator", "update",
// "help" and "exit". An unknown name draws nothing.
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QRectF>
#include <QSize>
#include <string>

namespace plenivar::qt {

// The size the picture is designed at; empty for an unknown name.
QSize PictureSize(const std::string& name);
// Draws the picture scaled into `target`; false (and nothing drawn) for an unknown name.
bool PaintPicture(const std::string& name, QPainter& painter, const QRectF& target);
// A transparent pixmap of the given size with the picture drawn into it;
// each picture is drawn once per size and kept.
QPixmap PicturePixmap(const std::string& name, QSize size);
// A button icon, drawn at each size it is shown in; a null icon for an unknown name.
QIcon PictureIcon(const std::string& name);

}  // namespace plenivar::qt
