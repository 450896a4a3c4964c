#include "screens/classification_dlg.h"
#include "platform/cp1252.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "league/division.h"
#include "league/fresh_game.h"
#include "league/league_test_support.h"
#include "match_windows_support.h"
#include "platform/clock.h"
#include "platform/colors.h"
#include "platform/test_driver.h"
#include "platform/timer.h"
#include "screens/season_ui.h"

namespace {

// Four divisions of eight clubs; in each the club added last has the most
// points, so only a sorted table shows it on top.
class ClassificationDlgTest : public LeagueTest {
 protected:
  ClassificationDlgTest() {
    Game().Divisions = Game().New<TListOfDivisions>();
    Game().Divisions->CreateDefault();
    for (int d = 0; d < TclassificationDlg::kDivisions; ++d)
      for (int i = 0; i < TclassificationDlg::kRows; ++i) {
        TTeam* club =
            FreshGame::NewClub("Clube " + std::to_string(d + 1) + "-" + std::to_string(i + 1));
        club->Points = i * 3;
        club->Wins = static_cast<std::int16_t>(i);
        club->GoalsFor = i * 2;
        club->GoalsAgainst = 7 - i;
        club->Attr.ForeColor = static_cast<std::int32_t>(i % 2 ? clWhite : clBlack);
        club->Attr.BackColor = static_cast<std::int32_t>(i % 2 ? clNavy : clYellow);
        Game().Divisions->Divisions(d)->Teams.Add(club);
      }
  }
  static TTeam* Leader(int division) { return Game().Divisions->Divisions(division)->TeamAt(0); }

  FormSet forms{classificationDlg};
  SeasonUi windows;
};

TEST_F(ClassificationDlgTest, AutomaticTableIsSortedAndClosesAfterTenSeconds) {
  std::int64_t opened = 0;
  ScopedModalHandler handler([&](Form& form) {
    auto& dlg = dynamic_cast<TclassificationDlg&>(form);
    opened = Clock::Now();
    EXPECT_EQ(dlg.Caption(), "Classificação - 14ª jornada"_cp);
    EXPECT_EQ(dlg.Color(), clGreen);
    for (int d = 0; d < TclassificationDlg::kDivisions; ++d) {
      EXPECT_EQ(Leader(d)->Attr.ShortName.str(), "Clube " + std::to_string(d + 1) + "-8");
      EXPECT_EQ(dlg.Find<ListBox>("ListBoxDivision" + std::to_string(d + 1)).Items().Count(), 8);
    }
    // The leader's row is drawn in his colours: navy behind white, in the
    // list 12 pixels in and 32 down, inside its 2-pixel edge.
    const TBitmap shown = dlg.Snapshot();
    EXPECT_EQ(shown.Pixel(12 + 2 + 100, 32 + 2 + 1), clNavy);
    EXPECT_EQ(shown.Pixel(12 + 2 + 100, 32 + 2 + 16 + 1), clYellow);
    SaveTestScreenshot(dlg, "classification_auto");
  });
  EXPECT_TRUE(classificationDlg->Timer1.Enabled()) << "runs from the window's creation";
  // The second table, opened half a second into a tick of the timer that ran
  // on past the first, still closes ten whole seconds after it opened.
  for (int shown = 1; shown <= 2; ++shown) {
    SCOPED_TRACE(shown);
    if (shown == 2) {
      Timer half;
      half.SetInterval(500);
      half.OnTimer = [&half] { half.SetEnabled(false); };
      RunMessageLoop([&half] { return !half.Enabled(); }, [] {});
    }
    windows.ShowLeagueTable(14, true, nullptr);
    EXPECT_EQ(Clock::Now() - opened, 10000);
    EXPECT_FALSE(classificationDlg->Showing());
    EXPECT_TRUE(classificationDlg->Timer1.Enabled()) << "closing does not stop it";
  }
}

// A squad opened from an automatic table stops its count, which goes on
// from where it was afterwards; the viewer is passed on.
TEST_F(ClassificationDlgTest, SquadWindowPausesTheAutomaticClose) {
  TTeam* viewer = FreshGame::NewClub("Visitante");
  std::int64_t opened = 0;
  std::vector<std::pair<TTeam*, TTeam*>> squads;
  Checkpoints checks;
  ScopedModalHandler handler([&](Form& form) {
    auto& dlg = dynamic_cast<TclassificationDlg&>(form);
    opened = Clock::Now();
    dlg.RunSquad = [&](TTeam& club, TTeam* seenBy) {
      squads.emplace_back(&club, seenBy);
      EXPECT_FALSE(dlg.Timer1.Enabled());
      EXPECT_EQ(dlg.TickCount, 4);
      dlg.TickCount = 9;  // as if a long stay in the squad passed no tick
    };
    checks.At(4500, [&] { dlg.ListBoxDivision3.Pick(1); });
  });
  windows.ShowLeagueTable(5, true, viewer);
  ASSERT_EQ(squads.size(), 1u);
  EXPECT_EQ(squads[0].first, Game().Divisions->Divisions(2)->TeamAt(1));
  EXPECT_EQ(squads[0].second, viewer);
  // The timer restarts after the squad and its next tick closes the table.
  EXPECT_EQ(Clock::Now() - opened, 5500);
}

// From the preparation screen the table stays until a click on the window.
TEST_F(ClassificationDlgTest, TableWithoutAutoCloseWaitsForAClick) {
  Checkpoints checks;
  ScopedModalHandler handler([&](Form& form) {
    auto& dlg = dynamic_cast<TclassificationDlg&>(form);
    EXPECT_EQ(dlg.Caption(), "Classificação"_cp);
    EXPECT_FALSE(dlg.Timer1.Enabled());
    checks.At(60000, [&] {
      EXPECT_TRUE(dlg.Showing());
      dlg.Click();
    });
  });
  windows.ShowLeagueTable(0, false, nullptr);
  EXPECT_FALSE(classificationDlg->Showing());
}

}  // namespace
