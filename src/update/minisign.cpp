/*
 * Parses minisign keys and signatures and checks them with libsodium. Both Parse functions split
 * the text into lines and decode base64 to an exact length: two algorithm letters, eight bytes of
 * key id, then the key or signature. VerifiesFile calls IsFrom first, which ties the trusted
 * comment to the key, and reads the file only after that succeeds. Malformed text gives no value,
 * and a failed check gives false.
 */
#include "update/minisign.h"

#include <sodium.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/utf8_path.h"

namespace plenivar {

namespace {

constexpr std::string_view kUntrustedPrefix = "untrusted comment: ";
constexpr std::string_view kTrustedPrefix = "trusted comment: ";
constexpr std::size_t kAlgorithmSize = 2;

// Initialises libsodium once, on first use. sodium_init returns 1 when it has already run, so only
// a negative result is a failure.
bool SodiumReady() {
  static const bool ready = sodium_init() >= 0;
  return ready;
}

// The views point into `text`, which must outlive them. A final newline adds no empty line:
// "a\nb\n" gives two.
std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// Exactly `size` bytes from the base64 text, else nothing.
std::optional<std::vector<unsigned char>> Decode(std::string_view base64, std::size_t size) {
  if (!SodiumReady() || base64.empty()) return std::nullopt;
  // The spare byte lets a text that decodes to one byte too many show up as a wrong `length`.
  std::vector<unsigned char> bytes(size + 1);
  std::size_t length = 0;
  const char* end = nullptr;
  // Decoding can stop early at a foreign character and still succeed, so `end` must be compared
  // with the end of the text.
  if (sodium_base642bin(bytes.data(), bytes.size(), base64.data(), base64.size(), nullptr, &length,
                        &end, sodium_base64_VARIANT_ORIGINAL) != 0 ||
      end != base64.data() + base64.size() || length != size)
    return std::nullopt;
  bytes.resize(size);
  return bytes;
}

template <std::size_t N>
void CopyInto(std::array<unsigned char, N>& target, const unsigned char* source) {
  std::copy(source, source + N, target.begin());
}

bool Verify(const std::array<unsigned char, 64>& signature, const unsigned char* message,
            std::size_t size, const MinisignPublicKey& key) {
  return crypto_sign_verify_detached(signature.data(), message, size, key.key.data()) == 0;
}

}  // namespace

std::optional<MinisignPublicKey> MinisignPublicKey::Parse(std::string_view text) {
  std::string_view line;
  for (std::string_view candidate : Lines(text)) {
    candidate = Trimmed(candidate);
    if (candidate.empty() || candidate.starts_with(kUntrustedPrefix)) continue;
    // A second line of data is refused rather than choosing between the two.
    if (!line.empty()) return std::nullopt;
    line = candidate;
  }
  // 2 + 8 + 32 = 42 bytes. If no key line was found, `line` is empty and Decode returns nothing.
  const auto bytes = Decode(line, kAlgorithmSize + 8 + 32);
  if (!bytes || (*bytes)[0] != 'E' || (*bytes)[1] != 'd') return std::nullopt;
  MinisignPublicKey key;
  CopyInto(key.keyId, bytes->data() + kAlgorithmSize);
  CopyInto(key.key, bytes->data() + kAlgorithmSize + 8);
  return key;
}

std::optional<MinisignSignature> MinisignSignature::Parse(std::string_view text) {
  const std::vector<std::string_view> lines = Lines(text);
  // The line count is tested first, as the indexing below relies on it.
  if (lines.size() < 4 || !lines[0].starts_with(kUntrustedPrefix) ||
      !lines[2].starts_with(kTrustedPrefix))
    return std::nullopt;
  // After the fourth line only blank lines are accepted.
  for (std::size_t i = 4; i < lines.size(); ++i)
    if (!Trimmed(lines[i]).empty()) return std::nullopt;
  const auto signature = Decode(Trimmed(lines[1]), kAlgorithmSize + 8 + 64);
  const auto global = Decode(Trimmed(lines[3]), 64);
  if (!signature || !global || (*signature)[0] != 'E') return std::nullopt;
  MinisignSignature result;
  // The second letter decides what VerifiesFile checks: "D" the hash of the file, "d" its bytes.
  if ((*signature)[1] == 'D')
    result.prehashed = true;
  else if ((*signature)[1] != 'd')
    return std::nullopt;
  CopyInto(result.keyId, signature->data() + kAlgorithmSize);
  CopyInto(result.signature, signature->data() + kAlgorithmSize + 8);
  // Kept untrimmed, because the global signature covers these exact bytes; an altered blank would
  // make IsFrom fail.
  result.trustedComment = std::string(lines[2].substr(kTrustedPrefix.size()));
  CopyInto(result.globalSignature, global->data());
  return result;
}

bool MinisignSignature::IsFrom(const MinisignPublicKey& key) const {
  // The key id only rules out other keys early; the signature check below is what decides.
  if (!SodiumReady() || keyId != key.keyId) return false;
  std::vector<unsigned char> message(signature.begin(), signature.end());
  message.insert(message.end(), trustedComment.begin(), trustedComment.end());
  return Verify(globalSignature, message.data(), message.size(), key);
}

bool MinisignSignature::VerifiesFile(const MinisignPublicKey& key, const std::string& path,
                                     std::size_t maxBytes) const {
  if (!IsFrom(key)) return false;
  const std::filesystem::path file = ui::PathOf(path);
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) return false;
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  std::vector<unsigned char> content;
  crypto_generichash_state hash;
  // The maximum output size is 64 bytes, and the size given here must match the one passed to the
  // final call.
  crypto_generichash_init(&hash, nullptr, 0, crypto_generichash_BYTES_MAX);
  std::size_t total = 0;
  char buffer[64 * 1024];
  while (in) {
    in.read(buffer, sizeof buffer);
    // The last read usually comes up short and sets the fail state, yet its bytes count, so they
    // are handled before the loop tests the stream again.
    const auto got = static_cast<std::size_t>(in.gcount());
    total += got;
    // Tested before the bytes are used, so `content` never exceeds `maxBytes`; a file of exactly
    // that size passes.
    if (total > maxBytes) return false;
    const auto* bytes = reinterpret_cast<const unsigned char*>(buffer);
    if (prehashed)
      crypto_generichash_update(&hash, bytes, got);
    else
      content.insert(content.end(), bytes, bytes + got);
  }
  // Reaching the end is normal; only a real read error is refused, since the data would be
  // incomplete.
  if (in.bad()) return false;
  // The plain kind needs the whole file in memory, while the pre-hashed kind keeps only the hash
  // state.
  if (!prehashed) return Verify(signature, content.data(), content.size(), key);
  std::array<unsigned char, crypto_generichash_BYTES_MAX> digest{};
  crypto_generichash_final(&hash, digest.data(), digest.size());
  return Verify(signature, digest.data(), digest.size(), key);
}

}  // namespace plenivar
