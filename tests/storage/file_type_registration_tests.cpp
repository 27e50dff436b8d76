/*
 * Checks how the program registers its file type, against an in-memory registry, so no real
 * registry is touched. The tests call RegisterAFile, RegisterFileType or the start-up variant,
 * then flatten what was stored with DefaultValues and compare it with an expected map, which
 * catches missing keys as well as extra ones. A registry that refuses writes, at once or after a
 * set number, shows how a failure travels: as an exception from the plain call, as a message from
 * the start-up one.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "storage/file_type_registration.h"
#include "support/memory_registry.h"
#include "support/scripted_services.h"

namespace plenivar {
namespace {

using Values = std::map<std::string, std::string>;  // key -> default value
constexpr auto kClasses = ui::RegistryRoot::ClassesRoot;

// Flattens the store to one value per key. The expectations inside are non-fatal: a value under
// another root or with a name is reported, yet still lands in the map.
Values DefaultValues(const testing::MemoryRegistry& registry) {
  Values values;
  for (const auto& [where, named] : registry.values) {
    EXPECT_EQ(where.first, kClasses) << where.second;
    for (const auto& [name, value] : named) {
      EXPECT_EQ(name, "") << where.second;
      values[where.second] = value;
    }
  }
  return values;
}

// Accepts the first `allowed` writes, then refuses as the system would.
class RefusingRegistry : public testing::MemoryRegistry {
 public:
  explicit RefusingRegistry(int allowed) : allowed_(allowed) {}
  void WriteString(ui::RegistryRoot root, const std::string& key, const std::string& name,
                   const std::string& value) override {
    // The count is tested before it drops, so with 2 allowed the calls see 2, 1 and 0, and the
    // third throws. The throw comes before the base call, so a refused value is never stored.
    if (allowed_-- <= 0) throw ui::RegistryError("Failed to set data for '" + name + "'");
    MemoryRegistry::WriteString(root, key, name, value);
  }

 private:
  int allowed_;
};

const Values kProgramEntries = {
    {".plv", "plv_auto_file"},
    {"plv_auto_file", "Plenivar"},
    {"plv_auto_file\\DefaultIcon", "/opt/plenivar/plenivar,0"},
    {"plv_auto_file\\shell\\open\\command", "\"/opt/plenivar/plenivar\" \"%1\""},
};

TEST(FileTypeRegistration, EveryStartWritesTheSameFourValues) {
  testing::MemoryRegistry registry;
  // Another program's claim on the extension is planted first, to show that registration replaces
  // it rather than keeping it.
  registry.WriteString(kClasses, ".plv", "", "other_program_file");
  RegisterAFile(registry, "/opt/plenivar/plenivar");
  EXPECT_EQ(DefaultValues(registry), kProgramEntries);
  RegisterAFile(registry, "/opt/plenivar/plenivar");
  EXPECT_EQ(DefaultValues(registry), kProgramEntries);
}

struct FileTypeCase {
  const char* extension;
  const char* fileTypeName;
  const char* iconText;
  const char* programPath;
  Values expected;
};

class RegisterFileTypeTest : public ::testing::TestWithParam<FileTypeCase> {};

TEST_P(RegisterFileTypeTest, WritesTheKeysItsArgumentsName) {
  const FileTypeCase& c = GetParam();
  testing::MemoryRegistry registry;
  RegisterFileType(registry, c.extension, c.fileTypeName, "Desc", c.iconText, c.programPath);
  EXPECT_EQ(DefaultValues(registry), c.expected);
}

// In the first case the periods inside "..p.l.v" are dropped to give ".plv", the empty type name
// becomes "plv_auto_file", and the empty icon text leaves out the DefaultIcon key. The second
// shows "abc" gaining its period. The last three expect an empty registry, so unusable arguments
// must be turned down before the first write.
INSTANTIATE_TEST_SUITE_P(
    Arguments, RegisterFileTypeTest,
    ::testing::Values(
        FileTypeCase{"..p.l.v",
                     "",
                     "",
                     "C:\\P\\p.exe",
                     {{".plv", "plv_auto_file"},
                      {"plv_auto_file", "Desc"},
                      {"plv_auto_file\\shell\\open\\command", "\"C:\\P\\p.exe\" \"%1\""}}},
        FileTypeCase{"abc",
                     "Abc.Document",
                     "p.exe,1",
                     "p.exe",
                     {{".abc", "Abc.Document"},
                      {"Abc.Document", "Desc"},
                      {"Abc.Document\\DefaultIcon", "p.exe,1"},
                      {"Abc.Document\\shell\\open\\command", "\"p.exe\" \"%1\""}}},
        FileTypeCase{".", "", "p.exe,0", "p.exe", {}}, FileTypeCase{".plv", "", "p.exe,0", "", {}},
        // A quote would let the rest of the path run as arguments of the command.
        FileTypeCase{".plv", "", "x,0", "/tmp/a\" \"--evil", {}}));

TEST(FileTypeRegistration, ARefusedWriteStopsAndKeepsWhatWasWritten) {
  RefusingRegistry registry(2);
  try {
    RegisterAFile(registry, "/opt/plenivar/plenivar");
    FAIL() << "the refusal was not passed on";
  } catch (const ui::RegistryError& e) {
    EXPECT_STREQ(e.what(), "Failed to set data for ''");
  }
  // There is no rollback: the extension and the description were written first and stay, while the
  // icon and the command are absent.
  EXPECT_EQ(DefaultValues(registry),
            (Values{{".plv", "plv_auto_file"}, {"plv_auto_file", "Plenivar"}}));
}

TEST(FileTypeRegistration, StartUpShowsARefusalAndGoesOn) {
  testing::ScriptedServices services;
  // If the start-up call let the exception out, this test would fail, so returning normally is
  // part of what is checked here.
  services.registry.refuseWrites = true;
  RegisterAFileAtStartUp(services, "/opt/plenivar/plenivar");
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].kind, ui::MessageKind::Error);
  EXPECT_EQ(services.messages[0].text, "Failed to set data for ''");

  services.registry.refuseWrites = false;
  services.messages.clear();
  RegisterAFileAtStartUp(services, "/opt/plenivar/plenivar");
  EXPECT_TRUE(services.messages.empty());
  EXPECT_EQ(DefaultValues(services.registry), kProgramEntries);
}

}  // namespace
}  // namespace plenivar
