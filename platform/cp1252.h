#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

// Windows-1252, the code page of the model's text: its one table, the UTF-8
// decoding that leads to it, and the literal that lets the source say
//
//   label.SetCaption("Cartões"_cp);  // the bytes "Cart\xF5" "es"
//
// "…"_cp is an array of the Windows-1252 bytes of a UTF-8 literal, made at
// compile time and kept for the whole run, so it serves wherever a literal
// did (const char*, std::string, constant tables). A character Windows-1252
// cannot hold does not compile.

namespace cp1252 {

// Unicode code points of the bytes 0x80..0x9F; the rest of the code page
// equals Latin-1. The five undefined bytes map to the C1 controls of the same
// number, so every byte survives a round trip.
inline constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88..8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98..9F
};

constexpr char32_t ToUnicode(unsigned char byte) {
  return byte >= 0x80 && byte < 0xA0 ? kHighControls[byte - 0x80] : char32_t{byte};
}

// Nothing when Windows-1252 has no byte for the code point.
constexpr std::optional<char> FromUnicode(char32_t codePoint) {
  if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF))
    return static_cast<char>(codePoint);
  for (std::size_t i = 0; i < kHighControls.size(); ++i)
    if (kHighControls[i] == codePoint) return static_cast<char>(0x80 + i);
  return std::nullopt;
}

// Decodes one UTF-8 character at `pos` and advances past it; a malformed
// sequence (bad lead, missing continuation, overlong, surrogate, beyond
// U+10FFFF) yields nothing and skips one byte.
constexpr std::optional<char32_t> NextCodePoint(std::string_view text, std::size_t& pos) {
  const auto first = static_cast<unsigned char>(text[pos++]);
  if (first < 0x80) return first;
  int continuations = 0;
  char32_t codePoint = 0;
  char32_t minimum = 0;  // smaller values are overlong encodings
  if ((first & 0xE0) == 0xC0) {
    continuations = 1;
    codePoint = first & 0x1Fu;
    minimum = 0x80;
  } else if ((first & 0xF0) == 0xE0) {
    continuations = 2;
    codePoint = first & 0x0Fu;
    minimum = 0x800;
  } else if ((first & 0xF8) == 0xF0) {
    continuations = 3;
    codePoint = first & 0x07u;
    minimum = 0x10000;
  } else {
    return std::nullopt;
  }
  const auto count = static_cast<std::size_t>(continuations);
  if (pos + count > text.size()) return std::nullopt;
  for (std::size_t i = 0; i < count; ++i) {
    const auto next = static_cast<unsigned char>(text[pos + i]);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    codePoint = (codePoint << 6) | (next & 0x3Fu);
  }
  if (codePoint < minimum || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
    return std::nullopt;
  pos += count;
  return codePoint;
}

// The number of Windows-1252 bytes of a UTF-8 text, or nothing when a
// character has none (or the text is not UTF-8).
constexpr std::optional<std::size_t> Length(std::string_view utf8) {
  std::size_t length = 0;
  for (std::size_t pos = 0; pos < utf8.size(); ++length) {
    const std::optional<char32_t> codePoint = NextCodePoint(utf8, pos);
    if (!codePoint || !FromUnicode(*codePoint)) return std::nullopt;
  }
  return length;
}

// A UTF-8 string literal as a template argument.
template <std::size_t N>
struct Utf8Literal {
  char bytes[N];
  consteval Utf8Literal(const char (&text)[N]) {
    for (std::size_t i = 0; i < N; ++i) bytes[i] = text[i];
  }
  constexpr std::string_view View() const { return {bytes, N - 1}; }
};

// The bytes of a converted literal, its closing zero included.
template <std::size_t N>
struct Bytes {
  char text[N];
};

template <Utf8Literal S>
consteval auto Convert() {
  constexpr std::string_view utf8 = S.View();
  Bytes<Length(utf8).value_or(0) + 1> out{};
  std::size_t pos = 0;
  for (std::size_t i = 0; pos < utf8.size(); ++i)
    out.text[i] = FromUnicode(NextCodePoint(utf8, pos).value_or(0)).value_or(0);
  return out;
}

template <Utf8Literal S>
inline constexpr auto kConverted = Convert<S>();

}  // namespace cp1252

template <cp1252::Utf8Literal S>
consteval const auto& operator""_cp() {
  static_assert(cp1252::Length(S.View()).has_value(),
                "this literal holds a character Windows-1252 has no byte for");
  return cp1252::kConverted<S>.text;
}
