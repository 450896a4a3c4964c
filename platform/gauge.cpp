/*
 * Paints the place of progress_ in an integer range as a bar or a pie, with the percentage written
 * over it on request. The widget holds no values of its own: as a friend it reads the gauge's
 * fields afresh at each paint, so a setter stores its value and calls Invalidate. Both ends of the
 * range are set through SetRange, which keeps minValue_ <= progress_ <= maxValue_; the share and
 * percentage sums rely on that order.
 */
#include "platform/gauge.h"

#include <QPaintEvent>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <stdexcept>

#include "platform/qt_support.h"

class GaugeWidget : public QWidget {
 public:
  // It fills its whole rectangle itself: what lies under it is not painted.
  explicit GaugeWidget(Gauge& gauge) : gauge_(gauge) { setAttribute(Qt::WA_OpaquePaintEvent); }

 protected:
  void paintEvent(QPaintEvent* /*event*/) override {
    QPainter painter(this);
    // The pie leaves the corners of its box uncovered, and Qt does not clear an opaque widget, so
    // the background goes down first.
    painter.fillRect(rect(), ToQColor(gauge_.Color()));
    QRect inner = rect();
    if (gauge_.borderStyle_ == TBorderStyle::bsSingle) {
      painter.setPen(ToQColor(gauge_.Font().Color()));
      // A one-pixel pen draws the right and bottom lines just past the rectangle's size; the
      // shrink puts them at x 99 and y 19 of a 100 by 20 widget.
      painter.drawRect(inner.adjusted(0, 0, -1, -1));
      inner.adjust(1, 1, -1, -1);
    }
    if (inner.isEmpty()) return;
    if (gauge_.kind_ == TGaugeKind::gkPie) {
      PaintPie(painter, inner);
    } else {
      PaintBar(painter, inner);
    }
  }

 private:
  // Widened to double before subtracting, since the distance between two 32-bit ends may not fit
  // in 32 bits.
  double Share() const {
    const double range = static_cast<double>(gauge_.maxValue_) - gauge_.minValue_;
    return range > 0 ? (static_cast<double>(gauge_.progress_) - gauge_.minValue_) / range : 0.0;
  }

  QString PercentText() const { return QString::number(gauge_.PercentDone()) + QChar('%'); }

  void PaintBar(QPainter& painter, const QRect& inner) {
    // Rounds down to whole pixels: 33 of 0..100 over 98 pixels fills 32, and rest takes the other
    // 66, leaving no gap.
    const int filled = static_cast<int>(inner.width() * Share());
    const QRect done(inner.left(), inner.top(), filled, inner.height());
    const QRect rest(inner.left() + filled, inner.top(), inner.width() - filled, inner.height());
    const QColor fore = ToQColor(gauge_.foreColor_);
    const QColor back = ToQColor(gauge_.backColor_);
    painter.fillRect(done, fore);
    painter.fillRect(rest, back);
    if (!gauge_.showText_) return;
    // The percentage reads in the other part's colour on either side of the edge.
    painter.setFont(ToQFont(gauge_.Font()));
    const QString text = PercentText();
    painter.setClipRect(done);
    painter.setPen(back);
    // Both passes centre the text in the whole of inner, so the two clipped parts meet exactly at
    // the edge.
    painter.drawText(inner, Qt::AlignCenter, text);
    painter.setClipRect(rest);
    painter.setPen(fore);
    painter.drawText(inner, Qt::AlignCenter, text);
  }

  void PaintPie(QPainter& painter, const QRect& inner) {
    const QRect oval = inner.adjusted(0, 0, -1, -1);
    const QColor fore = ToQColor(gauge_.foreColor_);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(fore);
    painter.setBrush(ToQColor(gauge_.backColor_));
    painter.drawEllipse(oval);
    // Clockwise from twelve o'clock, as a clock's hand goes.
    const int span = static_cast<int>(Share() * 360 * 16);
    if (span > 0) {
      painter.setBrush(fore);
      // Qt counts sixteenths of a degree from three o'clock, anticlockwise when positive: a
      // quarter is a span of 1440, negated to run clockwise.
      painter.drawPie(oval, 90 * 16, -span);
    }
    if (!gauge_.showText_) return;
    painter.setFont(ToQFont(gauge_.Font()));
    painter.setPen(ToQColor(gauge_.Font().Color()));
    painter.drawText(inner, Qt::AlignCenter, PercentText());
  }

  Gauge& gauge_;
};

// The widget is made before the gauge's own fields are initialised, so its constructor may only
// keep the reference.
Gauge::Gauge(Control& parent, std::string name)
    : Control(&parent, std::move(name), new GaugeWidget(*this)) {
  StoreBounds(0, 0, 100, 20);
  Initialize();
}

void Gauge::SetKind(TGaugeKind kind) {
  kind_ = kind;
  Invalidate();
}

// Each end is checked against the other's present value: to go from 0..100 to 200..300, set the
// maximum first.
void Gauge::SetMinValue(std::int32_t value) { SetRange(value, maxValue_); }

void Gauge::SetMaxValue(std::int32_t value) { SetRange(minValue_, value); }

void Gauge::SetRange(std::int32_t minValue, std::int32_t maxValue) {
  // Checked before anything is stored, so a throw leaves the old range and progress in place.
  if (maxValue < minValue) throw std::out_of_range("Limites do indicador invertidos");
  minValue_ = minValue;
  maxValue_ = maxValue;
  progress_ = std::clamp(progress_, minValue_, maxValue_);
  Invalidate();
}

void Gauge::SetProgress(std::int32_t value) {
  if (value < minValue_ || value > maxValue_) return;
  progress_ = value;
  Invalidate();
}

int Gauge::PercentDone() const {
  const std::int64_t range = static_cast<std::int64_t>(maxValue_) - minValue_;
  if (range == 0) return 0;
  // Multiplies before dividing, in 64 bits: 2 of 0..3 gives 200 / 3 = 66, where dividing first
  // would give 0.
  return static_cast<int>((static_cast<std::int64_t>(progress_) - minValue_) * 100 / range);
}

void Gauge::SetForeColor(TColor color) {
  foreColor_ = color;
  Invalidate();
}

void Gauge::SetBackColor(TColor color) {
  backColor_ = color;
  Invalidate();
}

void Gauge::SetShowText(bool showText) {
  showText_ = showText;
  Invalidate();
}

void Gauge::SetBorderStyle(TBorderStyle style) {
  borderStyle_ = style;
  Invalidate();
}
