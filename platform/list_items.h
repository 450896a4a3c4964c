#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/geometry.h"
#include "platform/strings.h"

// What list boxes and combo boxes share: the owner-drawing events and the way
// their items change under a selection.

// The state of a row being drawn.
using TOwnerDrawState = unsigned;
constexpr TOwnerDrawState odSelected = 1;
constexpr TOwnerDrawState odDisabled = 2;
constexpr TOwnerDrawState odFocused = 4;
// The row shown in a combo box's own box rather than in its list.
constexpr TOwnerDrawState odComboBoxEdit = 8;

// Draws row `index` in `rect` on the control's canvas.
using DrawItemEvent = std::function<void(int index, const TRect& rect, TOwnerDrawState state)>;
// Sets the height of row `index`; `height` comes in as the control's ItemHeight.
using MeasureItemEvent = std::function<void(int index, int& height)>;

// Whether `a` sorts before `b` in a sorted list: letters compare without case
// and accented letters beside their plain ones ("Áustria" before "Bélgica"),
// exact bytes break ties.
bool ListTextLess(const std::string& a, const std::string& b);

// Watches the items of a list control. After each change of the texts it
// keeps a sorted list in order (an added text moves to its place; Insert and
// Put place texts where they are told, as the old list boxes did) and tells
// where a selected row went: it follows its item when rows are inserted or
// deleted before it, and is lost (-1) when its own row is deleted or the list
// cleared.
class ItemWatch {
 public:
  explicit ItemWatch(TStrings& items) : items_(items) {}

  bool Sorted() const { return sorted_; }
  // Sorting a list sorts the texts present; the selection is lost.
  void SetSorted(bool sorted);
  // To be called from the items' change hook: answers the new row of the row
  // `selected` (-1 for none).
  int Changed(int selected);

 private:
  TStrings& items_;
  std::vector<std::string> last_;
  bool sorted_ = false;
  bool sorting_ = false;
};
