#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/list_row.h"
#include "foundation/tor_object.h"
#include "platform/font.h"
#include "platform/geometry.h"
#include "platform/list_items.h"

class ListBox;

// Where the current cell goes: right-aligned in its width, and whether every
// cell from here on advances 10 pixels beyond its width.
struct CellPlacing {
  bool rightAligned = false;
  bool gap = false;
};

struct ItemCell {
  int width = 0;
  std::string text;
};

inline constexpr int kItemIndent = 2;
inline constexpr int kItemGap = 10;
inline constexpr int kRuleAboveBottom = 4;

// The tokeniser of a row text. From `position` (0 for the first cell), applies
// the cell's control byte to `font` and `placing`, moves past the cell and its
// tab and yields the cell; nothing when no cell is left, or when the row ends
// before a cell's width byte (such a cell draws nothing).
std::optional<ItemCell> NextItemCell(std::string_view text, std::size_t& position, TFont& font,
                                     CellPlacing& placing);

// Draws one cell at x. `RowCanvas` is TCanvas, or anything with its Font, Pen,
// TextOut, TextWidth, MoveTo and LineTo (tests record the calls).
template <typename RowCanvas>
void DrawItemCell(RowCanvas& canvas, const TRect& rect, int x, const ItemCell& cell,
                  bool rightAligned) {
  if (cell.text.empty()) return;
  const char first = cell.text.front();
  if (first == MarkBullet || first == MarkMinus) {
    const std::string name = canvas.Font().Name();
    canvas.Font().SetName("Symbol");
    canvas.TextOut(x, rect.Top, first == MarkBullet ? "\xB7" : "-");
    canvas.Font().SetName(name);
  } else if (first == MarkRule) {
    const TColor pen = canvas.Pen().Color;
    canvas.Pen().Color = canvas.Font().Color();
    canvas.MoveTo(rect.Left, rect.Bottom - kRuleAboveBottom);
    canvas.LineTo(rect.Right, rect.Bottom - kRuleAboveBottom);
    canvas.Pen().Color = pen;
  } else {
    // Text is not clipped to its cell.
    const int left = rightAligned ? x + cell.width - canvas.TextWidth(cell.text) : x;
    canvas.TextOut(left, rect.Top, cell.text);
  }
}

// Draws every cell of a row text from the rectangle's left edge + 2, all at
// its top edge. Styles and colours set by the row stay on the canvas.
template <typename RowCanvas>
void DrawItemCells(RowCanvas& canvas, const TRect& rect, std::string_view text) {
  int x = rect.Left + kItemIndent;
  std::size_t position = 0;
  CellPlacing placing;
  while (const std::optional<ItemCell> cell =
             NextItemCell(text, position, canvas.Font(), placing)) {
    DrawItemCell(canvas, rect, x, *cell, placing.rightAligned);
    x += cell->width + (placing.gap ? kItemGap : 0);
    placing.rightAligned = false;
  }
}

// The row text of `item` as a list shows it: its DescribeEx2, behind a cell
// with the row number right-aligned in 20 pixels when `rowNumber` > 0.
std::string FormattedItemText(const TTorObject& item, std::int32_t columns, std::int32_t extra,
                              std::int32_t extra2, std::int16_t rowNumber);

// Draws the row of `item` on the list's canvas, as every owner-drawn object
// list does. A selected row shows the list's colours swapped; a row with a
// text or fill colour of its own (either not 0) shows those colours, selected
// or not; the rows of a disabled list show their text faded.
void DrawFormattedItem(ListBox& list, const TRect& rect, TOwnerDrawState state, Handle item,
                       std::int32_t columns, std::int32_t extra, std::int32_t extra2,
                       std::int32_t textColor, std::int32_t fillColor, std::int16_t rowNumber);
