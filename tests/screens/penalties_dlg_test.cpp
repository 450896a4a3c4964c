/*
 * Plays cup shoot-outs through ShootOut and checks the window that shows them: the text of a pair
 * of kicks, the pace of the kicks, the score and the closing without help. The modal handler sees
 * the window as it opens and can set checkpoints for later moments, and ShootOut returns after the
 * window has closed. The rows and the score are then read from the global PenaltiesDlg, which
 * keeps them after closing. Times are compared exactly in milliseconds on Clock.
 */
#include "screens/penalties_dlg.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "league/calendar.h"
#include "league/penalty_kick.h"
#include "league/shoot_out.h"
#include "match_windows_support.h"
#include "platform/clock.h"
#include "platform/colors.h"
#include "platform/cp1252.h"
#include "platform/test_driver.h"

namespace {

class PenaltiesDlgTest : public MatchWindowsTest {};

TEST(CupPenaltyTest, DescribesBothHalvesOfThePair) {
  FreshGame fresh;
  TTeam* club = FreshGame::NewClub("Casa");
  TPlayer* kicker = FreshGame::NewPlayer(*club, Forward, 20);
  kicker->Attr.SetName("Rui");
  TCupPenalty pair;
  // A pair without kickers still yields its full set of tab-separated cells, with a blank for each
  // missing name and outcome.
  EXPECT_EQ(pair.Describe(0),
            "\x04\x82 \t\x02\x64 \t\x1E \t"
            "\x04\x82 \t\x02\x64 \t");
  // Only the home half is filled in; the away half must keep its blanks.
  pair.HomeKicker = kicker;
  pair.HomeOutcome = PenaltyHitBar;
  EXPECT_EQ(pair.Describe(0), "\x04\x82Rui\t\x02\x64" + std::string("À barra"_cp) +
                                  "\t\x1E \t\x04\x82 \t\x02\x64 \t");
}

// Each kick a tick of Timer1; the window closes three seconds after the
// deciding kick, and not before.
TEST_F(PenaltiesDlgTest, ShowsEveryKickAndClosesItselfAfterTheLast) {
  struct Case {
    bool human;
    std::int16_t round;
    int interval;
  };
  for (const Case c : {Case{true, 3, 3000}, Case{false, 14, 1000}}) {
    Game().CurrentRound = c.round;
    // The round in the name keeps the clubs of the second pass apart from those of the first,
    // since both passes share one game.
    TTeam* home = NamedClub("Casa" + std::to_string(c.round), clWhite, clRed);
    TTeam* away = NamedClub("Fora" + std::to_string(c.round), clBlue, clYellow);
    if (c.human) MakeHuman(*away);
    TGame* game = Match(home, away, CupGameKind);
    auto* homeEntry = static_cast<TCalendarEntry*>(home->Calendar->Items(0));
    auto* awayEntry = static_cast<TCalendarEntry*>(away->Calendar->Items(0));

    std::int64_t opened = 0;
    Checkpoints checks;
    ScopedModalHandler handler([&](Form& form) {
      auto& dlg = dynamic_cast<TPenaltiesDlg&>(form);
      opened = Clock::Now();
      EXPECT_EQ(dlg.Timer1.Interval(), c.interval);
      EXPECT_EQ(dlg.textHomeTeamName.Caption(), home->Attr.ShortName.str());
      // The away name must end at the right edge of the list.
      EXPECT_EQ(dlg.textAwayTeamName.Left() + dlg.textAwayTeamName.Width(),
                dlg.ListBoxPenalties.Left() + dlg.ListBoxPenalties.Width());
      // 100 ms after the fourth tick, that is at 12100 ms for an interval of 3000, four kicks have
      // been shown. They make two pairs and so two rows.
      checks.At(c.interval * 4 + 100, [&dlg] {
        EXPECT_EQ(dlg.ListBoxPenalties.Items().Count(), 2);
        TestDriver::RequestClose(dlg);
        TestDriver::PressKey(dlg, VK_ESCAPE);
        EXPECT_TRUE(dlg.Showing()) << "the person closed the shoot-out";
        SaveTestScreenshot(dlg, "penalties_two_pairs");
      });
    });
    const bool awayThrough = ShootOut(*game, homeEntry, awayEntry);

    const TPenaltiesDlg& dlg = *PenaltiesDlg;
    int homeGoals = 0, awayGoals = 0, kicks = 0;
    // Recounts the shoot-out from its rows. A comparison adds 1 or 0 to the goals. The away kicker
    // may be null when the home kick has already decided the tie, so that pair counts as one kick.
    for (const Handle item : dlg.Rows.Handles()) {
      const auto* pair = static_cast<const TCupPenalty*>(item);
      ASSERT_NE(pair->HomeKicker, nullptr);
      homeGoals += pair->HomeOutcome == PenaltyScored;
      awayGoals += pair->AwayOutcome == PenaltyScored;
      kicks += 1 + (pair->AwayKicker != nullptr);
    }
    EXPECT_EQ(dlg.ListBoxPenalties.Items().Count(), dlg.Rows.Count());
    EXPECT_EQ(dlg.textResult.Caption(),
              std::to_string(homeGoals) + ":" + std::to_string(awayGoals));
    // The return value tells whether the away club goes through, and the home club's calendar
    // entry must record the matching win or loss.
    EXPECT_EQ(awayThrough, awayGoals >= homeGoals);
    EXPECT_EQ(homeEntry->Decision, awayThrough ? LostOnPenalties : WonOnPenalties);
    // Each kick costs one interval, the first included: nine kicks at 1000 ms close the window
    // after 9000 + 3000 = 12000 ms.
    EXPECT_EQ(Clock::Now() - opened, static_cast<std::int64_t>(kicks) * c.interval + 3000);
    EXPECT_FALSE(dlg.Showing());
  }
}

// A shoot-out decided by lot (nobody on either pitch) shows no kick and
// closes by itself.
TEST_F(PenaltiesDlgTest, ALotShowsNoKick) {
  Game().CurrentRound = 14;
  TTeam* home = NamedClub("Casa", clWhite, clRed);
  TTeam* away = NamedClub("Fora", clBlue, clYellow);
  // With nobody on the pitch neither club has a taker, which forces the decision by lot.
  for (TTeam* club : {home, away})
    for (int i = 0; i < club->Squad.Count(); ++i) club->Players(i)->MatchStatus = NotSelected;
  TGame* game = Match(home, away, CupGameKind);
  int windows = 0;
  ScopedModalHandler handler([&](Form& form) {
    ++windows;
    SaveTestScreenshot(form, "penalties_by_lot");
  });
  const std::int64_t opened = Clock::Now();
  ShootOut(*game, nullptr, nullptr);
  EXPECT_EQ(windows, 1);
  EXPECT_EQ(PenaltiesDlg->Rows.Count(), 0);
  EXPECT_EQ(PenaltiesDlg->textResult.Caption(), "");
  // One tick passes with nothing to show, then the usual three seconds.
  EXPECT_EQ(Clock::Now() - opened, 1000 + 3000);
}

}  // namespace
