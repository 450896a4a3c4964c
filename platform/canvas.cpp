/*
 * Draws figures, text and pictures on a QImage through a QPainter that is opened at the first
 * drawing and kept until Flush. Each drawing asks Painter for it, which applies the current clip,
 * pen, brush or font again, and then reports the touched rectangle through Changed. Flush must end
 * the painter before the image is read, replaced or shown. Text measuring shares a small cache of
 * Qt fonts with drawing, so measuring works without a target, as does moving the pen.
 */
#include "platform/canvas.h"

#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QString>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <unordered_map>

#include "platform/bitmap.h"
#include "platform/qt_support.h"

// A font as Qt draws it, with the widths of the texts measured in it. The
// widths depend on nothing but the font and the text.
struct TCanvas::QtFont {
  // Metrics is built from Qt, so Qt must stay declared before it.
  explicit QtFont(const TFont& font) : Font(font), Qt(ToQFont(font)), Metrics(Qt) {}

  bool Draws(const TFont& font) const {
    // The colour is left out on purpose: it goes into the painter's pen and changes no width, so
    // texts of different colours share one entry.
    return font.Name() == Font.Name() && font.Size() == Font.Size() && font.Bold() == Font.Bold() &&
           font.Italic() == Font.Italic() && font.Underline() == Font.Underline();
  }

  int Width(const QString& text) {
    constexpr std::size_t kMostWidths = 512;
    const auto known = widths.find(text);
    if (known != widths.end()) return known->second;
    // A full cache is emptied as a whole, which bounds its memory without tracking which texts are
    // in use.
    if (widths.size() >= kMostWidths) widths.clear();
    return widths[text] = Metrics.horizontalAdvance(text);
  }

  TFont Font;
  QFont Qt;
  QFontMetrics Metrics;
  std::unordered_map<QString, int> widths;
};

namespace {
constexpr std::size_t kQtFonts = 8;

// The box of a figure drawn from (left, top) to (right, bottom), with room
// for its outline.
TRect Outlined(int left, int top, int right, int bottom, int reach) {
  return Rect(left - reach, top - reach, right + reach, bottom + reach);
}
}  // namespace

TCanvas::TCanvas(QImage* target, std::function<void(const TRect&)> changed)
    : target_(target), changed_(std::move(changed)) {
  font_.SetColor(clBlack);
}

TCanvas::TCanvas(TBitmap& bitmap) : TCanvas(&bitmap.Image()) {}

// The painter must end while the target still exists, so the image has to outlive the canvas or be
// replaced through SetTarget first.
TCanvas::~TCanvas() { Flush(); }

TCanvas::QtFont& TCanvas::CurrentQtFont() const {
  for (auto font = qtFonts_.rbegin(); font != qtFonts_.rend(); ++font)
    if ((*font)->Draws(font_)) return **font;
  // The entry created first goes, even if it was used recently, since a hit does not reorder the
  // list. References to that font end here; the others stay valid because the vector holds
  // pointers.
  if (qtFonts_.size() >= kQtFonts) qtFonts_.erase(qtFonts_.begin());
  return *qtFonts_.emplace_back(std::make_unique<QtFont>(font_));
}

void TCanvas::SetTarget(QImage* target) {
  // The open painter belongs to the old image and must end before the target changes.
  Flush();
  target_ = target;
}

void TCanvas::Flush() const {
  if (painter_ != nullptr) {
    painter_->end();
    painter_.reset();
  }
}

QPainter& TCanvas::Painter(bool forText) const {
  if (painter_ == nullptr) painter_ = std::make_unique<QPainter>(target_);
  QPainter& painter = *painter_;
  // Clip, pen and brush can change between drawings without notice to the painter, so its state is
  // set again on every call, including switching an earlier clip off.
  if (clipped_) {
    painter.setClipRect(QRect(clip_.Left, clip_.Top, clip_.Width(), clip_.Height()));
  } else {
    painter.setClipping(false);
  }
  if (forText) {
    painter.setFont(CurrentQtFont().Qt);
    painter.setPen(ToQColor(font_.Color()));
    painter.setBrush(Qt::NoBrush);
    return painter;
  }
  if (pen_.Style == PenStyle::psClear) {
    painter.setPen(Qt::NoPen);
  } else {
    // Indexed by the value of PenStyle, so the order must match the enum.
    static constexpr Qt::PenStyle kStyles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::NoPen};
    QPen pen(ToQColor(pen_.Color));
    pen.setWidth(std::max(1, pen_.Width));
    pen.setStyle(kStyles[static_cast<int>(pen_.Style)]);
    // Wide pens have round ends, as the old system's did.
    pen.setCapStyle(pen_.Width > 1 ? Qt::RoundCap : Qt::SquareCap);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
  }
  if (brush_.Style == BrushStyle::bsClear) {
    painter.setBrush(Qt::NoBrush);
  } else {
    painter.setBrush(ToQColor(brush_.Color));
  }
  return painter;
}

void TCanvas::Changed(const TRect& touched) {
  if (!notify_ || !changed_) return;
  TRect shown = touched;
  if (clipped_) {
    // Cuts the report down to the clip. A drawing from 0 to 50 with a clip from 60 to 100 gives
    // Left 60 and Right 50, a negative width, and so no notice.
    shown.Left = std::max(shown.Left, clip_.Left);
    shown.Top = std::max(shown.Top, clip_.Top);
    shown.Right = std::min(shown.Right, clip_.Right);
    shown.Bottom = std::min(shown.Bottom, clip_.Bottom);
  }
  if (shown.Width() > 0 && shown.Height() > 0) changed_(shown);
}

void TCanvas::MoveTo(int x, int y) { penPos_ = {x, y}; }

void TCanvas::LineTo(int x, int y) {
  const TPoint from = penPos_;
  // The pen moves even when there is no target or the line has no length.
  penPos_ = {x, y};
  if (target_ == nullptr || (from.X == x && from.Y == y)) return;
  // The last pixel is left out: step back one pixel along the major axis.
  const int dx = x - from.X;
  const int dy = y - from.Y;
  double endX = x;
  double endY = y;
  if (pen_.Width <= 1) {
    // From (0, 0) to (10, 4) the line runs along x: endX is 9 and endY is 4 * 9 / 10 = 3.6,
    // rounded to 4. The divisor cannot be zero, as equal points have returned already. Wider pens
    // skip this and draw right to the end point.
    if (std::abs(dx) >= std::abs(dy)) {
      endX = x - (dx > 0 ? 1 : -1);
      endY = from.Y + static_cast<double>(dy) * (endX - from.X) / dx;
    } else {
      endY = y - (dy > 0 ? 1 : -1);
      endX = from.X + static_cast<double>(dx) * (endY - from.Y) / dy;
    }
  }
  Painter().drawLine(QPointF(from.X, from.Y), QPointF(std::round(endX), std::round(endY)));
  const int reach = PenReach();
  Changed(Rect(std::min(from.X, x) - reach, std::min(from.Y, y) - reach,
               std::max(from.X, x) + reach + 1, std::max(from.Y, y) + reach + 1));
}

void TCanvas::Rectangle(int left, int top, int right, int bottom) {
  if (target_ == nullptr || right <= left || bottom <= top) return;
  // Qt's one-pixel outline falls one pixel beyond the given width and height. For 0 to 10 the
  // width passed is 9, and the outline covers pixels 0 to 9, keeping the right edge exclusive.
  Painter().drawRect(QRect(left, top, right - left - 1, bottom - top - 1));
  Changed(Outlined(left, top, right, bottom, PenReach()));
}

void TCanvas::Ellipse(int left, int top, int right, int bottom) {
  if (target_ == nullptr || right <= left || bottom <= top) return;
  Painter().drawEllipse(QRect(left, top, right - left - 1, bottom - top - 1));
  Changed(Outlined(left, top, right, bottom, PenReach()));
}

void TCanvas::Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  // An empty box stops here, which also keeps rx and ry above zero for the divisions below.
  if (target_ == nullptr || x2 <= x1 || y2 <= y1) return;
  const double cx = (x1 + x2) / 2.0;
  const double cy = (y1 + y2) / 2.0;
  const double rx = (x2 - x1) / 2.0;
  const double ry = (y2 - y1) / 2.0;
  // The ellipse's own angle of the point where a radial meets it, y upwards.
  const auto angle = [&](int x, int y) { return std::atan2((cy - y) / ry, (x - cx) / rx); };
  const double start = angle(x3, y3);
  // With the first radial straight up and the second to the right, start is 90 degrees and the
  // span comes out as -90; one added turn makes it 270, counter-clockwise.
  double span = angle(x4, y4) - start;
  constexpr double kTurn = 2 * std::numbers::pi;
  while (span <= 0) span += kTurn;  // counter-clockwise; equal radials draw the whole ellipse
  const auto sixteenths = [](double radians) {
    // Qt measures pie angles in sixteenths of a degree, so 90 degrees become 1440.
    return static_cast<int>(std::lround(radians * 180.0 / std::numbers::pi * 16));
  };
  Painter().drawPie(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1), sixteenths(start), sixteenths(span));
  Changed(Outlined(x1, y1, x2, y2, PenReach()));
}

void TCanvas::FillRect(const TRect& rect) {
  if (target_ == nullptr || rect.Width() <= 0 || rect.Height() <= 0) return;
  if (brush_.Style == BrushStyle::bsClear) return;
  Painter().fillRect(QRect(rect.Left, rect.Top, rect.Width(), rect.Height()),
                     ToQColor(brush_.Color));
  Changed(rect);
}

void TCanvas::TextOut(int x, int y, const std::string& text) {
  // This reference must last to the end of the method. Painter(true) looks the font up again, but
  // font_ has not changed, so it finds the same entry and evicts none.
  QtFont& font = CurrentQtFont();
  const QFontMetrics& metrics = font.Metrics;
  const QString drawn = ToDrawnText(text, font_);
  const int width = font.Width(drawn);
  penPos_ = {x + width, y};
  if (target_ == nullptr || text.empty()) return;
  if (brush_.Style == BrushStyle::bsSolid) {
    Painter().fillRect(QRect(x, y, width, metrics.height()), ToQColor(brush_.Color));
  }
  // drawText takes the baseline, while y is the top of the text, hence the added ascent. The
  // background is filled first so that it does not cover the glyphs.
  Painter(true).drawText(QPoint(x, y + metrics.ascent()), drawn);
  // Glyphs may reach a little beyond their advances and their line.
  const int overhang = metrics.height();
  Changed(Rect(x - overhang, y - 2, x + width + overhang, y + metrics.height() + 2));
}

int TCanvas::TextWidth(const std::string& text) const {
  return CurrentQtFont().Width(ToDrawnText(text, font_));
}

int TCanvas::TextHeight(const std::string& /*text*/) const {
  return CurrentQtFont().Metrics.height();
}

void TCanvas::Draw(int x, int y, const TBitmap& bitmap) {
  if (target_ == nullptr || bitmap.Empty()) return;
  Painter().drawImage(QPoint(x, y), bitmap.Image());
  Changed(Rect(x, y, x + bitmap.Width(), y + bitmap.Height()));
}

void TCanvas::StretchDraw(const TRect& rect, const TBitmap& bitmap) {
  if (target_ == nullptr || bitmap.Empty()) return;
  Painter().drawImage(QRect(rect.Left, rect.Top, rect.Width(), rect.Height()), bitmap.Image());
  Changed(rect);
}

void TCanvas::SetClipRect(const TRect& rect) {
  clipped_ = true;
  // Only stored here; the next call of Painter applies it.
  clip_ = rect;
}

void TCanvas::ClearClipRect() { clipped_ = false; }

TColor TCanvas::Pixel(int x, int y) const {
  if (target_ == nullptr || !target_->valid(x, y)) return clBlack;
  // Ends pending drawing first, so that the pixel read includes it.
  Flush();
  const QRgb rgb = target_->pixel(x, y);
  return RGB(qRed(rgb), qGreen(rgb), qBlue(rgb));
}
