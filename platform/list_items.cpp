/*
 * Orders list texts without regard to case or accents, and turns the bare change signal of a
 * TStrings into a report of which row changed. ItemWatch keeps a copy of the texts as last
 * reported and finds the change by comparing it with the present ones. While it rearranges the
 * items itself, sorting_ silences the signal, so the owner hears one report for the whole act.
 */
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

char Plain(char c) {
  return static_cast<char>(PlainLetter(static_cast<unsigned char>(UpperCase1252(c))));
}

bool BytesLess(const std::string& a, const std::string& b) {
  // Plain char may be signed, which would put bytes from 0x80 up before the unaccented letters.
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
  });
}
}  // namespace

bool ListTextLess(const std::string& a, const std::string& b) {
  std::string keyA = a;
  std::string keyB = b;
  for (char& c : keyA) c = Plain(c);
  for (char& c : keyB) c = Plain(c);
  // "ana" and "Ana" share the key "ANA", so their bytes decide: 'A' (0x41) comes before 'a'
  // (0x61).
  if (keyA != keyB) return BytesLess(keyA, keyB);
  return BytesLess(a, b);
}

char PlainInitial(const std::string& text) { return text.empty() ? '\0' : Plain(text.front()); }

int ItemChange::Follow(int row) const {
  if (row < 0) return -1;
  switch (kind) {
    case Kind::kInserted:
      // With row 3 selected, an insertion at 3 moves it to 4 and one at 4 leaves it at 3.
      return row < index ? row : row + 1;
    case Kind::kDeleted:
      if (row == index) return -1;
      return row < index ? row : row - 1;
    case Kind::kReplaced:
      return row;
    case Kind::kReset:
      break;
  }
  return -1;
}

ItemWatch::ItemWatch(TStrings& items, std::function<void(const ItemChange&)> changed)
    : items_(items), changed_(std::move(changed)), last_(items.Texts()) {
  items_.SetChangeHook([this] { ItemsChanged(); });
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
  Report({ItemChange::Kind::kReset, 0});
}

void ItemWatch::ItemsChanged() {
  if (sorting_) return;
  const std::vector<std::string>& now = items_.Texts();
  // TStrings changes one row at a time (or clears): the first difference from
  // before is where.
  const auto at = static_cast<int>(
      std::mismatch(last_.begin(), last_.end(), now.begin(), now.end()).first - last_.begin());
  // Deleting the last remaining row also lands here and counts as a reset; Follow answers -1
  // either way.
  if (now.empty()) {
    Report({ItemChange::Kind::kReset, 0});
  } else if (now.size() == last_.size() + 1) {
    int place = at;
    // "Bia" added after "Ana" and "Caio" first differs at 2 and gets place 1; a text equal to
    // others goes after them.
    if (sorted_ && at == items_.Count() - 1) {
      // Added: to its place among the others.
      const std::string text = now.back();
      place = static_cast<int>(std::upper_bound(now.begin(), now.end() - 1, text, ListTextLess) -
                               now.begin());
      if (place != at) {
        sorting_ = true;
        items_.Delete(at);
        items_.Insert(place, text);
        sorting_ = false;
      }
    }
    Report({ItemChange::Kind::kInserted, place});
  } else if (now.size() + 1 == last_.size()) {
    Report({ItemChange::Kind::kDeleted, at});
  } else if (at < items_.Count()) {
    Report({ItemChange::Kind::kReplaced, at});
  }  // else a text was put over an equal one: nothing changed
}

void ItemWatch::Report(const ItemChange& change) {
  // The copy is renewed first, so a change the callback makes to the items is compared with the
  // right texts.
  last_ = items_.Texts();
  if (changed_) changed_(change);
}
