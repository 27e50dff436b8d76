// Every calculator page under a person who has no mouse: the Main Menu's
// button reached by Tab and pressed, then each entry field typed into and left
// by Tab. Each exit runs as its field is left, with the value just typed.
#include <QComboBox>
#include <QLineEdit>
#include <ostream>
#include <string>
#include <vector>

#include "platform/picture_field.h"
#include "window_fixture.h"

namespace plenivar::testing {
namespace {

// What a person types on a page, a Tab after each field; an empty field
// between two Tabs passes a control by.
struct PageRun {
  const char* menuButton;
  Qt::Key press;          // on the menu button
  const char* choose;     // a button of the page pressed with Space before typing, or null
  const char* typed;      // from the page's first tab stop
  const char* shown;      // what each control shows when it is left, in the same places
  const char* calculate;  // a button pressed with Enter after typing, or null
  const char* resultField;
  const char* resultText;
};

void PrintTo(const PageRun& page, std::ostream* out) {
  *out << page.menuButton;
}

// The sample values of each page's reset, so the result is the one its reset shows.
const PageRun kPages[] = {
    {"btnQC", Qt::Key_Space, "btnCalcLA", "8.75\t786.70\t360\t", "8.7500%\t$786.70\t360\t",
     "btnCalcQuickCalc", "edtLA", "$100,000.00"},
    {"btnMQ", Qt::Key_Return, nullptr,
     "4000\t1000\t350\t450\t50\t0\t0\t0\t0\t0\t28\t36\t20000\t7.5\t30\t7.25\t20\t7\t15\t",
     "$4,000.00\t$1,000.00\t$350.00\t$450.00\t$50.00\t$0.00\t$0.00\t$0.00\t$0.00\t$0.00\t28\t36\t"
     "$20,000.00\t7.5000%\t30\t7.2500%\t20\t7.0000%\t15\t",
     nullptr, "edtMQLoan2", "$120,195.96"},
    {"btnLSC", Qt::Key_Space, nullptr, "100000\t8.75\t360\t", "$100,000.00\t8.7500%\t360\t",
     nullptr, "edtInterestPaid", "$183,212.15"},
    {"btnAmort", Qt::Key_Enter, nullptr, "100000\t8.75\t360\t", "$100,000.00\t8.7500%\t360\t",
     "btnCalculate", "edtAmortPayment", "$786.70"},
    {"btnECC", Qt::Key_Space, nullptr, "4000\t450\t7\t0\t0\t30\t20\t1800\t360\t0\t28\t40\t",
     "$4,000.00\t$450.00\t7.0000%\t0.0000\t0.0000\t30\t20.0000%\t$1,800.00\t$360.00\t$0."
     "00\t28\t40\t",
     nullptr, "edtEccCPandI", "$904.81"},
    {"btnRC", Qt::Key_Space, nullptr, "100000\t360\t8.75\t0\t100000\t240\t7.25\t\t0\t240\t",
     "$100,000.00\t360\t8.7500%\t0\t$100,000.00\t240\t7.2500%\t\t$0.00\t240\t", nullptr,
     "edtTotalSaved", "$61,889.81"},
    {"btnRVB", Qt::Key_Space, nullptr, "950\t3.5\t5\t5000\t4.5\t7\t30\t33\t1.2\t7\t500\t7\t",
     "$950.00\t3.5000%\t5\t$5,000.00\t4.5000%\t7.0000%\t30\t33.0000%\t1.2000%\t7.0000%\t$500.00\t7."
     "0000%\t",
     nullptr, "edtRVBGain", "$68,743.51"},
    {"btnBW", Qt::Key_Space, nullptr, "100000\t8.75\t360\t", "$100,000.00\t8.7500%\t360\t", nullptr,
     "edtInterestSaved", "$56,671.28"},
    {"btnPPC", Qt::Key_Return, nullptr, "100000\t8.75\t360\t1200\t580\t600\t100\t",
     "$100,000.00\t8.7500%\t360\t$1,200.00\t$580.00\t$600.00\t$100.00\t", nullptr, "edtPPCSavings",
     "$72,330.29"},
    {"btnHSP", Qt::Key_Space, nullptr, "100000\t0\t0\t0\tJuly\t580\t2\t0\t5000\t0\t750\t",
     "$100,000.00\t$0.00\t$0.00\t$0.00\tJuly\t$580.00\t2.0000%\t$0.00\t$5,000.00\t$0.00\t$750.00\t",
     nullptr, "edtHSPNetGain", "$91,911.67"},
};

// The texts between the Tabs.
std::vector<std::string> Split(const char* tabbed) {
  std::vector<std::string> texts;
  std::string text;
  for (const char* c = tabbed; *c; ++c) {
    if (*c != '\t') {
      text += *c;
      continue;
    }
    texts.push_back(text);
    text.clear();
  }
  return texts;
}

class PagesByKeyboardTest : public WindowTest, public ::testing::WithParamInterface<PageRun> {
 protected:
  static QString FocusName() { return Focus() ? Focus()->objectName() : QStringLiteral("(none)"); }
  std::string KitFocus() const {
    return main().ActiveControl() ? main().ActiveControl()->Name() : "(none)";
  }
  void TabTo(const char* name) {
    for (int i = 0; i < 40 && KitFocus() != name; ++i) Key(Qt::Key_Tab);
    ASSERT_EQ(KitFocus(), name);
  }
  // Types `text` (if any) into the focused control and leaves it by Tab: the
  // control just left shows `shown`, and the focus is on the kit's next stop.
  void TypeAndLeave(const std::string& text, const std::string& shown) {
    ui::Control* left = main().ActiveControl();
    ASSERT_NE(left, nullptr);
    QWidget* leftWidget = Focus();
    if (!text.empty()) Keys(text.c_str());
    Key(Qt::Key_Tab);
    if (auto* field = dynamic_cast<ui::PictureField*>(left); field && !text.empty()) {
      EXPECT_FALSE(field->Editing()) << left->Name() << " was left";
      auto* edit = qobject_cast<QLineEdit*>(leftWidget);
      ASSERT_NE(edit, nullptr) << left->Name() << " had the kit's focus, not the window's";
      EXPECT_EQ(edit->text().toStdString(), shown)
          << left->Name() << " shows its value formatted when it is left";
    } else if (auto* combo = qobject_cast<QComboBox*>(leftWidget); combo && !text.empty()) {
      EXPECT_EQ(combo->currentText().toStdString(), shown) << left->Name();
    }
    const ui::Control* next = main().NextTabStop(left);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(KitFocus(), next->Name()) << "after " << left->Name();
    EXPECT_TRUE(FocusName().startsWith(QString::fromStdString(next->Name())))
        << "the window's focus is " << FocusName().toStdString() << ", the kit's " << next->Name();
  }
};

// As the program starts: on the Main Menu.
TEST_P(PagesByKeyboardTest, EnteredFromTheMainMenuAndFilledByTab) {
  const PageRun& page = GetParam();
  for (int i = 0; i < 12 && FocusName() != QLatin1String(page.menuButton); ++i) Key(Qt::Key_Tab);
  ASSERT_EQ(FocusName().toStdString(), page.menuButton);
  Key(page.press);
  ASSERT_NE(KitFocus(), page.menuButton) << "the page is showing";
  if (page.choose) {
    TabTo(page.choose);
    Key(Qt::Key_Space);
  }
  const std::vector<std::string> typed = Split(page.typed);
  const std::vector<std::string> shown = Split(page.shown);
  ASSERT_EQ(typed.size(), shown.size());
  for (std::size_t i = 0; i < typed.size(); ++i) {
    TypeAndLeave(typed[i], shown[i]);
    if (HasFatalFailure()) return;
  }
  if (page.calculate) {
    TabTo(page.calculate);
    Key(Qt::Key_Return);
  }
  EXPECT_EQ(Widget<QLineEdit>(page.resultField)->text().toStdString(), page.resultText);
}

INSTANTIATE_TEST_SUITE_P(EveryPage, PagesByKeyboardTest, ::testing::ValuesIn(kPages),
                         [](const ::testing::TestParamInfo<PageRun>& info) {
                           return std::string(info.param.menuButton);
                         });

}  // namespace
}  // namespace plenivar::testing
