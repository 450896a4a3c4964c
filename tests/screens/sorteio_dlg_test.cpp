#include "screens/sorteio_dlg.h"
#include "platform/cp1252.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/utilities.h"
#include "league/coach.h"
#include "league/fresh_game.h"
#include "league/game.h"
#include "league/league_test_support.h"
#include "match_windows_support.h"
#include "platform/clock.h"
#include "platform/keys.h"
#include "platform/system.h"
#include "platform/test_driver.h"
#include "screens/season_ui.h"

namespace {

// The cup holds `clubs` clubs named C00, C01, ... and the day's games are
// the first `ties` pairs, as the cup day makes them.
class SorteioDlgTest : public LeagueTest {
 protected:
  SorteioDlgTest() : savedSound_(sound) {
    Game().DayGames = Game().New<TListOfGames>();
    sound = true;
  }
  ~SorteioDlgTest() override { sound = savedSound_; }

  static void MakeCup(int clubs, std::int16_t ties) {
    for (int i = 0; i < clubs; ++i) {
      TTeam* club = FreshGame::NewClub((i < 10 ? "C0" : "C") + std::to_string(i));
      club->Attr.ForeColor = static_cast<std::int32_t>(clWhite);
      club->Attr.BackColor = static_cast<std::int32_t>(clRed);
      Game().CupTeams.Add(club);
    }
    Game().CupTeams.MakeGames(CupGameKind, "Taça"_cp, "", ties);
  }

  // Runs the draw; answers the virtual milliseconds it stayed open.
  std::int64_t RunDraw() {
    const std::int64_t start = Clock::Now();
    windows.ShowCupDraw();
    return Clock::Now() - start;
  }

  FormSet forms{sorteioDlg};
  SeasonUi windows;

 private:
  bool savedSound_;
};

// 2 ties of 34 clubs: four clubs revealed at 400 ms each, 30 byes left, and
// six more ticks until the window closes itself.
TEST_F(SorteioDlgTest, DrawWithoutPeopleRevealsQuicklyAndLeavesTheByes) {
  MakeCup(34, 2);
  Checkpoints checks;
  ScopedModalHandler handler([&](Form& form) {
    auto& dlg = dynamic_cast<TsorteioDlg&>(form);
    EXPECT_EQ(dlg.Caption(), "Sorteio dos jogos da taça"_cp);
    EXPECT_EQ(dlg.timerNextTeam.Interval(), 400);
    EXPECT_EQ(dlg.listBoxOfCupTeams.Items().Count(), 34);
    checks.At(1000, [&dlg] {
      // The first tie is complete: C00 - C01.
      EXPECT_EQ(dlg.textHomeTeam.Caption(), "C00");
      EXPECT_EQ(dlg.textAwayTeam.Caption(), "C01");
      EXPECT_EQ(dlg.textAwayTeam.Color(), clRed);
      EXPECT_EQ(dlg.listBoxOfCupTeams.Items().IndexOf("C00"), -1);
      SaveTestScreenshot(dlg, "sorteio_first_tie");
      // No border icons, no button: only the draw itself closes the window.
      TestDriver::PressKey(dlg, VK_ESCAPE);
      TestDriver::RequestClose(dlg);
      EXPECT_TRUE(dlg.Showing()) << "the person ended the draw";
    });
    checks.At(1300, [&dlg] {
      // A new tie clears the away club.
      EXPECT_EQ(dlg.textHomeTeam.Caption(), "C02");
      EXPECT_EQ(dlg.textAwayTeam.Caption(), "");
      EXPECT_EQ(dlg.textAwayTeam.Color(), dlg.Color());
    });
  });
  const int beeps = BeepCount();
  EXPECT_EQ(RunDraw(), 10 * 400);
  const TsorteioDlg& dlg = *sorteioDlg;
  EXPECT_EQ(dlg.listBoxOfCupTeams.Items().Count(), 30);
  EXPECT_EQ(dlg.listBoxOfGames.Items().Texts(),
            (std::vector<std::string>{"C00 - C01", "C02 - C03"}));
  EXPECT_EQ(dlg.listBoxOfGames.ItemIndex(), 1);
  EXPECT_EQ(BeepCount(), beeps);
  EXPECT_FALSE(dlg.timerNextTeam.Enabled());
}

// A person's club as the away side of the second tie: 1500 ms a club until
// it is revealed (with a beep), then 400 ms from the next tie on.
TEST_F(SorteioDlgTest, PersonsClubSlowsTheDrawUntilItIsRevealed) {
  MakeCup(8, 3);
  Game().CupTeams.Teams(3)->Coach->Human = 1;
  Checkpoints checks;
  ScopedModalHandler handler([&](Form& form) {
    auto& dlg = dynamic_cast<TsorteioDlg&>(form);
    EXPECT_EQ(dlg.HumanTeamsLeft, 1);
    checks.At(6100, [&dlg] {
      EXPECT_EQ(dlg.textAwayTeam.Caption(), "C03");
      EXPECT_EQ(dlg.HumanTeamsLeft, 0);
      EXPECT_EQ(dlg.timerNextTeam.Interval(), 1500);
      SaveTestScreenshot(dlg, "sorteio_person_revealed");
    });
  });
  const int beeps = BeepCount();
  // Four clubs at 1500 ms, then two clubs and six closing ticks at 400 ms.
  EXPECT_EQ(RunDraw(), 5 * 1500 + 7 * 400);
  EXPECT_EQ(BeepCount(), beeps + 1);
  EXPECT_EQ(sorteioDlg->listBoxOfCupTeams.Items().Texts(),
            (std::vector<std::string>{"C06", "C07"}));
}

// Showing the draw never changes the game: the cup keeps its order, which
// the next draws shuffle.
TEST_F(SorteioDlgTest, ShowingTheDrawLeavesTheCupInItsOrder) {
  MakeCup(4, 2);
  Game().CupTeams.Exchange(0, 3);  // out of name order
  const std::vector<Handle> cup = Game().CupTeams.Handles();
  ScopedModalHandler handler([](Form&) {});
  RunDraw();
  EXPECT_EQ(Game().CupTeams.Handles(), cup);
  EXPECT_EQ(sorteioDlg->listBoxOfGames.Items().Count(), 2);
}

}  // namespace
