/*
 * Turns a row's list of steps into canvas calls. PaintRow sets the font traits shared by the whole
 * row, then StepPainter handles each step by its type.
 */
#include "screens/row_painting.h"

#include <variant>

#include "platform/canvas.h"

namespace {
struct StepPainter {
  TCanvas& canvas;

  void operator()(const RowFill& fill) const {
    canvas.Brush() = TBrush{fill.Color, BrushStyle::bsSolid};
    canvas.FillRect(fill.Rect);
  }

  void operator()(const RowLine& line) const {
    canvas.Pen() = TPen{line.Color, 1, PenStyle::psSolid};
    canvas.MoveTo(line.From.X, line.From.Y);
    canvas.LineTo(line.To.X, line.To.Y);
  }

  void operator()(const RowText& text) const {
    // Bold is set before measuring, as it changes the text's width.
    canvas.Font().SetBold(text.Bold);
    canvas.Font().SetColor(text.Color);
    canvas.Brush() = TBrush{text.Background, BrushStyle::bsSolid};
    // For right-aligned text At.X is the right edge: at 200, a text 30 wide starts at 170.
    const int x = text.RightAligned ? text.At.X - canvas.TextWidth(text.Text) : text.At.X;
    if (text.Clip) canvas.SetClipRect(*text.Clip);
    canvas.TextOut(x, text.At.Y, text.Text);
    // Without this the clip would also cut later steps.
    if (text.Clip) canvas.ClearClipRect();
  }
};
}  // namespace

void PaintRow(TCanvas& canvas, const RowPicture& picture) {
  if (picture.Steps.empty()) return;
  canvas.Font().SetName("Arial");
  canvas.Font().SetSize(picture.FontSize);
  canvas.Font().SetItalic(false);
  for (const RowStep& step : picture.Steps) std::visit(StepPainter{canvas}, step);
}
