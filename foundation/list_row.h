#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The markup of an owner-drawn list row: cells separated by tabs, each an
// optional control byte, a width byte (pixels) and the cell's text.

// Control bytes, at most one in front of a cell's width.
inline constexpr char MarkBoldOn = 2;
inline constexpr char MarkItalicOn = 3;
inline constexpr char MarkBoldOff = 4;
inline constexpr char MarkItalicOff = 5;
inline constexpr char MarkRightGap = 6;  // right-aligned; later cells advance 10 pixels more
inline constexpr char MarkRight = 7;     // right-aligned; the extra gap off
inline constexpr char MarkBlue = static_cast<char>(252);
inline constexpr char MarkNone = 0;  // no control byte

// Special first characters of a cell's text.
inline constexpr char MarkBullet = static_cast<char>(255);
inline constexpr char MarkMinus = static_cast<char>(254);
inline constexpr char MarkRule = static_cast<char>(253);

// Appends one cell: the control byte (unless MarkNone), the width byte, the
// text and the closing tab. A width of 2 to 7 or 252 reads as a control byte,
// so such a cell needs a control byte in front of it.
inline void AppendCell(std::string& row, char control, std::uint8_t width, std::string_view text) {
  if (control != MarkNone) row += control;
  row += static_cast<char>(width);
  row += text;
  row += '\t';
}
inline void AppendCell(std::string& row, std::uint8_t width, std::string_view text) {
  AppendCell(row, MarkNone, width, text);
}
