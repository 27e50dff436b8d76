/*
 * Runs the INI reader and writer against real files in a folder of the test's own. The tests
 * change values in an IniFile, call Flush to bring them to disk, and compare the file byte for
 * byte or read it back through a second IniFile. Reading covers missing files, mixed line endings
 * and text that is no number; writing covers what happens to the untouched lines, to links and to
 * files that may not be written.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "finance/errors.h"
#include "platform/ini_file.h"
#include "support/ini_folder.h"

namespace plenivar::ui {
namespace {

namespace fs = std::filesystem;

const RegionalSettings kUs = RegionalSettings::UnitedStates();
const RegionalSettings kDe = RegionalSettings::Germany();

class IniFileTest : public ::testing::Test {
 protected:
  // Counts everything in the folder, so a temporary file left by a save shows up as an extra
  // entry.
  std::size_t EntriesInFolder() const {
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator(folder_), fs::directory_iterator()));
  }

  // The two references below point into this object, so it has to be declared before them.
  plenivar::testing::IniFolder ini_;
  const fs::path& folder_ = ini_.Folder();
  const std::string& path_ = ini_.Path();
};

// Opening and reading must not create the file; a missing key gives nullopt from ReadString and
// the caller's default from the typed reads.
TEST_F(IniFileTest, MissingFileGivesDefaultsAndCreatesNothing) {
  IniFile ini(path_);
  EXPECT_FALSE(ini.Exists());
  EXPECT_EQ(ini.ReadString("GeneralValues", "Loan"), std::nullopt);
  EXPECT_EQ(ini.ReadDecimal("GeneralValues", "Loan", 100000, kUs), 100000);
  EXPECT_EQ(ini.ReadInteger("GeneralValues", "Term", 360), 360);
  EXPECT_EQ(EntriesInFolder(), 0u);
}

// CR LF, LF and a lone CR each end a line, even mixed in one file. The lone CR after ";Interest=9"
// matters: if it did not end the comment, the LOAN line would be lost in it. Blanks are trimmed
// around keys, values and the name inside the brackets.
TEST_F(IniFileTest, ReadsEveryLineEndingCaseInsensitiveNamesAndTrimmedValues) {
  ini_.Write(
      "Loan=1\r\n"  // before any section: no key
      "[general]\n"
      ";Interest=9\r"
      "  LOAN \t=  \t250000 \t\r\n"
      "Interest=8.5\r"
      "term=240\n"
      "[ Ratios ]\r\n"
      "HRatio=30");  // no line break after the last line
  IniFile ini(path_);
  EXPECT_TRUE(ini.Exists());
  EXPECT_EQ(ini.ReadString("General", "Loan"), "250000");
  EXPECT_EQ(ini.ReadString("GENERAL", "interest"), "8.5");
  EXPECT_EQ(ini.ReadString("General", "Term"), "240");
  EXPECT_EQ(ini.ReadString("ratios", "hratio"), "30");
  // A key belongs to its own section only.
  EXPECT_EQ(ini.ReadString("Ratios", "Loan"), std::nullopt);
}

// When error is set, expected is not looked at.
struct DecimalCase {
  const char* line;  // the value's text in the file
  double expected;
  const char* error;  // the conversion error's message, or null
};

class IniDecimalTest : public IniFileTest, public ::testing::WithParamInterface<DecimalCase> {};

// The default of 7 is for a missing key only, as in the "Other=1" case. A key that is there with
// empty or unreadable text raises ConvertError, and the message quotes the trimmed text.
TEST_P(IniDecimalTest, ReadsNumberTextOrRaisesConversionError) {
  const DecimalCase& c = GetParam();
  ini_.Write(std::string("[S]\r\n") + c.line + "\r\n");
  IniFile ini(path_);
  if (c.error) {
    try {
      ini.ReadDecimal("S", "K", 7, kUs);
      FAIL() << "no conversion error for " << c.line;
    } catch (const ConvertError& e) {
      EXPECT_STREQ(e.what(), c.error);
    }
  } else {
    EXPECT_EQ(ini.ReadDecimal("S", "K", 7, kUs), c.expected);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Values, IniDecimalTest,
    ::testing::Values(DecimalCase{"K=8.75", 8.75, nullptr}, DecimalCase{"K=-3.68", -3.68, nullptr},
                      DecimalCase{"K= 5E-5 ", 5e-5, nullptr}, DecimalCase{"Other=1", 7, nullptr},
                      DecimalCase{"K=", 0, "'' is not a valid floating point value"},
                      DecimalCase{"K=  ", 0, "'' is not a valid floating point value"},
                      DecimalCase{"K=abc", 0, "'abc' is not a valid floating point value"},
                      DecimalCase{"K=1,000", 0, "'1,000' is not a valid floating point value"},
                      DecimalCase{"K=8,75", 0, "'8,75' is not a valid floating point value"}));

// The same 8.75 is written as "8,75" or "8.75" depending on the settings passed in, and the file
// does not record which. Reading "8,75" back with the United States settings is therefore an error
// and not 875.
TEST_F(IniFileTest, DecimalsFollowTheRegionalSeparator) {
  IniFile ini(path_);
  ini.WriteDecimal("S", "De", 8.75, kDe);
  ini.WriteDecimal("S", "Us", 0.0032, kUs);
  ini.WriteDecimal("S", "Big", 100000, kUs);
  // Writes stay in memory until Flush, so the file can be compared only after it.
  ini.Flush();
  EXPECT_EQ(ini_.Read(), "[S]\r\nDe=8,75\r\nUs=0.0032\r\nBig=100000\r\n");
  IniFile back(path_);
  EXPECT_EQ(back.ReadDecimal("S", "De", 0, kDe), 8.75);
  EXPECT_THROW(back.ReadDecimal("S", "De", 0, kUs), ConvertError);
}

struct IntegerCase {
  const char* value;
  std::int32_t expected;  // the default is 360
};

class IniIntegerTest : public IniFileTest, public ::testing::WithParamInterface<IntegerCase> {};

// Unlike decimals, unreadable integers quietly give the default. Hexadecimal is read after 0x or $
// ("$1F" is 31), but not with a minus sign before it. 2147483648 is one more than 32 bits can
// hold, so it gives 360 instead of wrapping.
TEST_P(IniIntegerTest, ReadsIntegerTextElseTheDefault) {
  ini_.Write(std::string("[S]\r\nK=") + GetParam().value + "\r\n");
  EXPECT_EQ(IniFile(path_).ReadInteger("S", "K", 360), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Values, IniIntegerTest,
    ::testing::Values(IntegerCase{"240", 240}, IntegerCase{"-12", -12}, IntegerCase{"+7", 7},
                      IntegerCase{"0x10", 16}, IntegerCase{"$1F", 31}, IntegerCase{"abc", 360},
                      IntegerCase{"", 360}, IntegerCase{"1.5", 360}, IntegerCase{"15 months", 360},
                      IntegerCase{"2147483647", 2147483647}, IntegerCase{"2147483648", 360},
                      IntegerCase{"-0x10", 360}));

// Names match without regard to case and the file's spelling wins: "loan = 5" becomes
// "loan=250000", losing its blanks because that line is written anew. Payment goes before the
// blank line that closes its section, and the new section gets a blank line in front. Line endings
// are the one change to the other lines: each becomes CR LF.
TEST_F(IniFileTest, WritingKeepsEveryOtherLineAsItWas) {
  ini_.Write(
      "; made by hand\n"
      "[Unknown]\n"
      "Colour = blue \n"
      "\n"
      "[generalvalues]\n"
      "loan = 5\n"
      "Term=360\n"
      "no equals sign here\n"
      "\n"
      "[Ratios]\n"
      "HRatio=28\n");
  IniFile ini(path_);
  ini.WriteString("GeneralValues", "Loan", "250000");    // replaced where it stands
  ini.WriteString("GeneralValues", "Payment", "786.7");  // added at the end of its section
  ini.WriteString("PmiValues", "Pmip308085", "0.0032");  // a new section at the end
  ini.WriteString("PmiValues", "Pmip308590", "0.0052");
  ini.Flush();
  EXPECT_EQ(ini_.Read(),
            "; made by hand\r\n"
            "[Unknown]\r\n"
            "Colour = blue \r\n"
            "\r\n"
            "[generalvalues]\r\n"
            "loan=250000\r\n"
            "Term=360\r\n"
            "no equals sign here\r\n"
            "Payment=786.7\r\n"
            "\r\n"
            "[Ratios]\r\n"
            "HRatio=28\r\n"
            "\r\n"
            "[PmiValues]\r\n"
            "Pmip308085=0.0032\r\n"
            "Pmip308590=0.0052\r\n");
  EXPECT_EQ(EntriesInFolder(), 1u);  // no temporary file left behind
}

TEST_F(IniFileTest, FlushCreatesTheFile) {
  IniFile ini(path_);
  ini.WriteInteger("Escrows", "InterimInterestDays", 15);
  ini.WriteInteger("Escrows", "PropertyTaxMonths", -3);
  ini.Flush();
  EXPECT_TRUE(ini.Exists());
  EXPECT_EQ(ini_.Read(), "[Escrows]\r\nInterimInterestDays=15\r\nPropertyTaxMonths=-3\r\n");
}

// The new text has to reach the link's target. Renaming a temporary file over the link's own path
// would turn the link into a plain file and leave the real one with the old text.
TEST_F(IniFileTest, ALinkedFileIsReplacedAndTheLinkKept) {
  fs::create_directory(folder_ / "real");
  const fs::path real = folder_ / "real" / "PLVR.INI";
  std::ofstream(real, std::ios::binary) << "[S]\r\nK=1\r\n";
  fs::create_symlink(real, path_);
  IniFile ini(path_);
  ini.WriteString("S", "K", "2");
  ini.Flush();
  EXPECT_TRUE(fs::is_symlink(path_));
  EXPECT_EQ(ini_.Read(), "[S]\r\nK=2\r\n");
}

// A line break would let one value add lines or sections of its own. The refusal comes before
// anything is stored, so the Flush that follows has no text to write.
TEST_F(IniFileTest, LineBreaksInNamesOrValuesAreRefused) {
  IniFile ini(path_);
  EXPECT_THROW(ini.WriteString("S", "K", "1\r\n[Injected]"), std::invalid_argument);
  EXPECT_THROW(ini.WriteString("S", "K\n", "1"), std::invalid_argument);
  EXPECT_THROW(ini.WriteString("S]\n[T", "K", "1"), std::invalid_argument);
  ini.Flush();
  EXPECT_EQ(ini_.Read(), "");
}

// The constructor itself throws here, so a folder is not mistaken for a missing file, which would
// read as empty.
TEST_F(IniFileTest, AFolderInPlaceOfTheFileIsNoEmptyFile) {
  fs::create_directory(path_);
  try {
    IniFile ini(path_);
    FAIL() << "read a folder as a file";
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(e.what(), "Unable to read " + path_);
  }
}

// A failed Flush throws "Unable to write to <path>" and leaves the old file whole.
void ExpectWriteRefused(IniFile& ini) {
  // FAIL() returns from this helper only, so the calling test still goes on to check the file's
  // text.
  try {
    ini.Flush();
    FAIL() << "the write was not refused";
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(e.what(), "Unable to write to " + ini.Path());
  }
}

TEST_F(IniFileTest, WriteIntoAMissingFolderFails) {
  // The parent is a regular file, which no user, root included, can write into.
  ini_.Write("[S]\r\n");
  // Opening this path does not throw: below a regular file it counts as missing, and the trouble
  // appears only at Flush.
  IniFile ini(path_ + "/PLVR.INI");
  ini.WriteString("S", "K", "1");
  ExpectWriteRefused(ini);
  EXPECT_EQ(ini_.Read(), "[S]\r\n");
}

// Renaming a new file over the old one needs write permission on the folder, not on the file, so
// the save must respect the file's own read-only mode for this refusal to happen.
TEST_F(IniFileTest, ReadOnlyFileIsLeftWhole) {
  const std::string old = "[Ratios]\r\nHRatio=28\r\n[Keep]\r\nX=1\r\n";
  ini_.Write(old);
  fs::permissions(path_, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  IniFile ini(path_);
  ini.WriteDecimal("Ratios", "HRatio", 30, kUs);
  ExpectWriteRefused(ini);
  EXPECT_EQ(ini_.Read(), old);
  EXPECT_EQ(EntriesInFolder(), 1u);
}

// The folder takes no temporary file, but the file itself may be written.
TEST_F(IniFileTest, AWritableFileInAReadOnlyFolderIsWrittenInPlace) {
  ini_.Write("[Ratios]\r\nHRatio=28\r\n[Keep]\r\nX=1\r\n");
  fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec);
  {
    // Permission bits do not stop root, so a probe that opens means the read-only folder cannot be
    // set up for this user.
    std::ofstream probe(folder_ / "probe");
    if (probe) GTEST_SKIP() << "this user writes into read-only folders (root)";
  }
  IniFile ini(path_);
  ini.WriteDecimal("Ratios", "HRatio", 30, kUs);
  ini.Flush();
  EXPECT_EQ(ini_.Read(), "[Ratios]\r\nHRatio=30\r\n[Keep]\r\nX=1\r\n");
}

}  // namespace
}  // namespace plenivar::ui
