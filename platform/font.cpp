/*
 * Changes a font's values and tells its owner through the hook, but only when a value really
 * differs. Setters store first and call Changed last, so the hook reads the new value.
 */
#include "platform/font.h"

TFont& TFont::operator=(const TFont& other) {
  // Six differing values still make one hook call, after all of them are copied.
  if (this != &other && !(*this == other)) {
    CopyValues(other);
    Changed();
  }
  return *this;
}

bool TFont::operator==(const TFont& other) const {
  return name_ == other.name_ && size_ == other.size_ && bold_ == other.bold_ &&
         italic_ == other.italic_ && underline_ == other.underline_ && color_ == other.color_;
}

// Leaves the hook out, so each font goes on reporting to its own owner.
void TFont::CopyValues(const TFont& other) {
  name_ = other.name_;
  size_ = other.size_;
  bold_ = other.bold_;
  italic_ = other.italic_;
  underline_ = other.underline_;
  color_ = other.color_;
}

void TFont::Changed() {
  if (changed_) changed_();
}

void TFont::SetName(const std::string& name) {
  if (name_ == name) return;
  name_ = name;
  Changed();
}

void TFont::SetSize(int pixels) {
  if (size_ == pixels) return;
  size_ = pixels;
  Changed();
}

void TFont::SetBold(bool bold) {
  if (bold_ == bold) return;
  bold_ = bold;
  Changed();
}

void TFont::SetItalic(bool italic) {
  if (italic_ == italic) return;
  italic_ = italic;
  Changed();
}

void TFont::SetUnderline(bool underline) {
  if (underline_ == underline) return;
  underline_ = underline;
  Changed();
}

void TFont::SetColor(TColor color) {
  if (color_ == color) return;
  color_ = color;
  Changed();
}
