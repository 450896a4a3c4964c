#include "platform/list_box.h"
#include "platform/cp1252.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/form.h"
#include "platform/keys.h"
#include "platform/test_driver.h"

namespace {
struct DrawCall {
  int index;
  TRect rect;
  TOwnerDrawState state;
  bool operator==(const DrawCall&) const = default;
};

// One colour per row, so a row's pixels tell which row was drawn there.
TColor RowColor(int index) { return RGB(10 * (index + 1), 0, 0); }

// An owner-drawn list whose handler fills each row with its colour.
class DrawnList : public testing::Test {
 protected:
  DrawnList() {
    list.SetBounds(8, 8, 104, 72);  // rows' area 100 x 68 inside the edge
    list.OnDrawItem = [this](int index, const TRect& rect, TOwnerDrawState state) {
      calls.push_back({index, rect, state});
      list.Canvas().Brush().Color = RowColor(index);
      list.Canvas().FillRect(rect);
    };
    form.Show();
  }
  ~DrawnList() override { form.Close(); }

  void Fill(int count) {
    for (int i = 0; i < count; ++i) list.Items().Add("row " + std::to_string(i));
  }
  std::vector<DrawCall> Redraw() {
    calls.clear();
    list.Invalidate();
    list.Update();
    return calls;
  }

  Form form{"PrintListDlg"};
  ListBox list{form, "listOfItems"};
  std::vector<DrawCall> calls;
};
}  // namespace

TEST_F(DrawnList, FixedRowsAreDrawnByTheHandlerInTheirRectanglesWithTheirStates) {
  list.SetStyle(TListBoxStyle::lbOwnerDrawFixed);
  list.SetItemHeight(16);
  Fill(3);
  list.SetItemIndex(1);
  const int width = list.ClientWidth();
  EXPECT_EQ(width, 100);  // three rows fit: no scroll bar
  EXPECT_EQ(Redraw(), (std::vector<DrawCall>{{0, {0, 0, width, 16}, 0},
                                             {1, {0, 16, width, 32}, odSelected},
                                             {2, {0, 32, width, 48}, 0}}));
  // The handler drew on the list's own canvas, where the list shows it.
  EXPECT_EQ(list.Canvas().Pixel(50, 20), RowColor(1));
  EXPECT_EQ(list.Canvas().Pixel(50, 60), ColorToRGB(list.Color()));  // below the rows

  list.SetFocus();
  EXPECT_EQ(Redraw()[1].state, odSelected | odFocused);
  list.SetEnabled(false);
  EXPECT_EQ(Redraw()[0].state, odDisabled);
}

TEST_F(DrawnList, MeasuredRowsTakeTheirHeightsAndOnlyNewRowsAreMeasured) {
  list.SetStyle(TListBoxStyle::lbOwnerDrawVariable);
  std::vector<int> measured;
  list.OnMeasureItem = [&](int index, int& height) {
    measured.push_back(index);
    height = list.Items()[index] == "gap" ? 20 : 10;
  };
  list.Items().Add("a");
  list.Items().Add("gap");
  list.Items().Add("b");
  list.Items().Insert(0, "gap");  // shifts the others down by 20
  EXPECT_EQ(measured, (std::vector<int>{0, 1, 2, 0}));
  const std::vector<TRect> expected{
      {0, 0, 100, 20}, {0, 20, 100, 30}, {0, 30, 100, 50}, {0, 50, 100, 60}};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(list.ItemRect(i), expected[static_cast<std::size_t>(i)]);
  const std::vector<DrawCall> drawn = Redraw();
  ASSERT_EQ(drawn.size(), 4u);
  EXPECT_EQ(drawn[3].rect, expected[3]);
  EXPECT_EQ(list.ItemAtPos(5, 35), 2);
  EXPECT_EQ(list.ItemAtPos(5, 65), -1);
}

TEST_F(DrawnList, KeyboardMovesOfTheSelectionRunOnClickAndScrollTheRowIntoView) {
  list.SetStyle(TListBoxStyle::lbOwnerDrawFixed);
  list.SetItemHeight(16);
  Fill(10);  // 160 pixels in 68: scrolls
  std::vector<int> clicks;
  list.OnClick = [&] { clicks.push_back(list.ItemIndex()); };
  list.SetItemIndex(2);  // set in code: no event
  list.SetFocus();
  for (Word key : {VK_DOWN, VK_UP, VK_UP, VK_END, VK_END, VK_HOME, VK_UP}) {
    TestDriver::PressKey(form, key);
  }
  EXPECT_EQ(clicks, (std::vector<int>{3, 2, 1, 9, 0}));  // no move, no click
  TestDriver::PressKey(form, VK_END);
  EXPECT_GT(list.TopIndex(), 0);
  EXPECT_LE(list.ItemRect(9).Bottom, list.ClientHeight());
  EXPECT_LE(list.ClientWidth(), 100 - 10);  // the scroll bar took its place
  TestDriver::PressKey(form, '4');          // the next row beginning with the typed key... none
  TestDriver::PressKey(form, 'R');          // ...round to the first one that does
  EXPECT_EQ(list.ItemIndex(), 0);
}

TEST_F(DrawnList, AClickSelectsItsRowBeforeTheMouseEventsAndADoubleClickFollows) {
  Fill(3);
  std::vector<std::string> log;
  list.OnClick = [&] { log.push_back("click " + std::to_string(list.ItemIndex())); };
  list.OnMouseDown = [&](MouseButton, TShiftState, int x, int y) {
    log.push_back("down " + std::to_string(x) + "," + std::to_string(y));
  };
  list.OnMouseUp = [&](MouseButton button, TShiftState, int, int) {
    log.push_back(button == MouseButton::mbRight ? "right up" : "up");
  };
  list.OnDblClick = [&] { log.push_back("double"); };
  const int y = list.ItemRect(1).Top + 1;
  list.HandleMouseDown(MouseButton::mbLeft, ssLeft, 3, y);
  list.HandleMouseUp(MouseButton::mbLeft, 0, 3, y);
  list.HandleDoubleClick(3, y);
  list.HandleMouseDown(MouseButton::mbRight, ssRight, 3, list.ItemRect(2).Top);  // no selection
  list.HandleMouseUp(MouseButton::mbRight, 0, 3, list.ItemRect(2).Top);
  EXPECT_EQ(list.ItemIndex(), 1);
  EXPECT_EQ(log, (std::vector<std::string>{"click 1", "down 3," + std::to_string(y), "up", "double",
                                           "down 3," + std::to_string(list.ItemRect(2).Top),
                                           "right up"}));
}

TEST_F(DrawnList, TheSelectionFollowsItsItemAndSortedListsKeepTheirOrder) {
  Fill(4);
  list.SetItemIndex(2);
  list.Items().Insert(0, "new");
  EXPECT_EQ(list.ItemIndex(), 3);
  list.Items().Delete(1);
  EXPECT_EQ(list.ItemIndex(), 2);
  list.Items().Delete(2);  // its own row
  EXPECT_EQ(list.ItemIndex(), -1);
  list.SetItemIndex(1);
  list.Items().Clear();
  EXPECT_EQ(list.ItemIndex(), -1);

  list.SetSorted(true);
  for (const char* text : {"Seixal", "bairrada", "Águeda"_cp, "Académica"_cp, "Braga"}) {
    list.Items().Add(text);
  }
  list.SetItemIndex(list.Items().IndexOf("Braga"));
  list.Items().Add("Amora");  // sorts before the selection, which follows
  EXPECT_EQ(list.Items().Texts(), (std::vector<std::string>{"Académica"_cp, "Águeda"_cp, "Amora",
                                                            "bairrada", "Braga", "Seixal"}));
  EXPECT_EQ(list.Items()[list.ItemIndex()], "Braga");
}

TEST_F(DrawnList, ColumnsFlowDownThenAcrossAndScrollSideways) {
  list.SetStyle(TListBoxStyle::lbOwnerDrawFixed);
  list.SetItemHeight(16);
  list.SetColumns(2);
  Fill(12);  // 4 rows a column would fit in 68, so 3 columns: a bar at the bottom
  ASSERT_LT(list.ClientHeight(), 68);
  const int perColumn = list.ClientHeight() / 16;
  EXPECT_EQ(list.ItemRect(perColumn), (TRect{50, 0, 100, 16}));
  EXPECT_EQ(list.ItemAtPos(60, 17), perColumn + 1);
  list.SetItemIndex(11);
  EXPECT_EQ(list.TopIndex(), (11 / perColumn - 1) * perColumn);  // its column shown last
  EXPECT_EQ(list.ItemRect(11).Left, 50);
}
