#pragma once
// Laid-out report pages drawn with Qt: on any paint device, and as a PDF file.
#include <QString>

#include "reports/report_pages.h"

class QPainter;

namespace plenivar::ui {
class Services;
}

namespace plenivar::qt {

// Draws one page; `dotsPerMm` is the device's resolution.
void PaintReportPage(QPainter& painter, const reports::ReportPage& page, double dotsPerMm);
// Writes every page of the document to a PDF file; false when it cannot be written.
bool WriteReportPdf(const reports::ReportDocument& document, const QString& path);
// Until the program has its own preview window, a report is shown by the
// system's PDF viewer, from which the user prints it.
void OpenReportAsPdf(const reports::ReportDocument& document, ui::Services& services);

}  // namespace plenivar::qt
