/*
 * Builds the marked-up text of a list row and draws it on the list's canvas. FormattedItemText
 * makes the text, and DrawItemCells then calls NextItemCell until no cell is left. The font and
 * the placing are carried from call to call, so a style set by one cell also holds for the cells
 * after it.
 */
#include "foundation/formatted_item.h"

#include <algorithm>

#include "platform/canvas.h"
#include "platform/list_box.h"

namespace {

constexpr std::uint8_t kNumberWidth = 20;

// Applies a control byte; false when `c` is none.
bool ApplyControl(char c, TFont& font, CellPlacing& placing) {
  switch (c) {
    case MarkBoldOn:
      font.SetBold(true);
      return true;
    case MarkItalicOn:
      font.SetItalic(true);
      return true;
    case MarkBoldOff:
      font.SetBold(false);
      return true;
    case MarkItalicOff:
      font.SetItalic(false);
      return true;
    case MarkRightGap:
      placing.rightAligned = true;
      placing.gap = true;
      return true;
    case MarkRight:
      placing.rightAligned = true;
      placing.gap = false;
      return true;
    case MarkBlue:
      font.SetColor(clBlue);
      return true;
    default:
      return false;
  }
}

}  // namespace

std::optional<ItemCell> NextItemCell(std::string_view text, std::size_t& position, TFont& font,
                                     CellPlacing& placing) {
  if (position >= text.size()) return std::nullopt;
  // At most one control byte is taken, so the next byte is a width whatever its value.
  if (ApplyControl(text[position], font, placing)) ++position;
  if (position >= text.size()) return std::nullopt;
  ItemCell cell;
  // Through an unsigned byte, so that widths of 128 to 255 do not turn negative.
  cell.width = static_cast<std::uint8_t>(text[position++]);
  // The search starts behind the width byte, so a width of 9 is not mistaken for a tab. Without a
  // closing tab the cell runs to the end of the text, and the position set below ends the row at
  // the next call.
  const std::size_t tab = std::min(text.find('\t', position), text.size());
  cell.text = text.substr(position, tab - position);
  position = tab + 1;
  return cell;
}

std::string FormattedItemText(const TTorObject& item, std::int32_t columns, std::int32_t extra,
                              std::int32_t extra2, std::int16_t rowNumber) {
  std::string text;
  // The gap stays on for the cells that follow: the first of them starts 2 + 20 + 10 = 32 pixels
  // from the left edge.
  if (rowNumber > 0) AppendCell(text, MarkRightGap, kNumberWidth, std::to_string(rowNumber));
  return text + item.DescribeEx2(columns, extra, extra2);
}

void DrawFormattedItem(ListBox& list, const TRect& rect, TOwnerDrawState state, Handle item,
                       std::int32_t columns, std::int32_t extra, std::int32_t extra2,
                       std::int32_t textColor, std::int32_t fillColor, std::int16_t rowNumber) {
  TCanvas& canvas = list.Canvas();
  if ((state & odSelected) != 0) {
    canvas.Font().SetColor(list.Color());
    canvas.Brush().Color = list.Font().Color();
  }
  // Comes after the selection colours so as to replace them. One value other than 0 applies both,
  // the 0 included.
  if (textColor != 0 || fillColor != 0) {
    canvas.Font().SetColor(static_cast<TColor>(textColor));
    canvas.Brush().Color = static_cast<TColor>(fillColor);
  }
  // Last of the colour steps, because it fades the text against the colours finally chosen.
  if ((state & odDisabled) != 0)
    canvas.Font().SetColor(DisabledTextColor(canvas.Font().Color(), canvas.Brush().Color));
  canvas.Brush().Style = BrushStyle::bsSolid;
  canvas.FillRect(rect);
  // Tested only after the fill, so an empty entry still clears its row.
  if (item == nullptr) return;
  DrawItemCells(canvas, rect, FormattedItemText(*item, columns, extra, extra2, rowNumber));
}
