/*
 * Checks how short cuts are written as text, how a key press passes from the menu to the form and
 * the focused edit, and how menu captions are drawn. The key test writes menu clicks and the keys
 * the form sees into one log, so its contents and order show who got each key. The drawing tests
 * judge pixels instead, one from a saved screenshot of the form and one from a snapshot of a menu.
 * An item is tied to its menu or parent item when constructed, so the parent is declared first and
 * outlives it.
 */
#include "platform/main_menu.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/bitmap.h"
#include "platform/caption_contrast.h"
#include "platform/cp1252.h"
#include "platform/edit.h"
#include "platform/form.h"
#include "platform/keys.h"
#include "platform/temp_folder.h"
#include "platform/test_driver.h"

TEST(MainMenu, ShortCutTextsAreTheOldMenus) {
  struct Case {
    TShortCut shortCut;
    const char* text;
  };
  // A key code without modifiers is a short cut of its own, as with F12 or the letter M, while 0
  // stands for no short cut and gives an empty text. Shift is written before Ctrl.
  for (const Case& c :
       {Case{ShortCut('N', ssCtrl), "Ctrl+N"}, Case{ShortCut(VK_F4, ssAlt), "Alt+F4"},
        Case{ShortCut(VK_F4, ssShift | ssCtrl), "Shift+Ctrl+F4"}, Case{VK_F12, "F12"},
        Case{VK_INSERT, "Ins"}, Case{VK_DELETE, "Del"}, Case{VK_RETURN, "Enter"}, Case{'M', "M"},
        Case{0, ""}}) {
    EXPECT_EQ(ShortCutToText(c.shortCut), c.text);
  }
}

TEST(MainMenu, ShortCutKeysClickTheirItemsBeforeTheFormAndTheControlsSeeThem) {
  Form form("prepareGameDlg");
  form.SetBorderStyle(TBorderStyle::bsSingle);
  form.SetClientWidth(300);
  form.SetClientHeight(200);
  Edit edit(form, "textSellPrice");  // made before the menu: still in the client area
  MainMenu menu(form, "MainMenu1");
  MenuItem torvalo(menu, "Torvalo");
  MenuItem selection(menu, "Seleccionar");
  torvalo.SetCaption("&Torvalo");
  selection.SetCaption("&Seleccionar");
  struct Entry {
    MenuItem& menu;
    const char* name;
    TShortCut shortCut;
  };
  const std::vector<Entry> entries{
      {torvalo, "Sairsemgravar", ShortCut(VK_F4, ssShift | ssCtrl)},
      {torvalo, "Sair", ShortCut(VK_F4, ssAlt)},
      {torvalo, "N1", 0},
      {torvalo, "Novaequipa", ShortCut('N', ssCtrl)},
      {selection, "MenuSelect334", VK_F1},
      {selection, "MenuSelect640", VK_F12},
      {selection, "Automtico1", 'A'},
      {selection, "JogadorAdicionar", VK_INSERT},
      {selection, "JogadorRemover", VK_DELETE},
      {selection, "JogadorEditar", VK_RETURN},
  };
  std::vector<std::string> log;
  std::vector<std::unique_ptr<MenuItem>> items;
  for (const Entry& entry : entries) {
    // The click handler below keeps a reference to the item, so the item must not move. The
    // unique_ptr holds it at a fixed address while the vector grows.
    auto& item = *items.emplace_back(std::make_unique<MenuItem>(entry.menu, entry.name));
    item.SetCaption(std::string(entry.name) == "N1" ? "-" : entry.name);
    item.SetShortCut(entry.shortCut);
    item.OnClick = [&log, &item] { log.push_back(item.Name()); };
  }
  menu.FindItem("MenuSelect640")->SetEnabled(false);
  // The key is logged as its decimal code: F12 shows as 123, the digit 5 as 53 and F1 as 112.
  form.OnKeyDown = [&](Word& key, TShiftState) { log.push_back("form " + std::to_string(key)); };
  EXPECT_EQ(form.ClientHeight(), 200);  // the bar lies in the frame
  EXPECT_GT(form.MenuBarHeight(), 0);
  // The client height was set before the menu was made, so the bar has to make the window taller
  // and not take its height out of the 200 pixels.
  EXPECT_EQ(form.Height(),
            200 + form.CaptionBarHeight() + form.MenuBarHeight() + 2 * form.BorderWidth());
  form.Show();
  edit.SetFocus();

  TestDriver::PressKey(form, VK_F4, ssShift | ssCtrl);
  TestDriver::PressKey(form, VK_F4, ssAlt);
  TestDriver::PressKey(form, 'N', ssCtrl);
  TestDriver::PressKey(form, VK_F1);
  TestDriver::PressKey(form, VK_F12);  // disabled: the key goes on to the form
  // The lower-case a matches the short cut 'A' and goes no further, which is why the edit ends up
  // holding only the 5.
  TestDriver::TypeText(form, "a5");    // the letter is the menu's, the digit the edit's
  TestDriver::PressKey(form, VK_INSERT);
  TestDriver::PressKey(form, VK_DELETE);
  TestDriver::PressKey(form, VK_RETURN);
  selection.SetEnabled(false);  // a disabled menu disables its items
  TestDriver::PressKey(form, VK_F1);
  menu.FindItem("Sair")->Click();
  EXPECT_EQ(log, (std::vector<std::string>{"Sairsemgravar", "Sair", "Novaequipa", "MenuSelect334",
                                           "form 123", "Automtico1", "form 53", "JogadorAdicionar",
                                           "JogadorRemover", "JogadorEditar", "form 112", "Sair"}));
  EXPECT_EQ(edit.Text(), "5");
  EXPECT_EQ(MainMenu::Of(form), &menu);
  form.Close();
}

// A menu that cannot be opened shows its caption grey.
TEST(MainMenu, DisabledMenuIsGrey) {
  TempFolder folder;
  Form form("editorMain");
  form.SetClientWidth(300);
  form.SetClientHeight(100);
  MainMenu menu(form, "MainMenu1");
  MenuItem enabled(menu, "Jogador");
  MenuItem disabled(menu, "Equipa");
  enabled.SetCaption("Jogador");
  // The same caption on both menus leaves the enabled state as the only cause of a difference in
  // contrast.
  disabled.SetCaption("Jogador");
  disabled.SetEnabled(false);
  form.Show();
  const std::string path = folder.Path() + "/menu.png";
  ASSERT_TRUE(form.SaveScreenshot(path));
  TBitmap shot;
  shot.LoadFromFile(path);
  const int bar = form.MenuBarHeight();
  const int shown = Contrast(shot, Rect(0, 0, 55, bar));
  EXPECT_GE(shown, kLegibleContrast);
  // The first check makes sure that the enabled caption is readable, so this one has a sound
  // yardstick. If that contrast were 120, the disabled caption would have to stay below 90.
  EXPECT_LT(Contrast(shot, Rect(60, 0, 110, bar)), shown * 3 / 4);
  form.Close();
}

// A separator is a line across its menu, with nothing written on it.
TEST(MainMenu, ASeparatorShowsNoText) {
  Form form("prepareGameDlg");
  form.SetClientWidth(300);
  form.SetClientHeight(100);
  MainMenu menu(form, "MainMenu1");
  MenuItem player(menu, "Jogador1");
  MenuItem sell(player, "Vender1");
  MenuItem separator(player, "N2");
  MenuItem bought(player, "EquipaAquisicoes1");
  player.SetCaption("&Jogador");
  sell.SetCaption("Vender");
  separator.SetCaption("-");
  bought.SetCaption("Aquisições..."_cp);
  form.Show();
  const TBitmap shot = TestDriver::SnapshotMenu(player);
  ASSERT_FALSE(shot.Empty());
  const TRect where = TestDriver::MenuItemRect(separator);
  // An empty rectangle would let the pixel loop below run zero times and pass without looking at
  // anything.
  ASSERT_GT(where.Width(), 0);
  ASSERT_GT(where.Height(), 0);
  // The weights add up to 32, so white gives 255 and black 0. Text pixels fall below the limit of
  // 100 used in the loop, and the separator's own line has to stay at or above it.
  const auto gray = [](TColor c) { return (11 * RedOf(c) + 16 * GreenOf(c) + 5 * BlueOf(c)) / 32; };
  int dark = 0;
  for (int y = where.Top; y < where.Bottom; ++y)
    for (int x = where.Left; x < where.Right; ++x) dark += gray(shot.Pixel(x, y)) < 100 ? 1 : 0;
  EXPECT_EQ(dark, 0) << "text written on the separator";
  form.Close();
}
