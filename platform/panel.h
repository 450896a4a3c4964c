#pragma once

#include <string>

#include "platform/control.h"
#include "platform/label.h"

enum class TBevelCut { bvNone, bvLowered, bvRaised };

// A container with a bevelled edge and a centred caption.
class Panel : public Control {
 public:
  Panel(Control& parent, std::string name);

  TBevelCut BevelOuter() const { return bevelOuter_; }
  void SetBevelOuter(TBevelCut cut);
  TBevelCut BevelInner() const { return bevelInner_; }
  void SetBevelInner(TBevelCut cut);
  int BevelWidth() const { return bevelWidth_; }
  void SetBevelWidth(int width);
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment alignment);

 private:
  friend class PanelWidget;
  TBevelCut bevelOuter_ = TBevelCut::bvRaised;
  TBevelCut bevelInner_ = TBevelCut::bvNone;
  int bevelWidth_ = 1;
  TAlignment alignment_ = TAlignment::taCenter;
};

// A container framed with its caption at the top left.
class GroupBox : public Control {
 public:
  GroupBox(Control& parent, std::string name);

 protected:
  void ApplyText() override;
};

enum class TBevelShape { bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine };
enum class TBevelStyle { bsLowered, bsRaised };

// A bevelled frame or line; it takes no input.
class Bevel : public Control {
 public:
  Bevel(Control& parent, std::string name);

  TBevelShape Shape() const { return shape_; }
  void SetShape(TBevelShape shape);
  TBevelStyle Style() const { return style_; }
  void SetStyle(TBevelStyle style);

 private:
  friend class BevelWidget;
  TBevelShape shape_ = TBevelShape::bsBox;
  TBevelStyle style_ = TBevelStyle::bsLowered;
};
