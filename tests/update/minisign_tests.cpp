// Release signatures: the minisign tool's own files and the test's libsodium
// ones read and verified alike; whatever is changed, or comes from another
// key, does not verify; texts that are no key or signature are refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/temp_folder.h"
#include "support/test_signer.h"
#include "update/minisign.h"

namespace plenivar {
namespace {

namespace fs = std::filesystem;
using testing::ReadText;

// Checks the reading of minisign files in both directions: signatures made by the installed
// minisign command are parsed and verified by MinisignSignature, and signatures built by
// TestSigner are put to the command as well. The fixture gives a test its own temporary folder,
// where Write leaves the files, since both the command and VerifiesFile take files by path. Key
// and signature are parsed from text first; the signature is then asked about that key and a file.
// The parse test works on strings alone and does without the fixture.
class MinisignTest : public ::testing::Test {
 protected:
  MinisignTest() {}
  fs::path Write(const std::string& name, const std::string& content) const {
    std::ofstream(folder / name, std::ios::binary) << content;
    return folder / name;
  }
  testing::TempFolder made{"plenivar_minisign"};
  // Bound to the path inside `made`, so `made` has to be declared, and thereby built, first.
  const fs::path& folder = made.Path();
};

TEST_F(MinisignTest, TheToolsSignaturesVerifyOnlyForTheirFileAndKey) {
  const testing::MinisignTool tool(folder / "keys");
  const auto key = MinisignPublicKey::Parse(tool.PublicKeyFile());
  ASSERT_TRUE(key) << "the whole .pub file";
  // Drops the comment line, the first of the .pub file, and keeps what follows its newline.
  const std::string keyLine = tool.PublicKeyFile().substr(tool.PublicKeyFile().find('\n') + 1);
  ASSERT_TRUE(MinisignPublicKey::Parse(keyLine)) << "its key line alone";
  const auto otherKey = MinisignPublicKey::Parse(testing::TestSigner().PublicKeyLine());
  ASSERT_TRUE(otherKey);

  for (const bool legacy : {false, true}) {
    SCOPED_TRACE(legacy ? "plain" : "pre-hashed");
    // Written anew in each round, because the end of the round appends a byte. The size is 70006
    // bytes, below the bound of 1 << 20 and above the one of 1000 used further down.
    const fs::path file = Write("plvr107.exe", std::string(70000, 'U') + "update");
    const auto signature = MinisignSignature::Parse(tool.Sign(file, "plenivar 1.0.07", legacy));
    ASSERT_TRUE(signature);
    EXPECT_EQ(signature->prehashed, !legacy);
    EXPECT_EQ(signature->trustedComment, "plenivar 1.0.07");
    EXPECT_TRUE(signature->IsFrom(*key));
    EXPECT_TRUE(signature->VerifiesFile(*key, file.string(), 1 << 20));

    EXPECT_FALSE(signature->IsFrom(*otherKey));
    EXPECT_FALSE(signature->VerifiesFile(*otherKey, file.string(), 1 << 20));
    EXPECT_FALSE(signature->VerifiesFile(*key, file.string(), 1000)) << "beyond the bound";
    EXPECT_FALSE(signature->VerifiesFile(*key, (folder / "missing").string(), 1 << 20));

    // File and file signature still match here. Only the second signature, made over the first one
    // and the trusted comment, no longer does.
    MinisignSignature otherComment = *signature;
    otherComment.trustedComment = "plenivar 1.0.09";
    EXPECT_FALSE(otherComment.IsFrom(*key));
    EXPECT_FALSE(otherComment.VerifiesFile(*key, file.string(), 1 << 20));

    std::ofstream(file, std::ios::binary | std::ios::app) << "x";
    EXPECT_FALSE(signature->VerifiesFile(*key, file.string(), 1 << 20)) << "changed after signing";
  }
}

TEST_F(MinisignTest, TheTestsOwnSignaturesAreTheToolsFormat) {
  const testing::MinisignTool tool(folder / "keys");
  const testing::TestSigner signer;
  const auto key = MinisignPublicKey::Parse(signer.PublicKeyLine());
  ASSERT_TRUE(key);
  const fs::path file = Write("plvr107.exe", "the update");
  for (const bool legacy : {false, true}) {
    SCOPED_TRACE(legacy ? "plain" : "pre-hashed");
    const fs::path signatureFile =
        Write("plvr107.exe.minisig", signer.Sign("the update", "plenivar 1.0.07", legacy));
    // The tool is handed the test signer's key line, so its own key pair plays no part.
    EXPECT_TRUE(tool.Verifies(file, signatureFile, signer.PublicKeyLine()));
    const auto signature = MinisignSignature::Parse(ReadText(signatureFile));
    ASSERT_TRUE(signature);
    EXPECT_TRUE(signature->VerifiesFile(*key, file.string(), 1 << 20));
  }
}

TEST(MinisignParseTest, RefusesWhatIsNoKeyOrSignature) {
  const testing::TestSigner signer;
  const std::string key = signer.PublicKeyLine();
  const char* keys[] = {"", "not base64 at all!", "RWQ=", "untrusted comment: only a comment"};
  for (const char* text : keys) EXPECT_FALSE(MinisignPublicKey::Parse(text)) << text;
  // The key is 2 + 8 + 32 = 42 bytes, 56 characters without padding. Cutting four leaves valid
  // base64 of 39 bytes, so only the length is wrong.
  EXPECT_FALSE(MinisignPublicKey::Parse(key.substr(0, key.size() - 4))) << "cut short";
  EXPECT_FALSE(MinisignPublicKey::Parse(key + "\n" + key)) << "two keys";
  std::string otherAlgorithm = key;
  otherAlgorithm[1] = 'X';  // "RW" is the base64 of "Ed"
  EXPECT_FALSE(MinisignPublicKey::Parse(otherAlgorithm));
  EXPECT_TRUE(MinisignPublicKey::Parse(" " + key + " \r\n"));

  const std::string good = signer.Sign("file", "plenivar 1.0.07");
  ASSERT_TRUE(MinisignSignature::Parse(good));
  // Edits a fresh copy of the good text at the first match. `from` has to occur in it: with npos,
  // replace throws std::out_of_range.
  auto replaced = [&](const std::string& from, const std::string& to) {
    std::string text = good;
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  const std::string lines[] = {
      good.substr(0, good.find("trusted comment: plenivar")),
      replaced("untrusted comment: ", "comment: "),
      replaced("\ntrusted comment: ", "\ntrusted: "),
      replaced("\nRU", "\nR!"),
      replaced("\nRU", "\nRX"),
      good + "one line too many\n",
      "<html>Not Found</html>",
  };
  for (const std::string& text : lines) EXPECT_FALSE(MinisignSignature::Parse(text)) << text;
}

}  // namespace
}  // namespace plenivar
