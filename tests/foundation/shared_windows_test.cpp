/*
 * Opens the shared windows through their public functions and checks their layout, answers and
 * timing. Those functions block while a window is modal, so a test first sets up a ModalScript,
 * whose step runs when the named form opens, looks at the controls and usually clicks a button to
 * end the wait; the result is checked after the call returns. The windows are global objects used
 * again and again, so some tests also check that one use leaves nothing behind for the next. Times
 * are differences of Clock::Now and are compared exactly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/about_dlg.h"
#include "foundation/cant_save_team_dlg.h"
#include "foundation/input_dlg.h"
#include "foundation/list_row.h"
#include "foundation/print_list_dlg.h"
#include "foundation/progress_dlg.h"
#include "foundation/wait_dlg.h"
#include "platform/clock.h"
#include "platform/cp1252.h"
#include "platform/keys.h"
#include "platform/system.h"
#include "window_test_support.h"

namespace {

// A referee-like row: an empty cell first, so the number cell shows alone.
class Row : public TTorObject {
 public:
  Row(std::string name, char marker) : name_(std::move(name)), marker_(marker) {}
  std::string Describe(std::int32_t /*columns*/) const override {
    std::string row;
    AppendCell(row, 30, "");
    AppendCell(row, MarkBoldOn, 150, name_);
    AppendCell(row, MarkBoldOff, 40, "POR");
    AppendCell(row, 20, std::string(1, marker_));
    AppendCell(row, MarkRight, 40, "12");
    return row;
  }

 private:
  std::string name_;
  char marker_;
};

// Owns its rows and lists them by bare pointer. owned is declared before list, so the list is
// destroyed first; the rows are on the heap, so they stay in place when the vector grows.
struct Rows {
  explicit Rows(int count) {
    for (int i = 0; i < count; ++i) {
      owned.push_back(std::make_unique<Row>("Árbitro "_cp + std::to_string(i + 1),
                                            i % 2 == 0 ? MarkBullet : MarkMinus));
      list.Add(owned.back().get());
    }
  }
  std::vector<std::unique_ptr<Row>> owned;
  TTorList list;
};

// Whether anything but the background shows in a part of the list's rows.
bool HasInk(ListBox& list, const TRect& area) {
  // The list is repainted first, so that the canvas shows its present state. The background goes
  // through ColorToRGB to be comparable with what Pixel gives; the area's right and bottom edges
  // are not part of it.
  list.Invalidate();
  list.Update();
  const TColor background = ColorToRGB(list.Color());
  for (int y = area.Top; y < area.Bottom; ++y)
    for (int x = area.Left; x < area.Right; ++x)
      if (list.Canvas().Pixel(x, y) != background) return true;
  return false;
}

}  // namespace

TEST_F(SharedWindowsTest, InputTextOffersOkAndCancelByItsFlags) {
  struct Case {
    std::int32_t flags;
    const char* text;
    bool okEnabled;
    bool cancelShown;
  };
  // OK is enabled when there is text or when the flags allow none; Cancel is there only with
  // kInputCancelShown.
  for (const Case& c : {Case{kInputCancelShown, "", false, true},
                        Case{kInputCancelShown | kInputEmptyAllowed, "", true, true},
                        Case{0, "Rui", true, false}}) {
    SCOPED_TRACE(c.flags);
    std::string text = c.text;
    ModalScript script({{"InputDlg", [&](Form& form) {
                           auto& dlg = static_cast<TInputDlg&>(form);
                           EXPECT_EQ(dlg.OKBtn.Enabled(), c.okEnabled);
                           EXPECT_EQ(dlg.CancelBtn.Visible(), c.cancelShown);
                           (c.cancelShown ? dlg.CancelBtn : dlg.OKBtn).Click();
                         }}});
    // Where Cancel was clicked the answer is false, otherwise OK made it true; text is unchanged
    // in both cases.
    EXPECT_EQ(InputText(text, 20, "Nome:", "Novo", 20, c.flags), !c.cancelShown);
    EXPECT_EQ(text, c.text);
  }
}

TEST_F(SharedWindowsTest, InputTextGivesWhatWasTypedCutToTheCallersCapacity) {
  std::string text = "Ribeira";
  ModalScript script({{"InputDlg", [](Form& form) {
                         auto& dlg = static_cast<TInputDlg&>(form);
                         EXPECT_EQ(dlg.Caption(), "Novo treinador");
                         EXPECT_EQ(dlg.textLabel.Caption(), "Nome do novo treinador:");
                         EXPECT_EQ(dlg.inputText.Text(), "RIBEIRA") << "upper case, as typed";
                         // An emptied box disables OK at once, since kInputEmptyAllowed is not
                         // among the flags.
                         dlg.inputText.SetText("");
                         EXPECT_FALSE(dlg.OKBtn.Enabled());
                         TestDriver::TypeText(form, "joão pinto"_cp);
                         EXPECT_EQ(dlg.inputText.Text(), "JOÃO PIN"_cp) << "at most 8 typed";
                         SaveTestScreenshot(form, "input_dlg");
                         dlg.OKBtn.Click();
                       }}});
  // Two limits apply. The box takes 8 characters, so the typed name stops at JOÃO PIN; the
  // caller's text holds 6, so OK hands back JOÃO P.
  EXPECT_TRUE(InputText(text, 6, "Nome do novo treinador:", "Novo treinador", 8,
                        kInputCancelShown | kInputUpperCase));
  EXPECT_EQ(text, "JOÃO P"_cp);
}

TEST_F(SharedWindowsTest, InputTextWithoutCancelIgnoresEscapeAndTheWindowClose) {
  Form* shown = nullptr;
  // This step only keeps the form and returns, so the window stays open for the person's steps
  // below. They capture shown by reference because it is still null when they are built.
  ModalScript script({{"InputDlg", [&](Form& form) { shown = &form; }}});
  PersonSteps person({[&] { TestDriver::PressKey(*shown, VK_ESCAPE); },
                      [&] { TestDriver::RequestClose(*shown); },
                      [&] {
                        // Being visible still means that neither Escape nor the close request
                        // ended the window; the click on OK then has to, or InputText would not
                        // return.
                        ASSERT_TRUE(shown->Visible());
                        shown->Find<Button>("OKBtn").Click();
                      }});
  std::string text = "Rui";
  EXPECT_TRUE(InputText(text, 20, "Nome:", "Novo", 20, 0));
}

TEST_F(SharedWindowsTest, ObjectListFitsItsRowsAndNumbersThemWhenAsked) {
  for (const std::int32_t flags : {kListNumbered, 0}) {
    SCOPED_TRACE(flags);
    Rows rows(3);
    ModalScript script({{"PrintListDlg", [&](Form& form) {
                           auto& dlg = static_cast<TPrintListDlg&>(form);
                           ListBox& list = dlg.listOfItems;
                           EXPECT_EQ(dlg.Caption(), "Árbitros"_cp);
                           // A row is 16 pixels high.
                           EXPECT_EQ(list.ClientHeight(), 3 * 16) << "three rows, no more";
                           // The frame takes 4 pixels of the width; a scroll bar would take more.
                           EXPECT_EQ(list.ClientWidth(), list.Width() - 4) << "no scroll bar";
                           EXPECT_EQ(dlg.OKBtn.Top(), dlg.Bevel1.Top() + dlg.Bevel1.Height() + 8);
                           EXPECT_EQ(dlg.ClientHeight(), dlg.OKBtn.Top() + dlg.OKBtn.Height() + 8);
                           EXPECT_EQ(dlg.Top(), (ScreenHeight() - dlg.Height()) / 2);
                           // The third row covers y 32 to 48, and its number is looked for between
                           // x 2 and 22. The strip checked next, from 22 to 32, stays blank with
                           // either flag because the row's first cell is empty.
                           EXPECT_EQ(HasInk(list, {2, 32, 22, 48}), flags == kListNumbered)
                               << "the number of the third row";
                           EXPECT_FALSE(HasInk(list, {22, 0, 32, 48}));
                           if (flags != 0) SaveTestScreenshot(form, "object_list");
                           dlg.OKBtn.Click();
                         }}});
    EXPECT_EQ(ShowObjectList("Árbitros"_cp, 0, 0, flags, rows.list), nullptr);
  }
}

// Records what the list asks of it; its row is filled with its own colour.
class ColouredRow : public TTorObject {
 public:
  std::string DescribeEx2(std::int32_t columns, std::int32_t extra,
                          std::int32_t extra2) const override {
    asked.push_back({columns, extra, extra2});
    std::string row;
    AppendCell(row, 100, "Benavila");
    return row;
  }
  std::int32_t TextColor() const override { return static_cast<std::int32_t>(clWhite); }
  std::int32_t FillColor() const override { return static_cast<std::int32_t>(clGreen); }

  // mutable, since DescribeEx2 is const and still has to record its arguments.
  mutable std::vector<std::vector<std::int32_t>> asked;  // columns, extra, extra2
};

TEST_F(SharedWindowsTest, ObjectListRowsGetTheCallersColumnsAndExtraAndTheirOwnColours) {
  // 0 is tried as well, since the list has to ask through DescribeEx2 even without an extra value.
  for (const std::int32_t extra : {7, 0}) {
    SCOPED_TRACE(extra);
    ColouredRow object;
    TTorList list;
    list.Add(&object);
    ModalScript script({{"PrintListDlg", [&](Form& form) {
                           auto& dlg = static_cast<TPrintListDlg&>(form);
                           // Forces a drawing, so that asked holds more than the call made while
                           // the list was filled.
                           dlg.listOfItems.Invalidate();
                           dlg.listOfItems.Update();
                           // x 300 lies well to the right of the cell, which is 100 wide, so the
                           // row's own colour must reach beyond its text.
                           EXPECT_EQ(ColorToRGB(dlg.listOfItems.Canvas().Pixel(300, 8)),
                                     ColorToRGB(clGreen));
                           dlg.OKBtn.Click();
                         }}});
    ShowObjectList("Clubes", 26, extra, 0, list);
    ASSERT_GE(object.asked.size(), 2u) << "filled, then drawn";
    for (const std::vector<std::int32_t>& asked : object.asked)
      EXPECT_EQ(asked, (std::vector<std::int32_t>{26, extra, 0}));
  }
}

TEST_F(SharedWindowsTest, ALongObjectListIsAsTallAsTheScreenAtMost) {
  // At 16 pixels a row these need 3200 pixels, so the list has to scroll and the window must still
  // leave room for the button.
  Rows rows(200);
  ModalScript script({{"PrintListDlg", [](Form& form) {
                         auto& dlg = static_cast<TPrintListDlg&>(form);
                         EXPECT_EQ(dlg.Height(), ScreenHeight());
                         EXPECT_EQ(dlg.Top(), 0);
                         EXPECT_LT(dlg.listOfItems.ClientWidth(), dlg.listOfItems.Width() - 4)
                             << "the rows scroll";
                         EXPECT_TRUE(dlg.OKBtn.Showing());
                         EXPECT_LE(dlg.OKBtn.Top() + dlg.OKBtn.Height(), dlg.ClientHeight());
                         dlg.OKBtn.Click();
                       }}});
  ShowObjectList("Equipas", 0, 0, 0, rows.list);
}

TEST_F(SharedWindowsTest, AnAutoClosingListClosesRowsPlusFourSecondsAfterItOpens) {
  for (const int count : {5, 0}) {
    SCOPED_TRACE(count);
    Rows rows(count);
    ModalScript script({{"PrintListDlg", [](Form&) {}}});  // nobody answers
    const auto opened = Clock::Now();
    EXPECT_EQ(ShowObjectList("Chicotadas", 0, 0, kListAutoClose, rows.list), nullptr);
    // In milliseconds: 9000 for five rows and 4000 for the empty list, whose window opens all the
    // same.
    EXPECT_EQ(Clock::Now() - opened, (count + 4) * 1000);
  }
}

TEST_F(SharedWindowsTest, ADoubleClickChoosesARowOnlyWithFlagFourAndOnlyOnARow) {
  struct Case {
    const char* name;
    std::int32_t flags;
    int row;  // double-clicked; -1 below the rows
    int chosen;
  };
  for (const Case& c :
       {Case{"third row", kListDoubleClick, 2, 2}, Case{"no row", kListDoubleClick, -1, -1},
        Case{"without flag 4", 0, 2, -1}}) {
    SCOPED_TRACE(c.name);
    Rows rows(3);
    ModalScript script({{"PrintListDlg", [&](Form& form) {
                           auto& dlg = static_cast<TPrintListDlg&>(form);
                           // Rows count from 0, so 3 is the place just below the last of the
                           // three. The click goes 8 pixels down, half the height of a row.
                           const TRect rect = dlg.listOfItems.ItemRect(c.row < 0 ? 3 : c.row);
                           dlg.listOfItems.HandleDoubleClick(rect.Left + 40, rect.Top + 8);
                           // A double click that chose nothing leaves the window open; OK then
                           // ends it and the result is null.
                           if (dlg.ModalResult() == mrNone) dlg.OKBtn.Click();
                         }}});
    const Handle chosen = ShowObjectList("Melhores marcadores", 0, 0, c.flags, rows.list);
    EXPECT_EQ(chosen, c.chosen < 0 ? nullptr : rows.list.Items(c.chosen));
  }
}

TEST_F(SharedWindowsTest, AWideListIsWiderOnlyWhileItIsShown) {
  // Measured before the wide list opens, because it is the one shared window that changes its
  // size.
  const int width = PrintListDlg->Width();
  const int left = PrintListDlg->Left();
  const int listWidth = PrintListDlg->listOfItems.Width();
  const int okLeft = PrintListDlg->OKBtn.Left();
  Rows rows(4);
  {
    // The inner block ends this script before another is set up for the same form.
    ModalScript script({{"PrintListDlg", [&](Form& form) {
                           auto& dlg = static_cast<TPrintListDlg&>(form);
                           EXPECT_EQ(dlg.Width(), width + 200);
                           // Moving left by half of the extra 200 keeps the window's centre in
                           // place; the button moves right by 100 to stay in the middle.
                           EXPECT_EQ(dlg.Left(), left - 100);
                           EXPECT_EQ(dlg.listOfItems.Width(), listWidth + 200);
                           EXPECT_EQ(dlg.Bevel1.Width(), listWidth + 204);
                           EXPECT_EQ(dlg.OKBtn.Left(), okLeft + 100);
                           EXPECT_EQ(dlg.listOfItems.ItemIndex(), 3) << "flag 16: the last row";
                           dlg.OKBtn.Click();
                         }}});
    ShowObjectList("Plantel", 0, 0, kListWide | kListLastSelected, rows.list);
  }
  ModalScript script({{"PrintListDlg", [&](Form& form) {
                         auto& dlg = static_cast<TPrintListDlg&>(form);
                         // The plain list must find the old sizes again, and no row selected from
                         // the time before.
                         EXPECT_EQ(dlg.Width(), width);
                         EXPECT_EQ(dlg.Left(), left);
                         EXPECT_EQ(dlg.listOfItems.Width(), listWidth);
                         EXPECT_EQ(dlg.listOfItems.ItemIndex(), -1);
                         dlg.OKBtn.Click();
                       }}});
  ShowObjectList("Plantel", 0, 0, 0, rows.list);
}

TEST_F(SharedWindowsTest, PauseWaitsItsTenthsOfASecond) {
  struct Case {
    std::int32_t tenths;
    std::int64_t waited;
  };
  // A tenth is 100 milliseconds. Zero and negative values return at once without opening the
  // window; 1000000 would be 100000000 ms and is held at 65535.
  for (const Case& c :
       {Case{3, 300}, Case{1, 100}, Case{0, 0}, Case{-5, 0}, Case{1000000, 65535}}) {
    SCOPED_TRACE(c.tenths);
    int waits = 0;
    // The handler checks and counts but closes nothing, so the pause has to end by itself.
    ScopedModalHandler count([&](Form& form) {
      EXPECT_EQ(form.Name(), "waitDlg");
      EXPECT_EQ(form.Width(), 0);
      ++waits;
    });
    const auto start = Clock::Now();
    Pause(c.tenths);
    EXPECT_EQ(Clock::Now() - start, c.waited);
    EXPECT_EQ(waits, c.waited > 0 ? 1 : 0);
    EXPECT_FALSE(waitDlg->Visible());
  }
}

TEST_F(SharedWindowsTest, TheProgressWindowShowsItsGaugeWithoutWaiting) {
  // ShowProgress must return while its window is open, so that the caller can go on working; any
  // form that goes modal here is a failure.
  ScopedModalHandler none([](Form& form) { ADD_FAILURE() << form.Name() << " went modal"; });
  ShowProgress("A carregar o jogo", 200);
  TprogressDlg& dlg = *progressDlg;
  ASSERT_TRUE(dlg.Visible());
  EXPECT_EQ(dlg.Caption(), "A carregar o jogo");
  EXPECT_EQ(dlg.gaugeProgress.Left(), 5);
  EXPECT_EQ(dlg.gaugeProgress.Width(), dlg.ClientWidth() - 10);
  // 100 of the 200 given to ShowProgress makes 50 percent.
  SetProgress(100);
  EXPECT_EQ(dlg.gaugeProgress.PercentDone(), 50);
  const TBitmap shot = dlg.Snapshot();
  const Gauge& gauge = dlg.gaugeProgress;
  const int y = gauge.Top() + 4;
  // At 50 percent the filled part ends in the middle; the two points, an eighth of the width in
  // from either end, lie well clear of that edge.
  EXPECT_EQ(shot.Pixel(gauge.Left() + gauge.Width() / 8, y), ColorToRGB(gauge.ForeColor()));
  EXPECT_EQ(shot.Pixel(gauge.Left() + gauge.Width() * 7 / 8, y), ColorToRGB(gauge.BackColor()));
  SaveTestScreenshot(dlg, "progress_dlg");
  CloseProgress();
  EXPECT_FALSE(dlg.Visible());
  // The same window is shown again, so the 100 from its first use must have been cleared.
  ShowProgress("A gravar o jogo", 10);
  EXPECT_EQ(dlg.gaugeProgress.Progress(), 0) << "each use starts empty";
  CloseProgress();
}

TEST(SharedWindows, TheAboutBoxNamesTheGameAndTheProgramsSubVersion) {
  struct Case {
    SharedWindowsOf program;
    const char* subVersion;
  };
  for (const Case& c :
       {Case{SharedWindowsOf::Game, "98.003"}, Case{SharedWindowsOf::Editor, "98.002"}}) {
    SCOPED_TRACE(c.subVersion);
    // The sub-version depends on the program the windows are created for, so this test does
    // without the fixture and creates and frees them itself.
    CreateSharedWindows(c.program);
    {
      ModalScript script({{"aboutDlg", [&](Form& form) {
                             auto& dlg = static_cast<TaboutDlg&>(form);
                             EXPECT_EQ(dlg.Caption(), "Acerca");
                             EXPECT_EQ(dlg.textGameName.Caption(), "Torvalo 98");
                             EXPECT_EQ(dlg.textSubVersion.Caption(), c.subVersion);
                             EXPECT_EQ(dlg.Left(), (ScreenWidth() - dlg.Width()) / 2);
                             EXPECT_EQ(dlg.Top(), (ScreenHeight() - dlg.Height()) / 2);
                             if (c.program == SharedWindowsOf::Game)
                               SaveTestScreenshot(form, "about_dlg");
                             dlg.OKBtn.Click();
                           }}});
      const auto start = Clock::Now();
      ShowAbout(0);
      EXPECT_EQ(Clock::Now() - start, 300) << "the pause after the box";
      // The pause goes through waitDlg, the window Pause uses; the script has no step for it but
      // records its opening all the same.
      EXPECT_EQ(script.opened, (std::vector<std::string>{"aboutDlg", "waitDlg"}));
    }
    // The inner block has ended the script by now, before the windows it worked on are freed.
    FreeSharedWindows();
  }
}

TEST_F(SharedWindowsTest, TheCantSaveWindowListsItsReasonsInOrder) {
  const std::vector<std::string> reasons = {"Não está definido o nome da equipa"_cp,
                                            "Não tem guarda-redes"_cp,
                                            "Não está definido o treinador"_cp};
  ModalScript script({{"CantSaveTeamDlg", [&](Form& form) {
                         auto& dlg = static_cast<TCantSaveTeamDlg&>(form);
                         EXPECT_EQ(dlg.Caption(), "Erro");
                         // The lists are compared whole, so a missing, extra or misplaced reason
                         // fails.
                         EXPECT_EQ(dlg.listOfReasons.Items().Texts(), reasons);
                         SaveTestScreenshot(form, "cant_save_team_dlg");
                         dlg.OKBtn.Click();
                       }}});
  CantSaveTeamDlg->Run(reasons);
}
