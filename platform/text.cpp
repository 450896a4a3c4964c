/*
 * Converts text between Windows-1252 bytes and UTF-8 one character at a time, and changes letter
 * case by table lookup. Both string conversions go through the single-character functions, which
 * leave the mapping itself to the cp1252 helpers. The case tables are built at compile time, so a
 * lookup costs one array read and needs no locale.
 */
#include "platform/text.h"

#include <array>
#include <cstdint>

#include "platform/cp1252.h"

namespace {

// Plain char may be signed; without this cast a byte such as 0xE9 would turn into a negative table
// index.
unsigned char Byte(char c) { return static_cast<unsigned char>(c); }

// The letter pairs of Windows-1252 beyond ASCII and Latin-1: Š, Œ, Ž, Ÿ.
constexpr std::array<std::array<unsigned char, 2>, 4> kExtraPairs = {
    {{0x8A, 0x9A}, {0x8C, 0x9C}, {0x8E, 0x9E}, {0x9F, 0xFF}}};

struct CaseTables {
  std::array<unsigned char, 256> upper{};
  std::array<unsigned char, 256> lower{};
};

// Both tables start as the identity, so bytes that are not letters, and letters without a partner,
// map to themselves. Each pair then writes both directions: 'A' and 'a' set upper[0x61] = 0x41 and
// lower[0x41] = 0x61.
constexpr CaseTables MakeCaseTables() {
  CaseTables tables;
  for (unsigned byte = 0; byte < 256; ++byte) {
    tables.upper[byte] = static_cast<unsigned char>(byte);
    tables.lower[byte] = static_cast<unsigned char>(byte);
  }
  auto pair = [&tables](unsigned upper, unsigned lower) {
    tables.upper[lower] = static_cast<unsigned char>(upper);
    tables.lower[upper] = static_cast<unsigned char>(lower);
  };
  for (unsigned c = 'A'; c <= 'Z'; ++c) pair(c, c + 0x20);
  // À..Þ and à..þ, except × and ÷; ß has no single-byte capital.
  for (unsigned c = 0xC0; c <= 0xDE; ++c)
    if (c != 0xD7) pair(c, c + 0x20);
  for (const auto& extra : kExtraPairs) pair(extra[0], extra[1]);
  return tables;
}

constexpr CaseTables kCase = MakeCaseTables();

// Examples: U+00E9 takes two bytes, C3 A9; the euro sign U+20AC takes three, E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    // Windows-1252 reaches no further than the basic plane.
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

}  // namespace

char32_t Cp1252ToUnicode(char c) { return cp1252::ToUnicode(Byte(c)); }

std::optional<char> UnicodeToCp1252(char32_t codePoint) { return cp1252::FromUnicode(codePoint); }

std::string Cp1252ToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) AppendUtf8(out, Cp1252ToUnicode(c));
  return out;
}

std::string Utf8ToCp1252(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t pos = 0;
  while (pos < text.size()) {
    // Nothing else here advances pos, so the loop ends only because NextCodePoint moves it
    // forward.
    const std::optional<char32_t> cp = cp1252::NextCodePoint(text, pos);
    const std::optional<char> c = cp ? UnicodeToCp1252(*cp) : std::nullopt;
    out += c.value_or('?');
  }
  return out;
}

char UpperCase1252(char c) { return static_cast<char>(kCase.upper[Byte(c)]); }
char LowerCase1252(char c) { return static_cast<char>(kCase.lower[Byte(c)]); }

std::string UpperCase1252(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = UpperCase1252(c);
  return out;
}

std::string LowerCase1252(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = LowerCase1252(c);
  return out;
}

std::string CutToCapacity(std::string_view text, std::size_t capacity) {
  return std::string(text.substr(0, capacity));
}
