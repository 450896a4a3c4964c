#include "platform/text.h"

#include <array>
#include <cstdint>

namespace {

// Unicode code points of the Windows-1252 bytes 0x80..0x9F; the rest of the
// code page equals Latin-1. The five undefined bytes map to the C1 controls of
// the same number, so every byte survives a round trip.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88..8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98..9F
};

constexpr std::array<char32_t, 256> MakeCodePage() {
  std::array<char32_t, 256> table{};
  for (unsigned byte = 0; byte < 256; ++byte) table[byte] = byte;
  for (unsigned i = 0; i < kHighControls.size(); ++i) table[0x80 + i] = kHighControls[i];
  return table;
}

constexpr std::array<char32_t, 256> kCodePage = MakeCodePage();

unsigned char Byte(char c) { return static_cast<unsigned char>(c); }

// The letter pairs of Windows-1252 beyond ASCII and Latin-1: Š, Œ, Ž, Ÿ.
constexpr std::array<std::array<unsigned char, 2>, 4> kExtraPairs = {
    {{0x8A, 0x9A}, {0x8C, 0x9C}, {0x8E, 0x9E}, {0x9F, 0xFF}}};

struct CaseTables {
  std::array<unsigned char, 256> upper{};
  std::array<unsigned char, 256> lower{};
};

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

// What the lead byte of a UTF-8 sequence announces.
struct Utf8Lead {
  int length;
  char32_t bits;
  char32_t minimum;  // smaller values are overlong encodings
};

std::optional<Utf8Lead> ReadLead(unsigned char lead) {
  if ((lead & 0xE0) == 0xC0) return Utf8Lead{2, lead & 0x1Fu, 0x80};
  if ((lead & 0xF0) == 0xE0) return Utf8Lead{3, lead & 0x0Fu, 0x800};
  if ((lead & 0xF8) == 0xF0) return Utf8Lead{4, lead & 0x07u, 0x10000};
  return std::nullopt;
}

// Decodes one UTF-8 character at `pos` and advances past it; a malformed
// sequence (bad lead, missing continuation, overlong, surrogate, beyond
// U+10FFFF) yields nothing and skips one byte.
std::optional<char32_t> NextCodePoint(std::string_view text, std::size_t& pos) {
  const unsigned char first = Byte(text[pos++]);
  if (first < 0x80) return first;
  const std::optional<Utf8Lead> lead = ReadLead(first);
  if (!lead) return std::nullopt;
  const auto continuations = static_cast<std::size_t>(lead->length - 1);
  if (pos + continuations > text.size()) return std::nullopt;
  char32_t cp = lead->bits;
  for (std::size_t i = 0; i < continuations; ++i) {
    const unsigned char next = Byte(text[pos + i]);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    cp = (cp << 6) | (next & 0x3Fu);
  }
  if (cp < lead->minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
  pos += continuations;
  return cp;
}

}  // namespace

char32_t Cp1252ToUnicode(char c) { return kCodePage[Byte(c)]; }

std::optional<char> UnicodeToCp1252(char32_t codePoint) {
  if (codePoint < 0x80) return static_cast<char>(codePoint);
  for (unsigned byte = 0x80; byte < 256; ++byte)
    if (kCodePage[byte] == codePoint) return static_cast<char>(byte);
  return std::nullopt;
}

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
    const std::optional<char32_t> cp = NextCodePoint(text, pos);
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
