#include "platform/list_items.h"

#include <algorithm>

#include "platform/text.h"

namespace {
// An upper-case Windows-1252 letter without its accent.
unsigned char PlainLetter(unsigned char c) {
  if (c >= 0xC0 && c <= 0xC5) return 'A';
  if (c == 0xC7) return 'C';
  if (c >= 0xC8 && c <= 0xCB) return 'E';
  if (c >= 0xCC && c <= 0xCF) return 'I';
  if (c == 0xD0) return 'D';
  if (c == 0xD1) return 'N';
  if ((c >= 0xD2 && c <= 0xD6) || c == 0xD8) return 'O';
  if (c >= 0xD9 && c <= 0xDC) return 'U';
  if (c == 0xDD || c == 0x9F) return 'Y';
  if (c == 0x8A) return 'S';
  if (c == 0x8E) return 'Z';
  return c;
}

std::string SortKey(const std::string& text) {
  std::string key = UpperCase1252(text);
  for (char& c : key) c = static_cast<char>(PlainLetter(static_cast<unsigned char>(c)));
  return key;
}

bool BytesLess(const std::string& a, const std::string& b) {
  return std::lexicographical_compare(
      a.begin(), a.end(), b.begin(), b.end(),
      [](char x, char y) { return static_cast<unsigned char>(x) < static_cast<unsigned char>(y); });
}

// Where the row `selected` of `before` is in `after`, when `after` came from
// it by one insertion, deletion or replacement, or by clearing.
int Follow(const std::vector<std::string>& before, const std::vector<std::string>& after,
           int selected) {
  if (selected < 0 || after.empty()) return -1;
  const auto changedAt = static_cast<int>(
      std::mismatch(before.begin(), before.end(), after.begin(), after.end()).first -
      before.begin());
  if (after.size() + 1 == before.size()) {
    if (selected == changedAt) return -1;
    return selected < changedAt ? selected : selected - 1;
  }
  if (after.size() == before.size() + 1) return selected < changedAt ? selected : selected + 1;
  return selected < static_cast<int>(after.size()) ? selected : -1;
}
}  // namespace

bool ListTextLess(const std::string& a, const std::string& b) {
  const std::string keyA = SortKey(a);
  const std::string keyB = SortKey(b);
  if (keyA != keyB) return BytesLess(keyA, keyB);
  return BytesLess(a, b);
}

void ItemWatch::SetSorted(bool sorted) {
  sorted_ = sorted;
  if (!sorted_) return;
  std::vector<std::string> texts = items_.Texts();
  std::stable_sort(texts.begin(), texts.end(), ListTextLess);
  sorting_ = true;
  items_.Clear();
  for (const std::string& text : texts) items_.Add(text);
  sorting_ = false;
  last_ = items_.Texts();
}

int ItemWatch::Changed(int selected) {
  if (sorting_) return selected;
  const std::vector<std::string>& now = items_.Texts();
  const bool added = now.size() == last_.size() + 1 &&
                     std::equal(last_.begin(), last_.end(), now.begin());
  if (sorted_ && added) {
    const std::string text = now.back();
    const auto place =
        static_cast<int>(std::upper_bound(now.begin(), now.end() - 1, text, ListTextLess) -
                         now.begin());
    if (place != items_.Count() - 1) {
      sorting_ = true;
      items_.Delete(items_.Count() - 1);
      items_.Insert(place, text);
      sorting_ = false;
    }
  }
  const int followed = Follow(last_, items_.Texts(), selected);
  last_ = items_.Texts();
  return followed;
}
