// The game as a person plays it: every window made at start-up, the game's
// GameUi, the message loop, and a person who answers each window that opens.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "foundation/about_dlg.h"
#include "foundation/print_list_dlg.h"
#include "foundation/settings.h"
#include "foundation/speed_table.h"
#include "foundation/window_test_support.h"
#include "league/coach.h"
#include "league/division.h"
#include "league/game_state.h"
#include "league/league_test_support.h"
#include "league/player.h"
#include "league/team.h"
#include "platform/application.h"
#include "platform/cp1252.h"
#include "platform/file_faults.h"
#include "platform/files.h"
#include "platform/test_driver.h"
#include "platform/timer.h"
#include "screens/ask_more_salary_dlg.h"
#include "screens/classification_dlg.h"
#include "screens/coach_manager_dlg.h"
#include "screens/currency_dlg.h"
#include "screens/forced_substitution_dlg.h"
#include "screens/game_windows.h"
#include "screens/get_teams_dlg.h"
#include "screens/invite_coach_dlg.h"
#include "screens/journey_dlg.h"
#include "screens/main_window.h"
#include "screens/penalty_dlg.h"
#include "screens/plantel_dlg.h"
#include "screens/prepare_game_dlg.h"
#include "screens/select_countries_dlg.h"
#include "screens/select_game_dlg.h"
#include "screens/sell_player_dlg.h"
#include "screens/substitution_dlg.h"

namespace {

// Answers each modal window by its form name as a person would; a window
// without an answer fails the test.
class Person {
 public:
  using Answer = std::function<void(Form&)>;
  // The handler captures this, so a Person has to stay where it was made for as long as windows
  // can open.
  explicit Person(std::map<std::string, Answer> answers)
      : answers_(std::move(answers)), handler_([this](Form& form) { Respond(form); }) {}

  std::vector<std::string> opened;  // every modal window but the waits

 private:
  void Respond(Form& form) {
    if (form.Name() == "waitDlg") return;
    // Recorded before the lookup, so a window without an answer appears in the list too.
    opened.push_back(form.Name());
    const auto answer = answers_.find(form.Name());
    if (answer == answers_.end()) {
      ADD_FAILURE() << "unexpected window " << form.Name() << ": " << form.Caption();
      return;
    }
    answer->second(form);
  }

  std::map<std::string, Answer> answers_;
  // Declared last and so destroyed first: the handler is gone before the answers and the list it
  // uses.
  ScopedModalHandler handler_;
};

// The match speeds and the default data folder, with a settings file of its
// own at the fastest speed, and a fixed seed.
class GameTest : public LeagueTest {
 protected:
  // The game runs on a copy of the default data in a temporary folder. Saved games land there as
  // well, which is where the first test looks for its file.
  GameTest() {
    InitSpeedTable();
    CopyDefaultData(data.Path());
    DataDirectory = data.Path();
    SettingsIni->WriteInteger("Options", "gameTimeProfile", 6);
    ::setenv("TORVALO_SEED", "1998", 1);
  }
  // The environment variable and gameTimeProfile belong to the whole process, so both are put back
  // for the tests that follow.
  ~GameTest() override {
    ::unsetenv("TORVALO_SEED");
    gameTimeProfile = savedProfile_;
  }

  TempFolder data;

 private:
  // This initialiser runs before the constructor body, so it keeps the speed that was set before
  // the test chose its own.
  std::int16_t savedProfile_ = gameTimeProfile;
};

// Noted when a match day window opens and checked after the program has ended, when the window no
// longer exists.
struct MatchDay {
  std::string caption;
  int interval;
  int humanSides;
};

struct LeagueTable {
  std::string caption;
  std::vector<int> rows;  // per division
  int matchesPlayed;      // by every club of the four divisions, or -1
  bool humanClubShown;
};

// Takes the row counts from the window's list boxes but the results from the game state. The
// window must still be open, and the caller passes the round that the clubs should have completed.
LeagueTable ReadTable(TclassificationDlg& dlg, std::int16_t round) {
  // matchesPlayed starts as the expected round and drops to -1 at any club whose results do not
  // add up to it. After round 2, a club with one win and one draw fits; a club with a single loss
  // does not.
  LeagueTable table{dlg.Caption(), {}, round, false};
  for (int n = 0; n < TclassificationDlg::kDivisions; ++n) {
    const TDivision& division = *Game().Divisions->Divisions(n);
    // The list boxes are numbered from 1, while the divisions are indexed from 0.
    table.rows.push_back(
        dlg.Find<ListBox>("ListBoxDivision" + std::to_string(n + 1)).Items().Count());
    for (int place = 0; place < division.Teams.Count(); ++place) {
      const TTeam& club = *division.TeamAt(place);
      if (club.Wins + club.Draws + club.Losses != round) table.matchesPlayed = -1;
      if (TTeam::IsActiveHumanTeam(&club)) table.humanClubShown = true;
    }
  }
  return table;
}

using Answers = std::map<std::string, Person::Answer>;

// The answers of `base`, then of `more`, each replacing an answer of the same
// window.
Answers Merged(Answers base, const Answers& more, const Answers& last) {
  // The order matters: `last` is applied after `more`, so a test's own answers win over the shared
  // ones. insert_or_assign is needed because a plain insert would keep the earlier answer.
  for (const Answers* answers : {&more, &last})
    for (const auto& [name, answer] : *answers) base.insert_or_assign(name, answer);
  return base;
}

// A new game of Portugal, which "Ana" coaches alone.
Answers NewGameAnswers() {
  return {
      {"aboutDlg", [](Form&) { aboutDlg->OKBtn.Click(); }},
      {"selectGameDlg",
       [](Form&) {
         selectGameDlg->RadioNewGame.Click();
         // The name comes back later as the file JOGOS/LIGA.t98 and as the lastGame setting.
         selectGameDlg->textGameName.SetText("LIGA");
         selectGameDlg->OKBtn.Click();
       }},
      {"selectCountriesDlg",
       [](Form& form) {
         auto& dlg = dynamic_cast<TselectCountriesDlg&>(form);
         // Looked up by name, so the choice does not depend on the order of the countries.
         dlg.ListBoxOfCountries.Pick(dlg.ListBoxOfCountries.Items().IndexOf("Portugal"));
         dlg.OKBtn.Click();
       }},
      {"currencyDlg", [](Form& form) { dynamic_cast<TcurrencyDlg&>(form).OKBtn.Click(); }},
      {"getTeamsDlg",
       [](Form&) {
         getTeamsDlg->playerNames[0].SetText("Ana");
         // Button1 is pressed twice: after the first press the club given to the coach can be
         // read, and the second moves on to the game.
         getTeamsDlg->Button1.Click();
         getTeamsDlg->Button1.Click();
       }},
  };
}

// The windows of a match day and after it, answered the same way each day.
Answers MatchDayAnswers() {
  // An empty answer is still needed for a window that closes by itself, because Person reports a
  // missing one as a failure.
  return {
      {"journeyDlg", [](Form&) {}},
      {"substitutionDlg", [](Form&) { substitutionDlg->OKBtn.Click(); }},
      {"forcedSubstitutionDlg",
       [](Form&) {
         forcedSubstitutionDlg->ListBoxOfSubstitutePlayers.Pick(0);
         forcedSubstitutionDlg->OKBtn.Click();
       }},
      {"penaltyDlg",
       [](Form&) {
         // A person's club shoots: he names the taker; the window closes by itself.
         if (!penaltyDlg->shootBtn.Showing()) return;
         penaltyDlg->ListBoxOfPlayers.Pick(0);
         penaltyDlg->shootBtn.Click();
       }},
      {"PrintListDlg", [](Form&) { PrintListDlg->OKBtn.Click(); }},
      {"sellPlayerDlg", [](Form&) {}},  // see NoBids
      {"inviteCoachDlg", [](Form&) { inviteCoachDlg->noBtn.Click(); }},
      {"askMoreSalaryDlg",
       [](Form&) {
         // Turns the raise down where that is possible. A forced demand shows only OK, so the
         // visible button decides which one to click.
         TaskMoreSalaryDlg& dlg = *askMoreSalaryDlg;
         (dlg.okBtn.Showing() ? dlg.okBtn : dlg.NoBtn).Click();
       }},
      {"classificationDlg", [](Form& form) { dynamic_cast<TclassificationDlg&>(form).Click(); }},
  };
}

// Asked in an auction, the person offers nothing.
class NoBids {
 public:
  // The auction asks for an offer some time after its window has opened, when the modal handler
  // has already given its answer. A timer therefore keeps looking for the offer panel and fills it
  // in when it shows.
  NoBids() {
    timer_.SetInterval(100);
    timer_.OnTimer = [] {
      // The pointer is tested first because this object is made before the windows exist and is
      // still there after they are gone.
      if (!sellPlayerDlg || !sellPlayerDlg->PanelHumanOffer.Showing()) return;
      sellPlayerDlg->textHumanOffer.SetText("0");
      sellPlayerDlg->OKBtn.Click();
    };
  }

 private:
  Timer timer_;
};

// The person picks 4-4-2 and plays rounds 1 and 2, then leaves by "Sair" at
// round 3's preparation; a new start continues there, at the same club's
// screen, which he leaves by "Sair sem gravar".
TEST_F(GameTest, ANewGameOfPortugalWithOneCoachPlaysItsFirstTwoMatchDaysAndContinuesAfterSair) {
  // The answers fill these while the game runs. They are checked after RunGameWindows returns,
  // since the windows do not outlive it.
  std::vector<MatchDay> days;
  std::vector<LeagueTable> tables;
  std::string humanClub;
  std::vector<std::int16_t> preparedRounds;
  std::string preparedClub;
  Person person(
      Merged(NewGameAnswers(), MatchDayAnswers(),
             {
                 {"selectCountriesDlg",
                  [](Form& form) {
                    auto& dlg = dynamic_cast<TselectCountriesDlg&>(form);
                    dlg.ListBoxOfCountries.Pick(dlg.ListBoxOfCountries.Items().IndexOf("Portugal"));
                    EXPECT_EQ(dlg.textSelectedTeams.Caption(), "48");
                    dlg.OKBtn.Click();
                  }},
                 {"getTeamsDlg",
                  [&](Form&) {
                    getTeamsDlg->playerNames[0].SetText("Ana");
                    getTeamsDlg->Button1.Click();
                    // Has to be read between the two clicks, once the club has been given out and
                    // before the window is left.
                    humanClub = getTeamsDlg->playerTeams[0].Caption();
                    SaveTestScreenshot(*mainWindow, "game_main_window");
                    getTeamsDlg->Button1.Click();
                  }},
                 {"journeyDlg",
                  [&](Form& form) {
                    days.push_back({form.Caption(), journeyDlg->GameTimer.Interval(),
                                    journeyDlg->HumanSidesToday});
                  }},
                 {"classificationDlg",
                  [&](Form& form) {
                    auto& dlg = dynamic_cast<TclassificationDlg&>(form);
                    // The table opens before the round number moves on, so CurrentRound is still
                    // the round just played.
                    tables.push_back(ReadTable(dlg, Game().CurrentRound));
                    SaveTestScreenshot(dlg, "game_league_table_" + std::to_string(tables.size()));
                    dlg.Click();
                  }},
                 {"prepareGameDlg",
                  [&](Form& form) {
                    auto& dlg = dynamic_cast<TprepareGameDlg&>(form);
                    preparedRounds.push_back(Game().CurrentRound);
                    preparedClub = dlg.Caption();
                    // The third preparation is where he leaves, so the return skips the line-up
                    // and no third match day is played.
                    if (Game().CurrentRound == 3) {
                      dlg.jogoSair.Click();
                      return;
                    }
                    EXPECT_FALSE(dlg.OKBtn.Enabled()) << "nobody is selected before a match";
                    dlg.FormationItems[4].Click();  // 4-4-2
                    // A failed ASSERT leaves just this lambda, not the test, but it does prevent a
                    // click on a disabled button.
                    ASSERT_TRUE(dlg.OKBtn.Enabled());
                    SaveTestScreenshot(dlg, "game_prepare_" + std::to_string(Game().CurrentRound));
                    dlg.OKBtn.Click();
                  }},
             }));
  NoBids bids;
  // The step reads mainWindow when it runs, not here, where the window has yet to be made.
  PersonSteps start({[] { TestDriver::MoveMouse(*mainWindow, 300, 200); }});

  EXPECT_EQ(RunGameWindows(Application::Instance()), 0);

  EXPECT_FALSE(humanClub.empty());
  ASSERT_EQ(days.size(), 2u);
  for (std::size_t i = 0; i < days.size(); ++i) {
    // A position of 0 means that the caption begins with the round, so "1ª Jornada" for i = 0;
    // whatever follows is left open.
    EXPECT_EQ(days[i].caption.find(std::to_string(i + 1) + "ª Jornada"_cp), 0u) << days[i].caption;
    EXPECT_EQ(days[i].interval, 50) << "the fastest speed with one person";
    EXPECT_EQ(days[i].humanSides, 1);
  }
  ASSERT_EQ(tables.size(), 2u);
  for (std::size_t i = 0; i < tables.size(); ++i) {
    EXPECT_EQ(tables[i].caption, "Classificação - "_cp + std::to_string(i + 1) + "ª jornada"_cp);
    EXPECT_EQ(tables[i].rows, (std::vector<int>{8, 8, 8, 8}));
    EXPECT_EQ(tables[i].matchesPlayed, static_cast<int>(i + 1));
    EXPECT_TRUE(tables[i].humanClubShown);
  }
  // Three preparations against two match days: the third is the one he left by "Sair".
  EXPECT_EQ(preparedRounds, (std::vector<std::int16_t>{1, 2, 3}));
  EXPECT_EQ(person.opened.front(), "aboutDlg");
  EXPECT_EQ(SettingsIni->ReadString("System", "lastGame", ""), "LIGA") << "quitting writes";
  EXPECT_EQ(mainWindow, nullptr) << "the windows outlived the program";
  EXPECT_EQ(Game().AllTeams.Count(), 0) << "the game outlived the program";
  const std::string saved = data / "JOGOS/LIGA.t98";
  ASSERT_TRUE(FileExists(saved)) << "Sair saves";

  // A new start continues the saved game at round 3, at the same club's
  // screen; Sair sem gravar ends it and writes no saved game.
  int reopened = 0;
  // Just three windows have answers here. If the second start asked for a country or opened a
  // match day, that would be reported as unexpected.
  Person again({
      {"aboutDlg", [](Form&) { aboutDlg->OKBtn.Click(); }},
      {"selectGameDlg",
       [](Form&) {
         ASSERT_TRUE(selectGameDlg->RadioContinueGame.Checked()) << "the last game is offered";
         selectGameDlg->OKBtn.Click();
       }},
      {"prepareGameDlg",
       [&](Form& form) {
         auto& dlg = dynamic_cast<TprepareGameDlg&>(form);
         // Counted because the expectations in this answer prove nothing if the preparation screen
         // does not open.
         ++reopened;
         EXPECT_EQ(Game().CurrentRound, 3);
         EXPECT_EQ(dlg.Caption(), preparedClub);
         EXPECT_FALSE(dlg.OKBtn.Enabled());
         dlg.FormationItems[4].Click();
         EXPECT_TRUE(dlg.OKBtn.Enabled()) << "the line-up rules hold after loading";
         dlg.Sairsemgravar1.Click();
       }},
  });
  PersonSteps restart({[] { TestDriver::MoveMouse(*mainWindow, 300, 200); }});
  // The whole second run takes place inside this check, so it covers loading the game as well as
  // leaving it.
  ExpectFileSurvives(saved, [] { EXPECT_EQ(RunGameWindows(Application::Instance()), 0); });
  EXPECT_EQ(reopened, 1);
}

// Goes by match status and not by squad size, so 11 shows that a full line-up was picked for the
// club.
int PlayersOnPitch(TTeam& club) {
  int count = 0;
  ForEachItem<TPlayer>(club.Squad, [&count](const TPlayer& player) {
    if (player.MatchStatus == OnPitch) ++count;
  });
  return count;
}

// At his first preparation the person buys a player in the squad window of
// his opponent; at the second he goes on holiday through the coach manager,
// and he comes back by a right click on the live screen of the third match
// day: the computer prepares his club's second and third matches, and his
// preparation screen opens again at the fourth.
TEST_F(GameTest, APersonBuysFromHisOpponentGoesOnHolidayAndComesBack) {
  // The first preparation screen sets club, and the squad window opened from there sets bought.
  // The match day and coach manager answers rely on both windows having come earlier.
  TTeam* club = nullptr;
  TPlayer* bought = nullptr;
  std::int32_t price = 0;
  std::int32_t cashBefore = 0;
  std::int32_t sellerCashBefore = 0;
  std::vector<std::int16_t> preparedRounds;
  struct Day {
    std::int16_t round;
    int humanSides;
    int clubOnPitch;
  };
  std::vector<Day> days;
  std::vector<std::pair<std::string, int>> lists;  // the object lists: title, rows
  // Stays off until the third match day opens. The click comes from a timer because it has to
  // reach the live screen after the window's own answer has returned.
  Timer rightClick;
  rightClick.SetEnabled(false);
  rightClick.SetInterval(100);
  rightClick.OnTimer = [&rightClick] {
    // Switches itself off first, so that he right-clicks just once.
    rightClick.SetEnabled(false);
    TestDriver::ClickMouse(*journeyDlg, 300, 300, MouseButton::mbRight);
  };
  Person person(Merged(
      NewGameAnswers(), MatchDayAnswers(),
      {
          {"PlantelDlg",
           [&](Form&) {
             TPlantelDlg& dlg = *PlantelDlg;
             EXPECT_EQ(dlg.ShownClub(), prepareGameDlg->Opponent);
             const int rows = dlg.ListBoxOfPlayers.Items().Count();
             // Goes down the list until a row enables the buy button. If no row does, the
             // assertion below ends the answer before anything is bought.
             for (int row = 0; row < rows && !dlg.buyBtn.Enabled(); ++row)
               dlg.ListBoxOfPlayers.Pick(row);
             ASSERT_TRUE(dlg.buyBtn.Enabled()) << "nobody of the opponent is for sale";
             // Player, price and both cash amounts are noted before the click, since the purchase
             // changes the cash at once.
             bought = dlg.SelectedPlayer;
             price = dlg.SelectedPrice;
             cashBefore = club->Cash;
             sellerCashBefore = dlg.ShownClub()->Cash;
             dlg.buyBtn.Click();
             EXPECT_EQ(dlg.ListBoxOfPlayers.Items().Count(), rows) << "he stays listed today";
             SaveTestScreenshot(dlg, "game_bought");
             dlg.OKBtn.Click();
           }},
          {"PrintListDlg",
           [&](Form&) {
             lists.emplace_back(PrintListDlg->Caption(), PrintListDlg->listOfItems.Items().Count());
             PrintListDlg->OKBtn.Click();
           }},
          {"coachManagerDlg",
           [&](Form&) {
             TcoachManagerDlg& dlg = *coachManagerDlg;
             // The same answer serves both visits. On the first, away is false and the click sends
             // him on holiday; on the second it is true and the click brings him back.
             const bool away = club->Coach->OnHoliday != 0;
             ASSERT_EQ(dlg.ListBoxOfCoaches.Items().Count(), 1);
             dlg.ListBoxOfCoaches.Pick(0);
             ASSERT_TRUE(dlg.CheckBoxOnHoliday.Visible());
             EXPECT_EQ(dlg.CheckBoxOnHoliday.Checked(), away);
             dlg.CheckBoxOnHoliday.Click();
             EXPECT_EQ(club->Coach->OnHoliday != 0, !away);
             SaveTestScreenshot(dlg, away ? "game_back_from_holiday" : "game_on_holiday");
             dlg.closeBtn.Click();
           }},
          {"journeyDlg",
           [&](Form&) {
             const std::int16_t round = Game().CurrentRound;
             days.push_back({round, journeyDlg->HumanSidesToday, PlayersOnPitch(*club)});
             if (round == 1) {
               EXPECT_EQ(bought->Team(), club) << "he joins before the matches";
               // The mark of a pending purchase is cleared once he has joined.
               EXPECT_EQ(bought->BuyerId, 0);
               EXPECT_EQ(bought->MatchStatus, NotSelected) << "he plays for neither club today";
             }
             if (round == 3) rightClick.SetEnabled(true);
           }},
          {"prepareGameDlg",
           [&](Form& form) {
             auto& dlg = dynamic_cast<TprepareGameDlg&>(form);
             const std::int16_t round = Game().CurrentRound;
             preparedRounds.push_back(round);
             club = dlg.Team;
             if (round == 1) {
               EXPECT_FALSE(dlg.EquipaAquisicoes1.Enabled()) << "nobody bought yet";
               dlg.textOpponent.Click();
               // Opens the squad window, whose answer above makes the purchase within this click,
               // so the results can be checked on the next lines.
               dlg.OppnentPlantelBtn.Click();
               ASSERT_NE(bought, nullptr);
               // The money moves at once but the player does not. Until he joins, BuyerId and
               // PendingArrivals record the purchase.
               EXPECT_EQ(club->Cash, cashBefore - price);
               EXPECT_EQ(dlg.Opponent->Cash, sellerCashBefore + price);
               EXPECT_EQ(bought->BuyerId, club->Id);
               EXPECT_EQ(club->PendingArrivals, 1);
               ASSERT_TRUE(dlg.EquipaAquisicoes1.Enabled());
               dlg.EquipaAquisicoes1.Click();
               // Looks at the last entry, the list opened by the click just before; other lists
               // may use the same window.
               EXPECT_EQ(lists.back(), (std::pair<std::string, int>{"Jogadores adquiridos", 1}));
               dlg.FormationItems[4].Click();
               dlg.OKBtn.Click();
             } else if (round == 2) {
               EXPECT_GE(club->Squad.IndexOf(bought), 0);
               // The stored size must agree with the list after the arrival.
               EXPECT_EQ(club->SquadSize, club->Squad.Count());
               EXPECT_EQ(club->PendingArrivals, 0);
               dlg.TreinadorGestao.Click();  // the screen closes: the computer prepares
             } else {
               dlg.Sairsemgravar1.Click();
             }
           }},
      }));
  NoBids bids;
  PersonSteps start({[] { TestDriver::MoveMouse(*mainWindow, 300, 200); }});

  EXPECT_EQ(RunGameWindows(Application::Instance()), 0);

  // Round 3 is missing because he is on holiday when it is prepared. Round 2 still counts: its
  // screen opened before he left.
  EXPECT_EQ(preparedRounds, (std::vector<std::int16_t>{1, 2, 4}));
  ASSERT_EQ(days.size(), 3u);
  EXPECT_EQ(days[0].humanSides, 1);
  for (const Day& day : {days[1], days[2]}) {
    EXPECT_EQ(day.humanSides, 0) << "round " << day.round << " is the computer's";
    EXPECT_EQ(day.clubOnPitch, 11) << "round " << day.round;
  }
  // One visit to go on holiday from the preparation screen and one to return after the right
  // click.
  EXPECT_EQ(std::count(person.opened.begin(), person.opened.end(), "coachManagerDlg"), 2);
}

}  // namespace
