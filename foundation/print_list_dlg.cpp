/*
 * Shows the objects of a list in a modal window and hands back the one chosen. ShowObjectList
 * passes its arguments to Run of the single shared window, which keeps them in members because the
 * list box asks for each row by index alone while the window is open. The texts added to the list
 * box set the number of rows, but the drawing and the choice read the objects from list_, so both
 * must keep the same order. The list is borrowed for the length of Run.
 */
#include "foundation/print_list_dlg.h"

#include <algorithm>

#include "foundation/formatted_item.h"
#include "foundation/utilities.h"
#include "platform/system.h"

namespace {
constexpr int kClientWidth = 440;
constexpr int kMargin = 8;
constexpr int kRowHeight = 16;
constexpr int kDesignedRows = 20;
constexpr int kBevelEdge = 2;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 25;
constexpr int kWider = 200;
constexpr int kAutoCloseSlack = 3;  // ticks beyond the number of rows
}  // namespace

std::unique_ptr<TPrintListDlg> PrintListDlg;

TPrintListDlg::TPrintListDlg() : Form("PrintListDlg") {
  listOfItems.SetStyle(TListBoxStyle::lbOwnerDrawFixed);
  listOfItems.SetItemHeight(kRowHeight);
  const int listWidth = kClientWidth - 2 * (kMargin + kBevelEdge);
  // Height less ClientHeight is what the border takes, so the 20 rows of 16 pixels get their full
  // 320 pixels inside it.
  const int listHeight =
      kDesignedRows * kRowHeight + listOfItems.Height() - listOfItems.ClientHeight();
  listOfItems.SetBounds(kMargin + kBevelEdge, kMargin + kBevelEdge, listWidth, listHeight);
  // The list is 440 - 2 * (8 + 2) = 420 wide and the bevel 424, which from 8 ends at 432 and
  // leaves the same margin on the right.
  Bevel1.SetBounds(kMargin, kMargin, listWidth + 2 * kBevelEdge, listHeight + 2 * kBevelEdge);
  const int buttonTop = Bevel1.Top() + Bevel1.Height() + kMargin;
  OKBtn.SetBounds((kClientWidth - kButtonWidth) / 2, buttonTop, kButtonWidth, kButtonHeight);
  OKBtn.SetCaption("OK");
  OKBtn.SetDefault(true);
  SetDialogFrame(kClientWidth, buttonTop + kButtonHeight + kMargin, biSystemMenu);
  CenterOnScreen(*this, kCenterOnScreen);

  listOfItems.OnDrawItem = [this](int index, const TRect& rect, TOwnerDrawState state) {
    DrawTheItem(index, rect, state);
  };
  listOfItems.OnDblClick = [this] { listOfItemsDblClick(); };
  OKBtn.OnClick = [this] { OKBtnClick(); };
  Timer1.SetEnabled(false);
  Timer1.OnTimer = [this] { Timer1Timer(); };
}

Handle TPrintListDlg::Run(const std::string& title, TTorList& list, std::int32_t columns,
                          std::int32_t extra, std::int32_t flags) {
  columns_ = columns;
  extra_ = extra;
  flags_ = flags;
  list_ = &list;
  numbered_ = (flags & kListNumbered) != 0;
  autoClose_ = (flags & kListAutoClose) != 0;
  listOfItems.Items().Clear();
  SetCaption(title);
  tickCount_ = 0;
  const bool wide = (flags & kListWide) != 0;
  // Undone after ShowModal because the next run uses the same window. The height needs no undoing:
  // FitRows works from whatever size it finds.
  if (wide) Widen(kWider);
  if (extra != 0)
    list.AddTextsExTo(listOfItems, columns, extra);
  else
    list.AddTextsTo(listOfItems, columns);
  // Needs the rows in place, since it counts them.
  FitRows();
  // An empty list gives -1, which selects nothing.
  if ((flags & kListLastSelected) != 0) listOfItems.SetItemIndex(listOfItems.Items().Count() - 1);
  chosen_ = nullptr;
  // Only an auto-closing list counts ticks, from the moment it opens.
  Timer1.SetInterval(1000);
  Timer1.SetEnabled(autoClose_);
  ShowModal();
  Timer1.SetEnabled(false);
  if (wide) Widen(-kWider);
  // A drawing request that comes after this finds no list and is ignored.
  list_ = nullptr;
  return chosen_;
}

void TPrintListDlg::Widen(int pixels) {
  // Moving left by half the gain keeps the centre in place: 200 pixels wider starts 100 further
  // left, and -200 brings both back.
  SetBounds(Left() - pixels / 2, Top(), Width() + pixels, Height());
  Bevel1.SetWidth(Bevel1.Width() + pixels);
  listOfItems.SetWidth(listOfItems.Width() + pixels);
  OKBtn.SetLeft(OKBtn.Left() + pixels / 2);
}

// Grows or shrinks the list, its frame and the window so that every row
// shows, but never beyond the screen's height; then centres vertically.
void TPrintListDlg::FitRows() {
  const int frame = listOfItems.Height() - listOfItems.ClientHeight();
  const int wanted = listOfItems.Items().Count() * listOfItems.ItemHeight() + frame;
  // With 30 rows in a list sized for 20, d is 480 - 320 = 160, or 100 if the screen has only 100
  // pixels to spare. Fewer rows make d negative and shrink the window.
  const int d = std::min(wanted - listOfItems.Height(), ScreenHeight() - Height());
  listOfItems.SetHeight(listOfItems.Height() + d);
  Bevel1.SetHeight(Bevel1.Height() + d);
  OKBtn.SetTop(OKBtn.Top() + d);
  SetBounds(Left(), (ScreenHeight() - (Height() + d)) / 2, Width(), Height() + d);
}

void TPrintListDlg::DrawTheItem(int index, const TRect& rect, TOwnerDrawState state) {
  if (list_ == nullptr || index >= list_->Count()) return;
  const Handle item = list_->Items(index);
  const auto rowNumber = static_cast<std::int16_t>(numbered_ ? index + 1 : 0);
  DrawFormattedItem(listOfItems, rect, state, item, columns_, extra_, 0,
                    item != nullptr ? item->TextColor() : 0,
                    item != nullptr ? item->FillColor() : 0, rowNumber);
}

void TPrintListDlg::Timer1Timer() {
  ++tickCount_;
  // With 10 rows the limit is 13 and the test is strict, so the window closes at tick 14. chosen_
  // is still null then, unless a row was chosen.
  if (autoClose_ && tickCount_ > listOfItems.Items().Count() + kAutoCloseSlack) Close();
}

void TPrintListDlg::listOfItemsDblClick() {
  if ((flags_ & kListDoubleClick) == 0) return;
  const int index = listOfItems.ItemIndex();
  // No row is selected, for instance in an empty list.
  if (index < 0) return;
  chosen_ = list_->Items(index);
  SetModalResult(mrOk);
}

// OK only closes the window: a highlighted row is not a choice, so Run answers null.
void TPrintListDlg::OKBtnClick() {
  chosen_ = nullptr;
  SetModalResult(mrOk);
}

Handle ShowObjectList(const std::string& title, std::int32_t columns, std::int32_t extra,
                      std::int32_t flags, TTorList& list) {
  if (!PrintListDlg) return nullptr;
  return PrintListDlg->Run(title, list, columns, extra, flags);
}
