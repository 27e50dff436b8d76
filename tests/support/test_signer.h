#pragma once
// Release signatures for the tests: key pairs made here with libsodium, and
// the Debian minisign tool itself, to show that what the program reads is
// the format the maker's tool writes.
#include <gtest/gtest.h>
#include <sodium.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace plenivar::testing {

inline std::string Base64(const unsigned char* bytes, std::size_t size) {
  std::string text(sodium_base64_ENCODED_LEN(size, sodium_base64_VARIANT_ORIGINAL), '\0');
  sodium_bin2base64(text.data(), text.size(), bytes, size, sodium_base64_VARIANT_ORIGINAL);
  text.resize(text.size() - 1);  // the terminating zero
  return text;
}

inline std::string ReadText(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

class TestSigner {
 public:
  TestSigner() {
    EXPECT_GE(sodium_init(), 0);
    crypto_sign_keypair(publicKey_.data(), secretKey_.data());
    randombytes_buf(keyId_.data(), keyId_.size());
  }

  // The key line of the .pub file.
  std::string PublicKeyLine() const {
    std::vector<unsigned char> bytes{'E', 'd'};
    bytes.insert(bytes.end(), keyId_.begin(), keyId_.end());
    bytes.insert(bytes.end(), publicKey_.begin(), publicKey_.end());
    return Base64(bytes.data(), bytes.size());
  }

  // A .minisig file for `content`; pre-hashed ("ED") unless `legacy` ("Ed").
  std::string Sign(const std::string& content, const std::string& trustedComment,
                   bool legacy = false) const {
    std::vector<unsigned char> message(content.begin(), content.end());
    if (!legacy) {
      std::vector<unsigned char> digest(crypto_generichash_BYTES_MAX);
      crypto_generichash(digest.data(), digest.size(), message.data(), message.size(), nullptr, 0);
      message = digest;
    }
    std::array<unsigned char, crypto_sign_BYTES> signature{};
    crypto_sign_detached(signature.data(), nullptr, message.data(), message.size(),
                         secretKey_.data());
    std::vector<unsigned char> line{'E', static_cast<unsigned char>(legacy ? 'd' : 'D')};
    line.insert(line.end(), keyId_.begin(), keyId_.end());
    line.insert(line.end(), signature.begin(), signature.end());
    std::vector<unsigned char> global(signature.begin(), signature.end());
    global.insert(global.end(), trustedComment.begin(), trustedComment.end());
    std::array<unsigned char, crypto_sign_BYTES> globalSignature{};
    crypto_sign_detached(globalSignature.data(), nullptr, global.data(), global.size(),
                         secretKey_.data());
    return "untrusted comment: signature from the test's key\n" + Base64(line.data(), line.size()) +
           "\ntrusted comment: " + trustedComment + "\n" +
           Base64(globalSignature.data(), globalSignature.size()) + "\n";
  }

 private:
  std::array<unsigned char, crypto_sign_PUBLICKEYBYTES> publicKey_{};
  std::array<unsigned char, crypto_sign_SECRETKEYBYTES> secretKey_{};
  std::array<unsigned char, 8> keyId_{};
};

// The minisign tool with a key pair of its own (no password) in `folder`.
class MinisignTool {
 public:
  explicit MinisignTool(std::filesystem::path folder) : folder_(std::move(folder)) {
    std::filesystem::create_directories(folder_);
    EXPECT_EQ(Run("-G -W -p " + Quoted(folder_ / "test.pub") + " -s " + Quoted(Key())), 0);
  }
  // The whole .pub file.
  std::string PublicKeyFile() const { return ReadText(folder_ / "test.pub"); }
  // Signs the file as minisign -S -t does; `legacy` adds -l.
  std::string Sign(const std::filesystem::path& file, const std::string& trustedComment,
                   bool legacy = false) const {
    const std::filesystem::path signature = file.string() + ".minisig";
    EXPECT_EQ(Run("-S " + std::string(legacy ? "-l " : "") + "-s " + Quoted(Key()) + " -m " +
                  Quoted(file) + " -x " + Quoted(signature) + " -t " + Quoted(trustedComment)),
              0);
    return ReadText(signature);
  }
  // What the tool itself says of a signature.
  bool Verifies(const std::filesystem::path& file, const std::filesystem::path& signature,
                const std::string& publicKeyLine) const {
    return Run("-V -q -P " + Quoted(publicKeyLine) + " -m " + Quoted(file) + " -x " +
               Quoted(signature)) == 0;
  }

 private:
  static std::string Quoted(const std::filesystem::path& path) { return Quoted(path.string()); }
  static std::string Quoted(const std::string& text) { return "'" + text + "'"; }
  std::filesystem::path Key() const { return folder_ / "test.key"; }
  static int Run(const std::string& arguments) {
    return std::system(("minisign " + arguments + " >/dev/null 2>&1 </dev/null").c_str());
  }
  std::filesystem::path folder_;
};

}  // namespace plenivar::testing
