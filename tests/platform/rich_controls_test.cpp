/*
 * Checks the gauge, the colour grid and the notebooks through their getters, then builds one
 * window with many kinds of control and looks at its pixels. Mouse input goes straight to a
 * control's handler with coordinates relative to that control. The controls do not know each
 * other: the tab set turns the notebook's pages only through the OnClick handler set here, and the
 * list's rows are painted by a handler of the test. Each control is declared after the form or
 * page that holds it, so it is destroyed first.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/color_grid.h"
#include "platform/combo_box.h"
#include "platform/cp1252.h"
#include "platform/form.h"
#include "platform/gauge.h"
#include "platform/label.h"
#include "platform/list_box.h"
#include "platform/main_menu.h"
#include "platform/notebook.h"
#include "platform/tab_set.h"
#include "platform/test_driver.h"

TEST(Gauge, AProgressOutsideTheRangeLeavesTheGaugeAsItIs) {
  Form form("journeyDlg");
  Gauge clock(form, "clock");
  clock.SetMaxValue(60);
  struct Step {
    int progress;
    int expected;
    int percent;
  };
  // The steps share one gauge and depend on their order: 61 and -1 are turned down, so both still
  // show the 30 set first. The percentage is cut to a whole number, 59 of 60 being 98.3 and giving
  // 98.
  for (const Step& step : {Step{30, 30, 50}, Step{61, 30, 50}, Step{-1, 30, 50}, Step{60, 60, 100},
                           Step{0, 0, 0}, Step{59, 59, 98}}) {
    clock.SetProgress(step.progress);
    EXPECT_EQ(clock.Progress(), step.expected) << step.progress;
    EXPECT_EQ(clock.PercentDone(), step.percent) << step.progress;
  }
  clock.SetMaxValue(20);  // a narrower range takes the progress in
  EXPECT_EQ(clock.Progress(), 20);
  // A minimum above the maximum of 20 throws, while one equal to it is allowed, as the next step
  // shows.
  EXPECT_THROW(clock.SetMinValue(21), std::out_of_range);
  clock.SetMinValue(20);  // an empty range is 0 % done, not a division by zero
  EXPECT_EQ(clock.PercentDone(), 0);
}

TEST(ColorGrid, TheLeftButtonPicksTheForegroundAndTheRightTheBackground) {
  Form form("TeamColorDlg");
  ColorGrid grid(form, "ColorMatrix");
  grid.SetBounds(0, 0, 80, 80);
  int changes = 0;
  grid.OnChange = [&] { ++changes; };
  EXPECT_EQ(ColorGrid::GridColor(0), clBlack);
  EXPECT_EQ(ColorGrid::GridColor(9), clRed);
  EXPECT_EQ(ColorGrid::GridColor(15), clWhite);
  // The 80 pixels hold four cells each way, 20 pixels wide and high. Point 25, 45 is in column 1
  // and row 2, counted from 0, so its index is 2 * 4 + 1 = 9.
  EXPECT_EQ(grid.CellAt(25, 45), 9);  // second column, third row
  grid.HandleMouseDown(MouseButton::mbLeft, 25, 45);
  // Column 0 of row 3 is index 12, the blue cell.
  grid.HandleMouseDown(MouseButton::mbRight, 5, 65);
  grid.HandleMouseDown(MouseButton::mbRight, 5, 65);  // the same colour: no change
  EXPECT_EQ(grid.ForegroundColor(), clRed);
  EXPECT_EQ(grid.BackgroundColor(), clBlue);
  EXPECT_EQ(changes, 2);
  // Valid indexes run from 0 to 15, and one outside them leaves the earlier choice in place.
  grid.SetForegroundIndex(16);  // outside the grid
  EXPECT_EQ(grid.ForegroundIndex(), 9);
}

TEST(Notebook, TheTabSetSwitchesPagesAndTheTabbedNotebookItsOwn) {
  Form form("prepareGameDlg");
  Notebook notebook(form, "Notebook");
  TabSet tabs(form, "TabSet");
  for (const char* page : {"Jogo", "Jogador", "Finanças"_cp}) notebook.AddPage(page, page);
  Label money(notebook.Page(2), "textMoney");
  // The last page gets no tab on purpose, so that it can only be reached through the notebook
  // itself.
  for (int i = 0; i < notebook.PageCount() - 1; ++i) tabs.Tabs().Add(notebook.Page(i).Caption());
  // The link runs one way: picking a tab turns the page, but turning the page leaves the tab as it
  // was.
  tabs.OnClick = [&] { notebook.SetPageIndex(tabs.TabIndex()); };
  tabs.SetTabIndex(0);
  form.Show();
  EXPECT_EQ(notebook.ActivePage(), "Jogo");
  tabs.Pick(1);
  EXPECT_EQ(notebook.PageIndex(), 1);
  EXPECT_TRUE(notebook.Page(1).Showing());
  EXPECT_FALSE(notebook.Page(0).Showing());
  notebook.SetActivePage("Finanças"_cp);  // a page without a tab
  EXPECT_TRUE(money.Showing());
  EXPECT_EQ(tabs.TabIndex(), 1);  // the tabs are the caller's to set

  TabbedNotebook options(form, "TabbedNotebook1");
  // With room for four in a row, all three tabs share one row, so the bottom of the third is also
  // the lower edge of the tab area.
  options.SetTabsPerRow(4);
  for (const char* page : {"Geral", "Jogo", "Controle"}) options.AddPage(page, page);
  const TRect third = options.TabRect(2);
  EXPECT_EQ(options.TabAt(third.Left + 2, third.Top + 2), 2);
  EXPECT_GT(options.Page(0).Top(), third.Bottom);  // the pages lie under the tabs
  form.Close();
}

// A small window with an owner-drawn list, a pie gauge, a bar gauge, a combo
// box, tabs, a colour grid and a menu, for the eye.
TEST(RichControls, ScreenshotOfAWindowWithEveryKind) {
  Form form("prepareGameDlg");
  form.SetCaption("Controlos");
  form.SetBorderStyle(TBorderStyle::bsSingle);
  form.SetClientWidth(360);
  form.SetClientHeight(220);
  form.SetColor(clGreen);
  MainMenu menu(form, "MainMenu1");
  MenuItem torvalo(menu, "Torvalo");
  torvalo.SetCaption("&Torvalo");
  MenuItem quit(torvalo, "Sair");
  quit.SetCaption("Sair");
  quit.SetShortCut(ShortCut(VK_F4, ssAlt));
  MenuItem select(menu, "Seleccionar");
  select.SetCaption("&Seleccionar");
  MenuItem team(menu, "Equipa");
  team.SetCaption("&Equipa");

  ListBox players(form, "ListBoxOfPlayers");
  players.SetBounds(8, 8, 150, 150);
  players.SetStyle(TListBoxStyle::lbOwnerDrawVariable);
  players.Font() = TFont("Arial", 13, true);
  const std::vector<std::string> names{"Vasco Brito",  "Hugo Lemos", "Tiago Mourato", "Rui Calado",
                                       "Paulo Tavira", "Farinha",    "Dinis",         "Jaime"};
  // Set before the names are added, because a row is measured when it is added. The rows take 20 +
  // 7 * 16 = 132 pixels, which fit in the list's 150 without scrolling.
  players.OnMeasureItem = [](int index, int& height) { height = index == 0 ? 20 : 16; };
  players.OnDrawItem = [&](int index, const TRect& rect, TOwnerDrawState state) {
    TCanvas& canvas = players.Canvas();
    // Colours are set for the selected row only and not put back, so the handler relies on the
    // list to prepare brush and font for each row.
    if (state & odSelected) {
      canvas.Brush().Color = clNavy;
      canvas.Font().SetColor(clYellow);
    }
    canvas.FillRect(rect);
    canvas.TextOut(rect.Left + 2, rect.Top, std::to_string(index + 1));
    canvas.TextOut(rect.Left + 24, rect.Top, names[static_cast<std::size_t>(index)]);
  };
  for (const std::string& name : names) players.Items().Add(name);
  players.SetItemIndex(2);

  Gauge clock(form, "clock");
  clock.SetKind(TGaugeKind::gkPie);
  clock.SetBounds(300, 8, 45, 45);
  clock.SetShowText(false);
  clock.SetBorderStyle(TBorderStyle::bsNone);
  clock.SetForeColor(clBlue);
  clock.SetMaxValue(60);
  // 20 of 60 is a third of the circle, a slice of 120 degrees.
  clock.SetProgress(20);
  Gauge moral(form, "gaugeMoral");
  moral.SetBounds(170, 62, 170, 18);
  moral.SetMaxValue(20);
  moral.SetProgress(13);
  moral.SetForeColor(clLime);

  ComboBox teams(form, "ComboCurrentTeam");
  teams.SetBounds(170, 90, 170, 0);
  teams.SetSorted(true);
  for (const char* club : {"Ribeira", "Benavila", "Salgados"}) teams.Items().Add(club);
  // The list is sorted, so index 0 is Benavila although Ribeira was added first.
  teams.SetItemIndex(0);

  ColorGrid colours(form, "ColorMatrix");
  colours.SetBounds(250, 122, 64, 64);
  colours.SetForegroundIndex(14);
  colours.SetBackgroundIndex(4);

  TabSet tabs(form, "TabSet");
  tabs.SetBounds(8, 162, 200, 22);
  tabs.SetColor(clGreen);
  tabs.Font().SetColor(clWhite);
  for (const char* tab : {"Jogo", "Jogador", "Finanças"_cp}) tabs.Tabs().Add(tab);
  tabs.SetTabIndex(1);

  form.Show();
  SaveTestScreenshot(form, "rich_controls");
  // The snapshot covers the client area only, hence its height of 220 without caption or menu bar,
  // and the control bounds serve directly as pixel positions. In the list check, 8 is the list's
  // position, 2 its edge, 20 + 16 the two rows above and the last 8 the middle of the selected
  // row. The 140 lands to the right of the name.
  const TBitmap shot = form.Snapshot();
  EXPECT_EQ(shot.Height(), 220);
  // The selected row (the third, below a 20-pixel one) in the handler's colours.
  EXPECT_EQ(shot.Pixel(8 + 2 + 140, 8 + 2 + 20 + 16 + 8), clNavy);
  // The clock filled a third, clockwise from twelve: right of the top filled,
  // left of it not.
  EXPECT_EQ(shot.Pixel(300 + 30, 8 + 12), clBlue);
  // The pie's centre is near 322, 30. The point checked before lies about 35 degrees past twelve,
  // inside the 120 degree slice, and this one about 40 degrees before twelve, outside it.
  EXPECT_NE(shot.Pixel(300 + 14, 8 + 12), clBlue);
  form.Close();
}
