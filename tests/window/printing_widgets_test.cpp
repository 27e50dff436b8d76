// Printing as a user meets it: the real services, engine, preview window and
// Qt painter, a PDF printer, and the PDF read back with poppler's tools.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPageSize>
#include <QPointer>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

#include "qt/qt_services.h"
#include "reports/preview_window.h"
#include "support/memory_registry.h"
#include "window_fixture.h"

namespace plenivar::testing {
namespace {

// The real services, but a registry in memory and no single-instance channel,
// so that a test run leaves nothing behind and meets no running program.
class PrintingServices : public qt::QtServices {
 public:
  ui::Registry& GetRegistry() override { return registry; }
  bool ClaimSingleInstance(const std::string&) override { return true; }
  // Each window shown without waiting, as it appears: its title and texts.
  void Show(ui::Form& form) override {
    QtServices::Show(form);
    QString seen = QString::fromStdString(form.Caption());
    if (qt::FormRenderer* renderer = RendererOf(form); renderer && renderer->Window()->isVisible())
      for (auto* label : renderer->Window()->findChildren<QLabel*>()) seen += " | " + label->text();
    shown << seen;
  }
  MemoryRegistry registry;
  QStringList shown;
};

QString RunTool(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  EXPECT_TRUE(process.waitForFinished(30000)) << program.toStdString();
  return QString::fromUtf8(process.readAllStandardOutput());
}

// "Pages:" and "Page size:" of pdfinfo.
struct PdfInfo {
  int pages = 0;
  QString pageSize;
};
PdfInfo ReadPdfInfo(const QString& path) {
  PdfInfo info;
  for (const QString& line : RunTool(QStringLiteral("pdfinfo"), {path}).split(u'\n')) {
    if (line.startsWith(QLatin1String("Pages:"))) info.pages = line.mid(6).trimmed().toInt();
    if (line.startsWith(QLatin1String("Page size:"))) info.pageSize = line.mid(10).trimmed();
  }
  return info;
}

class PrintingTest : public WindowTestWith<PrintingServices> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    WindowTestWith::SetUp();
    watchdog.expect = [this](QWidget& modal) { return Answer(modal); };
  }

  // Chooses a menu item as a user would from its menu.
  void Choose(const char* item) {
    ASSERT_NE(program.MainWindow().FindMenuItem(item), nullptr) << item;
    QAction* action = window()->findChild<QAction*>(QString::fromLatin1(item));
    ASSERT_NE(action, nullptr) << item;
    ASSERT_TRUE(action->isEnabled()) << item;
    action->trigger();
    QTest::qWait(1);
  }
  // The page, with the sample values, whose report is printed.
  void ShowSamplePage(const char* button) {
    ClickWidget(button);
    Choose("mnuResetSamples");
  }
  // The printer as Print Setup leaves it when a PDF file is chosen.
  void PrintToPdf(const QString& path, QPageSize::PageSizeId size) {
    QPrinter& printer = services.Printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageSize(QPageSize(size));
  }
  QString Path(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }

  // Modal windows as the user answers them: the preview is looked at, then
  // its Print button pressed; a message box is read and confirmed; Print
  // Setup is read and answered by `onPrintSetup`.
  bool Answer(QWidget& modal) {
    if (auto* box = qobject_cast<QMessageBox*>(&modal)) {
      messages << box->text();
      QTimer::singleShot(
          0, box, [box] { QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton); });
      return true;
    }
    if (modal.objectName() == QLatin1String("frmPreview")) {
      // Active again after a message box: already dealt with.
      if (handledPreview == &modal) return true;
      handledPreview = &modal;
      // Once the window has taken its place on the screen.
      QTimer::singleShot(50, &modal, [this, target = &modal] {
        LookAtPreview(*target);
        auto* print = target->findChild<QPushButton*>(QStringLiteral("bbPrint"));
        ASSERT_NE(print, nullptr);
        QTest::mouseClick(print, Qt::LeftButton);
        // A print that failed leaves the window open: the user closes it.
        if (target->isVisible()) {
          QTest::mouseClick(target->findChild<QPushButton*>(QStringLiteral("bbClose")),
                            Qt::LeftButton);
        }
      });
      return true;
    }
    if (modal.windowTitle() == QLatin1String("Print Setup") && onPrintSetup) {
      QTimer::singleShot(0, &modal, [this, target = &modal] { onPrintSetup(*target); });
      return true;
    }
    return false;
  }
  void LookAtPreview(QWidget& preview) {
    ++previews;
    maximized = preview.isMaximized();
    frameWidth = preview.frameGeometry().width();
    previewWidth = preview.width();
    screenWidth = preview.screen()->availableGeometry().width();
    if (auto* label = preview.findChild<QLabel*>(QStringLiteral("Label1")))
      indicator = label->text();
    const reports::TfrmPreview& form = program.MainWindow().Preview();
    formWidth = form.ClientWidth();
    closeLeft = form.Get<ui::Button>("bbClose").Bounds().left;
    closeRight = preview.findChild<QPushButton*>(QStringLiteral("bbClose"))->geometry().right();
  }

  QTemporaryDir folder;

  QStringList messages;
  QPointer<QWidget> handledPreview;
  std::function<void(QWidget&)> onPrintSetup;
  int previews = 0;
  bool maximized = false;
  int frameWidth = 0;
  int previewWidth = 0;
  int screenWidth = 0;
  int formWidth = 0;
  int closeLeft = 0;
  int closeRight = 0;
  QString indicator;
};

TEST_F(PrintingTest, TheAmortizationReportIsLaidOutOnThePrintersPaper) {
  struct Case {
    QPageSize::PageSizeId size;
    const char* file;
    const char* pdfSize;
    // 360 rows of 16 pixels under the title, headings and footer: 47 rows on
    // Letter's first page and 50 on each after; A4, 17.6 mm taller, 51 and 54.
    int pages;
  };
  ShowSamplePage("btnAmort");
  services.shown.clear();
  for (const Case& c : {Case{QPageSize::A4, "a4.pdf", "595 x 842 pts (A4)", 7},
                        Case{QPageSize::Letter, "letter.pdf", "612 x 792 pts (letter)", 8}}) {
    SCOPED_TRACE(c.file);
    PrintToPdf(Path(c.file), c.size);
    ClickWidget("btnPrint");
    EXPECT_EQ(indicator, QStringLiteral("Page 1 of %1").arg(c.pages));
    const PdfInfo info = ReadPdfInfo(Path(c.file));
    EXPECT_EQ(info.pageSize.toStdString(), c.pdfSize);
    EXPECT_EQ(info.pages, c.pages);
    const QString text = RunTool(QStringLiteral("pdftotext"),
                                 {QStringLiteral("-layout"), Path(c.file), QStringLiteral("-")});
    const QStringList pages = text.split(u'\f', Qt::SkipEmptyParts);
    ASSERT_EQ(pages.size(), c.pages);
    // Every page ends with its footer; the last row is on the last page.
    for (const QString& page : pages) EXPECT_TRUE(page.contains(QLatin1String("NO WARRANTY")));
    EXPECT_TRUE(pages.back().contains(QLatin1String("$0.97")));
    // The progress window, shown while the pages were laid out and printed.
    const QString caption = QStringLiteral("Preparing Amortization Schedule");
    EXPECT_EQ(services.shown,
              (QStringList{caption + " | Preparing page 1 of Amortization Schedule",
                           caption + " | Printing page 1 of Amortization Schedule"}));
    services.shown.clear();
  }
  EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
}

TEST_F(PrintingTest, ThePreviewFillsTheScreenWithPrintAndCloseAtItsRightEnd) {
  ShowSamplePage("btnAmort");
  PrintToPdf(Path("report.pdf"), QPageSize::Letter);
  ClickWidget("btnPrint");
  ASSERT_EQ(previews, 1);
  EXPECT_TRUE(maximized);
  EXPECT_EQ(frameWidth, screenWidth);
  EXPECT_EQ(formWidth, previewWidth) << "the form knows its maximised size";
  EXPECT_EQ(closeLeft, formWidth - 76);
  EXPECT_LT(closeRight, previewWidth);
}

TEST_F(PrintingTest, AFailedPrintLeavesThePrinterFreeForTheNextSetupAndPrint) {
  if (!QPrinterInfo::availablePrinterNames().isEmpty())
    GTEST_SKIP() << "a printer is installed: the first print would reach it";
  ShowSamplePage("btnAmort");
  // No printer and no file: Print says how to choose one, the preview stays until closed.
  ClickWidget("btnPrint");
  ASSERT_EQ(messages.size(), 1);
  EXPECT_TRUE(messages[0].startsWith(QLatin1String("No printer is set up")))
      << messages[0].toStdString();
  EXPECT_TRUE(messages[0].contains(QLatin1String("Print Setup...")));
  // A file that cannot be written: the print fails, the user is told.
  PrintToPdf(Path("missing/report.pdf"), QPageSize::Letter);
  ClickWidget("btnPrint");
  EXPECT_EQ(messages.mid(1), QStringList{QStringLiteral("An unidentified error has occurred.")});

  // Print Setup chooses, it does not print: its button says so. It offers
  // printing to a PDF file as well as every printer.
  QString okText;
  QStringList printers;
  onPrintSetup = [&](QWidget& dialog) {
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok)) okText = ok->text();
    if (auto* list = dialog.findChild<QComboBox*>(QStringLiteral("printers")))
      for (int i = 0; i < list->count(); ++i) printers << list->itemText(i);
    QTest::mouseClick(buttons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
  };
  Choose("MnuFilePrintSetup");
  EXPECT_EQ(okText, QStringLiteral("OK"));
  EXPECT_TRUE(printers.contains(QStringLiteral("Print to File (PDF)")))
      << printers.join(u'|').toStdString();
  for (const QString& name : QPrinterInfo::availablePrinterNames())
    EXPECT_TRUE(printers.contains(name)) << name.toStdString();

  // A PDF file chosen now is taken, and the next print writes all of it.
  PrintToPdf(Path("after-failure.pdf"), QPageSize::Letter);
  EXPECT_EQ(services.Printer().outputFileName(), Path("after-failure.pdf"));
  ClickWidget("btnPrint");
  EXPECT_EQ(messages.size(), 2);
  const PdfInfo info = ReadPdfInfo(Path("after-failure.pdf"));
  EXPECT_EQ(info.pages, 8);
  EXPECT_EQ(indicator, QStringLiteral("Page 1 of 8"));
  const QString text =
      RunTool(QStringLiteral("pdftotext"), {Path("after-failure.pdf"), QStringLiteral("-")});
  EXPECT_TRUE(text.contains(QLatin1String("$0.97"))) << "the last row";
}

// Where a word stands in the PDF: pdftotext -bbox gives each word's box in points.
struct Word {
  QString text;
  double xMin = 0;
  double xMax = 0;
  double yMin = 0;
};
std::vector<Word> Words(const QString& pdf) {
  const QString html =
      RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
  static const QRegularExpression word(QStringLiteral(
      R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="[\d.]+">([^<]*)</word>)re"));
  std::vector<Word> words;
  for (auto it = word.globalMatch(html); it.hasNext();) {
    const auto m = it.next();
    words.push_back({m.captured(4), m.captured(1).toDouble(), m.captured(3).toDouble(),
                     m.captured(2).toDouble()});
  }
  return words;
}

TEST_F(PrintingTest, ThePrepaymentAmountFollowsItsSentenceDirectly) {
  ShowSamplePage("btnPPC");
  for (QPageSize::PageSizeId size : {QPageSize::Letter, QPageSize::A4}) {
    PrintToPdf(Path("prepayment.pdf"), size);
    ClickWidget("btnPrint");
    const std::vector<Word> words = Words(Path("prepayment.pdf"));
    std::optional<Word> of;
    std::optional<Word> amount;
    for (std::size_t i = 2; i + 1 < words.size(); ++i) {
      if (words[i - 1].text == QLatin1String("amount") && words[i].text == QLatin1String("of")) {
        of = words[i];
        amount = words[i + 1];
        break;
      }
    }
    ASSERT_TRUE(of && amount);
    EXPECT_TRUE(amount->text.startsWith(u'$')) << amount->text.toStdString();
    EXPECT_NEAR(amount->yMin, of->yMin, 1.0) << "on the same line";
    // One blank of 9-point type is 2.5 points wide.
    const double gap = amount->xMin - of->xMax;
    EXPECT_GT(gap, 1.0);
    EXPECT_LT(gap, 4.0);
  }
}

}  // namespace
}  // namespace plenivar::testing
