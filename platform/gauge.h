#pragma once

#include <cstdint>
#include <string>

#include "platform/colors.h"
#include "platform/control.h"
#include "platform/form.h"

enum class TGaugeKind { gkHorizontalBar, gkPie };

// A value shown as a filled share of a range: a bar filled from the left, or a
// pie filled clockwise from twelve o'clock. The unfilled part has BackColor,
// the filled part ForeColor; ShowText writes the percentage in the middle.
//
// A progress outside MinValue..MaxValue is ignored and the gauge stays as it
// was; a new range pulls the progress inside it.
class Gauge : public Control {
 public:
  Gauge(Control& parent, std::string name);

  TGaugeKind Kind() const { return kind_; }
  void SetKind(TGaugeKind kind);
  std::int32_t MinValue() const { return minValue_; }
  // Throws std::out_of_range when the range would end below its start.
  void SetMinValue(std::int32_t value);
  std::int32_t MaxValue() const { return maxValue_; }
  void SetMaxValue(std::int32_t value);
  std::int32_t Progress() const { return progress_; }
  void SetProgress(std::int32_t value);
  // The filled share in whole percent, rounded down; 0 for an empty range.
  int PercentDone() const;

  TColor ForeColor() const { return foreColor_; }
  void SetForeColor(TColor color);
  TColor BackColor() const { return backColor_; }
  void SetBackColor(TColor color);
  bool ShowText() const { return showText_; }
  void SetShowText(bool showText);
  TBorderStyle BorderStyle() const { return borderStyle_; }
  // bsNone or bsSingle (a one-pixel frame in the font colour).
  void SetBorderStyle(TBorderStyle style);

 private:
  friend class GaugeWidget;
  void SetRange(std::int32_t minValue, std::int32_t maxValue);

  TGaugeKind kind_ = TGaugeKind::gkHorizontalBar;
  std::int32_t minValue_ = 0;
  std::int32_t maxValue_ = 100;
  std::int32_t progress_ = 0;
  TColor foreColor_ = clBlack;
  TColor backColor_ = clWhite;
  bool showText_ = true;
  TBorderStyle borderStyle_ = TBorderStyle::bsSingle;
};
