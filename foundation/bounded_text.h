#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/text.h"

// A Windows-1252 text field of a record that never holds more than
// `Capacity` bytes: whatever is assigned is cut to the field's size.
template <std::size_t Capacity>
class BoundedText {
 public:
  static constexpr std::size_t kCapacity = Capacity;

  BoundedText() = default;
  BoundedText(std::string_view text) : text_(CutToCapacity(text, Capacity)) {}  // NOLINT
  BoundedText& operator=(std::string_view text) {
    text_ = CutToCapacity(text, Capacity);
    return *this;
  }

  const std::string& str() const { return text_; }
  operator const std::string&() const { return text_; }  // NOLINT: reads like a string
  operator std::string_view() const { return text_; }    // NOLINT
  bool empty() const { return text_.empty(); }
  std::size_t size() const { return text_.size(); }

  bool operator==(const BoundedText&) const = default;
  friend bool operator==(const BoundedText& a, std::string_view b) { return a.text_ == b; }

 private:
  std::string text_;
};
