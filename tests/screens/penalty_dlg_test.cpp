/*
 * Checks the window of a single penalty from both sides: a person's club shoots and the person
 * picks the taker, or the computer's club shoots and the person only watches. TakePenalty opens
 * the window and returns after it has closed itself, giving the outcome as its result and the
 * taker through its last argument. In between, the modal handler acts on the open window and sets
 * checkpoints that look at it at given times.
 */
#include "screens/penalty_dlg.h"
#include "platform/cp1252.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "league/coach.h"
#include "league/penalty_kick.h"
#include "match_windows_support.h"
#include "platform/caption_contrast.h"
#include "platform/clock.h"
#include "platform/colors.h"
#include "platform/test_driver.h"

namespace {

class PenaltyDlgTest : public MatchWindowsTest {
 protected:
  // The window takes its caption from the club's name and its prompt from the coach's, so both are
  // set to known texts.
  PenaltyDlgTest() {
    human = NamedClub("Leões"_cp, clWhite, clRed);
    MakeHuman(*human);
    human->Coach->Attr.Name = "Artur";
    computer = NamedClub("Dragões"_cp, clBlue, clWhite);
    Match(human, computer);
  }

  TTeam* human;
  TTeam* computer;
};

TEST_F(PenaltyDlgTest, PersonChoosesTheTakerAndTheWindowClosesItself) {
  std::int64_t shot = 0;
  Checkpoints checks;
  ScopedModalHandler handler([&](Form& form) {
    auto& dlg = dynamic_cast<TpenaltyDlg&>(form);
    EXPECT_EQ(dlg.Caption(), "Leões"_cp);
    EXPECT_EQ(dlg.LabelChoose.Caption(), "Artur, escolha o jogador para marcar o penalti!");
    EXPECT_EQ(dlg.ListBoxOfPlayers.Items().Count(), 11);
    EXPECT_FALSE(dlg.shootBtn.Enabled());
    SaveTestScreenshot(dlg, "penalty_choice");
    // The list holds the eleven on the pitch, and row 9 is Players(9), named P09. Until a row is
    // picked there is nobody to shoot and the button stays off.
    dlg.ListBoxOfPlayers.Pick(9);
    EXPECT_TRUE(dlg.shootBtn.Enabled());
    EXPECT_GE(ButtonCaptionContrast(dlg, dlg.shootBtn), kLegibleContrast)
        << "Chutar cannot be read on the club's colours";
    dlg.shootBtn.Click();
    shot = Clock::Now();
    EXPECT_TRUE(dlg.Showing()) << "Chutar closed the window";
    EXPECT_FALSE(dlg.ListBoxOfPlayers.Visible());
    EXPECT_EQ(dlg.LabelChoose.Caption(), "Marcador: P09");
    // The result is still hidden 1500 ms after the shot and visible at 2500 ms; the window closes
    // at 4000 ms. Neither a close request nor Escape may shorten this.
    checks.At(1500, [&dlg] {
      EXPECT_FALSE(dlg.labelResult.Visible());
      TestDriver::RequestClose(dlg);
      TestDriver::PressKey(dlg, VK_ESCAPE);
      EXPECT_TRUE(dlg.Showing()) << "the person closed the window";
    });
    checks.At(2500, [&dlg] { EXPECT_TRUE(dlg.labelResult.Visible()); });
  });
  TPlayer* taker = nullptr;
  const std::uint8_t outcome = TakePenalty(*human, *computer, taker);
  EXPECT_EQ(Clock::Now() - shot, 4000);
  EXPECT_EQ(taker, human->Players(9));
  // The outcome is used as an index into PenaltyOutcomeNames below, so a value outside the range
  // must end the test here.
  ASSERT_GE(outcome, PenaltyScored);
  ASSERT_LE(outcome, PenaltyOver);
  EXPECT_EQ(penaltyDlg->labelResult.Caption(), PenaltyOutcomeNames[outcome]);
}

TEST_F(PenaltyDlgTest, ComputerTakerIsNamedThenKicksWhileThePersonWatches) {
  // He and Players(14) both get ability 10, so he can be the sure choice only if substitutes are
  // left out.
  TPlayer* best = computer->Players(9);
  best->PenaltyAbility = 10;
  // Better still, but on the bench.
  computer->Players(14)->PenaltyAbility = 10;
  computer->Players(14)->Skill = 45;
  std::int64_t opened = 0;
  Checkpoints checks;
  ScopedModalHandler handler([&](Form& form) {
    auto& dlg = dynamic_cast<TpenaltyDlg&>(form);
    opened = Clock::Now();
    EXPECT_FALSE(dlg.LabelChoose.Visible());
    EXPECT_FALSE(dlg.ListBoxOfPlayers.Visible());
    EXPECT_FALSE(dlg.shootBtn.Visible());
    // The taker is named by 1500 ms, the result shows by 3500 ms and the window closes at 5000 ms.
    checks.At(1500, [&dlg] {
      EXPECT_TRUE(dlg.LabelChoose.Visible());
      EXPECT_EQ(dlg.LabelChoose.Caption(), "Marcador: P09");
      EXPECT_FALSE(dlg.labelResult.Visible());
    });
    checks.At(3500, [&dlg] {
      EXPECT_TRUE(dlg.labelResult.Visible());
      // Even with the result on view the person cannot close the window early.
      TestDriver::RequestClose(dlg);
      EXPECT_TRUE(dlg.Showing());
      SaveTestScreenshot(dlg, "penalty_computer_taker");
    });
  });
  TPlayer* taker = nullptr;
  const std::uint8_t outcome = TakePenalty(*computer, *human, taker);
  EXPECT_EQ(Clock::Now() - opened, 5000);
  EXPECT_EQ(taker, best);
  EXPECT_EQ(penaltyDlg->labelResult.Caption(), PenaltyOutcomeNames[outcome]);
}

}  // namespace
