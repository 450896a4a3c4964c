#include "screens/end_of_season_dlg.h"
#include "platform/cp1252.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "league/coach.h"
#include "league/currency.h"
#include "league/end_of_season.h"
#include "league/fresh_game.h"
#include "league/league_test_support.h"
#include "league/player.h"
#include "match_windows_support.h"
#include "platform/clock.h"
#include "platform/test_driver.h"
#include "screens/season_ui.h"

namespace {

// The scripted windows with the real report.
class ReportUi : public ScriptedUi {
 public:
  void ShowEndOfSeason(TTeam& champion, TTeam& cupWinner) override {
    windows.ShowEndOfSeason(champion, cupWinner);
  }
  SeasonUi windows;
};

// A season in escudos won twice by "Clube Norte", whose two strikers share
// the best total with a player of "Sul"; a fourth player scored less.
class EndOfSeasonDlgTest : public LeagueTest {
 protected:
  EndOfSeasonDlgTest() {
    SetGameUi(&reportUi);
    Game().CurrentCurrency = CurrencyTable[0];
    double_ = Club("Norte", "Clube Norte", clYellow, clBlue);
    other_ = Club("Sul", "Clube Sul", clWhite, clBlack);
    double_->LeagueTitles = 1;
    double_->CupTitles = 3;
    double_->Coach->Attr.Name = "Artur";
    double_->Coach->LeagueTitles = 2;
    double_->Coach->CupTitles = 4;
    Scorer(*double_, "Zeca", 12, 1);
    Scorer(*other_, "Rui", 9, 0);
    Scorer(*other_, "Abel", 12, 0);
    Scorer(*double_, "Nuno", 12, 0);
  }

  static TTeam* Club(const std::string& shortName, const std::string& longName, TColor fore,
                     TColor back) {
    TTeam* club = FreshGame::NewClub(shortName);
    club->Attr.LongName = longName;
    club->Attr.ForeColor = static_cast<std::int32_t>(fore);
    club->Attr.BackColor = static_cast<std::int32_t>(back);
    return club;
  }
  static void Scorer(TTeam& club, const std::string& name, std::int16_t goals, std::int8_t star) {
    TPlayer* player = FreshGame::NewPlayer(club, 3, 10);
    player->Attr.SetName(name);
    player->Attr.Star = star;
    player->SeasonGoals = goals;
  }

  FormSet forms{EndOfSeasonDlg};
  ReportUi reportUi;
  TTeam* double_;
  TTeam* other_;
};

TEST_F(EndOfSeasonDlgTest, DoubleWinnerIsNamedTwiceAndEveryBestScorerIsListed) {
  const TCurrencyRecord& escudos = CurrencyTable[0];
  std::int64_t opened = 0;
  ScopedModalHandler handler([&](Form& form) {
    auto& dlg = dynamic_cast<TEndOfSeasonDlg&>(form);
    opened = Clock::Now();
    // The prizes are paid before the report shows.
    EXPECT_EQ(double_->Cash, escudos.LeaguePrize + escudos.CupPrize + 2 * escudos.TopScorerPrize);
    EXPECT_EQ(other_->Cash, escudos.TopScorerPrize);
    EXPECT_EQ(dlg.Caption(), "Fim de Época"_cp);
    EXPECT_EQ(dlg.textLeagueWinnerName.Caption(), "Clube Norte");
    EXPECT_EQ(dlg.textCupWinnerName.Caption(), "Clube Norte");
    EXPECT_EQ(dlg.textLeagueWinnerName.Color(), clBlue);
    EXPECT_EQ(dlg.textCupWinnerName.Font().Color(), clYellow);
    EXPECT_EQ(dlg.textLeagueWinnerTimes.Caption(), "1ª vitória no campeonato"_cp);
    EXPECT_EQ(dlg.textLeagueWinnerCoach.Caption(), "Artur (2ª vitória no campeonato)"_cp);
    EXPECT_EQ(dlg.textCupWinnerTimes.Caption(), "3ª taça"_cp);
    EXPECT_EQ(dlg.textCupWinnerCoach.Caption(), "Artur (4ª taça)"_cp);
    EXPECT_EQ(dlg.labelBestScorer.Caption(), "Melhor marcador (12 golos)");
    EXPECT_EQ(dlg.ListBoxBestScorers.Items().Texts(),
              (std::vector<std::string>{"Zeca*  (Norte)", "Abel  (Sul)", "Nuno  (Norte)"}));
    EXPECT_EQ(dlg.textPrizeLeagueWinner.Caption(), "3 milhões de contos"_cp);
    EXPECT_EQ(dlg.textPrizeCupWinner.Caption(), "um milhão de contos"_cp);
    EXPECT_EQ(dlg.textPrizeBestScorer.Caption(), MoneyToWords(500000));
    SaveTestScreenshot(dlg, "end_of_season_double");
  });
  ShowEndOfSeason(double_, double_);
  // Nobody closed it: it closed itself at the eleventh tick of a timer that
  // ran from the report's creation and is never stopped.
  EXPECT_EQ(Clock::Now() - opened, 11000);
  EXPECT_TRUE(EndOfSeasonDlg->TimerCount.Enabled());
}

// "Fechar" closes the report early; a second season counts from 0 again,
// a whole second to each tick although the timer went on ticking between.
TEST_F(EndOfSeasonDlgTest, CloseButtonEndsTheReportAndTheCountStartsAgain) {
  std::vector<std::int16_t> ticksAtClose;
  Checkpoints checks;
  ScopedModalHandler handler([&](Form& form) {
    auto& dlg = dynamic_cast<TEndOfSeasonDlg&>(form);
    EXPECT_EQ(dlg.TickCount, 0);
    checks.At(3500, [&dlg, &ticksAtClose] {
      ticksAtClose.push_back(dlg.TickCount);
      dlg.OKBtn.Click();
    });
  });
  for (int season = 0; season < 2; ++season) reportUi.windows.ShowEndOfSeason(*double_, *other_);
  EXPECT_EQ(ticksAtClose, (std::vector<std::int16_t>{3, 3}));
  EXPECT_EQ(EndOfSeasonDlg->textCupWinnerName.Caption(), "Clube Sul");
  // The report itself pays nothing.
  EXPECT_EQ(other_->Cash, 0);
}

}  // namespace
