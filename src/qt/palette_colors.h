#pragma once
// The kit's colour names, resolved against a widget's palette so that the
// system colours follow the desktop theme.
#include <QColor>
#include <QPalette>
#include <QWidget>

#include "platform/color.h"
#include "platform/control.h"

namespace plenivar::qt {

// Default resolves to an invalid QColor: the widget keeps its own colour.
QColor ResolveColor(ui::Color color, const QPalette& palette);

// Applies a control's background and font colours to the widget's palette
// roles that the widget paints with; Default leaves a role inherited.
void ApplyColors(QWidget& widget, const ui::Control& control);

// The kit's font: Liberation Sans (Arial's metrics) at its pixel size.
QFont KitFont(const ui::Font& font);

}  // namespace plenivar::qt
