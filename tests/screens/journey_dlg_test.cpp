#include "screens/journey_dlg.h"
#include "platform/cp1252.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "foundation/settings.h"
#include "foundation/speed_table.h"
#include "foundation/window_test_support.h"
#include "league/calendar.h"
#include "league/game.h"
#include "league/game_event.h"
#include "league/match_row.h"
#include "league/match_test_support.h"
#include "league/team.h"
#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/keys.h"
#include "platform/system.h"
#include "platform/test_driver.h"
#include "platform/timer.h"
#include "screens/row_painting.h"

namespace {

constexpr std::int32_t kNoHuman = 30, kOneHuman = 200, kPerExtraHuman = 50;

// The scripted windows, with the match clock of the real screen; records
// whether the clock stood still while each substitution window was open.
class ScreenUi : public ScriptedUi {
 public:
  void PauseMatchClock() override {
    ScriptedUi::PauseMatchClock();
    ::PauseMatchClock();
  }
  void ResumeMatchClock() override {
    ScriptedUi::ResumeMatchClock();
    ::ResumeMatchClock();
  }
  void ShowMatchRow(TGame& game) override { ::ShowMatchRow(game); }
  void RunSubstitution(SubstitutionReason reason, TTeam& club, TGame& game) override {
    ScriptedUi::RunSubstitution(reason, club, game);
    clockRanDuringDialog = clockRanDuringDialog || journeyDlg->GameTimer.Enabled();
    if (atSubstitution) atSubstitution(game);
  }
  bool clockRanDuringDialog = false;
  std::function<void(TGame&)> atSubstitution;
};

// Whether the screen shows the match's row as the match stands now: inside
// the row's cells, the row drawn afresh looks the same, pixel by pixel.
bool ShowsRowAsItStands(TjourneyDlg& dlg, const TGame& game) {
  const RowPicture row = game.DrawRow(dlg.MatchDayPage, ScreenWidth(), ScreenHeight());
  TBitmap fresh(dlg.ClientWidth(), dlg.ClientHeight(), clGreen);
  {
    TCanvas canvas(fresh);
    PaintRow(canvas, row);
  }
  bool compared = false;
  for (const RowStep& step : row.Steps) {
    const auto* fill = std::get_if<RowFill>(&step);
    if (fill == nullptr) continue;
    for (int y = fill->Rect.Top; y < fill->Rect.Bottom; ++y)
      for (int x = fill->Rect.Left; x < fill->Rect.Right; ++x)
        if (dlg.Canvas().Pixel(x, y) != fresh.Pixel(x, y)) return false;
    compared = true;
  }
  return compared;
}

// Acts once, `delay` virtual milliseconds after it is made, inside the
// message loop of the window open by then.
class ActAt {
 public:
  ActAt(int delay, std::function<void()> act) : act_(std::move(act)) {
    timer_.SetInterval(delay);
    timer_.OnTimer = [this] {
      timer_.SetEnabled(false);
      act_();
      acted_ = true;
    };
  }
  ~ActAt() { EXPECT_TRUE(acted_) << "the act never ran"; }

 private:
  std::function<void()> act_;
  Timer timer_;
  bool acted_ = false;
};

class JourneyDlgTest : public MatchTest {
 protected:
  JourneyDlgTest() : savedSpeed_(SpeedTable[gameTimeProfile]) {
    SetGameUi(&screenUi);
    SetSpeed(gameTimeProfile, "Teste", kNoHuman, kOneHuman, kPerExtraHuman);
    journeyDlg = CreateForm<TjourneyDlg>();
  }
  ~JourneyDlgTest() override {
    journeyDlg.reset();
    SpeedTable[gameTimeProfile] = savedSpeed_;
  }

  static TTeam* Coloured(const std::string& name, TColor fore, TColor back) {
    TTeam* club = Club(name);
    club->Attr.ForeColor = fore;
    club->Attr.BackColor = back;
    return club;
  }

  static void Caption(const std::string& text) {
    Game().DayGames->Add(Game().New<TGame>(CaptionRow, nullptr, nullptr, text, 0.0L));
  }

  // The top of row `index` of the current page, as the rows draw it.
  static int RowTop(int index, bool cupDay) {
    const int h = (ScreenHeight() + 15) / 30;
    return (h + 2) * (index + (cupDay ? 1 : 0)) + 50;
  }

  ScreenUi screenUi;

 private:
  TSpeedRecord savedSpeed_;
};

// Two divisions of two matches each; one club has a person as its coach.
TEST_F(JourneyDlgTest, LeagueDayPlaysToTheEndAndClosesItself) {
  Caption("1ª Divisão"_cp);
  TTeam* human = Coloured("Linces", clWhite, clRed);
  MakeHuman(*human);
  TGame* humanGame = Match(human, Coloured("Falcões"_cp, clBlue, clWhite));
  Match(Coloured("Gaivotas", clRed, clWhite), Coloured("Panteras", clBlack, clYellow));
  Caption("2ª Divisão"_cp);
  Match(Coloured("Relvas", clYellow, clGreen), Coloured("Vilarinho", clWhite, clNavy));
  Match(Coloured("Ribeira", clWhite, clBlack), Coloured("Serrano", clBlack, clWhite));
  std::vector<TGame*> games;
  for (int i = 0; i < Game().DayGames->Count(); ++i)
    if (Game().DayGames->Games(i)->HasClubs()) games.push_back(Game().DayGames->Games(i));

  // Minute 60 and a half: kick-off waits five ticks.
  ActAt midMatch(65 * kOneHuman + kOneHuman / 2, [&] {
    TjourneyDlg& dlg = *journeyDlg;
    EXPECT_EQ(dlg.Day()->Minute, 65 - 5);
    EXPECT_EQ(dlg.clock.ForeColor(), clRed);
    EXPECT_EQ(dlg.clock.Progress(), 60);
    EXPECT_FALSE(dlg.nextGamePageBtn.Visible());
    // The home name cell of the person's match shows the club's colours.
    EXPECT_EQ(dlg.Canvas().Pixel(100, RowTop(1, false) + 1), clRed);
    TestDriver::RequestClose(dlg);
    TestDriver::PressKey(dlg, VK_ESCAPE);
    EXPECT_TRUE(dlg.Showing()) << "the person closed the match day";
    SaveTestScreenshot(dlg, "journey_league_day");
  });

  EXPECT_TRUE(RunMatchDay(TMatchDayClock::LeagueDay, "Jornada 3"));
  EXPECT_FALSE(journeyDlg->Showing());
  EXPECT_EQ(journeyDlg->Caption(), "Jornada 3");
  EXPECT_EQ(journeyDlg->Day()->Minute, 96);
  EXPECT_EQ(journeyDlg->HumanSidesToday, 1);
  EXPECT_EQ(journeyDlg->GameTimer.Interval(), kOneHuman);
  EXPECT_EQ(human->Players(0)->CareerGames, 1);
  // Half time offered the person his substitutions with the clock stopped.
  EXPECT_EQ(screenUi.substitutions,
            (std::vector<std::pair<SubstitutionReason, TTeam*>>{{SubstitutionBreak, human}}));
  EXPECT_FALSE(screenUi.clockRanDuringDialog);
  // A dialog that closes after the day does not restart the match clock.
  ResumeMatchClock();
  EXPECT_FALSE(journeyDlg->GameTimer.Enabled());

  for (TGame* game : games) {
    TTeam& home = *game->Home;
    TTeam& away = *game->Away;
    const int homeGoals = home.MatchGoals, awayGoals = away.MatchGoals;
    game->Finish();
    const int homePoints = homeGoals > awayGoals ? 3 : homeGoals == awayGoals ? 1 : 0;
    const int awayPoints = awayGoals > homeGoals ? 3 : homeGoals == awayGoals ? 1 : 0;
    EXPECT_EQ(home.Points, homePoints) << home.Attr.ShortName.str();
    EXPECT_EQ(away.Points, awayPoints) << away.Attr.ShortName.str();
  }
  EXPECT_EQ(humanGame->Home, nullptr);
}

// Twenty decided ties and two level ones: two pages until minute 90, then
// extra time for the level ties on one page.
TEST_F(JourneyDlgTest, CupDayGoesToExtraTimeWithTheLevelTiesOnly) {
  halfTimeSubstitutions = false;
  std::vector<TGame*> level;
  for (int i = 0; i < 22; ++i) {
    TTeam* home = Club("Casa" + std::to_string(i));
    TTeam* away = Club("Fora" + std::to_string(i));
    for (TTeam* club : {home, away}) Game().CupTeams.Add(club);
    i < 20 ? Irresistible(*home) : Blunt(*home);
    Blunt(*away);
    TGame* game = Match(home, away, CupGameKind);
    if (i >= 20) level.push_back(game);
  }
  TjourneyDlg& dlg = *journeyDlg;
  ActAt secondHalf(60 * kNoHuman + kNoHuman / 2, [&] {
    EXPECT_EQ(dlg.MatchDayLastPage, 1);
    EXPECT_TRUE(dlg.nextGamePageBtn.Visible());
    EXPECT_FALSE(dlg.previousGamePageBtn.Enabled());
    // Below a full page no match answers, not even one of the next page.
    dlg.FormMouseDown(MouseButton::mbLeft, 0, 100, RowTop(20, true) + 3);
    dlg.nextGamePageBtn.Click();
    EXPECT_EQ(dlg.MatchDayPage, 1);
    EXPECT_FALSE(dlg.nextGamePageBtn.Enabled());
    EXPECT_TRUE(dlg.previousGamePageBtn.Enabled());
    // A cup day's rows start one row lower.
    dlg.FormMouseDown(MouseButton::mbLeft, 0, 100, RowTop(1, true) + 3);
    SaveTestScreenshot(dlg, "journey_cup_second_page");
  });
  ActAt extraTime(100 * kNoHuman + kNoHuman / 2, [&] {
    EXPECT_EQ(dlg.Day()->EndMinute, 120);
    EXPECT_EQ(dlg.MatchDayPage, 0);
    EXPECT_EQ(dlg.MatchDayLastPage, 0);
    EXPECT_FALSE(dlg.nextGamePageBtn.Visible());
    EXPECT_EQ(dlg.clock.ForeColor(), clPurple);
    EXPECT_EQ(dlg.clock.MinValue(), 90);
    EXPECT_EQ(dlg.clock.Progress(), 95);
    SaveTestScreenshot(dlg, "journey_cup_extra_time");
  });

  EXPECT_FALSE(RunMatchDay(TMatchDayClock::CupDay, "Taça"_cp));
  ASSERT_EQ(screenUi.substitutions.size(), 1u);
  EXPECT_EQ(screenUi.substitutions[0].second->Attr.ShortName.str(), "Casa21");
  EXPECT_EQ(dlg.Day()->Minute, 126);
  ASSERT_EQ(Game().DayGames->Count(), 2);
  EXPECT_EQ(Game().DayGames->Games(0), level[0]);
  EXPECT_EQ(level[0]->ExtraTime, 1);
}

// The person's club scores in every minute, 45 too: the half-time window
// opens over a screen that already shows that goal.
TEST_F(JourneyDlgTest, HalfTimeOpensOverTheMinutesGoal) {
  Caption("1ª Divisão"_cp);
  TTeam* human = Coloured("Linces", clWhite, clRed);
  MakeHuman(*human);
  TTeam* visitor = Coloured("Falcões"_cp, clBlue, clWhite);
  Irresistible(*human);
  Blunt(*visitor);
  Match(human, visitor);
  int checked = 0;
  screenUi.atSubstitution = [&](TGame& game) {
    ++checked;
    ASSERT_GT(game.Events.Count(), 0);
    EXPECT_EQ(static_cast<const TGameEvent*>(game.Events.Items(game.Events.Count() - 1))->Minute,
              45);
    EXPECT_TRUE(ShowsRowAsItStands(*journeyDlg, game)) << "the goal of minute 45 is not shown";
  };
  RunMatchDay(TMatchDayClock::LeagueDay, "Jornada 4");
  EXPECT_EQ(checked, 1);
}

struct IntervalCase {
  int humanHomes;
  int humanAways;
  std::int32_t interval;
};

class JourneyInterval : public JourneyDlgTest, public testing::WithParamInterface<IntervalCase> {};

TEST_P(JourneyInterval, FollowsTheHumanSidesOfTheDay) {
  const IntervalCase& c = GetParam();
  Caption("Distrital");
  for (int i = 0; i < 3; ++i) {
    TTeam* home = Club("Casa" + std::to_string(i));
    TTeam* away = Club("Fora" + std::to_string(i));
    if (i < c.humanHomes) MakeHuman(*home);
    if (i < c.humanAways) MakeHuman(*away);
    Match(home, away);
  }
  journeyDlg->UpdateTimerIntervall();
  EXPECT_EQ(journeyDlg->HumanSidesToday, c.humanHomes + c.humanAways);
  EXPECT_EQ(journeyDlg->GameTimer.Interval(), c.interval);
}

INSTANTIATE_TEST_SUITE_P(Speeds, JourneyInterval,
                         testing::Values(IntervalCase{0, 0, kNoHuman},
                                         IntervalCase{0, 1, kOneHuman},
                                         IntervalCase{2, 1, kOneHuman + 2 * kPerExtraHuman}));

// Clicks on the name cells, a right click and F1, each with the clock stopped.
TEST_F(JourneyDlgTest, PersonOpensWindowsWithTheClockStopped) {
  CreateSharedWindows(SharedWindowsOf::Game);
  TTeam* home = Club("Casa");
  TTeam* away = Club("Fora");
  MakeHuman(*home);
  Match(home, away);
  TjourneyDlg& dlg = *journeyDlg;
  int coachManagers = 0;
  dlg.RunCoachManager = [&] {
    ++coachManagers;
    EXPECT_FALSE(dlg.GameTimer.Enabled());
    home->Coach->Human = 0;
  };
  bool clockRanInAbout = true;
  ModalScript script({{"journeyDlg", [](Form&) {}}, {"aboutDlg", [&](Form& about) {
                                                       clockRanInAbout = dlg.GameTimer.Enabled();
                                                       about.Find<Button>("OKBtn").Click();
                                                     }}});
  const int y = RowTop(0, false) + 3;
  ActAt clicks(10 * kOneHuman + kOneHuman / 2, [&] {
    dlg.FormMouseDown(MouseButton::mbLeft, 0, 100, y);                     // home name
    dlg.FormMouseDown(MouseButton::mbLeft, 0, 300, y);                     // away name
    dlg.FormMouseDown(MouseButton::mbLeft, 0, 245, y);                     // the goals: nothing
    dlg.FormMouseDown(MouseButton::mbLeft, 0, 100, RowTop(1, false) + 3);  // below the rows
    dlg.FormMouseDown(MouseButton::mbRight, 0, 5, 5);
    EXPECT_EQ(dlg.HumanSidesToday, 0);
    EXPECT_EQ(dlg.GameTimer.Interval(), kNoHuman);
    TestDriver::PressKey(dlg, VK_F1);
    EXPECT_TRUE(dlg.GameTimer.Enabled());
  });
  RunMatchDay(TMatchDayClock::LeagueDay, "Jornada 1");
  // The coach manager took the person away: no substitutions at half time.
  EXPECT_EQ(screenUi.substitutions, (std::vector<std::pair<SubstitutionReason, TTeam*>>{
                                        {ClubClicked, home}, {ClubClicked, away}}));
  EXPECT_EQ(coachManagers, 1);
  EXPECT_FALSE(clockRanInAbout);
  EXPECT_FALSE(screenUi.clockRanDuringDialog);
  FreeSharedWindows();
}

}  // namespace
