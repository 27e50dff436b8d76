// Every text of every window and every report fits its box, measured with the
// fonts the program draws with, for zero, sample and the widest values.
#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <cmath>

#include "app/main_window.h"
#include "platform/picture_field.h"
#include "qt/control_widgets.h"
#include "qt/qt_text.h"
#include "reports/report_forms.h"
#include "update/web_dl_progress.h"
#include "window_fixture.h"

namespace plenivar::testing {
namespace {

// Whether a text of that font, laid out in `box` with `flags`, needs more room.
QString Overflow(const QFont& font, const QRectF& box, int flags, const QString& text) {
  // An empty result means the text fits, and callers test for that alone.
  const QFontMetricsF metrics(font);
  // The height of 1e6 leaves only the width as a limit: wrapped text grows downwards and its true
  // height comes back, while a single line comes back as wide as it really is.
  const QRectF needed = metrics.boundingRect(QRectF(0, 0, box.width(), 1e6), flags, text);
  // Half a pixel is forgiven for fractional metrics: in a box 100 wide, a text of 100.4 passes and
  // one of 100.6 is reported.
  if (needed.width() <= box.width() + 0.5 && needed.height() <= box.height() + 0.5) return {};
  return QStringLiteral("\"%1\" needs %2 x %3, has %4 x %5")
      .arg(text)
      .arg(needed.width(), 0, 'f', 1)
      .arg(needed.height(), 0, 'f', 1)
      .arg(box.width(), 0, 'f', 1)
      .arg(box.height(), 0, 'f', 1);
}

// The room a check box or radio button leaves its text.
double TextRoomOf(QAbstractButton& button) {
  QStyle* style = button.style();
  if (qobject_cast<QRadioButton*>(&button))
    return button.width() -
           style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, &button) -
           style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, &button);
  if (qobject_cast<QCheckBox*>(&button))
    return button.width() - style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, &button) -
           style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, &button);
  // For other buttons the icon takes its own width and a gap of 4: a button 75 wide with a 16
  // pixel icon leaves 75 - 20 - 4 = 51, and without an icon 71.
  const int icon = button.icon().isNull() ? 0 : button.iconSize().width() + 4;
  return button.width() - icon - 4;  // the frame's own margins
}

// Every visible label, caption and button text of the window that is cut off.
QStringList ClippedTexts(QWidget* window) {
  QStringList found;
  // Keeps real problems only, led by the widget's object name so that a failure tells which
  // control to widen.
  auto note = [&](QWidget* widget, const QString& problem) {
    if (!problem.isEmpty()) found << widget->objectName() + ": " + problem;
  };
  for (QWidget* widget : window->findChildren<QWidget*>()) {
    // Asks whether the widget would show if the window did, which passes over controls on notebook
    // pages that are hidden.
    if (!widget->isVisibleTo(window)) continue;
    if (auto* label = qobject_cast<QLabel*>(widget)) {
      // A label that holds a picture draws no text, so there is nothing to measure.
      if (label->text().isEmpty() || !label->pixmap().isNull()) continue;
      // QLabel takes an ampersand as a shortcut mark only when it has a buddy; without one the
      // ampersand is drawn and has to be counted in the width.
      const QString shown = label->buddy() ? qt::WithoutMnemonic(label->text()) : label->text();
      // A wrapping label can use several lines and mostly fails by height, a single-line one by
      // width.
      const int flags =
          int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine);
      note(label, Overflow(label->font(), label->contentsRect(), flags, shown));
    } else if (auto* rotated = qobject_cast<qt::RotatedLabel*>(widget)) {
      // The text runs along the widget's height, so the sides are swapped: a label 25 wide and 400
      // tall is measured as a box of 400 by 25.
      note(rotated, Overflow(rotated->font(), QRectF(0, 0, rotated->height(), rotated->width()),
                             Qt::TextSingleLine, rotated->text()));
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
      if (button->text().isEmpty()) continue;
      note(button, Overflow(button->font(), QRectF(0, 0, TextRoomOf(*button), button->height()),
                            Qt::TextSingleLine, qt::WithoutMnemonic(button->text())));
    } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
      if (group->title().isEmpty()) continue;
      note(group, Overflow(group->font(), QRectF(0, 0, group->width() - 8, group->height()),
                           Qt::TextSingleLine, qt::WithoutMnemonic(group->title())));
    }
  }
  return found;
}

// A report text measured as the printer draws it: points scaled to the page.
QString ReportOverflow(const reports::TextItem& item) {
  // 300 dots to the inch, about 11.81 to the millimetre; item boxes are in millimetres and are
  // measured in dots.
  constexpr double kDotsPerMm = 300 / 25.4;
  // Liberation Sans has the same character widths as Arial, and SetUp makes sure that it is
  // installed. Other families are asked for by their own name.
  QFont font(item.font->family == "Arial" ? QStringLiteral("Liberation Sans")
                                          : QString::fromStdString(item.font->family));
  font.setBold(item.font->bold);
  font.setItalic(item.font->italic);
  // A point is 1/72 inch, so 9 points make 37.5 dots, cut to 37. Qt refuses a pixel size of zero
  // or less, hence the lower limit of 1.
  font.setPixelSize(std::max(1, static_cast<int>(item.font->points * 25.4 / 72.0 * kDotsPerMm)));
  const QRectF box(0, 0, item.box.width * kDotsPerMm, item.box.height * kDotsPerMm);
  // Without TextSingleLine, line breaks inside the text still start new lines and count towards
  // the height.
  const int flags = item.wordWrap ? Qt::TextWordWrap : 0;
  const QString text = QString::fromStdString(item.text);
  if (Overflow(font, box, flags, text).isEmpty()) return {};
  // Overflow words its message in dots, so the text is measured again to report millimetres and
  // the item's place on the sheet.
  const QRectF needed =
      QFontMetricsF(font).boundingRect(QRectF(0, 0, box.width(), 1e6), flags, text);
  return QStringLiteral("\"%1\" needs %2 x %3 mm, has %4 x %5 mm at %6,%7")
      .arg(text)
      .arg(needed.width() / kDotsPerMm, 0, 'f', 1)
      .arg(needed.height() / kDotsPerMm, 0, 'f', 1)
      .arg(item.box.width, 0, 'f', 1)
      .arg(item.box.height, 0, 'f', 1)
      .arg(item.box.x, 0, 'f', 1)
      .arg(item.box.y, 0, 'f', 1);
}

// Zero and Sample come from the program's own reset commands through Apply; Widest is written into
// the fields by FillWidest.
enum class Values { Zero, Sample, Widest };

// QC is left out because the print button is disabled on that page.
constexpr const char* kPrintablePages[] = {"MQ",  "LSC", "Amort", "ECC", "RC",
                                           "RVB", "BW",  "PPC",   "HSP"};

class LayoutFitsTest : public WindowTest {
 protected:
  void SetUp() override {
    // QFontInfo names the font really matched, so a substitute chosen by the system fails here
    // under its own name.
    WindowTest::SetUp();
    // Measured with any other font, the figures would say nothing.
    ASSERT_EQ(QFontInfo(QFont(QStringLiteral("Liberation Sans"))).family(),
              QStringLiteral("Liberation Sans"));
  }
  // Reports laid out for the preview are kept instead of shown.
  void KeepReports() {
    // push_back copies the document, so it can be examined after the print call has returned.
    main().Reports().printer.previewHook = [this](const reports::ReportDocument& document) {
      printed.push_back(document);
    };
  }
  // Every field of the main window holding the widest value its mask shows.
  void FillWidest() {
    for (const auto& control : main().Controls()) {
      auto* field = dynamic_cast<ui::PictureField*>(control.get());
      if (!field) continue;
      if (field->Type() == ui::FieldType::Int16) {
        // The longest 16-bit value: five digits and a minus sign.
        field->SetAsInteger(-32768);
      } else {
        // All nines in each place of the mask, and negative so that the sign takes room too: 3
        // integer digits and 2 decimals give -(1000 - 0.01) = -999.99.
        const ui::PictureMask& mask = field->Mask();
        field->SetAsFloat(
            -(std::pow(10.0, mask.IntegerDigits()) - std::pow(10.0, -mask.Decimals())));
      }
    }
  }
  // Does nothing for Widest; the caller runs FillWidest once the page is showing.
  void Apply(Values values) {
    if (values == Values::Zero) Trigger(QStringLiteral("mnuResetAllZero"));
    if (values == Values::Sample) Trigger(QStringLiteral("mnuResetAllSamples"));
  }
  static const char* NameOf(Values values) {
    return values == Values::Zero ? "zero" : values == Values::Sample ? "sample" : "widest";
  }
  // The texts are measured inside the callback, while the dialog is still on screen.
  void ExpectDialogFits(const std::function<void()>& open, const char* formName) {
    WhileShown(formName, open, [&](QWidget* window) {
      EXPECT_EQ(ClippedTexts(window).join("\n").toStdString(), "") << formName;
    });
  }

  std::vector<reports::ReportDocument> printed;
};

TEST_F(LayoutFitsTest, EveryPageShowsItsTextsWholeForEveryValueSet) {
  for (Values values : {Values::Zero, Values::Sample, Values::Widest}) {
    Apply(values);
    for (const char* page : {"QC", "MQ", "LSC", "Amort", "ECC", "RC", "RVB", "BW", "PPC", "HSP"}) {
      Go(page);
      if (values == Values::Widest) FillWidest();
      // Lets the event loop deliver pending layout and paint events before anything is measured.
      QTest::qWait(1);
      EXPECT_EQ(ClippedTexts(window()).join("\n").toStdString(), "")
          << page << " with " << NameOf(values) << " values";
    }
  }
  Go("Main");
  EXPECT_EQ(ClippedTexts(window()).join("\n").toStdString(), "") << "menu page";
}

TEST_F(LayoutFitsTest, EveryDialogShowsItsTextsWhole) {
  ServeNewerVersion();
  for (const Dialog& dialog : Dialogs()) ExpectDialogFits(dialog.open, dialog.form);
  TWebDlProgress progress(app);
  progress.lblDownloading.SetCaption("Downloading plvr107.exe");
  // 2,147,483,647 is the largest signed 32-bit number, which makes this the longest line for such
  // byte counts.
  progress.lblProgress.SetCaption("2,147,483,647 of 2,147,483,647 bytes received.");
  // Declared after the form and therefore destroyed before it, so the renderer never outlives what
  // it draws.
  qt::FormRenderer shown(progress);
  shown.Show();
  QTest::qWait(5);
  EXPECT_EQ(ClippedTexts(shown.Window()).join("\n").toStdString(), "") << "download progress";
  progress.Close();
}

TEST_F(LayoutFitsTest, EveryReportPrintsItsTextsWholeForEveryValueSet) {
  // Has to be in place before the first click on btnPrint, or the reports would not reach
  // `printed`.
  KeepReports();
  for (Values values : {Values::Zero, Values::Sample, Values::Widest}) {
    Apply(values);
    for (const char* page : kPrintablePages) {
      Go(page);
      if (values == Values::Widest) FillWidest();
      // Emptied for each page, so the count of 1 below proves that this click made one report, and
      // front() is that report.
      printed.clear();
      ClickWidget("btnPrint");
      ASSERT_EQ(printed.size(), 1u) << page;
      QStringList clipped;
      // Sheets also hold items that are not text; get_if gives null for those and they are
      // skipped.
      for (const reports::ReportPage& sheet : printed.front().pages)
        for (const reports::DrawItem& item : sheet.items)
          if (const auto* text = std::get_if<reports::TextItem>(&item))
            if (QString problem = ReportOverflow(*text); !problem.isEmpty()) clipped << problem;
      // A heading repeated on every sheet gives the same message each time. The message includes
      // the position, so the same text clipped at two places is still listed twice.
      clipped.removeDuplicates();
      EXPECT_EQ(clipped.join("\n").toStdString(), "")
          << page << " report with " << NameOf(values) << " values";
    }
  }
}

}  // namespace
}  // namespace plenivar::testing
