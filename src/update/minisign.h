#pragma once
// Signatures in the minisign format, verified with libsodium: the maker signs
// each release with an Ed25519 key, and the program holds the public half.
// A signature file has four lines: an untrusted comment, the signature of the
// file (of its BLAKE2b-512 hash for the pre-hashed kind "ED", of its bytes for
// the plain kind "Ed"), a trusted comment, and a global signature over the
// file's signature followed by the trusted comment.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace plenivar {

using MinisignKeyId = std::array<unsigned char, 8>;

struct MinisignPublicKey {
  MinisignKeyId keyId{};
  std::array<unsigned char, 32> key{};

  // The key line of a minisign .pub file (also the whole file); nothing when
  // it does not decode to an Ed25519 key.
  static std::optional<MinisignPublicKey> Parse(std::string_view text);
};

struct MinisignSignature {
  bool prehashed = false;
  MinisignKeyId keyId{};
  std::array<unsigned char, 64> signature{};
  std::string trustedComment;
  std::array<unsigned char, 64> globalSignature{};

  // A .minisig file; nothing when it is not one.
  static std::optional<MinisignSignature> Parse(std::string_view text);

  // Made by `key`, with its trusted comment unchanged?
  bool IsFrom(const MinisignPublicKey& key) const;
  // Do the bytes of the file at `path` (at most `maxBytes` of them) carry
  // this signature by `key`? False also when the file cannot be read.
  bool VerifiesFile(const MinisignPublicKey& key, const std::string& path,
                    std::size_t maxBytes) const;
};

}  // namespace plenivar
