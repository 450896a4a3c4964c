#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/colors.h"
#include "platform/font.h"
#include "platform/geometry.h"

class TBitmap;
class QImage;
class QPainter;

enum class PenStyle { psSolid, psDash, psDot, psClear };
struct TPen {
  TColor Color = clBlack;
  int Width = 1;
  PenStyle Style = PenStyle::psSolid;
};

enum class BrushStyle { bsSolid, bsClear };
struct TBrush {
  TColor Color = clWhite;
  BrushStyle Style = BrushStyle::bsSolid;
};

// Drawing on a picture that a window shows: a form's or a paint box's backing
// image, or a list row. Usable at any time, also outside OnPaint; whatever is
// drawn stays until it is drawn over, and the owner shows it at its next
// paint. Coordinates are pixels from the top-left corner of the owner's
// client area; right and bottom edges are exclusive.
//
// Text is model text (Windows-1252). TextOut draws with the text's top-left
// corner at (x, y) and fills the text's box with the brush unless the brush is
// clear.
class TCanvas {
 public:
  // Draws on `target` (owned by the caller, which may replace it with
  // SetTarget); `changed` runs after each drawing with the rectangle it may
  // have touched, so the owner can show just that part.
  explicit TCanvas(QImage* target = nullptr, std::function<void(const TRect&)> changed = {});
  // Draws on the bitmap; the drawing is in it once the canvas is gone.
  explicit TCanvas(TBitmap& bitmap);
  ~TCanvas();
  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;

  TPen& Pen() { return pen_; }
  TBrush& Brush() { return brush_; }
  TFont& Font() { return font_; }

  void MoveTo(int x, int y);
  // A line from the pen position to (x, y), without its last pixel.
  void LineTo(int x, int y);
  TPoint PenPos() const { return penPos_; }

  // Outlined with the pen, filled with the brush.
  void Rectangle(int left, int top, int right, int bottom);
  void Rectangle(const TRect& rect) { Rectangle(rect.Left, rect.Top, rect.Right, rect.Bottom); }
  void Ellipse(int left, int top, int right, int bottom);
  // A slice of the ellipse in (x1, y1, x2, y2) from the radial through
  // (x3, y3) counter-clockwise to the radial through (x4, y4).
  void Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
  // Filled with the brush, no outline.
  void FillRect(const TRect& rect);

  void TextOut(int x, int y, const std::string& text);
  int TextWidth(const std::string& text) const;
  int TextHeight(const std::string& text) const;

  void Draw(int x, int y, const TBitmap& bitmap);
  void StretchDraw(const TRect& rect, const TBitmap& bitmap);

  // Drawing is limited to `rect` until ClearClipRect.
  void SetClipRect(const TRect& rect);
  void ClearClipRect();

  // The colour of one pixel of the target (clBlack outside it).
  TColor Pixel(int x, int y) const;

  // For the platform: the picture drawn on, its replacement (after a resize),
  // and Flush, which ends pending drawing before the picture is shown.
  QImage* Target() const { return target_; }
  void SetTarget(QImage* target);
  void Flush() const;
  // Suppresses the change notice (while the owner itself paints).
  void SetNotify(bool notify) { notify_ = notify; }

 private:
  struct QtFont;
  // The Qt font, metrics and text widths of the current font, kept for the
  // last few fonts drawn with: a row of text switches between a handful.
  QtFont& CurrentQtFont() const;
  QPainter& Painter(bool forText = false) const;
  // `touched` holds every pixel the drawing may have set; only the part
  // inside the clipping rectangle is reported.
  void Changed(const TRect& touched);
  // The pixels a pen line or outline may reach beyond the figure's box.
  int PenReach() const { return pen_.Width / 2 + 1; }

  QImage* target_;
  std::function<void(const TRect&)> changed_;
  mutable std::unique_ptr<QPainter> painter_;
  mutable std::vector<std::unique_ptr<QtFont>> qtFonts_;  // the latest last
  TPen pen_;
  TBrush brush_;
  TFont font_;
  TPoint penPos_;
  bool clipped_ = false;
  TRect clip_;
  bool notify_ = true;
};
