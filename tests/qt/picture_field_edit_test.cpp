// Typing into an entry field is limited by its mask under the regional settings.
#include "qt/picture_field_edit.h"

#include <gtest/gtest.h>

#include <QTest>

#include "platform/application.h"
#include "platform/form.h"
#include "platform/regional_settings.h"
#include "support/scripted_services.h"

namespace plenivar::testing {
namespace {

class PictureFieldTyping : public ::testing::Test {
 protected:
  // The regional settings are shared by the whole process. Restoring them here covers a test that
  // fails halfway too, so German separators don't leak into the next one.
  ~PictureFieldTyping() override {
    ui::SetCurrentRegionalSettings(ui::RegionalSettings::UnitedStates());
  }
  // Each call adds a field with a new name, edt1, edt2 and so on, since the form keeps the earlier
  // ones. Clearing the edit first leaves just what the keys produce.
  QString Type(const char* mask, const char* keys) {
    ui::PictureField& field = form.Add<ui::PictureField>(nullptr, "edt" + std::to_string(++count),
                                                         ui::FieldType::Double, mask);
    qt::PictureFieldEdit edit(field, nullptr);
    edit.clear();
    QTest::keyClicks(&edit, QString::fromUtf8(keys));
    return edit.text();
  }
  ScriptedServices services;
  ui::Application app{services, "/tmp/plenivar"};
  ui::Form form{app, "frm"};
  int count = 0;
};

TEST_F(PictureFieldTyping, OnlyDigitsOneSeparatorAndOneMinusWithinTheLength) {
  struct Case {
    const char* mask;
    const char* keys;
    const char* text;
  };
  // Refused keys are dropped and typing goes on: "12a3x" gives "123". The mask limits each side of
  // the separator, so "###.####%" cuts "1.23456" to four decimals and "-1200" to three digits, the
  // minus not counted.
  const Case cases[] = {
      {"$#,###,###.##", "1234.56", "1234.56"},
      {"$#,###,###.##", "12a3x", "123"},
      {"$#,###,###.##", "1..2", "1.2"},
      {"###.####%", "--7.5", "-7.5"},
      {"99", "1.5", "15"},
      {"99", "123", "12"},
      {"##########", "$1", "1"},
      {"###.####%", "-1200", "-120"},
      {"###.####%", "1.23456", "1.2345"},
      {"$##,###.##", "1234567", "12345"},
      {"iiiiii", "5-2", "52"},
      {"99", "-5", "5"},
  };
  for (const Case& c : cases) EXPECT_EQ(Type(c.mask, c.keys), c.text) << c.mask << " <- " << c.keys;
}

TEST_F(PictureFieldTyping, TheRegionalDecimalSeparatorIsTheOneAccepted) {
  ui::SetCurrentRegionalSettings(ui::RegionalSettings::Germany());
  // The mask keeps its point while the user types a comma; a second comma is dropped like any
  // other refused key.
  EXPECT_EQ(Type("###,###.####", "3,25"), "3,25");
  EXPECT_EQ(Type("###,###.####", "3,2,5"), "3,25");
}

TEST_F(PictureFieldTyping, AValueWiderThanTheMaskIsShownWhole) {
  ui::PictureField& field =
      form.Add<ui::PictureField>(nullptr, "edtWide", ui::FieldType::Double, "$##,###.##");
  field.SetAsFloat(123456789.5);
  qt::PictureFieldEdit edit(field, nullptr);
  EXPECT_EQ(edit.text().toStdString(), field.Text());
  EXPECT_EQ(edit.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);

  // It may be shortened towards the mask, never widened.
  edit.end(false);
  QTest::keyClick(&edit, Qt::Key_Backspace);
  EXPECT_EQ(edit.text(), QStringLiteral("$123,456,789.5"));
  // The text is still wider than the mask after the Backspace, so another digit is refused.
  QTest::keyClick(&edit, Qt::Key_7);
  EXPECT_EQ(edit.text(), QStringLiteral("$123,456,789.5"));
  edit.home(false);
  QTest::keyClick(&edit, Qt::Key_Delete);
  QTest::keyClick(&edit, Qt::Key_Delete);
  // The two deletions took the "$" and the "1"; the rest stays as it was.
  EXPECT_EQ(edit.text(), QStringLiteral("23,456,789.5"));
}

}  // namespace
}  // namespace plenivar::testing
