#pragma once
// The regional number settings of a Qt locale; the program starts with the
// system's (FromSystemLocale), tests name a locale.
#include <QLocale>

#include "platform/regional_settings.h"

namespace plenivar::qt {

// Decimal point, thousands separator, currency symbol, where the symbol goes
// and how a negative amount is written, read from the locale's own currency
// texts of a positive and a negative sample.
ui::RegionalSettings FromLocale(const QLocale& locale);
ui::RegionalSettings FromSystemLocale();

}  // namespace plenivar::qt
