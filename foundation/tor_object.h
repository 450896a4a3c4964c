#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/strings.h"

// The root of every object that lives in a list, is shown in a list or is
// stored in a file. An object describes itself as one formatted row.
class TTorObject {
 public:
  virtual ~TTorObject() = default;

  virtual std::string Describe(std::int32_t columns) const;
  virtual std::string DescribeEx(std::int32_t columns, std::int32_t extra) const;
  virtual std::string DescribeEx2(std::int32_t columns, std::int32_t extra,
                                  std::int32_t extra2) const;
  virtual void AddTo(ListControl& control, std::int32_t columns) const;
  virtual void AddToEx(ListControl& control, std::int32_t columns, std::int32_t extra) const;
  virtual void AddToEx2(ListControl& control, std::int32_t columns, std::int32_t extra,
                        std::int32_t extra2) const;
  virtual void AddPlainTo(ListControl& control, std::int32_t columns) const;
  virtual std::int32_t TextColor() const { return 0; }
  virtual std::int32_t FillColor() const { return 0; }
};

// A handle: a non-owning pointer to an object that lives for the whole run.
using Handle = TTorObject*;
using TestFunc = std::function<bool(Handle)>;
using ActionFunc = std::function<void(Handle)>;
// InOrder(earlier, later): may two neighbours stay in this order?
using InOrderFunc = std::function<bool(Handle, Handle)>;
// Better(candidate, bestSoFar): does the candidate beat the best so far?
using BetterFunc = std::function<bool(Handle, Handle)>;

// The list of handles every list class derives from. It never owns its items.
class TTorList : public TTorObject {
 public:
  int Count() const { return static_cast<int>(items_.size()); }
  // Throws std::out_of_range outside 0..Count-1.
  Handle Items(int index) const {
    if (index < 0 || index >= Count()) IndexError();
    return items_[static_cast<std::size_t>(index)];
  }
  void Put(int index, Handle item);
  // Virtual, so a limited list handed on as a plain list keeps its limit.
  virtual int Add(Handle item);
  void Insert(int index, Handle item);
  void Delete(int index);
  int Remove(Handle item);  // answers the old index, or -1
  int IndexOf(Handle item) const;
  void Exchange(int a, int b);
  void Clear() { items_.clear(); }
  // Removes every nil entry, keeping the order of the others.
  void Pack();
  const std::vector<Handle>& Handles() const { return items_; }

  // These pack the list first, then visit it from index 0 up.
  std::int16_t CountThat(const TestFunc& test);
  void ForEach(const ActionFunc& action);
  Handle FirstThat(const TestFunc& test);
  void AddTextsTo(ListControl& control, std::int32_t columns);
  void AddTextsExTo(ListControl& control, std::int32_t columns, std::int32_t extra);
  void AddTextsEx2To(ListControl& control, std::int32_t columns, std::int32_t extra,
                     std::int32_t extra2);
  void AddPlainTextsTo(ListControl& control, std::int32_t columns);

 protected:
  std::vector<Handle> items_;

 private:
  template <class InOrder>
  friend void SortList(TTorList& list, InOrder inOrder);
  friend void ShuffleList(TTorList& list);

  [[noreturn]] static void IndexError();
  static void CheckIndex(int index, int count) {
    if (index < 0 || index >= count) IndexError();
  }
};

// Keeps only its newest `Limit` items (no limit when 0 or less).
class TTorLimitedList : public TTorList {
 public:
  explicit TTorLimitedList(std::int16_t limit) : Limit(limit) {}
  // The only way items enter a limited list: appends, then drops the oldest.
  int Add(Handle item) override;

  std::int16_t Limit;
};

class RandomGenerator;

// Exchange sort exactly as the game has always sorted: equal neighbours that
// InOrder refuses change places at every comparison. InOrder(earlier, later)
// answers whether two neighbours may stay in this order; it is called
// directly, the list's storage read in place.
template <class InOrder>
void SortList(TTorList& list, InOrder inOrder) {
  std::vector<Handle>& items = list.items_;
  const std::size_t n = items.size();
  for (std::size_t i = 1; i < n; ++i)
    for (std::size_t j = n - 1; j >= i; --j)
      if (!inOrder(items[j - 1], items[j])) std::swap(items[j - 1], items[j]);
}
Handle BestOf(const TTorList& list, const BetterFunc& better);
void ShuffleList(TTorList& list);
