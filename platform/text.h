#pragma once

#include <optional>
#include <string>
#include <string_view>

// Model text is Windows-1252 bytes. These convert it to and from UTF-8 for the
// outside world (settings file, paths, the windows). All 256 bytes round-trip:
// the five bytes Windows-1252 leaves undefined map to U+0081, U+008D, U+008F,
// U+0090 and U+009D.
std::string Cp1252ToUtf8(std::string_view text);
// Characters outside Windows-1252 become '?'.
std::string Utf8ToCp1252(std::string_view text);

// The one table behind both conversions, a character at a time (for QString).
char32_t Cp1252ToUnicode(char c);
// Nothing when Windows-1252 has no byte for the code point.
std::optional<char> UnicodeToCp1252(char32_t codePoint);

// Upper and lower case of Windows-1252 letters (accented ones included).
char UpperCase1252(char c);
char LowerCase1252(char c);
std::string UpperCase1252(std::string_view text);
std::string LowerCase1252(std::string_view text);

// Cuts `text` to at most `capacity` bytes: fields never overflow.
std::string CutToCapacity(std::string_view text, std::size_t capacity);

// Equal texts. Short codes that differ mostly differ in their first byte, so
// that byte is compared before the rest is.
inline bool SameText(std::string_view a, std::string_view b) {
  return a.size() == b.size() && (a.empty() || (a.front() == b.front() && a == b));
}
