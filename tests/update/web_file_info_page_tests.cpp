// Reading the update page: META lines, the date text, version comparison and
// the thousands text, apart from any request.
#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <string>
#include <vector>

#include "finance/errors.h"
#include "platform/application.h"
#include "support/scripted_services.h"
#include "update/web_file_info.h"
#include "update/web_file_info_settings.h"

namespace plenivar {
namespace {

using Getter = const std::string& (TWebFileInfo::*)() const;

std::string Meta(const std::string& name, const std::string& value) {
  return "<META HTTP-EQUIV=\"" + name + "\" CONTENT=\"" + value + "\">";
}

double Serial(int y, unsigned m, unsigned d) {
  using namespace std::chrono;
  return static_cast<double>(
      (sys_days(year(y) / month(m) / day(d)) - sys_days(year(1899) / December / 30)).count());
}

class PageReadingTest : public ::testing::Test {
 protected:
  PageReadingTest() : app(services, "/opt/plenivar/plenivar"), info(app) {
    info.InfoTags() = UpdatePageTags();
  }
  testing::ScriptedServices services;
  ui::Application app;
  TWebFileInfo info;
};

TEST_F(PageReadingTest, EachTagFillsItsProperty) {
  info.ParseTags({"<html><head>", Meta("name", "Plenivar"), Meta("readme", "http://h/readme.txt"),
                  Meta("version", "1.0.07"), Meta("date", "May 9, 2000"),
                  Meta("author", "Quellstone Software"), Meta("email", "support@h"),
                  Meta("url", "http://h/dl/plvr107.exe"), Meta("runparams", "/S"),
                  "<title>Update</title>", "</head></html>"});
  EXPECT_EQ(info.ProductName(), "Plenivar");
  EXPECT_EQ(info.ProductReadMe(), "http://h/readme.txt");
  EXPECT_EQ(info.ProductVersion(), "1.0.07");
  EXPECT_EQ(info.ProductDateStr(), "May 9, 2000");
  EXPECT_EQ(info.ProductDate(), Serial(2000, 5, 9));
  EXPECT_EQ(info.ProductAuthor(), "Quellstone Software");
  EXPECT_EQ(info.ProductAuthorEMail(), "support@h");
  EXPECT_EQ(info.DownloadURL(), "http://h/dl/plvr107.exe");
  EXPECT_EQ(info.RunParams(), "/S");
  EXPECT_EQ(info.ProductReadMeExt(), "");
}

struct LineCase {
  const char* what;
  std::vector<std::string> lines;
  Getter property;
  std::string expected;
};

class MetaLineTest : public PageReadingTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(MetaLineTest, ReadsWhatTheLineSays) {
  info.ParseTags(GetParam().lines);
  EXPECT_EQ((info.*GetParam().property)(), GetParam().expected) << GetParam().what;
}

const std::string kLongText(1200, 'x');

INSTANTIATE_TEST_SUITE_P(
    Lines, MetaLineTest,
    ::testing::Values(
        LineCase{"META HTTP-EQUIV in any case",
                 {"  <meta Http-Equiv=\"version\" CONTENT=\"1.0.07\">"},
                 &TWebFileInfo::ProductVersion,
                 "1.0.07"},
        LineCase{"the name is compared exactly",
                 {Meta("Version", "1.0.07")},
                 &TWebFileInfo::ProductVersion,
                 ""},
        LineCase{"content= in small letters: the value starts at the ninth character",
                 {"<META HTTP-EQUIV=\"version\" content=\"1.0.07\">"},
                 &TWebFileInfo::ProductVersion,
                 "TP-EQUIV="},
        LineCase{"two elements on a line: the first name",
                 {Meta("version", "1.0.07") + Meta("name", "Other")},
                 &TWebFileInfo::ProductName,
                 ""},
        LineCase{"two elements on a line: the first CONTENT=",
                 {"<META HTTP-EQUIV=\"version\"><META HTTP-EQUIV=\"name\" CONTENT=\"2.0\">"},
                 &TWebFileInfo::ProductVersion,
                 "2.0"},
        LineCase{"no blanks around the equals sign",
                 {"<META HTTP-EQUIV = \"version\" CONTENT=\"1.0.07\">"},
                 &TWebFileInfo::ProductVersion,
                 ""},
        LineCase{"a later line overwrites",
                 {Meta("version", "1.0.07"), Meta("version", "1.0.08")},
                 &TWebFileInfo::ProductVersion,
                 "1.0.08"},
        LineCase{"a value without its closing quote is empty",
                 {"<META HTTP-EQUIV=\"version\" CONTENT=\"1.0.07>"},
                 &TWebFileInfo::ProductVersion,
                 ""},
        LineCase{"a name without its closing quote reads nothing",
                 {"<META HTTP-EQUIV=\"version CONTENT=1.0.07>"},
                 &TWebFileInfo::ProductVersion,
                 ""},
        LineCase{"a line that ends inside the element",
                 {"<META HTTP-EQUIV", "<META HTTP-EQUIV=\"", "<META HTTP-EQUIV=\"version"},
                 &TWebFileInfo::ProductVersion,
                 ""},
        LineCase{"a value up to 999 characters is kept",
                 {Meta("url", std::string(999, 'u'))},
                 &TWebFileInfo::DownloadURL,
                 std::string(999, 'u')},
        LineCase{"a value with no quote in 1000 characters is empty",
                 {Meta("url", kLongText)},
                 &TWebFileInfo::DownloadURL,
                 ""},
        LineCase{"a name with no quote in 1000 characters reads nothing",
                 {"<META HTTP-EQUIV=\"" + kLongText + "\" CONTENT=\"x\">"},
                 &TWebFileInfo::ProductVersion,
                 ""},
        LineCase{"bytes beyond ASCII pass through unchanged",
                 {"\xC3\xA9\xFF<meta http-equiv=\"name\" CONTENT=\"Caf\xC3\xA9 \xFE\">"},
                 &TWebFileInfo::ProductName,
                 "Caf\xC3\xA9 \xFE"},
        LineCase{"an empty name does not feed the tag left empty",
                 {"<META HTTP-EQUIV=\"\" CONTENT=\"http://elsewhere/run.exe\">"},
                 &TWebFileInfo::ProductReadMeExt,
                 ""},
        LineCase{"a CONTENT= outside a META line counts for nothing",
                 {"<p CONTENT=\"1.0.09\">", Meta("version", "1.0.07")},
                 &TWebFileInfo::ProductVersion,
                 "1.0.07"}));

TEST_F(PageReadingTest, LinesOfAnyLengthAndBytesDoNotUpsetTheReading) {
  std::string noise;
  for (int c = 0; c < 256; ++c) noise += static_cast<char>(c);
  std::vector<std::string> lines = {std::string(3'000'000, '"'), noise + noise,
                                    "META HTTP-EQUIV=\"" + std::string(100000, 'a'),
                                    std::string(200000, 'm') + "<META HTTP-EQUIV=\"name\" x"};
  info.ParseTags(lines);
  info.ParseTags({Meta("version", "1.0.07")});
  EXPECT_EQ(info.ProductVersion(), "1.0.07");
}

TEST_F(PageReadingTest, ExtractContentWithoutCONTENTReadsFromTheNinthCharacter) {
  EXPECT_EQ(TWebFileInfo::ExtractContent("12345678abc\"rest"), "abc");
  EXPECT_EQ(TWebFileInfo::ExtractContent("short"), "");
  EXPECT_EQ(TWebFileInfo::ExtractContent("x CONTENT=\"\""), "");
}

struct DateCase {
  const char* text;
  double expected;
};

class DateTextTest : public PageReadingTest, public ::testing::WithParamInterface<DateCase> {};

TEST_P(DateTextTest, GivesTheCalendarDate) {
  EXPECT_EQ(info.ParseProductDate(GetParam().text), GetParam().expected) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(Dates, DateTextTest,
                         ::testing::Values(DateCase{"May 9, 2000", Serial(2000, 5, 9)},
                                           DateCase{"may 9, 2000", Serial(2000, 5, 9)},
                                           DateCase{"MAY 9, 2000", Serial(2000, 5, 9)},
                                           DateCase{"September 19, 2000", Serial(2000, 9, 19)},
                                           DateCase{"Jan 1,2000", Serial(2000, 1, 1)},
                                           DateCase{"Feb 29, 2000", Serial(2000, 2, 29)},
                                           DateCase{"Dec 31, 1899", 1}));

TEST_F(PageReadingTest, ADateThatDoesNotFitIsAConversionError) {
  for (const char* text : {"Smarch 9, 2000", "May 9 2000", "May x9, 2000", "May 9, 20x0",
                           "Feb 30, 2001", "May 0, 2000", "May -1, 2000", "Ma, 2000", "", ",",
                           "May 9, 0000", "Anf 9, 2000", "Ugs 9, 2000", "May 9, 2000 "})
    EXPECT_THROW(info.ParseProductDate(text), ConvertError) << '"' << text << '"';
}

TEST_F(PageReadingTest, WithoutADateFormatEveryDateIsZero) {
  info.SetDateFormat(TWfiDateFormat::wfidNone);
  EXPECT_EQ(info.ParseProductDate("Smarch 9, 2000"), 0);
  info.ParseTags({Meta("date", "not a date")});
  EXPECT_EQ(info.ProductDate(), 0);
  EXPECT_EQ(info.ProductDateStr(), "not a date");
}

TEST_F(PageReadingTest, ABadDateOnThePageEndsTheReadingWithAConversionError) {
  EXPECT_THROW(info.ParseTags({Meta("date", "Smarch 9, 2000"), Meta("version", "1.0.07")}),
               ConvertError);
  EXPECT_EQ(info.ProductDateStr(), "Smarch 9, 2000");
  EXPECT_EQ(info.ProductDate(), 0);
}

struct VersionCase {
  const char* current;
  const char* offered;
  TWfiVersionFormat format;
  bool newer;
};

class VersionTest : public PageReadingTest, public ::testing::WithParamInterface<VersionCase> {};

TEST_P(VersionTest, ComparesTheOfferedVersionWithTheCurrentOne) {
  const VersionCase& c = GetParam();
  info.SetCurrentVersion(c.current);
  info.SetVersionFormat(c.format);
  info.ParseTags({Meta("version", c.offered)});
  EXPECT_EQ(info.IsNewerVersion(), c.newer) << c.current << " / " << c.offered;
}

constexpr auto kBuild = TWfiVersionFormat::wfivBuildNumber;
constexpr auto kSimple = TWfiVersionFormat::wfivSimpleString;

INSTANTIATE_TEST_SUITE_P(
    Versions, VersionTest,
    ::testing::Values(
        VersionCase{"1.0.06", "1.0.07", kBuild, true}, VersionCase{"1.0.06", "1.1", kBuild, true},
        VersionCase{"1.0.06", "2", kBuild, true}, VersionCase{"1.0.06", "1.0.6", kBuild, false},
        VersionCase{"1.0.06", "1.0.06", kBuild, false}, VersionCase{"1.0.06", "1.0", kBuild, false},
        VersionCase{"1.0.06", "1.0.05", kBuild, false},
        VersionCase{"1.0.06", "0.9.99", kBuild, false},
        // A missing part is 0: 1 is not newer than 1.0.06, 1.0.1 is newer than 1.0.
        VersionCase{"1.0.06", "1", kBuild, false}, VersionCase{"1.0", "1.0.1", kBuild, true},
        VersionCase{"1.0.06", "1.0.06.1", kBuild, true},
        VersionCase{"1.0.06", "1.0.x", kBuild, false}, VersionCase{"1.0.06", "", kBuild, false},
        VersionCase{"1.0.06", "1.0.99999999999999999999", kBuild, false},
        VersionCase{"1.0.9", "1.0.10", kBuild, true},
        VersionCase{"1.0.9", "1.0.10", kSimple, false},
        VersionCase{"1.0.06", "1.0.07", kSimple, true},
        VersionCase{"1.0.06", "1.0.06", kSimple, false},
        VersionCase{"1.0.06", "1.0.0\xE9", kSimple, true}));

TEST(FormatThousandsTest, GroupsOfThreeFromTheRight) {
  const std::pair<int, const char*> cases[] = {{0, "0"},
                                               {999, "999"},
                                               {1000, "1,000"},
                                               {1234567, "1,234,567"},
                                               {-1234567, "-1,234,567"},
                                               {-100, "-100"},
                                               {INT_MAX, "2,147,483,647"},
                                               {INT_MIN, "-2,147,483,648"}};
  for (const auto& [n, text] : cases) EXPECT_EQ(TWebFileInfo::FormatThousands(n), text) << n;
}

}  // namespace
}  // namespace plenivar
