/*
 * Builds a drop-down list from a box widget, a popup window and a DropList that holds the items
 * and the selection. Mouse and key events reach SetDroppedDown, CloseUp and HandleKey; a choice in
 * the open list ends in Choose, which fires OnChange if the selection moved. While the list is
 * down its own index is just the highlight, and dropStart_ keeps the real selection until CloseUp
 * settles it. The selected row is painted by PaintField on a separate surface, which the box
 * widget shows beside its button.
 */
#include "platform/combo_box.h"

#include <QFrame>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QWidget>
#include <algorithm>

#include "platform/list_painting.h"
#include "platform/qt_support.h"
#include "platform/surface.h"

namespace {
// The room between the edge and the selected item.
constexpr int kPadding = 1;

int ButtonWidth(const QWidget* widget) {
  return widget->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
}

// The button at the right of the box, with its arrow.
void DrawButton(QPainter& painter, const QRect& rect, bool enabled) {
  painter.fillRect(rect, ToQColor(clBtnFace));
  DrawBevel(painter, rect, clWhite, clGray);
  const QPoint middle = rect.center();
  const QPoint arrow[] = {{middle.x() - 3, middle.y() - 1},
                          {middle.x() + 3, middle.y() - 1},
                          {middle.x(), middle.y() + 2}};
  painter.setPen(Qt::NoPen);
  painter.setBrush(ToQColor(enabled ? clBlack : clGray));
  painter.drawPolygon(arrow, 3);
}
}  // namespace

class ComboBoxWidget : public QWidget {
 public:
  explicit ComboBoxWidget(ComboBox& combo) : combo_(combo) { setFocusPolicy(Qt::StrongFocus); }

 protected:
  void paintEvent(QPaintEvent* /*event*/) override {
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(combo_.Color()));
    DrawSunkenEdge(painter, rect());
    const int button = ButtonWidth(this);
    DrawButton(painter,
               QRect(width() - kListEdge - button, kListEdge, button, height() - 2 * kListEdge),
               combo_.Enabled());
    const TRect field = combo_.FieldRect();
    painter.translate(field.Left, field.Top);
    painter.setClipRect(0, 0, field.Width(), field.Height());
    combo_.field_->Show(painter);
  }

  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() != Qt::LeftButton) return;
    combo_.SetFocus();
    combo_.SetDroppedDown(!combo_.DroppedDown());
  }

  void keyPressEvent(QKeyEvent* event) override {
    const Word key = VirtualKeyFromQt(event->key());
    if (key != 0 && combo_.HandleKey(key, ShiftFromQt(event->modifiers()))) return;
    QWidget::keyPressEvent(event);
  }

  void focusInEvent(QFocusEvent* event) override {
    QWidget::focusInEvent(event);
    // PaintField marks the row as selected and draws the focus frame just while the box has the
    // focus, so gaining or losing it needs a repaint.
    combo_.Invalidate();
  }

  void focusOutEvent(QFocusEvent* event) override {
    QWidget::focusOutEvent(event);
    combo_.Invalidate();
  }

 private:
  ComboBox& combo_;
};

// The window the list drops into; it closes when the mouse goes down outside.
class ComboPopup : public QFrame {
 public:
  ComboPopup(ComboBox& combo, QWidget* parent) : QFrame(parent, Qt::Popup), combo_(combo) {
    // A click on the box that closes the list must not drop it again.
    setAttribute(Qt::WA_NoMouseReplay);
  }

 protected:
  void paintEvent(QPaintEvent* /*event*/) override {
    QPainter painter(this);
    painter.setPen(ToQColor(clBlack));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }

  void hideEvent(QHideEvent* event) override {
    QFrame::hideEvent(event);
    // A click outside hides the popup without passing through CloseUp, so the list is closed here
    // and the old selection kept. When CloseUp itself hides the popup, dropped_ is already false
    // and this does nothing.
    if (combo_.DroppedDown()) combo_.CloseUp(false);
  }

  void keyPressEvent(QKeyEvent* event) override {
    const Word key = VirtualKeyFromQt(event->key());
    if (key != 0 && combo_.HandleKey(key, ShiftFromQt(event->modifiers()))) return;
    QFrame::keyPressEvent(event);
  }

 private:
  ComboBox& combo_;
};

ComboBox::DropList::DropList(ComboBox& combo, std::string name)
    : ListBox(combo, std::move(name)), combo_(combo) {}

void ComboBox::DropList::DrawItem(int index, const TRect& rect, TOwnerDrawState state) {
  if (combo_.style_ != TComboBoxStyle::csOwnerDrawFixed || !combo_.OnDrawItem) {
    DrawPlainRow(Canvas(), rect, Items()[index], state);
    return;
  }
  combo_.drawing_ = &Canvas();
  Fire(combo_.OnDrawItem, index, rect, state);
  combo_.drawing_ = nullptr;
}

ComboBox::ComboBox(Control& parent, std::string name)
    : Control(&parent, name, new ComboBoxWidget(*this)),
      list_(*this, name + "List"),
      popup_(new ComboPopup(*this, Widget())) {
  field_ = std::make_unique<Surface>(
      Widget(), [this] { return Color(); }, [this] { PaintField(); },
      [this] {
        return TPoint{FieldRect().Left, FieldRect().Top};
      });
  list_.SetParentColor(true);  // the list box took the window colour of its own
  list_.SetBorderStyle(TBorderStyle::bsNone);
  // Moved from the box's widget into the popup, so the list appears and vanishes with it. Qt hides
  // a widget when its parent changes, hence the show.
  list_.Widget()->setParent(popup_);
  list_.Widget()->show();
  list_.OnMouseUp = [this](MouseButton button, TShiftState, int x, int y) {
    if (button == MouseButton::mbLeft && list_.ItemAtPos(x, y) >= 0) CloseUp(true);
  };
  list_.OnMouseMove = [this](TShiftState shift, int x, int y) {
    // The row under the pointer is the one Enter would choose.
    const int index = list_.ItemAtPos(x, y);
    if ((shift & ssLeft) == 0 && index >= 0) list_.SetItemIndex(index);
  };
  Control::SetColor(clWindow);
  SetBounds(0, 0, 145, 0);
  Initialize();
}

// Defined here, where Surface is a complete type. The list is destroyed before the Control base
// and deletes its own widget; the popup is a Qt child of the box's widget and goes with it in
// Control's destructor.
ComboBox::~ComboBox() = default;

ComboBoxWidget* ComboBox::Box() const { return static_cast<ComboBoxWidget*>(Widget()); }

TCanvas& ComboBox::Canvas() { return drawing_ != nullptr ? *drawing_ : field_->Canvas(); }

void ComboBox::SetStyle(TComboBoxStyle style) {
  style_ = style;
  list_.SetStyle(style == TComboBoxStyle::csOwnerDrawFixed ? TListBoxStyle::lbOwnerDrawFixed
                                                           : TListBoxStyle::lbStandard);
  SetBounds(Left(), Top(), Width(), Height());
}

void ComboBox::SetItemHeight(int height) {
  list_.SetItemHeight(height);
  SetBounds(Left(), Top(), Width(), Height());
}

void ComboBox::SetSorted(bool sorted) { list_.SetSorted(sorted); }

// SetDroppedDown clamps the row count between 1 and this value, so it must not fall below 1.
void ComboBox::SetDropDownCount(int count) { dropDownCount_ = std::max(1, count); }

int ComboBox::BoxHeight() const { return ItemHeight() + 2 * (kListEdge + kPadding); }

TRect ComboBox::FieldRect() const {
  const int inset = kListEdge + kPadding;
  const int right = Width() - kListEdge - ButtonWidth(Widget()) - kPadding;
  return {inset, inset, std::max(inset, right), inset + ItemHeight()};
}

// The height asked for is ignored: it follows the row height. That is why a change of style or
// item height sets the same bounds again.
void ComboBox::SetBounds(int left, int top, int width, int /*height*/) {
  Control::SetBounds(left, top, width, BoxHeight());
  if (field_ == nullptr) return;
  const TRect field = FieldRect();
  field_->Resize(field.Width(), field.Height());
}

// With row 2 selected and the pointer over row 5 of the open list, this still answers 2.
int ComboBox::ItemIndex() const { return dropped_ ? dropStart_ : list_.ItemIndex(); }

void ComboBox::SetItemIndex(int index) {
  CloseUp(false);
  list_.SetItemIndex(index);
}

std::string ComboBox::Text() const {
  const int index = ItemIndex();
  return index >= 0 ? Items()[index] : std::string();
}

void ComboBox::SetDroppedDown(bool dropped) {
  if (!dropped) {
    CloseUp(false);
    return;
  }
  if (dropped_ || !Showing() || !Enabled()) return;
  dropStart_ = list_.ItemIndex();
  dropped_ = true;
  // An empty list still drops one blank row. With the default limit of 8, 3 items give 3 rows and
  // 20 items give 8.
  const int rows = std::clamp(Items().Count(), 1, dropDownCount_);
  // Two pixels are added for the popup's frame, inside which the list sits at (1, 1): 3 rows of 16
  // make 50, with 48 for the list.
  const int height = rows * ItemHeight() + 2;
  popup_->setGeometry(QRect(Widget()->mapToGlobal(QPoint(0, Height())), QSize(Width(), height)));
  list_.SetBounds(1, 1, Width() - 2, height - 2);
  list_.SetItemIndex(dropStart_);
  popup_->show();
  list_.SetFocus();
}

// Ends the drop. The flag is cleared before the popup is hidden, as hiding it would otherwise call
// back in through hideEvent. The highlighted row is read before the old selection is restored, so
// with 2 selected and 5 highlighted, a choice calls Choose(5, 2) and fires OnChange, while a
// cancel leaves 2.
void ComboBox::CloseUp(bool choose) {
  if (!dropped_) return;
  dropped_ = false;
  const int chosen = list_.ItemIndex();
  popup_->hide();
  SetFocus();
  list_.SetItemIndex(dropStart_);
  if (choose) Choose(chosen, dropStart_);
}

void ComboBox::Choose(int index, int previous) {
  list_.SetItemIndex(index);
  if (list_.ItemIndex() != previous) Fire(OnChange);
}

void ComboBox::Pick(int index) {
  if (!Showing() || !Enabled() || index < 0 || index >= Items().Count()) return;
  // Closing first puts the real selection back into the list, so Choose does not compare with a
  // mere highlight.
  CloseUp(false);
  Choose(index, list_.ItemIndex());
}

bool ComboBox::HandleKey(Word key, TShiftState shift) {
  const bool alt = (shift & ssAlt) != 0;
  // On an open list F4 and Alt with an arrow choose the highlighted row, as Enter does.
  const bool toggle = key == VK_F4 || (alt && (key == VK_UP || key == VK_DOWN));
  if (dropped_) {
    if (key == VK_RETURN || toggle) {
      CloseUp(true);
      return true;
    }
    if (key == VK_ESCAPE) {
      CloseUp(false);
      return true;
    }
    // Moves the highlight; OnChange waits until the list closes with a choice.
    return list_.HandleKey(key, shift);
  }
  if (toggle) {
    SetDroppedDown(true);
    return true;
  }
  // On the closed box the arrows and letters move the selection at once.
  const int before = list_.ItemIndex();
  if (!list_.HandleKey(key, shift)) return false;
  if (list_.ItemIndex() != before) Fire(OnChange);
  return true;
}

void ComboBox::PaintField() {
  TCanvas& canvas = field_->Canvas();
  canvas.Font() = Font();
  canvas.Brush() = TBrush{Color(), BrushStyle::bsSolid};
  const int index = ItemIndex();
  const bool focused = Focused() && !dropped_;
  const TRect rect{0, 0, FieldRect().Width(), ItemHeight()};
  TOwnerDrawState state = odComboBoxEdit;
  if (focused) state |= odSelected | odFocused;
  if (!Enabled()) state |= odDisabled;
  if (index >= 0) {
    if (style_ == TComboBoxStyle::csOwnerDrawFixed && OnDrawItem) {
      drawing_ = &canvas;
      Fire(OnDrawItem, index, rect, state);
      drawing_ = nullptr;
    } else {
      DrawPlainRow(canvas, rect, Items()[index], state);
    }
  }
  if (focused) DrawFocusFrame(canvas, rect);
}

void ComboBox::SetEnabled(bool enabled) {
  // CloseUp gives the focus back to the box, which Qt refuses a disabled widget, so it comes
  // first.
  if (!enabled) CloseUp(false);
  Control::SetEnabled(enabled);
  Invalidate();
}

void ComboBox::ApplyFont() {
  Control::ApplyFont();
  SetBounds(Left(), Top(), Width(), Height());
  Invalidate();
}

void ComboBox::ApplyColor() { Invalidate(); }

void ComboBox::Invalidate() {
  field_->Invalidate();
  Widget()->update();
}

void ComboBox::Update() {
  // The box widget shows the field's surface, so the field is brought up to date first.
  field_->PaintIfDirty();
  Control::Update();
}
