/*
 * Draws a list of rows in one or more columns, with scrolling and selection by mouse and keyboard.
 * The widget hands over keys, and an event filter hands over mouse and wheel events with positions
 * relative to layout_.rows. Changes of size, font, style or items lead to Relayout, which
 * recomputes layout_, clamps topIndex_, sets the scroll bar and resizes the surface. Painting, hit
 * testing and scrolling read layout_, topIndex_ and, for rows of varying height, heights_, so
 * those must be brought up to date first.
 */
#include "platform/list_box.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>
#include <QWidget>
#include <algorithm>

#include "platform/list_painting.h"
#include "platform/qt_support.h"
#include "platform/surface.h"

namespace {
// Rows per wheel notch. HandleWheel divides by it again to get the notches back when the list has
// columns.
constexpr int kWheelRows = 3;

MouseButton ButtonOf(Qt::MouseButton button) {
  if (button == Qt::RightButton) return MouseButton::mbRight;
  if (button == Qt::MiddleButton) return MouseButton::mbMiddle;
  return MouseButton::mbLeft;
}
}  // namespace

class ListBoxWidget : public QWidget {
 public:
  explicit ListBoxWidget(ListBox& list) : list_(list), bar_(new QScrollBar(this)) {
    setFocusPolicy(Qt::StrongFocus);
    bar_->hide();
    QObject::connect(bar_, &QScrollBar::valueChanged, bar_, [this](int value) {
      // With columns the bar counts columns, not rows: value 2 with 5 rows per column makes row 10
      // the top one.
      list_.SetTopIndex(list_.columns_ > 0 ? value * list_.layout_.perColumn : value);
    });
  }

  QScrollBar* Bar() const { return bar_; }

 protected:
  void paintEvent(QPaintEvent* /*event*/) override {
    QPainter painter(this);
    if (list_.borderStyle_ == TBorderStyle::bsSingle) DrawSunkenEdge(painter, rect());
    const TRect& rows = list_.layout_.rows;
    // The edge is drawn in widget coordinates; from here the origin is the corner of the rows'
    // area, and the clip keeps the surface off the edge and the scroll bar.
    painter.translate(rows.Left, rows.Top);
    painter.setClipRect(0, 0, rows.Width(), rows.Height());
    list_.surface_->Show(painter);
  }

  void keyPressEvent(QKeyEvent* event) override {
    const Word key = VirtualKeyFromQt(event->key());
    // A key the list does not use goes to QWidget, which ignores it so that the parent can have
    // it.
    if (key != 0 && list_.HandleKey(key, ShiftFromQt(event->modifiers()))) return;
    QWidget::keyPressEvent(event);
  }

  void focusInEvent(QFocusEvent* event) override {
    QWidget::focusInEvent(event);
    // The focused row is painted differently, so a change of focus needs a repaint.
    list_.Invalidate();
  }

  void focusOutEvent(QFocusEvent* event) override {
    QWidget::focusOutEvent(event);
    list_.Invalidate();
  }

 private:
  ListBox& list_;
  QScrollBar* bar_;
};

// Takes the list's mouse events before the control's own handling, to give
// them the positions of the rows' area and the list's order: the selection
// (and OnClick) first, then OnMouseDown.
class ListMouseFilter : public QObject {
 public:
  ListMouseFilter(ListBox& list, QObject* parent) : QObject(parent), list_(list) {}

 protected:
  // Returning true ends the event here, so the handling that would follow does not see it a second
  // time.
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type == QEvent::Wheel) {
      // One notch is 120, positive when turned away from the person: -120 becomes 3 rows down, 120
      // becomes 3 rows up.
      list_.HandleWheel(-static_cast<QWheelEvent*>(event)->angleDelta().y() / 120 * kWheelRows);
      return true;
    }
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove &&
        type != QEvent::MouseButtonRelease && type != QEvent::MouseButtonDblClick) {
      return false;
    }
    auto* mouse = static_cast<QMouseEvent*>(event);
    const QPoint at =
        mouse->position().toPoint() - QPoint(list_.layout_.rows.Left, list_.layout_.rows.Top);
    // On a release, buttons() no longer holds the button let go, so button() is added to keep it
    // in the state.
    const TShiftState shift = ShiftFromQt(mouse->modifiers(), mouse->buttons() | mouse->button());
    if (type == QEvent::MouseButtonPress) {
      list_.HandleMouseDown(ButtonOf(mouse->button()), shift, at.x(), at.y());
    } else if (type == QEvent::MouseMove) {
      list_.HandleMouseMove(shift, at.x(), at.y());
    } else if (type == QEvent::MouseButtonRelease) {
      list_.HandleMouseUp(ButtonOf(mouse->button()), shift, at.x(), at.y());
    } else if (mouse->button() == Qt::LeftButton) {
      list_.HandleDoubleClick(at.x(), at.y());
    }
    return true;
  }

 private:
  ListBox& list_;
};

ListBox::ListBox(Control& parent, std::string name)
    : Control(&parent, std::move(name), new ListBoxWidget(*this)) {
  // The callbacks read the list when they are called, so a later colour or layout needs no new
  // surface. It has to exist before the calls below: Invalidate uses it unchecked, and SetBounds
  // does no layout while it is null.
  surface_ = std::make_unique<Surface>(
      Widget(), [this] { return Color(); }, [this] { PaintRows(); },
      [this] {
        return TPoint{layout_.rows.Left, layout_.rows.Top};
      });
  // The filter is a child of the widget and is deleted with it.
  Widget()->installEventFilter(new ListMouseFilter(*this, Widget()));
  Control::SetColor(clWindow);
  SetBounds(0, 0, 121, 97);
  Initialize();
}

ListBox::~ListBox() = default;

ListBoxWidget* ListBox::View() const { return static_cast<ListBoxWidget*>(Widget()); }

TCanvas& ListBox::Canvas() { return surface_->Canvas(); }

int ListBox::ClientWidth() const { return layout_.rows.Width(); }

int ListBox::ClientHeight() const { return layout_.rows.Height(); }

int ListBox::Edge() const { return borderStyle_ == TBorderStyle::bsSingle ? kListEdge : 0; }

// Standard rows follow the font; the owner-drawn styles use the height that was set.
int ListBox::ItemHeight() const {
  if (style_ == TListBoxStyle::lbStandard) return QFontMetrics(ToQFont(Font())).height();
  return itemHeight_;
}

int ListBox::RowHeight(int index) const {
  // Columns form a grid of equal cells, so measured heights count only in a list without columns.
  const bool variable = style_ == TListBoxStyle::lbOwnerDrawVariable && columns_ == 0;
  if (variable && index >= 0 && index < static_cast<int>(heights_.size())) {
    return heights_[static_cast<std::size_t>(index)];
  }
  return ItemHeight();
}

void ListBox::SetStyle(TListBoxStyle style) {
  style_ = style;
  MeasureAll();
  Relayout();
}

void ListBox::SetItemHeight(int height) {
  itemHeight_ = std::max(1, height);
  MeasureAll();
  Relayout();
}

void ListBox::SetColumns(int columns) {
  columns_ = std::max(0, columns);
  topIndex_ = 0;
  Relayout();
}

void ListBox::SetSorted(bool sorted) { watch_.SetSorted(sorted); }

void ListBox::SetBorderStyle(TBorderStyle style) {
  // Every style other than bsNone is stored as bsSingle, so Edge has two cases to tell apart.
  borderStyle_ = style == TBorderStyle::bsNone ? TBorderStyle::bsNone : TBorderStyle::bsSingle;
  Relayout();
}

// The height starts as itemHeight_, which stands unless the handler changes it, and is raised to
// at least one pixel.
int ListBox::Measured(int index) {
  int height = itemHeight_;
  Fire(OnMeasureItem, index, height);
  return std::max(1, height);
}

// Keeps one height per item in the variable style and none in the others. Call it before Relayout,
// which adds the heights up.
void ListBox::MeasureAll() {
  heights_.clear();
  if (style_ != TListBoxStyle::lbOwnerDrawVariable) return;
  for (int i = 0; i < items_.Count(); ++i) heights_.push_back(Measured(i));
}

// Brings heights_ in step with items_ before the layout reads it. Inserting at row 3 measures that
// row alone and moves the later heights up by one; only a reset measures everything again.
void ListBox::ItemsChanged(const ItemChange& change) {
  if (style_ == TListBoxStyle::lbOwnerDrawVariable) {
    const auto at = heights_.begin() + change.index;
    switch (change.kind) {
      case ItemChange::Kind::kInserted:
        heights_.insert(at, Measured(change.index));
        break;
      case ItemChange::Kind::kDeleted:
        heights_.erase(at);
        break;
      case ItemChange::Kind::kReplaced:
        *at = Measured(change.index);
        break;
      case ItemChange::Kind::kReset:
        MeasureAll();
        break;
    }
  }
  itemIndex_ = change.Follow(itemIndex_);
  // After a reset the old scroll position says nothing about the new rows.
  if (change.kind == ItemChange::Kind::kReset) topIndex_ = 0;
  Relayout();
  RowsChanged();
}

// Decides whether a scroll bar is needed and takes its room from the rows' area only then. It
// reads the control's size, items and heights but not layout_, so it can run while that is out of
// date.
ListBox::Layout ListBox::ComputeLayout() const {
  Layout layout;
  const int edge = Edge();
  // A control smaller than its edges gets an empty area rather than an inverted one.
  const TRect inside{edge, edge, std::max(edge, Width() - edge), std::max(edge, Height() - edge)};
  const int bar = Widget()->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  layout.rows = inside;
  const int count = items_.Count();
  if (columns_ > 0) {
    const int height = ItemHeight();
    layout.perColumn = std::max(1, inside.Height() / height);
    // Rounds up to whole columns. With 93 pixels inside and rows of 13, 7 fit in a column, so 20
    // items need 3 columns and a list of 2 scrolls.
    if ((count + layout.perColumn - 1) / layout.perColumn > columns_) {
      layout.scrolls = true;
      layout.rows.Bottom = std::max(inside.Top, inside.Bottom - bar);
      // The bar lies along the bottom and costs height, so the count is taken again: a bar of 16
      // leaves 77 pixels, or 5 rows.
      layout.perColumn = std::max(1, layout.rows.Height() / height);
    }
    return layout;
  }
  int total = 0;
  // Stops once the rows overflow, so a long list is not added up to its end. The vertical bar
  // costs only width, so no second count is needed.
  for (int i = 0; i < count && total <= inside.Height(); ++i) total += RowHeight(i);
  if (total > inside.Height()) {
    layout.scrolls = true;
    layout.rows.Right = std::max(inside.Left, inside.Right - bar);
  }
  return layout;
}

// The order matters: LastTopIndex reads layout_, and the bar's range and value come from the
// clamped topIndex_.
void ListBox::Relayout() {
  layout_ = ComputeLayout();
  topIndex_ = std::clamp(topIndex_, 0, LastTopIndex());
  // With columns the top row must begin a column: 7 with 5 rows per column goes back to 5.
  if (columns_ > 0) topIndex_ -= topIndex_ % layout_.perColumn;
  QScrollBar* bar = View()->Bar();
  // Without this, setRange and setValue could emit valueChanged and come back here through
  // SetTopIndex.
  const QSignalBlocker quiet(bar);
  bar->setVisible(layout_.scrolls);
  if (layout_.scrolls) {
    const int edge = Edge();
    const TRect& rows = layout_.rows;
    if (columns_ > 0) {
      bar->setOrientation(Qt::Horizontal);
      bar->setGeometry(edge, rows.Bottom, rows.Width(), Height() - edge - rows.Bottom);
      bar->setRange(0, LastTopIndex() / layout_.perColumn);
      bar->setPageStep(columns_);
      bar->setValue(topIndex_ / layout_.perColumn);
    } else {
      bar->setOrientation(Qt::Vertical);
      bar->setGeometry(rows.Right, edge, Width() - edge - rows.Right, rows.Height());
      bar->setRange(0, LastTopIndex());
      bar->setPageStep(std::max(1, VisibleRows(topIndex_)));
      bar->setValue(topIndex_);
    }
  }
  surface_->Resize(layout_.rows.Width(), layout_.rows.Height());
  Invalidate();
}

// Counts the rows wholly shown from the given one: three rows of 20 in 50 pixels give 2. With
// columns it is the number of cells, filled or not.
int ListBox::VisibleRows(int from) const {
  if (columns_ > 0) return layout_.perColumn * columns_;
  int shown = 0;
  int used = 0;
  for (int i = from; i < items_.Count(); ++i) {
    used += RowHeight(i);
    if (used > layout_.rows.Height()) break;
    ++shown;
  }
  return shown;
}

int ListBox::LastTopIndex() const {
  const int count = items_.Count();
  if (columns_ > 0) {
    const int needed = (count + layout_.perColumn - 1) / layout_.perColumn;
    // With 23 items, 5 per column and 3 columns shown, 5 columns are needed, so the last top row
    // is (5 - 3) * 5 = 10.
    return std::max(0, needed - columns_) * layout_.perColumn;
  }
  int top = count;
  int used = 0;
  while (top > 0 && used + RowHeight(top - 1) <= layout_.rows.Height()) used += RowHeight(--top);
  // If even the last row is taller than the area, the walk back stops at count, and the last row
  // itself becomes the top. An empty list gives 0.
  return std::min(top, std::max(0, count - 1));
}

void ListBox::SetTopIndex(int index) {
  const int top = std::clamp(index, 0, LastTopIndex());
  if (top == topIndex_) return;
  topIndex_ = top;
  Relayout();
}

// Scrolls no further than needed, and not at all for a row already wholly shown or for index -1.
void ListBox::ScrollIntoView(int index) {
  if (index < 0) return;
  if (columns_ > 0) {
    const int column = index / layout_.perColumn;
    const int first = topIndex_ / layout_.perColumn;
    if (column < first) SetTopIndex(column * layout_.perColumn);
    // Makes the wanted column the last one shown: column 4 with 3 columns puts column 2 first.
    if (column >= first + columns_) SetTopIndex((column - columns_ + 1) * layout_.perColumn);
    return;
  }
  if (index < topIndex_) {
    SetTopIndex(index);
    return;
  }
  if (index < topIndex_ + VisibleRows(topIndex_)) return;
  // Walks up from the wanted row while whole rows fit above it, so it ends up lowest. With rows of
  // 20 in 50 pixels, row 5 gets row 4 as the top.
  int top = index;
  int used = RowHeight(index);
  while (top > 0 && used + RowHeight(top - 1) <= layout_.rows.Height()) used += RowHeight(--top);
  SetTopIndex(top);
}

TRect ListBox::ItemRect(int index) const {
  const int width = layout_.rows.Width();
  if (columns_ > 0) {
    const int height = ItemHeight();
    const int columnWidth = std::max(1, width / columns_);
    // Columns count from the first one shown: with 5 rows per column and top row 5, row 12 lies in
    // column 1, row 2.
    const int column = index / layout_.perColumn - topIndex_ / layout_.perColumn;
    const int row = index % layout_.perColumn;
    return {column * columnWidth, row * height, (column + 1) * columnWidth, (row + 1) * height};
  }
  int top = 0;
  for (int i = topIndex_; i < index; ++i) top += RowHeight(i);
  // A row above the top one gets a negative position; at most one of these two loops runs.
  for (int i = index; i < topIndex_; ++i) top -= RowHeight(i);
  return {0, top, width, top + RowHeight(index)};
}

int ListBox::ItemAtPos(int x, int y) const {
  if (x < 0 || y < 0 || x >= layout_.rows.Width() || y >= layout_.rows.Height()) return -1;
  if (columns_ > 0) {
    const int column = x / std::max(1, layout_.rows.Width() / columns_);
    const int row = y / ItemHeight();
    // Rounding down leaves a strip that belongs to no cell: 100 pixels in 3 columns are 33 each,
    // so x 99 gives column 3, which is refused.
    if (column >= columns_ || row >= layout_.perColumn) return -1;
    const int index = topIndex_ + column * layout_.perColumn + row;
    return index < items_.Count() ? index : -1;
  }
  int bottom = 0;
  for (int i = topIndex_; i < items_.Count(); ++i) {
    bottom += RowHeight(i);
    if (y < bottom) return i;
  }
  return -1;
}

void ListBox::SetItemIndex(int index) {
  // An index outside the items clears the selection instead of being clamped.
  itemIndex_ = index >= 0 && index < items_.Count() ? index : -1;
  ScrollIntoView(itemIndex_);
  Invalidate();
  RowsChanged();
}

void ListBox::SetBounds(int left, int top, int width, int height) {
  Control::SetBounds(left, top, width, height);
  // Relayout needs the surface, which is null until the constructor has made it.
  if (surface_ != nullptr) Relayout();
}

void ListBox::SetEnabled(bool enabled) {
  Control::SetEnabled(enabled);
  Invalidate();
}

void ListBox::ApplyFont() {
  Control::ApplyFont();
  // The height of standard rows comes from the font, so the number that fits may change.
  Relayout();
}

void ListBox::ApplyColor() { Invalidate(); }

void ListBox::Invalidate() { surface_->Invalidate(); }

void ListBox::Update() {
  surface_->PaintIfDirty();
  Control::Update();
}

void ListBox::PaintRows() {
  for (int i = topIndex_; i < items_.Count(); ++i) {
    const TRect rect = ItemRect(i);
    // Rows run downwards, then across the columns, so after the first one outside the area the
    // rest are outside too. A row only partly inside is still painted.
    if (rect.Top >= layout_.rows.Height() || rect.Left >= layout_.rows.Width()) break;
    PaintRow(i, rect);
  }
}

void ListBox::PaintRow(int index, const TRect& rect) {
  TCanvas& canvas = surface_->Canvas();
  // Font and brush are set again for each row, since an OnDrawItem handler may have changed them
  // for the row before.
  canvas.Font() = Font();
  canvas.Brush() = TBrush{Color(), BrushStyle::bsSolid};
  const bool selected = index == itemIndex_;
  const bool focused = selected && Focused();
  TOwnerDrawState state = 0;
  if (selected) state |= odSelected;
  if (focused) state |= odFocused;
  if (!Enabled()) state |= odDisabled;
  DrawItem(index, rect, state);
  // Drawn after the row, so that the row's own painting does not cover it.
  if (focused) DrawFocusFrame(canvas, rect);
}

void ListBox::DrawItem(int index, const TRect& rect, TOwnerDrawState state) {
  // An owner-drawn list without a handler still shows its texts as plain rows.
  if (style_ != TListBoxStyle::lbStandard && OnDrawItem) {
    Fire(OnDrawItem, index, rect, state);
  } else {
    DrawPlainRow(Canvas(), rect, items_[index], state);
  }
}

// The index is stored before OnClick fires, so the handler finds the new selection.
void ListBox::SelectByPerson(int index) {
  SetItemIndex(index);
  Fire(OnClick);
}

// Selects as a click would, OnClick included, but does nothing for a hidden or disabled list or an
// index outside the items.
void ListBox::Pick(int index) {
  if (!Showing() || !Enabled() || index < 0 || index >= items_.Count()) return;
  SelectByPerson(index);
}

void ListBox::HandleMouseDown(MouseButton button, TShiftState shift, int x, int y) {
  if (button == MouseButton::mbLeft) {
    SetFocus();
    tracking_ = true;
    const int index = ItemAtPos(x, y);
    // A press on the row already selected fires OnClick again, while moves and keys do so only
    // when the row changes.
    if (index >= 0) SelectByPerson(index);
  }
  Fire(OnMouseDown, button, shift, x, y);
}

void ListBox::HandleMouseMove(TShiftState shift, int x, int y) {
  if (tracking_) {
    // The selection follows the held button over the rows shown.
    const int index = ItemAtPos(std::clamp(x, 0, std::max(0, ClientWidth() - 1)),
                                std::clamp(y, 0, std::max(0, ClientHeight() - 1)));
    // The position was clamped to the area, so a pointer dragged outside picks the row nearest to
    // it along the edge. If that row is cut off, SetItemIndex scrolls it into view.
    if (index >= 0 && index != itemIndex_) SelectByPerson(index);
  }
  Fire(OnMouseMove, shift, x, y);
}

void ListBox::HandleMouseUp(MouseButton button, TShiftState shift, int x, int y) {
  if (button == MouseButton::mbLeft) tracking_ = false;
  Fire(OnMouseUp, button, shift, x, y);
}

void ListBox::HandleDoubleClick(int x, int y) {
  const int index = ItemAtPos(x, y);
  // The first press of a double click has normally selected the row, so OnClick is not repeated
  // for the same one. OnDblClick fires even where there is no row.
  if (index >= 0 && index != itemIndex_) SelectByPerson(index);
  Fire(OnDblClick);
}

void ListBox::HandleWheel(int rows) {
  // A notch moves one whole column when there are columns: 3 / 3 * 5 = 5 rows with 5 per column.
  SetTopIndex(topIndex_ + (columns_ > 0 ? rows / kWheelRows * layout_.perColumn : rows));
}

// Gives the row a key leads to without checking its limits; HandleKey clamps it. With nothing
// selected current is -1, so VK_DOWN gives 0, and VK_UP gives -2, which is clamped to 0.
int ListBox::KeyTarget(Word key) const {
  const int last = items_.Count() - 1;
  const int current = itemIndex_;
  const int across = columns_ > 0 ? layout_.perColumn : 1;
  // A page is one row less than is shown, so a row of the old page stays in view: 7 shown rows
  // move by 6.
  const int page = std::max(1, VisibleRows(topIndex_) - 1);
  switch (key) {
    case VK_UP:
      return current - 1;
    case VK_DOWN:
      return current + 1;
    case VK_LEFT:
      return current - across;
    case VK_RIGHT:
      return current + across;
    case VK_PRIOR:
      return current - page;
    case VK_NEXT:
      return current + page;
    case VK_HOME:
      return 0;
    case VK_END:
      return last;
    default:
      break;
  }
  const bool typed = (key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9');
  if (!typed) return kNotAListKey;
  if (last < 0) return current;
  // The next row, round from the selected one, whose text begins with it.
  for (int step = 1; step <= last + 1; ++step) {
    // With 4 rows and row 2 selected the order is 3, 0, 1, 2: the selected row comes last, so
    // repeating a letter steps through its matches.
    const int index = (current + step) % (last + 1);
    if (PlainInitial(items_[index]) == static_cast<char>(key)) return index;
  }
  return current;
}

// Returns whether the list used the key. Combinations with Ctrl or Alt are refused, so they stay
// free for others.
bool ListBox::HandleKey(Word key, TShiftState shift) {
  if ((shift & (ssCtrl | ssAlt)) != 0) return false;
  const int target = KeyTarget(key);
  // Tested before the clamp, which would turn the marker into a row.
  if (target == kNotAListKey) return false;
  // An empty list still uses up its keys. It must leave before std::clamp, whose upper limit of -1
  // would lie below the lower one.
  if (items_.Count() == 0) return true;
  const int index = std::clamp(target, 0, items_.Count() - 1);
  if (index != itemIndex_) SelectByPerson(index);
  return true;
}
