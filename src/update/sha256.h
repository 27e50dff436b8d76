#pragma once
// SHA-256 (FIPS 180-4), to check a downloaded update against the checksum its
// page names before anything starts it.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace plenivar {

class Sha256 {
 public:
  using Digest = std::array<std::uint8_t, 32>;

  Sha256();
  void Update(const void* data, std::size_t size);
  void Update(std::string_view data) { Update(data.data(), data.size()); }
  // Ends the hash; the object then starts afresh.
  Digest Final();

  static Digest Of(std::string_view data);
  // Lower-case hexadecimal.
  static std::string Hex(const Digest& digest);
  // 64 hexadecimal digits of either case, surrounding blanks allowed; else nothing.
  static std::optional<Digest> ParseHex(std::string_view text);
  // The digest of a file's bytes; nothing when it cannot be read.
  static std::optional<Digest> OfFile(const std::string& path);

 private:
  void Reset();
  void Block(const std::uint8_t* block);

  std::array<std::uint32_t, 8> state_{};
  std::array<std::uint8_t, 64> buffer_{};
  std::size_t buffered_ = 0;
  std::uint64_t length_ = 0;  // bytes
};

}  // namespace plenivar
