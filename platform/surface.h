#pragma once

// Private to the platform layer: the backing image of a form or a paint box,
// with its canvas and the OnPaint cycle.

#include <QImage>
#include <QRect>
#include <functional>
#include <memory>

#include "platform/canvas.h"
#include "platform/colors.h"
#include "platform/geometry.h"

class QPainter;
class QWidget;

class Surface {
 public:
  // `background` gives the colour the image is erased with, `paint` runs the
  // owner's OnPaint, `origin` where the widget shows the image's top-left
  // corner (the origin of the widget when not given).
  Surface(QWidget* widget, std::function<TColor()> background, std::function<void()> paint,
          std::function<TPoint()> origin = {});
  ~Surface();

  TCanvas& Canvas() { return canvas_; }
  // A new size keeps what was drawn (at the top left) and repaints.
  void Resize(int width, int height);
  // Erases and repaints soon, from the message loop.
  void Invalidate();
  // Erases and repaints now when a repaint is pending.
  void PaintIfDirty();
  bool Dirty() const { return dirty_; }
  // Shows the image (from the widget's paint event); only its part
  // `exposed` (in the image's pixels) when that is given.
  void Show(QPainter& painter, const QRect& exposed = {});
  int Width() const { return image_.width(); }
  int Height() const { return image_.height(); }

 private:
  void PaintNow();
  // A drawing outside OnPaint changed `touched` of the image: only that part
  // of the widget is repainted.
  void Changed(const TRect& touched);

  QWidget* widget_;
  std::function<TColor()> background_;
  std::function<void()> paint_;
  std::function<TPoint()> origin_;
  QImage image_;
  TCanvas canvas_;
  bool dirty_ = true;
  bool queued_ = false;
  bool painting_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
