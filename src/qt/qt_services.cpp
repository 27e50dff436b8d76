/*
 * Turns the program's requests to the desktop into Qt calls and hands the answers back in the
 * kit's own types and UTF-8 strings. The free functions convert filters, line breaks, addresses
 * and paper sizes for the methods below them. One printer is made on first use, shared by setup
 * and printing, and replaced after a failed job. Forms shown as windows are held in shown_ until
 * they close, while a modal form's renderer lives only as long as the call. Message boxes and
 * dialogs run an event loop of their own, so other handlers can run before they return.
 */
#include "qt/qt_services.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QStandardPaths>
#include <QStringList>
#include <algorithm>

#include "platform/form.h"
#include "platform/page_source.h"
#include "qt/form_renderer.h"
#include "qt/modal_return.h"
#include "qt/qt_http_client.h"
#include "qt/qt_registry.h"
#include "qt/qt_text.h"
#include "qt/report_painter.h"
#include "qt/single_instance.h"

namespace plenivar::qt {

QString QtFileFilter(const std::string& kitFilter) {
  const QStringList parts = ToQString(kitFilter).split(u'|');
  QStringList filters;
  // Parts go in pairs, description then patterns: "Text|*.txt;*.log" gives "Text (*.txt *.log)",
  // because Qt separates patterns by spaces. A description that already has a bracket is taken
  // whole, and its bracket is what Qt filters by.
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString description = parts[i].trimmed();
    QString patterns = parts[i + 1].trimmed().replace(u';', u' ');
    filters << (description.contains(u'(') ? description : description + " (" + patterns + ")");
  }
  // An odd part left at the end has no patterns to pair with and becomes a filter as it stands; an
  // empty one, as after a closing "|", is dropped.
  if (parts.size() % 2 == 1 && !parts.back().trimmed().isEmpty()) filters << parts.back().trimmed();
  return filters.join(QStringLiteral(";;"));
}

QString MessageText(const std::string& kitText) {
  QString text = ToQString(kitText);
  // Both orders of the pair become one LF, and blank lines survive: CR LF CR LF is CR LF LF after
  // this step and LF LF after the next.
  text.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return text;
}

QUrl ShellTarget(const std::string& target) {
  const QString text = ToQString(target);
  for (const char* scheme : {"http:", "https:", "mailto:", "file:"})
    if (text.startsWith(QLatin1String(scheme), Qt::CaseInsensitive)) return QUrl(text);
  // The shell takes a web host written without its scheme as a web address.
  if (text.startsWith(QLatin1String("www."), Qt::CaseInsensitive))
    return QUrl(QStringLiteral("http://") + text);
  // Anything else is a path. A relative one is resolved against the current directory, since a
  // file URL needs the full path.
  return QUrl::fromLocalFile(QFileInfo(text).absoluteFilePath());
}

ui::PaperSize LocalePaper(const QLocale& locale) {
  // Britain counts in imperial units too, yet prints on A4.
  return locale.measurementSystem() == QLocale::ImperialUSSystem ? ui::kLetterPaper : ui::kA4Paper;
}

namespace {

// The two usual papers go by Qt's named sizes, any other by its measurements in millimetres.
QPageSize PageSizeOf(const ui::PaperSize& paper) {
  if (paper == ui::kLetterPaper) return QPageSize(QPageSize::Letter);
  if (paper == ui::kA4Paper) return QPageSize(QPageSize::A4);
  return QPageSize(QSizeF(paper.widthMm, paper.heightMm), QPageSize::Millimeter);
}

// Boxes and dialogs are owned by no window: whichever window was active may be
// closed and deleted while one is open (the splash closes on its timer), and
// would take the box with it. Shown application-modal, they block every window
// all the same.
constexpr QWidget* kNoOwner = nullptr;

// A dialog opened while a window stays on top of the others (the splash)
// stays on top too, or it would open hidden behind that window.
void StayOnTopWhileAnotherDoes(QWidget& dialog) {
  // One visible window on top is enough to raise the dialog; hidden ones do not count, nor does
  // the dialog itself.
  for (const QWidget* top : QApplication::topLevelWidgets()) {
    if (top != &dialog && top->isVisible() &&
        top->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) {
      // Must happen before the dialog is shown: changing a window flag hides a widget that is
      // already visible.
      dialog.setWindowFlag(Qt::WindowStaysOnTopHint);
      return;
    }
  }
}

// What a person chose for `from`, on a printer that has never started a job.
std::unique_ptr<QPrinter> FreshCopy(const QPrinter& from) {
  // The document name and page range are not carried over, as PrintPages sets both for every job.
  auto to = std::make_unique<QPrinter>(QPrinter::HighResolution);
  if (from.outputFormat() == QPrinter::PdfFormat) {
    to->setOutputFormat(QPrinter::PdfFormat);
    to->setOutputFileName(from.outputFileName());
  } else {
    to->setPrinterName(from.printerName());
  }
  // The layout follows the choice of printer, because switching printers can alter a layout set
  // earlier.
  to->setPageLayout(from.pageLayout());
  to->setFullPage(from.fullPage());
  to->setCopyCount(from.copyCount());
  to->setCollateCopies(from.collateCopies());
  to->setDuplex(from.duplex());
  to->setColorMode(from.colorMode());
  return to;
}

}  // namespace

QtServices::QtServices() : openUrl([](const QUrl& url) { return QDesktopServices::openUrl(url); }) {
  KeepModalWindowsInReach();
}

// Defined here, where FormRenderer, SingleInstance and QPrinter are complete types; the header
// only declares them, and unique_ptr cannot delete an incomplete type.
QtServices::~QtServices() = default;

ui::MessageResult QtServices::ShowMessage(ui::MessageKind kind, const std::string& title,
                                          const std::string& text, ui::MessageButtons buttons) {
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  switch (kind) {
    case ui::MessageKind::Information:
      icon = QMessageBox::Information;
      break;
    case ui::MessageKind::Warning:
      icon = QMessageBox::Warning;
      break;
    case ui::MessageKind::Error:
      icon = QMessageBox::Critical;
      break;
    case ui::MessageKind::Confirmation:
      icon = QMessageBox::Question;
      break;
    case ui::MessageKind::Plain:
      break;
  }
  // The starting values serve the plain OK box; the other button sets replace both. The escape
  // button must be one of the buttons shown.
  QMessageBox::StandardButtons standard = QMessageBox::Ok;
  QMessageBox::StandardButton escape = QMessageBox::Ok;
  switch (buttons) {
    case ui::MessageButtons::Ok:
      break;
    case ui::MessageButtons::OkCancel:
      standard = QMessageBox::Ok | QMessageBox::Cancel;
      escape = QMessageBox::Cancel;
      break;
    case ui::MessageButtons::YesNo:
      standard = QMessageBox::Yes | QMessageBox::No;
      escape = QMessageBox::No;
      break;
    case ui::MessageButtons::YesNoCancel:
      standard = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
      escape = QMessageBox::Cancel;
      break;
  }
  QMessageBox box(icon, ToQString(title), MessageText(text), standard, kNoOwner);
  // Without this Qt guesses the format, and a text that looks like HTML would lose its tags and
  // line breaks.
  box.setTextFormat(Qt::PlainText);
  StayOnTopWhileAnotherDoes(box);
  // Pressing Escape or closing the box counts as this button, so exec() normally reports No for a
  // Yes/No box and Cancel where there is a Cancel button.
  box.setEscapeButton(escape);
  switch (box.exec()) {
    case QMessageBox::Ok:
      return ui::MessageResult::Ok;
    case QMessageBox::Yes:
      return ui::MessageResult::Yes;
    case QMessageBox::No:
      return ui::MessageResult::No;
    case QMessageBox::Cancel:
      return ui::MessageResult::Cancel;
    default:
      // Closed some other way: the box's way out.
      if (buttons == ui::MessageButtons::Ok) return ui::MessageResult::Ok;
      return buttons == ui::MessageButtons::YesNo ? ui::MessageResult::No
                                                  : ui::MessageResult::Cancel;
  }
}

namespace {

// Folder "/home/a" with name "x.plv" gives "/home/a/x.plv"; an absolute name wins over the folder,
// and without a folder the name stands alone.
QString StartPath(const ui::FileDialogOptions& options) {
  QString dir = ToQString(options.initialDir);
  QString name = ToQString(options.fileName);
  if (name.isEmpty()) return dir;
  if (QFileInfo(name).isAbsolute() || dir.isEmpty()) return name;
  return QDir(dir).filePath(name);
}

// Shared by the open and save choosers; nullopt means the user cancelled or nothing was selected.
std::optional<ui::SaveChoice> RunFileDialog(const ui::FileDialogOptions& options,
                                            QFileDialog::AcceptMode mode) {
  QFileDialog dialog(kNoOwner, ToQString(options.title));
  dialog.setAcceptMode(mode);
  StayOnTopWhileAnotherDoes(dialog);
  // The chosen file need not exist, for opening either: the command itself
  // deals with a name that names nothing.
  dialog.setFileMode(QFileDialog::AnyFile);
  if (!options.filter.empty()) dialog.setNameFilter(QtFileFilter(options.filter));
  // Qt adds this suffix to a name typed without one.
  if (!options.defaultExt.empty()) dialog.setDefaultSuffix(ToQString(options.defaultExt));
  const QString start = StartPath(options);
  if (!options.initialDir.empty()) dialog.setDirectory(ToQString(options.initialDir));
  if (!options.fileName.empty()) dialog.selectFile(start);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  // The kit numbers filters from 1 in the order they were given: picking the second has index 1
  // here and returns 2. A filter not found in the list returns 1.
  const auto filter = dialog.nameFilters().indexOf(dialog.selectedNameFilter());
  return ui::SaveChoice{ToStdString(QDir::toNativeSeparators(dialog.selectedFiles().front())),
                        filter < 0 ? 1 : static_cast<int>(filter) + 1};
}

}  // namespace

std::optional<std::string> QtServices::ChooseFileToOpen(const ui::FileDialogOptions& options) {
  const auto choice = RunFileDialog(options, QFileDialog::AcceptOpen);
  return choice ? std::optional(choice->path) : std::nullopt;
}

// Leaves out the filter number; ChooseSaveTarget is the one to use when the caller needs to know
// which file type was picked.
std::optional<std::string> QtServices::ChooseFileToSave(const ui::FileDialogOptions& options) {
  const auto choice = RunFileDialog(options, QFileDialog::AcceptSave);
  return choice ? std::optional(choice->path) : std::nullopt;
}

std::optional<ui::SaveChoice> QtServices::ChooseSaveTarget(const ui::FileDialogOptions& options) {
  return RunFileDialog(options, QFileDialog::AcceptSave);
}

bool QtServices::ShellOpen(const std::string& target) {
  // An empty target fails here and never reaches openUrl.
  if (target.empty()) return false;
  return openUrl(ShellTarget(target));
}

void QtServices::Help(const std::string& helpFile, ui::HelpCommand command, int context) {
  // Quit opens nothing and shows nothing; it is only recorded as the last request.
  HelpRequest request{helpFile, command, context, {}, false};
  if (command != ui::HelpCommand::Quit) {
    const QFileInfo file(ToQString(helpFile));
    // Only the last suffix is replaced, so "guide.v2.hlp" looks for "guide.v2.html" in the same
    // folder.
    const QFileInfo html(file.dir().filePath(file.completeBaseName() + QStringLiteral(".html")));
    QUrl url;
    if (!helpFile.empty() && html.isFile()) {
      url = QUrl::fromLocalFile(html.absoluteFilePath());
      // Context 12 opens the page at "#12". The fragment is set on the HTML page alone; the
      // requested file below is opened without one.
      if (command == ui::HelpCommand::Context) url.setFragment(QString::number(context));
    } else if (!helpFile.empty() && file.isFile()) {
      url = QUrl::fromLocalFile(file.absoluteFilePath());
    }
    // A desktop that refuses the address ends in the same box as a missing file, and `opened`
    // stays empty.
    if (!url.isEmpty() && openUrl(url)) {
      request.opened = url;
    } else {
      request.noHelpShown = true;
      lastHelp_ = request;  // kept before the box, so that it is there while the box shows
      ShowMessage(ui::MessageKind::Information, "Plenivar", "No help is installed for Plenivar.",
                  ui::MessageButtons::Ok);
    }
  }
  lastHelp_ = request;
}

void QtServices::Beep() {
  QApplication::beep();
}

std::string QtServices::TempFolder() {
  QString path = QDir::tempPath();
  // Callers get a folder ending in a slash, such as "/tmp/", and can append a file name directly.
  if (!path.endsWith(u'/')) path += u'/';
  return ToStdString(path);
}

// Made on the first call and kept, so choices from the setup dialog last. The reference holds only
// until EndFailedPrint puts another printer in its place; fetch it again after a print.
QPrinter& QtServices::Printer() {
  if (!printer_) {
    const QPrinterInfo system = QPrinterInfo::defaultPrinter();
    if (system.isNull()) {
      printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
      printer_->setPageSize(PageSizeOf(LocalePaper(QLocale())));
    } else {
      printer_ = std::make_unique<QPrinter>(system, QPrinter::HighResolution);
      // A printer that reports no valid default paper keeps the size QPrinter gave it.
      if (system.defaultPageSize().isValid()) printer_->setPageSize(system.defaultPageSize());
    }
    printer_->setFullPage(true);  // the pages carry their own margins
  }
  return *printer_;
}

void QtServices::PrinterSetup() {
  // The dialog works on the kept printer itself, so its choices need no copying back.
  QPrintDialog dialog(&Printer(), kNoOwner);
  dialog.setWindowTitle(QStringLiteral("Print Setup"));
  StayOnTopWhileAnotherDoes(dialog);
  // Only what a setup chooses: the printer, a PDF file in its place, the paper.
  dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
  // The dialog chooses the printer and its settings; it prints nothing.
  for (auto* buttons : dialog.findChildren<QDialogButtonBox*>())
    if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok)) ok->setText(QStringLiteral("OK"));
  dialog.exec();  // the printer keeps whatever was chosen; the answer does not matter
}

bool QtServices::HasPrintTarget() {
  const QPrinter& printer = Printer();
  // PDF output counts as a target only once it has a file name; otherwise a printer name is
  // needed.
  if (printer.outputFormat() == QPrinter::PdfFormat) return !printer.outputFileName().isEmpty();
  return !printer.printerName().isEmpty();
}

ui::PaperSize QtServices::PrinterPaper() {
  // An empty size, with no width or no height, falls back to the locale's paper. A sheet reported
  // as 297 by 210 mm is returned as 210 by 297.
  const QSizeF size = Printer().pageLayout().pageSize().size(QPageSize::Millimeter);
  if (size.isEmpty()) return LocalePaper(QLocale());
  // The reports are laid out upright whatever way round the paper goes in.
  return {std::min(size.width(), size.height()), std::max(size.width(), size.height())};
}

double QtServices::TextWidthMm(const std::string& text, const std::string& family, double points,
                               bool bold) {
  // Measured at the printer's resolution, where rounding to whole dots is finest.
  constexpr double kDotsPerMm = 1200 / 25.4;
  QFont font = ReportFont(family, points, bold, false, false);
  // The pixel size overrides the point size set by ReportFont. Ten points come to 166.67 dots here
  // and are cut to 166; the width is then divided back into millimetres. Qt refuses a pixel size
  // of zero, hence the minimum of 1.
  font.setPixelSize(std::max(1, static_cast<int>(points * 25.4 / 72.0 * kDotsPerMm)));
  return QFontMetricsF(font).horizontalAdvance(ToQString(text)) / kDotsPerMm;
}

// The copy is finished before the old printer is destroyed, which ends every reference taken from
// Printer() earlier. No painter may still be drawing on it.
void QtServices::EndFailedPrint() {
  // A job that did not start or broke off can leave the printer "active",
  // which then refuses every later change: start over with the same choices.
  if (printer_) printer_ = FreshCopy(*printer_);
}

bool QtServices::PrintPages(const ui::PageSource& pages, const std::string& title) {
  QPrinter& printer = Printer();
  printer.setDocName(ToQString(title));
  // Clears any page range left on the printer; 0 to 0 means all pages. Copies and orientation are
  // likewise reset for each job, whatever the setup dialog left there.
  printer.setFromTo(0, 0);
  printer.setCopyCount(1);
  printer.setPageOrientation(QPageLayout::Portrait);
  bool printed = false;
  try {
    // The painter lives inside the try block, so it is destroyed before either call to
    // EndFailedPrint deletes the printer beneath it.
    QPainter painter;
    if (painter.begin(&printer)) {
      QtPagePainter page(painter, printer.resolution() / 25.4);
      printed = true;
      for (int i = 0; printed && i < pages.PageCount(); ++i) {
        // begin() has already opened the first page, so three pages need two calls to newPage(). A
        // refusal stops the loop.
        if (i > 0 && !printer.newPage()) printed = false;
        if (printed) page.Paint(pages, i);
      }
      // end() stands first so that it runs even when a page has failed.
      printed = painter.end() && printed;
    }
  } catch (...) {
    EndFailedPrint();
    throw;
  }
  if (!printed) EndFailedPrint();
  return printed;
}

// The renderer is a local object, so its widgets are destroyed before this returns. A closed form
// is reopened first, as it may be shown more than once.
void QtServices::ShowModal(ui::Form& form) {
  if (form.IsClosed()) form.Reopen();
  FormRenderer renderer(form, FormRenderer::Mode::Dialog);
  if (QWidget* window = renderer.Window()) StayOnTopWhileAnotherDoes(*window);
  renderer.ExecModal();
}

void QtServices::Show(ui::Form& form) {
  // A form has at most one open window from here; asking again raises the existing one.
  if (FormRenderer* open = RendererOf(form)) {
    open->BringToFront();
    return;
  }
  if (form.IsClosed()) form.Reopen();
  shown_.push_back(std::make_unique<FormRenderer>(form, FormRenderer::Mode::Window));
  FormRenderer* renderer = shown_.back().get();
  // Set before Show(), so that a close during showing is not missed. The raw pointer stays valid
  // because the renderer is deleted only through this handler or with the list.
  renderer->onFormClosed = [this, renderer] {
    // The renderer is inside its own FormClosed: it goes on the next turn.
    for (auto it = shown_.begin(); it != shown_.end(); ++it) {
      if (it->get() != renderer) continue;
      // release() comes before erase(), which would otherwise delete the renderer, and this
      // running handler with it, on the spot.
      it->release()->deleteLater();
      shown_.erase(it);
      break;
    }
  };
  renderer->Show();
}

// Forms are matched by address, not content. Detached renderers are passed over before their form
// is asked for. The result still belongs to shown_.
FormRenderer* QtServices::RendererOf(const ui::Form& form) const {
  for (const auto& renderer : shown_)
    if (!renderer->Detached() && &renderer->GetForm() == &form) return renderer.get();
  return nullptr;
}

// Clicks and keys are handled too, so the caller's own commands can be entered again before this
// returns.
void QtServices::ProcessMessages() {
  QCoreApplication::processEvents();
}

// Repaints and timers run, but user input stays queued for a later turn, so no command starts in
// the middle of the caller's work.
void QtServices::UpdateWindows() {
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

bool QtServices::ClaimSingleInstance(const std::string& name) {
  if (!instance_) {
    instance_ = std::make_unique<SingleInstance>();
    // onActivateRequest is looked up when a request arrives, so it may be set after the claim;
    // while it is unset, requests do nothing.
    instance_->onActivateRequest = [this] {
      if (onActivateRequest) onActivateRequest();
    };
  }
  return instance_->Claim(name);
}

std::string QtServices::FreedesktopDataFolder() {
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
  return {};
#else
  // Typically ~/.local/share, without the closing slash that TempFolder adds.
  return ToStdString(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
#endif
}

ui::Registry& QtServices::GetRegistry() {
  if (!registry_) registry_ = std::make_unique<QtRegistry>();
  return *registry_;
}

// Each call makes a new client that the caller owns, unlike the registry, which is made once and
// kept.
std::unique_ptr<ui::HttpClient> QtServices::CreateHttpClient() {
  return std::make_unique<QtHttpClient>();
}

}  // namespace plenivar::qt
