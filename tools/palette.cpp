/*
 * Reads named colours into two tables, chosen by the section heading above them, and looks them up
 * by exact name. Find searches both tables while FindStandard sees only the first, which is how a
 * caller can limit the choice to standard colours.
 */
#include "tools/palette.h"

#include "tools/input_file.h"

namespace {

// Exactly six hex digits of either case, without a prefix. "FF8000" gives red 255, green 128 and
// blue 0.
std::optional<Rgb> ParseHex(const std::string& text) {
  if (text.size() != 6) return std::nullopt;
  std::uint32_t value = 0;
  for (char c : text) {
    int digit = -1;
    if (c >= '0' && c <= '9') digit = c - '0';
    if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    if (digit < 0) return std::nullopt;
    value = value * 16 + static_cast<std::uint32_t>(digit);
  }
  return Rgb{static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
             static_cast<std::uint8_t>(value)};
}

std::optional<Rgb> Lookup(const std::map<std::string, Rgb>& colours, const std::string& name) {
  const auto found = colours.find(name);
  if (found == colours.end()) return std::nullopt;
  return found->second;
}

}  // namespace

Palette Palette::Read(const std::string& path) {
  const InputFile file = InputFile::Read(path);
  Palette palette;
  // Null until the first heading. A heading may come again, and its colours are then added to the
  // same table.
  std::map<std::string, Rgb>* section = nullptr;
  for (const InputLine& line : file.Lines()) {
    if (line.text == "[standard]") {
      section = &palette.standard_;
      continue;
    }
    if (line.text == "[flags]") {
      section = &palette.others_;
      continue;
    }
    const std::vector<std::string> words = SplitWords(line.text);
    const std::optional<Rgb> colour = words.size() == 2 ? ParseHex(words[1]) : std::nullopt;
    if (!colour) file.Fail(line, "expected <name> <RRGGBB>");
    if (section == nullptr) file.Fail(line, "a colour before [standard] or [flags]");
    // Find looks in both tables, so a name is unique across the sections and not just within one.
    if (palette.Find(words[0])) file.Fail(line, "colour " + words[0] + " named twice");
    (*section)[words[0]] = *colour;
  }
  return palette;
}

std::optional<Rgb> Palette::Find(const std::string& name) const {
  if (auto colour = Lookup(standard_, name)) return colour;
  return Lookup(others_, name);
}

std::optional<Rgb> Palette::FindStandard(const std::string& name) const {
  return Lookup(standard_, name);
}

std::int32_t WindowsColour(Rgb colour) {
  // Red goes into the lowest byte: 255, 128, 0 becomes 255 + 128 * 256 = 33023.
  return static_cast<std::int32_t>(colour.r | (colour.g << 8) | (colour.b << 16));
}
