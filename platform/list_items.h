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

// The first character of `text` in upper case without its accent, 0 for an
// empty text: what typing a letter in a list looks for.
char PlainInitial(const std::string& text);

// One change of a list's items, as a list control must follow it.
struct ItemChange {
  enum class Kind { kInserted, kDeleted, kReplaced, kReset };
  Kind kind = Kind::kReset;
  int index = 0;  // the row inserted, deleted or replaced

  // Where row `row` of before the change is now: it follows its item when rows
  // are inserted or deleted before it, and is gone (-1) with its own row or a
  // reset (the list cleared or sorted).
  int Follow(int row) const;
};

// Watches the items of a list control through their change hook and reports
// each change. A sorted list is kept in order: an added text moves to its
// place, while Insert and Put place texts where they are told, as the old
// list boxes did.
class ItemWatch {
 public:
  ItemWatch(TStrings& items, std::function<void(const ItemChange&)> changed);

  bool Sorted() const { return sorted_; }
  // Sorting sorts the texts present and reports a reset.
  void SetSorted(bool sorted);

 private:
  void ItemsChanged();
  void Report(const ItemChange& change);

  TStrings& items_;
  std::function<void(const ItemChange&)> changed_;
  std::vector<std::string> last_;
  bool sorted_ = false;
  bool sorting_ = false;
};
