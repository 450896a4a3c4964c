/*
 * Keeps the image that the canvas draws in and copies it to the widget in Show. Invalidate marks
 * it dirty and queues a repaint; PaintIfDirty may paint sooner, and the queued call then finds
 * nothing to do. Drawing outside that cycle reaches Changed, which updates just the touched part.
 */
#include "platform/surface.h"

#include <QMetaObject>
#include <QPainter>
#include <QWidget>

#include "platform/qt_support.h"

Surface::Surface(QWidget* widget, std::function<TColor()> background, std::function<void()> paint,
                 std::function<TPoint()> origin)
    : widget_(widget),
      background_(std::move(background)),
      paint_(std::move(paint)),
      origin_(std::move(origin)),
      canvas_(&image_, [this](const TRect& touched) { Changed(touched); }) {}

// A queued repaint may still be waiting; it shares the flag and returns once that is false,
// without touching this object.
Surface::~Surface() {
  *alive_ = false;
  canvas_.Flush();
}

void Surface::Resize(int width, int height) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  if (width == image_.width() && height == image_.height()) return;
  canvas_.Flush();
  QImage resized(width, height, QImage::Format_RGB32);
  resized.fill(ToQColor(background_()));
  if (!image_.isNull() && !resized.isNull()) {
    QPainter copy(&resized);
    copy.drawImage(0, 0, image_);
  }
  image_ = resized;
  canvas_.SetTarget(&image_);
  Invalidate();
}

void Surface::Invalidate() {
  dirty_ = true;
  widget_->update();
  // One queued call serves all the invalidations made before it runs.
  if (queued_) return;
  queued_ = true;
  // Outside the widget's paint event, so OnPaint may do anything a handler
  // may (even open the error box).
  QMetaObject::invokeMethod(
      widget_,
      [this, alive = alive_] {
        if (!*alive) return;
        queued_ = false;
        PaintIfDirty();
      },
      Qt::QueuedConnection);
}

void Surface::PaintIfDirty() {
  if (dirty_ && !painting_) PaintNow();
}

// painting_ keeps a PaintIfDirty made inside paint_ from nesting. dirty_ is cleared before paint_
// runs, so an Invalidate from the handler stays pending.
void Surface::PaintNow() {
  painting_ = true;
  dirty_ = false;
  canvas_.Flush();
  image_.fill(ToQColor(background_()));
  // No notices are needed while painting, as the whole widget is updated at the end.
  canvas_.SetNotify(false);
  paint_();
  canvas_.SetNotify(true);
  canvas_.Flush();
  painting_ = false;
  widget_->update();
}

void Surface::Changed(const TRect& touched) {
  const TPoint origin = origin_ ? origin_() : TPoint{};
  widget_->update(origin.X + touched.Left, origin.Y + touched.Top, touched.Width(),
                  touched.Height());
}

void Surface::Show(QPainter& painter, const QRect& exposed) {
  canvas_.Flush();
  const QRect shown = exposed.isNull() ? image_.rect() : exposed.intersected(image_.rect());
  // In bands of a few rows: Qt hands the copy of a larger piece to its
  // thread pool, whose wake-ups take longer than copying a whole window.
  constexpr int kBandRows = 32;
  // bottom() is inclusive, hence the + 1: 70 rows from 0 go out as 32, 32 and 6.
  for (int top = shown.top(); top <= shown.bottom(); top += kBandRows) {
    const QRect band(shown.left(), top, shown.width(),
                     std::min(kBandRows, shown.bottom() + 1 - top));
    painter.drawImage(band.topLeft(), image_, band);
  }
}
