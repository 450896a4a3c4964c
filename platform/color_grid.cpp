/*
 * Paints a 4 by 4 palette and turns mouse presses on it into picks. The widget hands the position
 * of a left or right press to HandleMouseDown, which looks up the cell, stores its index, repaints
 * and fires OnChange. Painting and hit testing both use CellRect, so the cell seen is the cell
 * picked.
 */
#include "platform/color_grid.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>
#include <array>

#include "platform/qt_support.h"

namespace {
constexpr int kSide = 4;

constexpr std::array<TColor, ColorGrid::kColorCount> kGridColors = {
    clBlack, clMaroon, clGreen, clOlive,  clNavy, clPurple,  clTeal, clSilver,
    clGray,  clRed,    clLime,  clYellow, clBlue, clFuchsia, clAqua, clWhite,
};

bool IsDark(TColor color) {
  // Brightness times 1000, so the limit is 128 of 255. Pure red gives 255 * 299 = 76245 and counts
  // as dark; pure lime gives 149685 and counts as light.
  return RedOf(color) * 299 + GreenOf(color) * 587 + BlueOf(color) * 114 < 128000;
}
}  // namespace

class ColorGridWidget : public QWidget {
 public:
  explicit ColorGridWidget(ColorGrid& grid) : grid_(grid) {}

 protected:
  void paintEvent(QPaintEvent* /*event*/) override {
    QPainter painter(this);
    painter.setFont(ToQFont(grid_.Font()));
    for (int i = 0; i < ColorGrid::kColorCount; ++i) PaintCell(painter, i);
  }

  void mousePressEvent(QMouseEvent* event) override {
    const QPoint at = event->position().toPoint();
    if (event->button() == Qt::LeftButton) {
      grid_.HandleMouseDown(MouseButton::mbLeft, at.x(), at.y());
    } else if (event->button() == Qt::RightButton) {
      grid_.HandleMouseDown(MouseButton::mbRight, at.x(), at.y());
    }
  }

 private:
  void PaintCell(QPainter& painter, int index) {
    const TRect cell = grid_.CellRect(index);
    const QRect area(cell.Left, cell.Top, cell.Width(), cell.Height());
    const TColor color = ColorGrid::GridColor(index);
    painter.fillRect(area, ToQColor(color));
    painter.setPen(ToQColor(clGray));
    // A one-pixel outline reaches one pixel past the rectangle's size, so it is shrunk to stay
    // inside the cell.
    painter.drawRect(area.adjusted(0, 0, -1, -1));
    QString mark;
    if (index == grid_.foregroundIndex_) mark += QChar('T');
    // One cell can hold both picks and then reads TF.
    if (index == grid_.backgroundIndex_) mark += QChar('F');
    if (mark.isEmpty()) return;
    const QColor contrast = ToQColor(IsDark(color) ? clWhite : clBlack);
    painter.setPen(contrast);
    painter.drawRect(area.adjusted(1, 1, -2, -2));
    painter.drawText(area, Qt::AlignCenter, mark);
  }

  ColorGrid& grid_;
};

TColor ColorGrid::GridColor(int index) { return kGridColors.at(static_cast<std::size_t>(index)); }

ColorGrid::ColorGrid(Control& parent, std::string name)
    : Control(&parent, std::move(name), new ColorGridWidget(*this)) {
  StoreBounds(0, 0, 100, 100);
  Initialize();
}

void ColorGrid::SetForegroundIndex(int index) {
  if (index < 0 || index >= kColorCount) return;
  foregroundIndex_ = index;
  Invalidate();
}

void ColorGrid::SetBackgroundIndex(int index) {
  if (index < 0 || index >= kColorCount) return;
  backgroundIndex_ = index;
  Invalidate();
}

TRect ColorGrid::CellRect(int index) const {
  const int column = index % kSide;
  const int row = index / kSide;
  // Multiplying before dividing spreads the remainder and leaves no gaps: at a width of 102 the
  // column edges are 0, 25, 51, 76 and 102.
  return {column * Width() / kSide, row * Height() / kSide, (column + 1) * Width() / kSide,
          (row + 1) * Height() / kSide};
}

int ColorGrid::CellAt(int x, int y) const {
  for (int i = 0; i < kColorCount; ++i) {
    if (CellRect(i).Contains(x, y)) return i;
  }
  return -1;
}

void ColorGrid::HandleMouseDown(MouseButton button, int x, int y) {
  const int cell = CellAt(x, y);
  if (cell < 0 || !Enabled()) return;
  int& picked = button == MouseButton::mbRight ? backgroundIndex_ : foregroundIndex_;
  // The middle button is turned away here, after falling to the foreground above; picking the same
  // cell again fires nothing.
  if (button == MouseButton::mbMiddle || picked == cell) return;
  picked = cell;
  Invalidate();
  Fire(OnChange);
}
