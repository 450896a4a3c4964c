/*
 * Puts the auction, salary demand, job offer and coach profile windows through scripted clicks and
 * keys, checking what they show and what they leave in the game state. A test installs its
 * ScopedModalHandler before it opens a window, because the handler runs while that window is up
 * and the opening call returns after it has closed. Expectations inside the handler therefore
 * concern the open window, and those after the call concern its result. The fixture gives the
 * tests the same start: a selling club, one of its players and a club with a human coach.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "league/coach.h"
#include "league/game_state.h"
#include "league/transfers.h"
#include "match_windows_support.h"
#include "platform/colors.h"
#include "platform/cp1252.h"
#include "platform/test_driver.h"
#include "screens/ask_more_salary_dlg.h"
#include "screens/coach_options_dlg.h"
#include "screens/decision_ui.h"
#include "screens/invite_coach_dlg.h"
#include "screens/plantel_dlg.h"
#include "screens/sell_player_dlg.h"

namespace {

class DecisionWindowsTest : public MatchWindowsTest {
 protected:
  // Several expected texts rest on these numbers: Injury 2 gives the plural "2 jogos", Suspension
  // 1 the singular "1 jogo", and the cash of 5000000 is the limit for the human's offer.
  DecisionWindowsTest() {
    seller = NamedClub("Vendedor", clWhite, clNavy);
    seller->Cash = 1000000;
    seller->PriceIndex = 4.0L;
    player = seller->Players(12);
    player->Skill = 30;
    player->Injury = 2;
    player->Suspension = 1;
    human = NamedClub("Humano", clYellow, clGreen);
    MakeHuman(*human);
    human->Coach->Attr.Name = "Artur";
    human->Cash = 5000000;
  }

  // PlantelDlg belongs to the set because the job offer window opens it when plantelBtn is
  // clicked.
  FormSet forms{sellPlayerDlg, askMoreSalaryDlg, inviteCoachDlg, coachOptionsDlg, PlantelDlg};
  DecisionUi decisions;
  TTeam* seller;
  TPlayer* player;
  TTeam* human;
};

TEST_F(DecisionWindowsTest, AuctionWaitsForTheHumanOfferAndSellsToHim) {
  // With this option at 0 the auction stops to ask the coach; HiddenOffers at 1 is what masks his
  // offer box with 'X' further down.
  human->Coach->Options[AuctionPurchases] = 0;
  human->Coach->Options[HiddenOffers] = 1;
  Checkpoints checks;
  ScopedModalHandler handler([&](Form& form) {
    auto& dlg = dynamic_cast<TsellPlayerDlg&>(form);
    EXPECT_EQ(dlg.Caption(), "Venda de jogador por leilão"_cp);
    EXPECT_EQ(dlg.textTeamName.Caption(), "Vendedor");
    EXPECT_EQ(dlg.LabelSuspended.Caption(), "Suspenso por 1 jogo");
    EXPECT_EQ(dlg.labelInjured.Caption(), "Lesionado por 2 jogos");
    const std::string& suffix = Game().CurrentCurrency.Suffix;
    EXPECT_EQ(dlg.Label7.Caption(), "Oferta (milhares de" + suffix + ")");
    // The expected wage comes from WageDemand itself, so this checks that the window shows that
    // figure with the currency suffix, not how the figure is worked out.
    EXPECT_EQ(dlg.textDesiredSalary.Caption(),
              std::to_string(WageDemand(seller->PriceIndex, *player)) + suffix);
    EXPECT_EQ(dlg.textBasePrice.Caption(), MoneyToWords(1000000));
    EXPECT_FALSE(dlg.PanelHumanOffer.Visible());
    // The handler has returned long before this step runs. Capturing dlg by reference is still
    // valid, since it refers to the form and not to the handler's local name.
    checks.At(2000, [&dlg, this] {
      ASSERT_TRUE(dlg.PanelHumanOffer.Visible()) << "the coach was not asked";
      EXPECT_EQ(dlg.textCoachName.Caption(), "Artur");
      EXPECT_EQ(dlg.textCash.Caption(), "Dinheiro em caixa: " + MoneyToWords(5000000));
      EXPECT_EQ(dlg.textHumanOffer.PasswordChar(), 'X');
      // Offers are typed in thousands, so 5001 means 5001000, just 1000 more than he has. OK must
      // leave the panel open.
      TestDriver::TypeText(dlg, "5001");
      SaveTestScreenshot(dlg, "sell_player_human_offer");
      dlg.OKBtn.Click();
      EXPECT_TRUE(dlg.PanelHumanOffer.Visible()) << "an offer above his cash was taken";
      TestDriver::RequestClose(dlg);
      EXPECT_TRUE(dlg.Showing()) << "the person closed the auction";
      // 4000 stands for 4000000, which he can pay. The accepted offer hides the panel and lets the
      // auction go on to its result, checked 100 later.
      dlg.textHumanOffer.SetText("4000");
      dlg.OKBtn.Click();
      EXPECT_FALSE(dlg.PanelHumanOffer.Visible());
    });
    checks.At(2100, [&dlg] {
      EXPECT_EQ(dlg.textTransferred.Caption(), "Vendido ao Humano por " + MoneyToWords(4000000));
      SaveTestScreenshot(dlg, "sell_player_sold");
    });
  });
  // Every club waits until the human has answered, wherever he comes in the walk.
  EXPECT_TRUE(decisions.RunPlayerAuction(*seller, *player, 1000000));
  EXPECT_EQ(player->Team(), human);
  // 5000000 less the 4000000 he offered.
  EXPECT_EQ(human->Cash, 1000000);
}

TEST_F(DecisionWindowsTest, AuctionWithoutOffersSaysSoAndClosesItself) {
  human->Cash = 0;
  ScopedModalHandler handler([&](Form& form) {
    auto& dlg = dynamic_cast<TsellPlayerDlg&>(form);
    // Escape must not end the auction. Nothing else in this test closes the window, so the call
    // below returns only if the window closes by itself.
    TestDriver::PressKey(dlg, VK_ESCAPE);
    EXPECT_TRUE(dlg.Showing());
  });
  EXPECT_FALSE(decisions.RunPlayerAuction(*seller, *player, 1000000));
  // dlg existed only inside the handler, so the closed window is read through its global pointer;
  // the caption is still there.
  EXPECT_EQ(sellPlayerDlg->textTransferred.Caption(), "Não houve ofertas"_cp);
  EXPECT_EQ(player->Team(), seller);
}

TEST_F(DecisionWindowsTest, SalaryDemandOffersYesAndNoOrOnlyOk) {
  struct Case {
    SalaryDemandKind kind;
    const char* button;
    bool answer;
    std::string message;
  };
  const std::string name = player->Attr.DisplayName();
  // The texts are compared whole, line breaks included. The two forced kinds state that he must
  // accept; the other two end in a question.
  const Case cases[] = {
      {RaiseRequest, "NoBtn", false,
       name + " pede que lhe seja aumentado o salário para 7000"_cp +
           Game().CurrentCurrency.Suffix +
           ".\nSe não aceitar o aumento, o jogador será posto à venda em leilão."
           "\n\nAceita o aumento?"_cp},
      {ForcedRaise, "okBtn", true,
       name + " pede que lhe seja aumentado o salário para 7000"_cp +
           Game().CurrentCurrency.Suffix +
           ".\nUma vez que este jogador não pode ser vendido, tem de aceitar o aumento."_cp},
      {ContractRefused, "YesBtn", true,
       "Nem pensar! Exijo 7000" + Game().CurrentCurrency.Suffix + "!\n\n\nAceita o aumento?"},
      {ForcedContract, "okBtn", true,
       "Nem pensar! Exijo 7000" + Game().CurrentCurrency.Suffix +
           "!\n\nUma vez que este jogador não pode ser vendido, tem de aceitar o aumento."_cp},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    player->MovedThisSeason = 0;  // still for sale, whatever the last answer was
    ScopedModalHandler handler([&](Form& form) {
      auto& dlg = dynamic_cast<TaskMoreSalaryDlg&>(form);
      // The forced kinds are the odd ones, so the lowest bit decides between the single OK button
      // and the pair Yes and No.
      const bool forced = (c.kind & 1) != 0;
      EXPECT_EQ(dlg.YesBtn.Visible(), !forced);
      EXPECT_EQ(dlg.NoBtn.Visible(), !forced);
      EXPECT_EQ(dlg.okBtn.Visible(), forced);
      EXPECT_EQ(dlg.textMessage.Caption(), c.message);
      EXPECT_EQ(dlg.textCoachName.Caption(), "Artur");
      if (c.kind == RaiseRequest) SaveTestScreenshot(dlg, "ask_more_salary_raise");
      if (c.kind == ForcedContract) SaveTestScreenshot(dlg, "ask_more_salary_forced");
      dlg.Find<Button>(c.button).Click();
    });
    EXPECT_EQ(decisions.RunSalaryDemand(*human, *player, 7000, c.kind), c.answer);
  }
}

// The window itself pays the player on "Sim" or "OK", and a player the club
// cannot sell now (here: his sale was tried already) is a demand the coach
// may only acknowledge.
TEST_F(DecisionWindowsTest, SalaryDemandWindowPaysOnConsentAndForcesAnUnsellablePlayer) {
  struct Case {
    SalaryDemandKind kind;
    bool unsellable;
    const char* button;
    bool paid;
  } cases[] = {
      {RaiseRequest, false, "YesBtn", true},
      {RaiseRequest, false, "NoBtn", false},
      {RaiseRequest, true, "okBtn", true},
      {ContractRefused, true, "okBtn", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int{c.kind} << " " << c.button);
    // A paid case leaves the salary at 7000 and MovedThisSeason at 1. Without this reset the next
    // case would start from those values, and the player might no longer count as sellable.
    player->Salary = 3000;
    player->MovedThisSeason = 0;
    player->SaleTried = c.unsellable ? 1 : 0;
    ScopedModalHandler handler([&](Form& form) {
      auto& dlg = dynamic_cast<TaskMoreSalaryDlg&>(form);
      EXPECT_EQ(dlg.okBtn.Visible(), c.unsellable);
      EXPECT_EQ(dlg.YesBtn.Visible(), !c.unsellable);
      dlg.Find<Button>(c.button).Click();
    });
    // Runs the window directly with an unforced kind in all four cases. When SaleTried is 1 the
    // window itself has to replace Yes and No with OK.
    EXPECT_EQ(askMoreSalaryDlg->Run(*seller, *player, 7000, c.kind), c.paid);
    EXPECT_EQ(player->Salary, c.paid ? 7000 : 3000);
    EXPECT_EQ(player->MovedThisSeason, c.paid ? 1 : 0);
  }
}

TEST_F(DecisionWindowsTest, JobOfferClosesOnlyWithAnAnswer) {
  for (const bool yes : {true, false}) {
    int squadsSeen = 0;
    // Clicking plantelBtn opens a second modal window, so this handler is entered again while its
    // first call is still at that click. The pointer cast tells the two apart: it gives null for
    // the job offer window.
    ScopedModalHandler handler([&](Form& form) {
      if (auto* squad = dynamic_cast<TPlantelDlg*>(&form)) {
        // Only looking: nothing to buy, nobody to observe.
        ++squadsSeen;
        EXPECT_EQ(squad->ShownClub(), seller);
        EXPECT_FALSE(squad->buyBtn.Visible());
        EXPECT_FALSE(squad->SpeedButtonObserved.Visible());
        squad->OKBtn.Click();
        return;
      }
      auto& dlg = dynamic_cast<TinviteCoachDlg&>(form);
      EXPECT_EQ(dlg.textTeamName.Caption(), "Vendedor ?");
      TestDriver::RequestClose(dlg);
      EXPECT_TRUE(dlg.Showing()) << "closed without an answer";
      dlg.plantelBtn.Click();
      // The count is already 1 here because Click returns after the squad window has been closed.
      EXPECT_EQ(squadsSeen, 1);
      if (yes) {
        SaveTestScreenshot(dlg, "invite_coach");
        dlg.yesBtn.Click();
      } else {
        // Escape counts as the answer "no", unlike the plain close request above, which the window
        // refuses.
        TestDriver::PressKey(dlg, VK_ESCAPE);
      }
    });
    EXPECT_EQ(decisions.RunJobOffer(*human->Coach, *seller), yes);
  }
}

TEST_F(DecisionWindowsTest, ProfileChangesTheOptionsOnlyOnOk) {
  TCoach& coach = *human->Coach;
  coach.Options = {1, 0, 1, 2, 0};
  // Cancel goes first, so the second pass also proves that nothing was written: its first
  // expectations need the untouched options.
  for (const char* button : {"CancelBtn", "OKBtn"}) {
    ScopedModalHandler handler([&](Form& form) {
      auto& dlg = dynamic_cast<TcoachOptionsDlg&>(form);
      EXPECT_EQ(dlg.Caption(), "Perfil de Artur");
      EXPECT_TRUE(dlg.CheckBoxNationalPlayersSalary.Checked());
      EXPECT_FALSE(dlg.CheckBoxBosmanPlayersSalary.Checked());
      EXPECT_TRUE(dlg.RadioGroupBuyInAuctionItems[2].Checked());
      dlg.CheckBoxNationalPlayersSalary.Click();
      dlg.CheckBoxEncryptOffers.Click();
      dlg.RadioGroupBuyInAuctionItems[1].Click();
      SaveTestScreenshot(dlg, "coach_options");
      dlg.Find<Button>(button).Click();
    });
    const bool ok = std::string(button) == "OKBtn";
    EXPECT_EQ(decisions.RunCoachProfile(coach), ok);
    // On OK the clicks turn the first value from 1 to 0, the fourth from 2 to 1 and the fifth from
    // 0 to 1. The second and third are not touched and keep 0 and 1.
    EXPECT_EQ(coach.Options, (ok ? CoachOptions{0, 0, 1, 1, 1} : CoachOptions{1, 0, 1, 2, 0}));
  }
}

}  // namespace
