/*
 * Tests how a row of text cells is turned into drawing. The row is a string in which each cell has
 * an optional control byte, a width byte and a text ended by a tab, and control bytes change the
 * alignment, gap, font style or colour for what follows. Most tests send such rows to a canvas
 * that records each call, so positions can be checked to the pixel. The last one draws on a real
 * list box to check the row's colours.
 */
#include "foundation/formatted_item.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "foundation/list_row.h"
#include "platform/canvas.h"
#include "platform/form.h"
#include "platform/list_box.h"

namespace {

// What a row drew: a text with the font it had, or a line with its pen.
struct Drawn {
  // A line takes two entries in the record: "line" holds its start and "to" its end.
  std::string text;  // "line" for a line
  int x = 0;
  int y = 0;
  bool bold = false;
  bool italic = false;
  TColor color = 0;  // the font's, or the pen's for a line
  std::string font;
  bool operator==(const Drawn&) const = default;
};

// Lets a failed comparison print readable records.
std::ostream& operator<<(std::ostream& out, const Drawn& d) {
  return out << "{" << d.text << " @" << d.x << "," << d.y << (d.bold ? " bold" : "")
             << (d.italic ? " italic" : "") << " color " << d.color << " " << d.font << "}";
}

// A canvas that records the drawing; every character is 6 pixels wide.
class RecordingCanvas {
 public:
  // Derives from no real canvas and offers just the members that drawing a row uses. The fixed
  // character width makes every right-aligned position easy to work out.
  RecordingCanvas() { font_.SetColor(clBlack); }
  TFont& Font() { return font_; }
  TPen& Pen() { return pen_; }
  int TextWidth(const std::string& text) const { return 6 * static_cast<int>(text.size()); }
  void TextOut(int x, int y, const std::string& text) {
    // The font is copied at the moment of the call, so later changes of style do not alter what
    // was recorded.
    drawn.push_back({text, x, y, font_.Bold(), font_.Italic(), font_.Color(), font_.Name()});
  }
  void MoveTo(int x, int y) { from_ = {x, y}; }
  void LineTo(int x, int y) {
    drawn.push_back({"line", from_.X, from_.Y, false, false, pen_.Color, ""});
    drawn.push_back({"to", x, y, false, false, pen_.Color, ""});
  }

  std::vector<Drawn> drawn;

 private:
  TFont font_{"MS Sans Serif", 11};
  TPen pen_;
  TPoint from_;
};

std::string Cell(char control, std::uint8_t width, const std::string& text) {
  std::string row;
  AppendCell(row, control, width, text);
  return row;
}
std::string Cell(std::uint8_t width, const std::string& text) {
  return Cell(MarkNone, width, text);
}

// The row starts at y 16, not 0, so drawing that ignored the top of the row would show. The first
// cell's text starts 2 pixels in from the left edge.
const TRect kRow{0, 16, 300, 32};
const std::string kSans = "MS Sans Serif";

// The caller keeps the canvas and can check the state in which its font and pen were left.
std::vector<Drawn> Draw(const std::string& text, RecordingCanvas& canvas) {
  DrawItemCells(canvas, kRow, text);
  return canvas.drawn;
}
std::vector<Drawn> Draw(const std::string& text) {
  RecordingCanvas canvas;
  return Draw(text, canvas);
}

Drawn Text(const std::string& text, int x, bool bold = false, bool italic = false,
           TColor color = clBlack) {
  return {text, x, 16, bold, italic, color, kSans};
}

// An object with a fixed row and colours.
class RowObject : public TTorObject {
 public:
  RowObject(std::string row, std::int32_t text = 0, std::int32_t fill = 0)
      : row_(std::move(row)), text_(text), fill_(fill) {}
  // The arguments are ignored, so whatever a test adds to the row comes from the formatting code.
  std::string DescribeEx2(std::int32_t, std::int32_t, std::int32_t) const override { return row_; }
  std::int32_t TextColor() const override { return text_; }
  std::int32_t FillColor() const override { return fill_; }

 private:
  std::string row_;
  std::int32_t text_;
  std::int32_t fill_;
};

}  // namespace

TEST(FormattedItem, CellsAdvanceByTheirWidthsWithTheGapBetweenByteSixAndByteSeven) {
  // 6 turns right alignment and the gap on; 7 keeps right alignment and ends
  // the gap; a cell without a control byte is left-aligned.
  const std::string row =
      Cell(MarkRightGap, 40, "ab") + Cell(50, "c") + Cell(MarkRight, 30, "de") + Cell(20, "f");
  // The first cell runs from 2 to 42 and its 12 pixel text ends there, so it starts at 30. The gap
  // of 10 puts "c" at 52 and the third cell at 112. That cell ends the gap, so "f" starts straight
  // after it, at 112 + 30 = 142.
  EXPECT_EQ(Draw(row), (std::vector<Drawn>{Text("ab", 2 + 40 - 12), Text("c", 52),
                                           Text("de", 112 + 30 - 12), Text("f", 142)}));
}

TEST(FormattedItem, StylesAndBlueHoldFromTheirCellToTheEndOfTheRow) {
  // Each control byte changes one property and leaves the others alone: italic stays on when bold
  // ends, and blue stays on when italic ends.
  const std::string row = Cell(MarkBoldOn, 50, "a") + Cell(50, "b") + Cell(MarkItalicOn, 50, "c") +
                          Cell(MarkBoldOff, 50, "d") + Cell(MarkBlue, 50, "e") +
                          Cell(MarkItalicOff, 50, "f");
  EXPECT_EQ(Draw(row),
            (std::vector<Drawn>{Text("a", 2, true), Text("b", 52, true), Text("c", 102, true, true),
                                Text("d", 152, false, true), Text("e", 202, false, true, clBlue),
                                Text("f", 252, false, false, clBlue)}));
}

TEST(FormattedItem, BulletMinusAndRuleAreDrawnAsGlyphsAndALine) {
  RecordingCanvas canvas;
  // The font and the pen get different colours to show which one is used: the rule is drawn in the
  // font's red. The pen must be green again afterwards, and the font back to its own name, since
  // the glyphs switch it to Symbol.
  canvas.Font().SetColor(clRed);
  canvas.Pen().Color = clGreen;
  const std::string row =
      Cell(20, "\xFFignored") + Cell(20, "\xFE") + Cell(0, "\xFD") + Cell(20, " ") + Cell(20, "x");
  EXPECT_EQ(Draw(row, canvas), (std::vector<Drawn>{{"\xB7", 2, 16, false, false, clRed, "Symbol"},
                                                   {"-", 22, 16, false, false, clRed, "Symbol"},
                                                   {"line", 0, 28, false, false, clRed, ""},
                                                   {"to", 300, 28, false, false, clRed, ""},
                                                   {" ", 42, 16, false, false, clRed, kSans},
                                                   {"x", 62, 16, false, false, clRed, kSans}}));
  EXPECT_EQ(canvas.Pen().Color, clGreen);
  EXPECT_EQ(canvas.Font().Name(), kSans);
}

TEST(FormattedItem, ARuleOfWidthZeroStillAdvancesByTheGap) {
  const std::string row = Cell(MarkRightGap, 20, "1") + Cell(0, "\xFD") + Cell(30, "x");
  const std::vector<Drawn> drawn = Draw(row);
  // Four entries, because the rule takes two, so index 3 is the last text. The number ends at 22,
  // the gap puts the rule at 32, and its own width of 0 plus another gap puts "x" at 42.
  ASSERT_EQ(drawn.size(), 4u);
  EXPECT_EQ(drawn[3], Text("x", 2 + 30 + 10));
}

TEST(FormattedItem, RowsEndingEarlyDrawWhatTheyHold) {
  struct Case {
    const char* name;
    std::string row;
    std::vector<Drawn> expected;
  };
  // A row may stop at any byte and must not be read past its end. \x28 is a width of 40. An empty
  // cell draws nothing, yet still moves the next one on by its 30 pixels.
  const std::vector<Case> cases = {
      {"empty row", "", {}},
      {"last cell without a tab",
       Cell(30, "a") + std::string(1, '\x28') + "bc",
       {Text("a", 2), Text("bc", 32)}},
      {"control byte last", Cell(30, "a") + std::string(1, MarkBoldOn), {Text("a", 2)}},
      {"width byte last", Cell(30, "a") + std::string(1, '\x28'), {Text("a", 2)}},
      {"empty cell", Cell(30, "") + Cell(30, "b"), {Text("b", 32)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Draw(c.row), c.expected);
  }
}

TEST(FormattedItem, ARowNumberIsRightAlignedInTwentyPixelsAndShiftsTheRowBy32) {
  // The number's cell turns on the gap, which then holds for the row's own cells: "Ana" starts at
  // 2 + 20 + 10 = 32 and the next cell at 32 + 100 + 10 = 142. MarkRight ends the gap there, so
  // "z" follows at 172.
  const RowObject object(Cell(100, "Ana") + Cell(MarkRight, 30, "7") + Cell(10, "z"));
  RecordingCanvas canvas;
  DrawItemCells(canvas, kRow, FormattedItemText(object, 0, 0, 0, 5));
  EXPECT_EQ(canvas.drawn, (std::vector<Drawn>{Text("5", 2 + 20 - 6), Text("Ana", 32),
                                              Text("7", 142 + 30 - 6), Text("z", 172)}));
  // 0 and less mean no number.
  EXPECT_EQ(FormattedItemText(object, 0, 0, 0, 0), FormattedItemText(object, 0, 0, 0, -3));
  EXPECT_EQ(FormattedItemText(object, 0, 0, 0, 0), object.DescribeEx2(0, 0, 0));
}

// Drawn on a real list: the row's colours.
TEST(FormattedItem, SelectedRowsSwapTheListColoursUnlessTheObjectHasItsOwn) {
  struct Case {
    const char* name;
    TOwnerDrawState state;
    std::int32_t text;
    std::int32_t fill;
    TColor font;        // the colour texts get
    TColor background;  // what the row is filled with
  };
  // System colours are turned into plain values first, as the pixels read back from the canvas are
  // plain values too.
  const TColor window = ColorToRGB(clWindow);
  const TColor windowText = ColorToRGB(clWindowText);
  // A text or fill colour other than 0 means that the object has its own colours, and then
  // selection no longer swaps them. With only a white text given, the fill of 0 is taken as it is,
  // which is black.
  for (const Case& c :
       {Case{"plain", 0, 0, 0, windowText, window},
        Case{"selected", odSelected, 0, 0, window, windowText},
        Case{"own colours, selected", odSelected, static_cast<std::int32_t>(clRed),
             static_cast<std::int32_t>(clYellow), clRed, clYellow},
        Case{"own text colour only", 0, static_cast<std::int32_t>(clWhite), 0, clWhite, clBlack}}) {
    SCOPED_TRACE(c.name);
    Form form("PrintListDlg");
    ListBox list(form, "listOfItems");
    list.SetBounds(0, 0, 304, 100);
    list.SetStyle(TListBoxStyle::lbOwnerDrawFixed);
    RowObject object(Cell(MarkBoldOn, 100, "Ana"), c.text, c.fill);
    // Gives the canvas the list's font and brush before the row is drawn, so the colours found
    // afterwards depend on this row alone.
    list.Canvas().Font() = list.Font();
    list.Canvas().Brush().Color = list.Color();
    DrawFormattedItem(list, {0, 16, 300, 32}, c.state, &object, 0, 0, 0, c.text, c.fill, 0);
    EXPECT_EQ(ColorToRGB(list.Canvas().Font().Color()), c.font);
    EXPECT_TRUE(list.Canvas().Font().Bold());
    EXPECT_FALSE(list.Font().Bold()) << "the font the next row starts with";
    // x 290 lies far to the right of the short text, so the pixel shows the fill. y 40 is below
    // the row, which ends at 32.
    EXPECT_EQ(list.Canvas().Pixel(290, 20), c.background);
    EXPECT_EQ(list.Canvas().Pixel(290, 40), window) << "the next row is untouched";
  }
}
