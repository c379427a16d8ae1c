// The bytes of a saved race: every value that decides what happens next, written one after
// the other into a buffer kept between saves, and read back in the same order. Not a file
// format: a saved race is put back into the same game version on the same track. The
// machines we build for are little-endian, so a race saved on one reads on another.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

static_assert(std::endian::native == std::endian::little, "saved races are little-endian");

// Where each part of a saved race begins, so that two saves that differ can say where: "ship
// 3 motion", "weapon 12". Only asked for when a difference is looked for.
struct TStateMark {
  size_t offset = 0;
  const char* part = "";
  int index = -1;
};
using TStateMarks = std::vector<TStateMark>;

class TStateWriter {
 public:
  // Appends to out (cleared first); marks, when given, gets the parts.
  explicit TStateWriter(std::vector<uint8_t>& out, TStateMarks* marks = nullptr) : out_(out), marks_(marks) {
    out_.clear();
    if (marks_) marks_->clear();
  }
  void Part(const char* name, int index = -1) {
    if (marks_) marks_->push_back({out_.size(), name, index});
  }
  template <typename T>
  void Put(T value) {
    static_assert(std::is_arithmetic_v<T> || std::is_enum_v<T>);
    const size_t at = out_.size();
    out_.resize(at + sizeof(T));
    std::memcpy(out_.data() + at, &value, sizeof(T));
  }
  void Text(const std::string& text) {
    Put(static_cast<uint32_t>(text.size()));
    out_.insert(out_.end(), text.begin(), text.end());
  }

 private:
  std::vector<uint8_t>& out_;
  TStateMarks* marks_;
};

// Reading past the end, or a value no race could hold, is a TStateRefusal.
struct TStateRefusal : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class TStateReader {
 public:
  explicit TStateReader(const std::vector<uint8_t>& in) : in_(in) {}
  template <typename T>
  T Get() {
    static_assert(std::is_arithmetic_v<T> || std::is_enum_v<T>);
    if (in_.size() - pos_ < sizeof(T)) throw TStateRefusal("the saved race is cut short");
    T value;
    std::memcpy(&value, in_.data() + pos_, sizeof(T));
    pos_ += sizeof(T);
    return value;
  }
  template <typename T>
  void Get(T& value) {
    value = Get<T>();
  }
  // A count of at most limit; more is a refusal.
  uint32_t Count(uint32_t limit) {
    const uint32_t n = Get<uint32_t>();
    if (n > limit) throw TStateRefusal("the saved race holds too many of something");
    return n;
  }
  std::string Text() {
    const uint32_t n = Count(4096);
    if (in_.size() - pos_ < n) throw TStateRefusal("the saved race is cut short");
    std::string text(reinterpret_cast<const char*>(in_.data() + pos_), n);
    pos_ += n;
    return text;
  }
  bool AtEnd() const { return pos_ == in_.size(); }

 private:
  const std::vector<uint8_t>& in_;
  size_t pos_ = 0;
};
