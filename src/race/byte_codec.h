// The bytes of the game's small binary files (replays, ghost laps): little-endian numbers,
// texts of up to 255 bytes after their length, and minimal LEB128 lengths. The reader trusts
// nothing: reading past the end or a padded length is a Refusal with its reason.
#pragma once

#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

namespace qxbytes {

// The unsigned integer as wide as T, to move T's bit pattern byte by byte.
template <typename T>
using Bits = std::conditional_t<sizeof(T) == 1, uint8_t,
                                std::conditional_t<sizeof(T) == 2, uint16_t,
                                                   std::conditional_t<sizeof(T) == 4, uint32_t, uint64_t>>>;

struct Refusal : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Writer {
 public:
  void Bytes(const void* data, size_t n) { out_.append(static_cast<const char*>(data), n); }
  // Little-endian on every machine: the bytes of the value's bit pattern, low first.
  template <typename T>
  void Number(T value) {
    Bits<T> bits;
    std::memcpy(&bits, &value, sizeof(T));
    for (size_t i = 0; i < sizeof(T); ++i) out_.push_back(static_cast<char>((uint64_t(bits) >> (8 * i)) & 0xFF));
  }
  void Text(const std::string& text) {
    const size_t n = text.size() > 255 ? 255 : text.size();
    Number<uint8_t>(static_cast<uint8_t>(n));
    Bytes(text.data(), n);
  }
  void Varint(uint32_t value) {
    while (value >= 0x80) {
      out_.push_back(static_cast<char>((value & 0x7F) | 0x80));
      value >>= 7;
    }
    out_.push_back(static_cast<char>(value));
  }
  std::string Take() { return std::move(out_); }

 private:
  std::string out_;
};

class Reader {
 public:
  explicit Reader(std::string_view bytes) : in_(bytes) {}
  void Bytes(void* data, size_t n) {
    if (in_.size() - pos_ < n) throw Refusal("truncated");
    std::memcpy(data, in_.data() + pos_, n);
    pos_ += n;
  }
  template <typename T>
  T Number() {
    unsigned char raw[sizeof(T)];
    Bytes(raw, sizeof(T));
    uint64_t wide = 0;
    for (size_t i = 0; i < sizeof(T); ++i) wide |= static_cast<uint64_t>(raw[i]) << (8 * i);
    const Bits<T> bits = static_cast<Bits<T>>(wide);
    T value;
    std::memcpy(&value, &bits, sizeof(T));
    return value;
  }
  // The file's four-byte mark; refused with notOurs when it is another.
  void Magic(const char (&magic)[4], const char* notOurs) {
    char read[4];
    Bytes(read, sizeof read);
    if (std::memcmp(read, magic, sizeof read) != 0) throw Refusal(notOurs);
  }
  std::string Text() {
    const size_t n = Number<uint8_t>();
    std::string text(n, '\0');
    Bytes(text.data(), n);
    return text;
  }
  uint32_t Varint() {
    uint32_t value = 0;
    for (int shift = 0; shift < 35; shift += 7) {
      const uint8_t byte = Number<uint8_t>();
      if (shift == 28 && (byte & 0x70)) throw Refusal("a run length is out of range");
      value |= static_cast<uint32_t>(byte & 0x7F) << shift;
      if (!(byte & 0x80)) {
        // One way to write each length: a padded one is not ours.
        if (byte == 0 && shift > 0) throw Refusal("a run length is out of range");
        return value;
      }
    }
    throw Refusal("a run length is out of range");
  }
  bool AtEnd() const { return pos_ == in_.size(); }

 private:
  std::string_view in_;
  size_t pos_ = 0;
};

}  // namespace qxbytes
