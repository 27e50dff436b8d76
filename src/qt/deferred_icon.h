#pragma once
// A style's standard icon that is read only when it is first drawn or
// measured. Reading one loads its image file and, on the first read, every
// image-format plugin; an icon no one sees (the menu bar's overflow arrow,
// say) costs nothing at start-up then.
#include <QIcon>
#include <QStyle>

namespace plenivar::qt {

// `style` gives the icon on first use; a style destroyed by then gives a null icon.
QIcon DeferredStandardIcon(const QStyle* style, QStyle::StandardPixmap which,
                           const QWidget* widget);

}  // namespace plenivar::qt
