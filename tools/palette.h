#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "tools/bmp_image.h"

// The named colours of colours.txt. The standard ones are the 16 colours of
// the team editor's colour grid, the only ones a club may wear.
class Palette {
 public:
  // Throws InputError for a faulty file.
  static Palette Read(const std::string& path);

  std::optional<Rgb> Find(const std::string& name) const;
  std::optional<Rgb> FindStandard(const std::string& name) const;

 private:
  std::map<std::string, Rgb> standard_;
  std::map<std::string, Rgb> others_;
};

// The Windows colour value $00BBGGRR of a colour.
std::int32_t WindowsColour(Rgb colour);
