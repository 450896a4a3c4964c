/*
 * Keeps the texts of a list and calls the change hook after an edit, when the items are already in
 * their new state. A bad index throws before anything changes, so the hook does not run then.
 */
#include "platform/strings.h"

#include <stdexcept>

const std::string& TStrings::operator[](int index) const {
  if (index < 0 || index >= Count()) throw std::out_of_range("Índice da lista fora dos limites");
  return items_[static_cast<std::size_t>(index)];
}

int TStrings::Add(const std::string& text) {
  items_.push_back(text);
  Changed();
  return Count() - 1;
}

void TStrings::Insert(int index, const std::string& text) {
  // Count() itself is valid and appends: with 3 items, 0 to 3 are accepted.
  if (index < 0 || index > Count()) throw std::out_of_range("Índice da lista fora dos limites");
  items_.insert(items_.begin() + index, text);
  Changed();
}

// Indexing first borrows the range check of operator[].
void TStrings::Delete(int index) {
  (void)(*this)[index];
  items_.erase(items_.begin() + index);
  Changed();
}

void TStrings::Put(int index, const std::string& text) {
  (void)(*this)[index];
  items_[static_cast<std::size_t>(index)] = text;
  Changed();
}

void TStrings::Clear() {
  items_.clear();
  Changed();
}

int TStrings::IndexOf(const std::string& text) const {
  for (int i = 0; i < Count(); ++i)
    if (items_[static_cast<std::size_t>(i)] == text) return i;
  return -1;
}

void TStrings::Changed() {
  if (changed_) changed_();
}
