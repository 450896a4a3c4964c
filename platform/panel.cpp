/*
 * Draws containers and decorations with a three-dimensional edge. Panel and Bevel each create a
 * small QWidget subclass that holds a pointer back to its control and reads the control's private
 * fields at every paint. Their setters therefore just store a value and call Invalidate, and the
 * next paint picks it up. GroupBox has no painting here: it passes its caption to a QGroupBox,
 * which draws the frame.
 */
#include "platform/panel.h"

#include <QGroupBox>
#include <QPainter>
#include <QWidget>

#include "platform/qt_support.h"

namespace {
const QColor kHighlight(255, 255, 255);
const QColor kShadow(128, 128, 128);

// A bevelled edge `width` pixels wide just inside `rect`.
void DrawBevel(QPainter& painter, QRect rect, TBevelCut cut, int width) {
  // bvNone has to leave here, since the choices below treat whatever is not bvRaised as lowered.
  if (cut == TBevelCut::bvNone) return;
  const QColor topLeft = cut == TBevelCut::bvRaised ? kHighlight : kShadow;
  const QColor bottomRight = cut == TBevelCut::bvRaised ? kShadow : kHighlight;
  for (int i = 0; i < width; ++i) {
    painter.setPen(topLeft);
    painter.drawLine(rect.left(), rect.top(), rect.right(), rect.top());
    painter.drawLine(rect.left(), rect.top(), rect.left(), rect.bottom());
    // Drawn second, so the bottom and right colour takes the two corners shared with the other
    // edges, bottom left and top right.
    painter.setPen(bottomRight);
    painter.drawLine(rect.left(), rect.bottom(), rect.right(), rect.bottom());
    painter.drawLine(rect.right(), rect.top(), rect.right(), rect.bottom());
    // Each pass draws a ring one pixel further in. rect is a copy, so the caller's rectangle stays
    // as it was and has to be inset separately.
    rect.adjust(1, 1, -1, -1);
  }
}
}  // namespace

class PanelWidget : public QWidget {
 public:
  explicit PanelWidget(Panel* panel) : panel_(panel) {}

 protected:
  void paintEvent(QPaintEvent* /*event*/) override {
    QPainter painter(this);
    QRect rect = this->rect();
    DrawBevel(painter, rect, panel_->bevelOuter_, panel_->bevelWidth_);
    // The inner bevel moves in only when an outer one takes up the edge. With a width of 2, a 185
    // by 41 panel leaves it 181 by 37.
    if (panel_->bevelOuter_ != TBevelCut::bvNone) {
      rect.adjust(panel_->bevelWidth_, panel_->bevelWidth_, -panel_->bevelWidth_,
                  -panel_->bevelWidth_);
    }
    DrawBevel(painter, rect, panel_->bevelInner_, panel_->bevelWidth_);
    // Centred is the starting value, so taCenter needs no test of its own.
    Qt::Alignment horizontal = Qt::AlignHCenter;
    if (panel_->alignment_ == TAlignment::taLeftJustify) horizontal = Qt::AlignLeft;
    if (panel_->alignment_ == TAlignment::taRightJustify) horizontal = Qt::AlignRight;
    // The text colour comes from the widget's palette, not from the panel's font, and switches to
    // the disabled group while the widget is disabled.
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.setFont(ToQFont(panel_->Font()));
    painter.drawText(rect, static_cast<int>(horizontal | Qt::AlignVCenter),
                     ToQString(panel_->Text()));
  }

 private:
  Panel* panel_;
};

// The widget is created before the Control base and the bevel fields are initialised, so
// PanelWidget's constructor must do no more than keep the pointer. Bevel and BevelWidget depend on
// the same rule.
Panel::Panel(Control& parent, std::string name)
    : Control(&parent, std::move(name), new PanelWidget(this)) {
  SetBounds(0, 0, 185, 41);
  Control::SetColor(clBtnFace);
  Initialize();
}

void Panel::SetBevelOuter(TBevelCut cut) {
  bevelOuter_ = cut;
  Invalidate();
}

void Panel::SetBevelInner(TBevelCut cut) {
  bevelInner_ = cut;
  Invalidate();
}

void Panel::SetBevelWidth(int width) {
  bevelWidth_ = width;
  Invalidate();
}

void Panel::SetAlignment(TAlignment alignment) {
  alignment_ = alignment;
  Invalidate();
}

GroupBox::GroupBox(Control& parent, std::string name)
    : Control(&parent, std::move(name), new QGroupBox) {
  SetBounds(0, 0, 185, 105);
  Initialize();
}

// The static_cast relies on the constructor having given Control a QGroupBox as its widget.
void GroupBox::ApplyText() { static_cast<QGroupBox*>(Widget())->setTitle(ToQString(Text())); }

class BevelWidget : public QWidget {
 public:
  explicit BevelWidget(Bevel* bevel) : bevel_(bevel) {
    // Mouse events pass through to whatever lies beneath, so a bevel laid over other controls does
    // not block clicks on them.
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }

 protected:
  void paintEvent(QPaintEvent* /*event*/) override {
    QPainter painter(this);
    const bool raised = bevel_->style_ == TBevelStyle::bsRaised;
    // For the line shapes, `first` is the upper or left line of the pair and `second` the one
    // beside it. Lowered puts grey before white, and raised swaps them.
    const QColor first = raised ? kHighlight : kShadow;
    const QColor second = raised ? kShadow : kHighlight;
    const QRect r = rect();
    const auto line = [&](const QColor& color, int x1, int y1, int x2, int y2) {
      painter.setPen(color);
      painter.drawLine(x1, y1, x2, y2);
    };
    switch (bevel_->shape_) {
      case TBevelShape::bsBox:
        DrawBevel(painter, r, raised ? TBevelCut::bvRaised : TBevelCut::bvLowered, 1);
        break;
      case TBevelShape::bsFrame:
        // Two one-pixel boxes with opposite cuts, offset by one pixel: in a 50 by 50 bevel the
        // first covers 0 to 48 and the second 1 to 49. Each side thus gets a light line next to a
        // dark one.
        DrawBevel(painter, r.adjusted(0, 0, -1, -1),
                  raised ? TBevelCut::bvRaised : TBevelCut::bvLowered, 1);
        DrawBevel(painter, r.adjusted(1, 1, 0, 0),
                  raised ? TBevelCut::bvLowered : TBevelCut::bvRaised, 1);
        break;
      case TBevelShape::bsTopLine:
        line(first, r.left(), r.top(), r.right(), r.top());
        line(second, r.left(), r.top() + 1, r.right(), r.top() + 1);
        break;
      case TBevelShape::bsBottomLine:
        // QRect's bottom and right are the last pixels inside, so the pair starts one before them:
        // at height 50 the lines fall on 48 and 49.
        line(first, r.left(), r.bottom() - 1, r.right(), r.bottom() - 1);
        line(second, r.left(), r.bottom(), r.right(), r.bottom());
        break;
      case TBevelShape::bsLeftLine:
        line(first, r.left(), r.top(), r.left(), r.bottom());
        line(second, r.left() + 1, r.top(), r.left() + 1, r.bottom());
        break;
      case TBevelShape::bsRightLine:
        line(first, r.right() - 1, r.top(), r.right() - 1, r.bottom());
        line(second, r.right(), r.top(), r.right(), r.bottom());
        break;
    }
  }

 private:
  Bevel* bevel_;
};

Bevel::Bevel(Control& parent, std::string name)
    : Control(&parent, std::move(name), new BevelWidget(this)) {
  SetBounds(0, 0, 50, 50);
  Initialize();
}

void Bevel::SetShape(TBevelShape shape) {
  shape_ = shape;
  Invalidate();
}

void Bevel::SetStyle(TBevelStyle style) {
  style_ = style;
  Invalidate();
}
