#pragma once

#include <functional>
#include <string>
#include <vector>

// The items of a list or combo box: Windows-1252 texts in order. A control
// that shows them registers a change hook and repaints when they change.
class TStrings {
 public:
  int Count() const { return static_cast<int>(items_.size()); }
  const std::string& operator[](int index) const;  // throws std::out_of_range
  int Add(const std::string& text);                // answers the new index
  void Insert(int index, const std::string& text);
  void Delete(int index);
  void Put(int index, const std::string& text);
  void Clear();
  int IndexOf(const std::string& text) const;  // -1 when absent
  const std::vector<std::string>& Texts() const { return items_; }

  void SetChangeHook(std::function<void()> hook) { changed_ = std::move(hook); }

 private:
  void Changed();
  std::vector<std::string> items_;
  std::function<void()> changed_;
};

// A list box or a combo box: whatever has items that objects can add rows to.
class ListControl {
 public:
  virtual ~ListControl() = default;
  virtual TStrings& Items() = 0;
};
