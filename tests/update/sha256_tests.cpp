// SHA-256 against the standard test vectors, fed whole and in pieces that
// cross the 64-byte blocks and the padding boundary.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "update/sha256.h"

namespace plenivar {
namespace {

// Compares digests as hex text: whole messages go through Of, pieces through Update calls closed
// by Final, and both have to give the listed value. ParseHex and OfFile are measured against Of,
// so their tests mean something only while the vector test passes. The other tests add lengths,
// letter case, reuse of an object and file content that the vectors leave out.
struct Vector {
  std::string message;
  const char* digest;
};

std::vector<Vector> Vectors() {
  return {
      {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
      {"abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmnopqrlmn"
       "opqrsmnopqrstnopqrstu",
       "cf5b16a778af8380036ce59e7b0492370b249b11e8f07a51afac45037afee9d1"},
      {std::string(1000000, 'a'),
       "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
  };
}

TEST(Sha256Test, StandardVectorsWholeAndInPieces) {
  for (const Vector& v : Vectors()) {
    SCOPED_TRACE(v.message.substr(0, 20));
    EXPECT_EQ(Sha256::Hex(Sha256::Of(v.message)), v.digest);
    // Sizes 55, 63 and 65 leave a part-filled 64-byte block between calls, 64 does not, and 1000
    // is 15 blocks and 40 bytes.
    for (std::size_t piece : {1u, 55u, 63u, 64u, 65u, 1000u}) {
      Sha256 hash;
      // An empty message makes no Update call, so Final has to work on an untouched object.
      for (std::size_t at = 0; at < v.message.size(); at += piece)
        hash.Update(std::string_view(v.message).substr(at, piece));
      EXPECT_EQ(Sha256::Hex(hash.Final()), v.digest) << "pieces of " << piece;
    }
  }
}

TEST(Sha256Test, LengthsAroundThePaddingBoundary) {
  // 55 bytes still fit the length in their block, 56 need another one.
  EXPECT_EQ(Sha256::Hex(Sha256::Of(std::string(55, 'a'))),
            "9f4390f8d30c2dd92ec9f095b65e2b9ae9b0a925a5258e241c9f1e910f734318");
  // With one padding byte and eight length bytes, 55 makes exactly 64 and 56 makes 65.
  EXPECT_EQ(Sha256::Hex(Sha256::Of(std::string(56, 'a'))),
            "b35439a4ac6f0948b6d6f9e3c6af0f5f590ce20f1bde7090ef7970686ec6738a");
  EXPECT_EQ(Sha256::Hex(Sha256::Of(std::string(64, 'a'))),
            "ffe054fe7ae0cb6dc65c3af9b61d5209f439851db43d0ba5997337df154668eb");
}

TEST(Sha256Test, FinalStartsAfresh) {
  Sha256 hash;
  hash.Update("abc");
  // The digest is dropped; the call is there to leave the object ready for a new message.
  hash.Final();
  hash.Update("abc");
  EXPECT_EQ(Sha256::Hex(hash.Final()),
            "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST(Sha256Test, ReadsHexOfEitherCaseAndRefusesTheRest) {
  const std::string good = "BA7816BF8F01CFEA414140DE5DAE2223b00361a396177a9cb410ff61f20015ad";
  ASSERT_TRUE(Sha256::ParseHex(good));
  EXPECT_EQ(*Sha256::ParseHex(good), Sha256::Of("abc"));
  EXPECT_TRUE(Sha256::ParseHex("  " + good + " "));
  // The last two have the right 64 characters and are refused for what the characters are.
  for (const std::string& bad : {std::string(), good.substr(1), good + "0",
                                 good.substr(0, 63) + "g", "sha256:" + good.substr(7)})
    EXPECT_FALSE(Sha256::ParseHex(bad)) << bad;
}

TEST(Sha256Test, HashesAFileAndNothingForAMissingOne) {
  const auto path = std::filesystem::temp_directory_path() / "plenivar_sha256_test.bin";
  {
    std::ofstream file(path, std::ios::binary);
    // 70005 bytes with a zero among them: the hash must neither stop at the zero nor treat the
    // content as text.
    file << std::string(70000, 'a') << '\0' << "tail";
  }
  EXPECT_EQ(Sha256::OfFile(path.string()),
            Sha256::Of(std::string(70000, 'a') + std::string(1, '\0') + "tail"));
  std::filesystem::remove(path);
  EXPECT_FALSE(Sha256::OfFile(path.string()));
}

}  // namespace
}  // namespace plenivar
