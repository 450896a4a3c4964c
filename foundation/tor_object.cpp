/*
 * Provides the default row texts of objects, the list of non-owning handles, and the operations
 * that visit, pick from or shuffle such a list. The longer describe methods fall back to the
 * shorter ones when their extra arguments are zero, so a class that overrides just Describe still
 * shows properly through all the add methods. Lists may hold null entries until Pack removes them;
 * the visiting methods pack first, which can shift indices a caller has kept.
 */
#include "foundation/tor_object.h"

#include <algorithm>
#include <stdexcept>

#include "platform/cp1252.h"
#include "platform/random.h"

std::string TTorObject::Describe(std::int32_t /*columns*/) const { return "Tor Object"; }

// A non-zero extra asks for a variant the root does not have and gets a placeholder text; a class
// with such variants overrides this.
std::string TTorObject::DescribeEx(std::int32_t columns, std::int32_t extra) const {
  if (extra != 0) return "Tor Object Ex";
  return Describe(columns);
}

std::string TTorObject::DescribeEx2(std::int32_t columns, std::int32_t extra,
                                    std::int32_t extra2) const {
  if (extra2 != 0) return "Tor Object Ex2";
  return DescribeEx(columns, extra);
}

// Goes through DescribeEx with extra 0, so an override of DescribeEx shapes this row too.
// AddPlainTo calls Describe directly and bypasses it.
void TTorObject::AddTo(ListControl& control, std::int32_t columns) const {
  AddToEx(control, columns, 0);
}

void TTorObject::AddToEx(ListControl& control, std::int32_t columns, std::int32_t extra) const {
  control.Items().Add(DescribeEx(columns, extra));
}

void TTorObject::AddToEx2(ListControl& control, std::int32_t columns, std::int32_t extra,
                          std::int32_t extra2) const {
  control.Items().Add(DescribeEx2(columns, extra, extra2));
}

void TTorObject::AddPlainTo(ListControl& control, std::int32_t columns) const {
  control.Items().Add(Describe(columns));
}

void TTorList::IndexError() { throw std::out_of_range("Índice da lista fora dos limites"_cp); }

void TTorList::Put(int index, Handle item) {
  CheckIndex(index, Count());
  items_[static_cast<std::size_t>(index)] = item;
}

int TTorList::Add(Handle item) {
  items_.push_back(item);
  return Count() - 1;
}

void TTorList::Insert(int index, Handle item) {
  // Count() itself is allowed here, unlike in CheckIndex, and appends the item: a list of 3 takes
  // indices 0 to 3.
  if (index < 0 || index > Count()) IndexError();
  items_.insert(items_.begin() + index, item);
}

void TTorList::Delete(int index) {
  CheckIndex(index, Count());
  items_.erase(items_.begin() + index);
}

// Takes out the first occurrence and leaves later duplicates. Items behind it move down one place.
int TTorList::Remove(Handle item) {
  const int index = IndexOf(item);
  if (index >= 0) Delete(index);
  return index;
}

// Compares pointers, not contents, so two equal objects are different items; searching for null
// finds the first empty entry.
int TTorList::IndexOf(Handle item) const {
  const auto found = std::find(items_.begin(), items_.end(), item);
  return found == items_.end() ? -1 : static_cast<int>(found - items_.begin());
}

void TTorList::Exchange(int a, int b) {
  CheckIndex(a, Count());
  CheckIndex(b, Count());
  std::swap(items_[static_cast<std::size_t>(a)], items_[static_cast<std::size_t>(b)]);
}

void TTorList::Pack() { std::erase(items_, nullptr); }

// The visitors below take the count once after packing and index the list
// afresh at each step, so a callback that shortens the list ends the walk
// with the list error instead of reading freed storage.
std::int16_t TTorList::CountThat(const TestFunc& test) {
  Pack();
  std::int16_t n = 0;
  const int count = Count();
  for (int i = 0; i < count; ++i) {
    const Handle item = Items(i);
    // Null is tested again although the list was packed, because the callback may put a null entry
    // into the list during the walk.
    if (item != nullptr && test(item)) ++n;
  }
  return n;
}

void TTorList::ForEach(const ActionFunc& action) {
  Pack();
  const int count = Count();
  for (int i = 0; i < count; ++i) {
    const Handle item = Items(i);
    if (item != nullptr) action(item);
  }
}

Handle TTorList::FirstThat(const TestFunc& test) {
  Pack();
  const int count = Count();
  for (int i = 0; i < count; ++i) {
    const Handle item = Items(i);
    // Stops at the first match, so the test is not called for the items behind it.
    if (item != nullptr && test(item)) return item;
  }
  return nullptr;
}

void TTorList::AddTextsTo(ListControl& control, std::int32_t columns) {
  AddTextsEx2To(control, columns, 0, 0);
}

void TTorList::AddTextsExTo(ListControl& control, std::int32_t columns, std::int32_t extra) {
  AddTextsEx2To(control, columns, extra, 0);
}

void TTorList::AddTextsEx2To(ListControl& control, std::int32_t columns, std::int32_t extra,
                             std::int32_t extra2) {
  // DescribeEx2 is virtual, so each item supplies its own row. The two shorter versions arrive
  // here with zeros for the extras they lack.
  ForEach([&](Handle item) { control.Items().Add(item->DescribeEx2(columns, extra, extra2)); });
}

void TTorList::AddPlainTextsTo(ListControl& control, std::int32_t columns) {
  ForEach([&](Handle item) { control.Items().Add(item->Describe(columns)); });
}

int TTorLimitedList::Add(Handle item) {
  TTorList::Add(item);
  while (Limit > 0 && Count() > Limit) Delete(0);
  // Counted after the old items have gone, so the answer is the item's real index. With Limit 3
  // and A, B, C in the list, adding D leaves B, C, D and returns 2, not 3.
  return Count() - 1;
}

// Walks once and replaces the best when better says so; with a strict comparison the earliest of
// equal items wins. An empty list gives null. The list is not packed, so better has to cope with a
// null candidate if the list can hold one.
Handle BestOf(const TTorList& list, const BetterFunc& better) {
  Handle best = nullptr;
  for (int i = 0; i < list.Count(); ++i) {
    const Handle item = list.Items(i);
    if (best == nullptr || better(item, best)) best = item;
  }
  return best;
}

void ShuffleList(TTorList& list) {
  std::vector<Handle>& items = list.items_;
  const int count = list.Count();
  // Three draws per item; an empty list makes no draw at all, so Random is not called with 0.
  for (int step = 0; step < 3 * count; ++step) {
    // The item drawn goes to the end; those behind it move up one place.
    const auto k = static_cast<std::ptrdiff_t>(Random(count));
    // With A, B, C, D and k = 1, the range from B is rotated by one and the list becomes A, C, D,
    // B. Drawing the last item changes nothing.
    std::rotate(items.begin() + k, items.begin() + k + 1, items.end());
  }
}
