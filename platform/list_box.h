#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/control.h"
#include "platform/form.h"
#include "platform/list_items.h"
#include "platform/strings.h"

class ListBoxWidget;
class Surface;

enum class TListBoxStyle { lbStandard, lbOwnerDrawFixed, lbOwnerDrawVariable };

// A list of rows, one per item, with at most one selected.
//
// Standard rows show their text; owner-drawn rows are drawn by OnDrawItem on
// the list's Canvas, whose font and brush are the list's at the start of each
// row. Fixed rows are ItemHeight high (the font's height for standard rows);
// variable rows are measured by OnMeasureItem as they are added (all of them
// again when the style or ItemHeight changes).
// With Columns > 0 the fixed rows flow down into that many columns and the
// list scrolls sideways.
//
// A person's click on a row, and a move of the selection by the keyboard,
// select it and run OnClick; setting ItemIndex in code runs no event. The
// mouse events carry positions in the rows' area (ItemRect's coordinates).
// With Sorted, an added text goes to its place in the order of ListTextLess
// (TStrings::Add then answers the last row, not that place: use IndexOf).
class ListBox : public Control, public ListControl {
 public:
  ListBox(Control& parent, std::string name);
  ~ListBox() override;

  TStrings& Items() override { return items_; }
  const TStrings& Items() const { return items_; }

  TListBoxStyle Style() const { return style_; }
  void SetStyle(TListBoxStyle style);
  int ItemHeight() const;
  void SetItemHeight(int height);
  int Columns() const { return columns_; }
  void SetColumns(int columns);
  bool Sorted() const { return watch_.Sorted(); }
  void SetSorted(bool sorted);
  TBorderStyle BorderStyle() const { return borderStyle_; }
  // bsNone or bsSingle (a sunken edge two pixels wide).
  void SetBorderStyle(TBorderStyle style);

  // The selected row, -1 for none; an index outside the rows selects none. A
  // selected row is scrolled into view.
  int ItemIndex() const { return itemIndex_; }
  void SetItemIndex(int index);
  // The first row shown (in a multi-column list, the first of the first
  // column shown).
  int TopIndex() const { return topIndex_; }
  void SetTopIndex(int index);

  // Row `index` in the rows' area; rows scrolled out lie outside it.
  TRect ItemRect(int index) const;
  // The row at a point of the rows' area, or -1.
  int ItemAtPos(int x, int y) const;
  // The rows' area: the list inside its edge and scroll bar.
  int ClientWidth() const override;
  int ClientHeight() const override;

  TCanvas& Canvas();
  void SetBounds(int left, int top, int width, int height) override;
  void SetEnabled(bool enabled) override;
  void Invalidate() override;
  void Update() override;

  // What a person's choice of row `index` does: selects it and runs OnClick;
  // nothing while disabled or not showing.
  void Pick(int index);
  // A person's acts, at positions of the rows' area (for the widget and the
  // test driver). HandleKey answers whether the list used the key.
  void HandleMouseDown(MouseButton button, TShiftState shift, int x, int y);
  void HandleMouseMove(TShiftState shift, int x, int y);
  void HandleMouseUp(MouseButton button, TShiftState shift, int x, int y);
  void HandleDoubleClick(int x, int y);
  bool HandleKey(Word key, TShiftState shift);
  void HandleWheel(int rows);

  DrawItemEvent OnDrawItem;
  MeasureItemEvent OnMeasureItem;

 protected:
  // Draws one row on Canvas(): OnDrawItem for owner-drawn rows when one is
  // set, the row's text otherwise.
  virtual void DrawItem(int index, const TRect& rect, TOwnerDrawState state);
  // Runs after every change of the rows or of the selection.
  virtual void RowsChanged() {}
  bool ClicksOnMouseUp() const override { return false; }
  void ApplyFont() override;
  void ApplyColor() override;

 private:
  friend class ListBoxWidget;
  friend class ListMouseFilter;
  static constexpr int kNotAListKey = -1000000;
  struct Layout {
    TRect rows;            // the rows' area in the widget
    bool scrolls = false;  // a scroll bar is shown
    int perColumn = 1;     // rows per column of a multi-column list
  };

  ListBoxWidget* View() const;
  int Edge() const;
  int RowHeight(int index) const;
  Layout ComputeLayout() const;
  void Relayout();
  int LastTopIndex() const;
  int VisibleRows(int from) const;
  void ScrollIntoView(int index);
  void PaintRows();
  void PaintRow(int index, const TRect& rect);
  void ItemsChanged(const ItemChange& change);
  void MeasureAll();
  int Measured(int index);
  void SelectByPerson(int index);
  int KeyTarget(Word key) const;

  TStrings items_;
  ItemWatch watch_{items_, [this](const ItemChange& change) { ItemsChanged(change); }};
  std::unique_ptr<Surface> surface_;
  TListBoxStyle style_ = TListBoxStyle::lbStandard;
  int itemHeight_ = 16;
  int columns_ = 0;
  TBorderStyle borderStyle_ = TBorderStyle::bsSingle;
  int itemIndex_ = -1;
  int topIndex_ = 0;
  Layout layout_;
  std::vector<int> heights_;  // of variable rows, measured as they come
  bool tracking_ = false;
};
