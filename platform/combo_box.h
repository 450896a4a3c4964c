#pragma once

#include <memory>
#include <string>

#include "platform/canvas.h"
#include "platform/control.h"
#include "platform/list_box.h"
#include "platform/list_items.h"
#include "platform/strings.h"

class ComboBoxWidget;
class ComboPopup;
class Surface;

// Both kinds are drop-down lists without typing; owner-drawn rows have a fixed
// height.
enum class TComboBoxStyle { csDropDownList, csOwnerDrawFixed };

// A box showing the selected item, with a list that drops down under it.
//
// A person's choice (a click in the dropped list, Enter there, or the arrow
// keys on the closed box) selects the item and runs OnChange when the
// selection changed; Escape or a click elsewhere closes the list and keeps
// the selection. Setting ItemIndex in code runs no event. Owner-drawn rows
// are drawn by OnDrawItem on Canvas(), both in the list and in the box (there
// with odComboBoxEdit in the state). The height follows the rows' height.
class ComboBox : public Control, public ListControl {
 public:
  ComboBox(Control& parent, std::string name);
  ~ComboBox() override;

  TStrings& Items() override { return list_.Items(); }
  const TStrings& Items() const { return list_.Items(); }

  TComboBoxStyle Style() const { return style_; }
  void SetStyle(TComboBoxStyle style);
  int ItemHeight() const { return list_.ItemHeight(); }
  void SetItemHeight(int height);
  bool Sorted() const { return list_.Sorted(); }
  void SetSorted(bool sorted);
  // The rows the dropped list shows at most before it scrolls.
  int DropDownCount() const { return dropDownCount_; }
  void SetDropDownCount(int count);

  int ItemIndex() const;
  void SetItemIndex(int index);
  // The selected item's text, empty when none is selected.
  std::string Text() const override;

  bool DroppedDown() const { return dropped_; }
  void SetDroppedDown(bool dropped);

  // The canvas OnDrawItem draws on: the list's while it draws a row of the
  // list, the box's otherwise.
  TCanvas& Canvas();
  void SetBounds(int left, int top, int width, int height) override;
  void SetEnabled(bool enabled) override;
  void Invalidate() override;
  void Update() override;

  // What a person's choice of row `index` does: selects it and runs OnChange
  // when the selection changed; nothing while disabled or not showing.
  void Pick(int index);
  // A key pressed on the box or its dropped list; answers whether it was used.
  bool HandleKey(Word key, TShiftState shift);

  NotifyEvent OnChange;
  DrawItemEvent OnDrawItem;

 protected:
  bool ClicksOnMouseUp() const override { return false; }
  void ApplyFont() override;
  void ApplyColor() override;

 private:
  friend class ComboBoxWidget;
  friend class ComboPopup;

  // The dropped list: draws its rows through the combo box's OnDrawItem and
  // tells the box when what it shows changes.
  class DropList : public ListBox {
   public:
    DropList(ComboBox& combo, std::string name);

   protected:
    void DrawItem(int index, const TRect& rect, TOwnerDrawState state) override;
    void RowsChanged() override { combo_.Invalidate(); }

   private:
    ComboBox& combo_;
  };

  int BoxHeight() const;
  TRect FieldRect() const;
  void PaintField();
  void CloseUp(bool choose);
  void Choose(int index, int previous);

  ComboBoxWidget* Box() const;

  TComboBoxStyle style_ = TComboBoxStyle::csDropDownList;
  DropList list_;
  ComboPopup* popup_;
  std::unique_ptr<Surface> field_;
  TCanvas* drawing_ = nullptr;
  int dropDownCount_ = 8;
  bool dropped_ = false;
  int dropStart_ = -1;  // the selection when the list dropped
};
