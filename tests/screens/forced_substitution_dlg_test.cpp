/*
 * Checks the window that asks a human coach to replace an injured player: which substitutes it
 * accepts, what a confirmed choice changes, and that it stays away when no substitutions are left.
 * A test sets up squad and handler, then calls Injure, which reports the injury to the match. The
 * window opens and closes within that call, so the squad can be examined as soon as it returns.
 */
#include "screens/forced_substitution_dlg.h"
#include "platform/cp1252.h"

#include <gtest/gtest.h>

#include "match_windows_support.h"
#include "platform/caption_contrast.h"
#include "platform/colors.h"
#include "platform/test_driver.h"

namespace {

class ForcedSubstitutionDlgTest : public MatchWindowsTest {
 protected:
  ForcedSubstitutionDlgTest() {
    home = NamedClub("Leões"_cp, clWhite, clRed);
    MakeHuman(*home);
    game = Match(home, NamedClub("Dragões"_cp, clBlue, clWhite));
  }

  // The injured player leaves the pitch, as the match minute has it.
  void Injure(int index) {
    TPlayer* player = home->Players(index);
    player->MatchStatus = NotSelected;
    player->Injury = 2;
    // The status has to change first: the notification opens the window, and by then the injured
    // player must already be off the pitch.
    game->NotifyHuman(HomeSide, PlayerInjured, player);
  }

  TTeam* home;
  TGame* game;
};

// Bench rows: 0 the goalkeeper, 1 a defender (or, without the bench
// goalkeeper, 0 the defender).
TEST_F(ForcedSubstitutionDlgTest, ReplacementIsLikeForLikeWhileTheBenchHasAGoalkeeper) {
  struct Case {
    int injured;
    bool keeperOnBench;
    int row;
    bool allowed;
  };
  const Case cases[] = {
      {0, true, 0, true}, {0, true, 1, false}, {1, true, 0, false},
      {1, true, 1, true}, {0, false, 0, true}, {1, false, 0, true},
  };
  for (const Case& c : cases) {
    // Player 11 is the bench goalkeeper. Taking him off the bench moves the defender up from row 1
    // to row 0, so the same row means another player.
    home->Players(11)->MatchStatus = c.keeperOnBench ? Substitute : NotSelected;
    ScopedModalHandler handler([&](Form& form) {
      auto& dlg = dynamic_cast<TforcedSubstitutionDlg&>(form);
      EXPECT_FALSE(dlg.OKBtn.Enabled());
      dlg.ListBoxOfSubstitutePlayers.Pick(c.row);
      EXPECT_EQ(dlg.OKBtn.Enabled(), c.allowed) << "injured " << c.injured << ", keeper on bench "
                                                << c.keeperOnBench << ", row " << c.row;
      TestDriver::RequestClose(dlg);
    });
    Injure(c.injured);
    // The window was closed without a choice, so the injured player is put back to give the next
    // case a full team.
    home->Players(c.injured)->MatchStatus = OnPitch;
  }
  // Closed without a choice: nobody came on.
  EXPECT_EQ(home->SubstitutionsLeft, 3);
}

// He counts an appearance, as every player coming on does.
TEST_F(ForcedSubstitutionDlgTest, ChosenPlayerComesOnWithAnAppearance) {
  TPlayer* injured = home->Players(2);
  TPlayer* chosen = home->Players(12);
  const std::int32_t gamesBefore = chosen->CareerGames;
  // The gap of 15 makes the change in line strength predictable: the line loses the injured
  // player's skill and gains that skill plus 15.
  chosen->Skill = injured->Skill + 15;
  ScopedModalHandler handler([&](Form& form) {
    auto& dlg = dynamic_cast<TforcedSubstitutionDlg&>(form);
    EXPECT_EQ(dlg.Caption(), "Leões"_cp);
    EXPECT_EQ(dlg.Label1.Caption(),
              "P02 (Defesa) lesionou-se e tem de ser substituído.\rEscolha o jogador a entrar."_cp);
    EXPECT_EQ(dlg.ListBoxOfSubstitutePlayers.Items().Count(), 5);
    dlg.ListBoxOfSubstitutePlayers.Pick(1);
    EXPECT_GE(ButtonCaptionContrast(dlg, dlg.OKBtn), kLegibleContrast)
        << "OK cannot be read on the club's colours";
    SaveTestScreenshot(dlg, "forced_substitution");
    dlg.OKBtn.Click();
  });
  // Has to be read before Injure, while the injured defender still counts.
  const std::int32_t strengthBefore = home->LineStrength[Defender];
  Injure(2);
  EXPECT_EQ(chosen->MatchStatus, OnPitch);
  EXPECT_EQ(injured->MatchStatus, NotSelected);
  EXPECT_EQ(chosen->CareerGames, gamesBefore + 1);
  EXPECT_EQ(home->SubstitutionsLeft, 2);
  // The line strength counts the newcomer.
  EXPECT_EQ(home->LineStrength[Defender], strengthBefore + 15);
}

TEST_F(ForcedSubstitutionDlgTest, NoWindowWithoutSubstitutionsLeft) {
  home->SubstitutionsLeft = 0;
  // Fails on any modal window, since none may open here.
  ScopedModalHandler handler([](Form& form) { ADD_FAILURE() << form.Name() << " opened"; });
  Injure(3);
  int onPitch = 0;
  for (int i = 0; i < home->Squad.Count(); ++i) onPitch += home->Players(i)->MatchStatus == OnPitch;
  // Eleven less the injured player, whom nobody replaces.
  EXPECT_EQ(onPitch, 10);
}

}  // namespace
