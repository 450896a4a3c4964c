/*
 * Drives the substitution dialog the way a match does: each test prepares two clubs, calls
 * NotifyHuman on the game and checks the form inside a ScopedModalHandler, which closes it with
 * the OK button. The checks cover what is listed for a club that is only watched, which pairs of
 * rows may be exchanged, and how a substitution changes the players, the lists and the number
 * left. The two view options are globals shared with the dialog, so the fixture sets them before
 * each test and puts them back afterwards.
 */
#include "screens/substitution_dlg.h"
#include "platform/cp1252.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/settings.h"
#include "league/game_event.h"
#include "league/referee.h"
#include "match_windows_support.h"
#include "platform/caption_contrast.h"
#include "platform/colors.h"
#include "platform/test_driver.h"
#include "screens/referee_aid_dlg.h"

namespace {

class SubstitutionDlgTest : public MatchWindowsTest {
 protected:
  // The initialisers save both options before the body overwrites them. Both start as true so that
  // red cards and injuries are listed whatever an earlier test left behind.
  SubstitutionDlgTest() : savedRedCards_(viewRedCardEvents), savedInjuries_(viewInjuryEvents) {
    home = NamedClub("Leões"_cp, clWhite, clRed);
    away = NamedClub("Dragões"_cp, clBlue, clWhite);
    game = Match(home, away);
    viewRedCardEvents = true;
    viewInjuryEvents = true;
  }
  ~SubstitutionDlgTest() override {
    viewRedCardEvents = savedRedCards_;
    viewInjuryEvents = savedInjuries_;
  }

  void AddEvent(GameSide side, std::int16_t minute, GameEventKind kind, const TPlayer& player) {
    game->Events.Add(Game().New<TGameEvent>(side, minute, kind, player));
  }

  TTeam* home;
  TTeam* away;
  TGame* game;

 private:
  bool savedRedCards_;
  bool savedInjuries_;
};

TEST_F(SubstitutionDlgTest, ShowsTheMatchAndCountsOnlyTheGoalsThatStand) {
  // Set by hand to agree with the events below: one goal that stands for each club. The annulled
  // goal must not raise the score in the caption or in the list.
  home->MatchGoals = 1;
  away->MatchGoals = 1;
  // Longer than an event row has room for: the row expected below keeps only the first 20
  // characters, "Um Nome Muito Compri".
  away->Players(9)->Attr.SetName("Um Nome Muito Comprido Demais");
  AddEvent(HomeSide, 12, GoalEvent, *home->Players(9));
  AddEvent(AwaySide, 30, RedCardEvent, *away->Players(3));
  AddEvent(HomeSide, 41, AnnulledGoalEvent, *home->Players(10));
  AddEvent(AwaySide, 58, PenaltyGoalEvent, *away->Players(9));
  AddEvent(HomeSide, 77, InjuryEvent, *home->Players(2));
  game->Referee = Game().New<TReferee>("João Pinto"_cp, "POR");

  int opened = 0;
  std::vector<std::string> refereeAids;  // the captions
  FormSet aid{RefereeAidDlg};
  ScopedModalHandler handler([&](Form& form) {
    // Clicking the referee's label opens a second modal form while the first is still open, and it
    // arrives at this same handler. It has to be dealt with before the cast, which throws
    // std::bad_cast for a form of another class.
    if (form.Name() == "RefereeAidDlg") {
      refereeAids.push_back(form.Caption());
      RefereeAidDlg->OKBtn.Click();
      return;
    }
    auto& dlg = dynamic_cast<TsubstitutionDlg&>(form);
    ++opened;
    EXPECT_EQ(dlg.Caption(), "Leões, 1 - Dragões, 1"_cp);
    EXPECT_EQ(dlg.textReferee.Caption(), game->Referee->NameWithCountry());
    EXPECT_EQ(dlg.groupBoxSubstitution.Caption(), "Dragões"_cp);
    EXPECT_EQ(dlg.ListBoxOfSelectedPlayers.Items().Count(), 11);
    EXPECT_EQ(dlg.listBoxOfSubstitutePlayers.Items().Count(), 5);
    // A computer club's players are only shown.
    EXPECT_FALSE(dlg.substituteBtn.Visible());
    EXPECT_FALSE(dlg.ListBoxOfSelectedPlayers.Enabled());
    EXPECT_FALSE(dlg.listBoxOfSubstitutePlayers.Enabled());
    EXPECT_EQ(
        dlg.ListBoxOfEvents.Items().Texts(),
        (std::vector<std::string>{"1:0 P09 12'", "P03 expulso 30'", "P10 41' - Anulado",
                                  "1:1 Um Nome Muito Compri 58' (pen.)", "P02 lesionou-se 77'"}));
    SaveTestScreenshot(dlg, "substitution_computer_club");
    dlg.textReferee.Click();
    EXPECT_EQ(refereeAids, std::vector<std::string>{"João Pinto"_cp}) << "the referee's label";
    // The disabled lists show their players faded.
    const TRect list = FormRect(dlg.ListBoxOfSelectedPlayers);
    // Four pixels are cut off each side so that the list's border does not count towards the
    // contrast of its rows.
    const TRect rows = Rect(list.Left + 4, list.Top + 4, list.Right - 4, list.Bottom - 4);
    const int faded = Contrast(dlg.Snapshot(), rows);
    dlg.ListBoxOfSelectedPlayers.SetEnabled(true);
    // The same rows are measured twice, disabled and then enabled. With an enabled contrast of 100
    // the disabled one must stay below 75.
    EXPECT_LT(faded, Contrast(dlg.Snapshot(), rows) * 3 / 4) << "the disabled list looks enabled";
    // Both options start as true, so one click on each turns it off. The sending-off and injury
    // rows must go at once, while the goals keep their running score.
    dlg.checkViewRedCards.Click();
    dlg.checkViewInjuries.Click();
    EXPECT_EQ(dlg.ListBoxOfEvents.Items().Texts(),
              (std::vector<std::string>{"1:0 P09 12'", "P10 41' - Anulado",
                                        "1:1 Um Nome Muito Compri 58' (pen.)"}));
    dlg.OKBtn.Click();
  });
  game->NotifyHuman(AwaySide, ClubClicked, nullptr);
  // Without this count the test would pass even if the dialog never opened, since the other checks
  // run only inside the handler.
  EXPECT_EQ(opened, 1);
  // The options keep what the person chose.
  EXPECT_FALSE(viewRedCardEvents);
  EXPECT_FALSE(viewInjuryEvents);
}

TEST_F(SubstitutionDlgTest, HumanCoachWithoutSubstitutionsLeftOnlyWatches) {
  MakeHuman(*home);
  // The club is human here, so only the lack of substitutions can hide the button and disable the
  // lists.
  home->SubstitutionsLeft = 0;
  ScopedModalHandler handler([&](Form& form) {
    auto& dlg = dynamic_cast<TsubstitutionDlg&>(form);
    EXPECT_FALSE(dlg.substituteBtn.Visible());
    EXPECT_FALSE(dlg.ListBoxOfSelectedPlayers.Enabled());
    EXPECT_FALSE(dlg.listBoxOfSubstitutePlayers.Enabled());
    dlg.OKBtn.Click();
  });
  game->NotifyHuman(HomeSide, SubstitutionBreak, nullptr);
}

// Pitch rows: 0 the goalkeeper, 1-4 defenders; bench rows: 0 the goalkeeper,
// 1 a defender.
TEST_F(SubstitutionDlgTest, OnlyLikeForLikeUnlessTheGoalkeeperWasSentOff) {
  // One exchange to try: `out` is a row of the pitch list, `in` a row of the bench list, and
  // `allowed` says whether the button must become enabled.
  struct Case {
    SubstitutionReason reason;
    int out, in;
    bool allowed;
  };
  const Case cases[] = {
      {SubstitutionBreak, 0, 0, true},  {SubstitutionBreak, 1, 1, true},
      {SubstitutionBreak, 1, 0, false}, {SubstitutionBreak, 0, 1, false},
      {GoalkeeperSentOff, 1, 0, true},  {GoalkeeperSentOff, 0, 1, false},
  };
  MakeHuman(*home);
  for (const Case& c : cases) {
    // A new handler for each case, because it captures that case by reference and must be gone
    // before the next one starts.
    ScopedModalHandler handler([&](Form& form) {
      auto& dlg = dynamic_cast<TsubstitutionDlg&>(form);
      EXPECT_TRUE(dlg.substituteBtn.Visible());
      EXPECT_FALSE(dlg.substituteBtn.Enabled());
      dlg.ListBoxOfSelectedPlayers.Pick(c.out);
      EXPECT_FALSE(dlg.substituteBtn.Enabled()) << "one row chosen";
      dlg.listBoxOfSubstitutePlayers.Pick(c.in);
      EXPECT_EQ(dlg.substituteBtn.Enabled(), c.allowed)
          << "reason " << c.reason << ", out " << c.out << ", in " << c.in;
      // Closed without substituting, so each case finds the same eleven and the same bench.
      dlg.OKBtn.Click();
    });
    game->NotifyHuman(HomeSide, c.reason, nullptr);
  }
}

TEST_F(SubstitutionDlgTest, ThreeSubstitutionsThenTheButtonGoes) {
  MakeHuman(*home);
  TPlayer* defenderOut = home->Players(1);
  // Players 0 to 10 are on the pitch and the bench starts at 11, so bench row 1 is player 12.
  TPlayer* defenderIn = home->Players(12);
  const std::int32_t gamesBefore = defenderIn->CareerGames;
  ScopedModalHandler handler([&](Form& form) {
    auto& dlg = dynamic_cast<TsubstitutionDlg&>(form);
    dlg.ListBoxOfSelectedPlayers.Pick(1);
    dlg.listBoxOfSubstitutePlayers.Pick(1);
    dlg.substituteBtn.Click();
    // The player taken off becomes NotSelected instead of joining the bench, which is why the
    // bench shrinks from 5 to 4.
    EXPECT_EQ(defenderOut->MatchStatus, NotSelected);
    EXPECT_EQ(defenderIn->MatchStatus, OnPitch);
    EXPECT_EQ(defenderIn->CareerGames, gamesBefore + 1);
    EXPECT_EQ(home->SubstitutionsLeft, 2);
    EXPECT_EQ(dlg.listBoxOfSubstitutePlayers.Items().Count(), 4);
    EXPECT_EQ(dlg.ListBoxOfSelectedPlayers.ItemIndex(), -1);
    EXPECT_EQ(dlg.listBoxOfSubstitutePlayers.ItemIndex(), -1);
    EXPECT_FALSE(dlg.substituteBtn.Enabled());
    EXPECT_EQ(dlg.ActiveControl(), &dlg.OKBtn);
    SaveTestScreenshot(dlg, "substitution_after_one");
    // The bench now holds the goalkeeper, a midfielder and two forwards; the
    // incoming defender sits among the defenders on the pitch.
    for (const int in : {1, 1}) {
      // Row 1 serves twice because the bench closes up: the first pass takes the midfielder, and
      // the second finds a forward in the same row.
      dlg.ListBoxOfSelectedPlayers.Pick(9);
      dlg.listBoxOfSubstitutePlayers.Pick(in);
      ASSERT_TRUE(dlg.substituteBtn.Enabled());
      EXPECT_GE(ButtonCaptionContrast(dlg, dlg.substituteBtn), kLegibleContrast)
          << "Substituir cannot be read on the club's colours";
      dlg.substituteBtn.Click();
    }
    EXPECT_EQ(home->SubstitutionsLeft, 0);
    EXPECT_FALSE(dlg.substituteBtn.Visible());
    EXPECT_FALSE(dlg.ListBoxOfSelectedPlayers.Enabled());
    EXPECT_FALSE(dlg.listBoxOfSubstitutePlayers.Enabled());
    dlg.OKBtn.Click();
  });
  game->NotifyHuman(HomeSide, SubstitutionBreak, nullptr);
  int onPitch = 0;
  // Goes through the whole squad, since players from beyond the first eleven are now on the pitch.
  // Each comparison adds 0 or 1.
  for (int i = 0; i < home->Squad.Count(); ++i) onPitch += home->Players(i)->MatchStatus == OnPitch;
  EXPECT_EQ(onPitch, 11);
}

}  // namespace
