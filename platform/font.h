#pragma once

#include <functional>
#include <string>

#include "platform/colors.h"

// A font as the windows describe it: face name, character height in pixels,
// style and colour. The face names of the old system are mapped when drawn
// ("Arial", "MS Sans Serif" -> Liberation Sans, "Times New Roman" ->
// Liberation Serif; "Symbol" draws its bullet $B7 and minus $2D as U+2022 and
// U+2212).
//
// The owner (a control, a canvas) registers a change hook; every setter and
// every assignment calls it. Copies carry the values, never the hook.
class TFont {
 public:
  TFont() = default;
  TFont(std::string name, int size, bool bold = false)
      : name_(std::move(name)), size_(size), bold_(bold) {}
  TFont(const TFont& other) { CopyValues(other); }
  TFont& operator=(const TFont& other);
  bool operator==(const TFont& other) const;

  const std::string& Name() const { return name_; }
  void SetName(const std::string& name);
  // The character height in pixels (the em size).
  int Size() const { return size_; }
  void SetSize(int pixels);
  bool Bold() const { return bold_; }
  void SetBold(bool bold);
  bool Italic() const { return italic_; }
  void SetItalic(bool italic);
  bool Underline() const { return underline_; }
  void SetUnderline(bool underline);
  TColor Color() const { return color_; }
  void SetColor(TColor color);

  void SetChangeHook(std::function<void()> hook) { changed_ = std::move(hook); }

 private:
  void CopyValues(const TFont& other);
  void Changed();

  std::string name_ = "MS Sans Serif";
  int size_ = 11;
  bool bold_ = false;
  bool italic_ = false;
  bool underline_ = false;
  TColor color_ = clWindowText;
  std::function<void()> changed_;
};
