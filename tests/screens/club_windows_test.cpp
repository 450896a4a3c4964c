/*
 * Runs the real referee, stadium, loan and balance windows on one prepared club and checks their
 * controls, their pixels and the club's money afterwards. Each test first sets the club's fields,
 * then installs a modal handler that plays the person, and only then opens the window. The handler
 * has to click a closing button, since the opening call returns when the window is done. The
 * stadium is opened through the club's own stadium object, and the game's installed UI forwards
 * that to the real window.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "foundation/settings.h"
#include "league/currency.h"
#include "league/match_test_support.h"
#include "league/price_formulas.h"
#include "league/referee.h"
#include "league/three_balances.h"
#include "platform/colors.h"
#include "platform/cp1252.h"
#include "platform/test_driver.h"
#include "screens/balance_dlg.h"
#include "screens/club_ui.h"
#include "screens/loan_dlg.h"
#include "screens/referee_aid_dlg.h"
#include "screens/stadium_dlg.h"

namespace {

// The stadium test looks for this colour to decide whether a stand has been drawn at a point.
constexpr TColor kStandOutline = 0x80FFFF;

// The scripted windows, except the stadium, which is the real one.
class ClubWindowsUi : public ScriptedUi {
 public:
  void ShowStadium(TTeam& club, TStadium& stadium, bool mayBuild) override {
    ClubUi().ShowStadium(club, stadium, mayBuild);
  }
};

// A club of average skill 20 in euros at inflation level 2: its bank lends
// up to six loan steps of 500 000.
class ClubWindowsTest : public MatchTest {
 protected:
  // InflationLevel is global, so its old value is taken here, before the body overwrites it, and
  // the destructor puts it back for later tests.
  ClubWindowsTest() : savedInflation_(InflationLevel) {
    SetGameUi(&clubUi);
    Game().CurrentCurrency = CurrencyTable[1];
    InflationLevel = 2.0L;
    club = Club("Leões"_cp);
    club->Attr.LongName = "Clube dos Leões"_cp;
    club->Attr.ForeColor = static_cast<std::int32_t>(clWhite);
    club->Attr.BackColor = static_cast<std::int32_t>(clNavy);
  }
  ~ClubWindowsTest() override { InflationLevel = savedInflation_; }

  // Read from the current currency at each call, so the expected amounts follow the currency
  // chosen in the constructor.
  static std::int32_t Step() { return Game().CurrentCurrency.LoanStep; }

  FormSet forms{RefereeAidDlg, stadiumDlg, loanDlg, balanceDlg};
  ClubWindowsUi clubUi;
  TTeam* club;

 private:
  long double savedInflation_;
};

// True when some pixel of the column x at rows y-1..y+1 has that colour.
template <typename Picture>
bool ColourNear(const Picture& picture, int x, int y, TColor colour) {
  // One pixel of slack up and down absorbs rounding in drawn lines; the column has to match
  // exactly.
  for (int dy = -1; dy <= 1; ++dy)
    if (picture.Pixel(x, y + dy) == colour) return true;
  return false;
}

TEST_F(ClubWindowsTest, RefereeAidTiltsTheBeamTowardsTheFavouredClub) {
  TTeam* away = Club("Dragões"_cp);
  TGame* game = Match(club, away);
  TReferee referee("Jorge Carvalhal", "POR");
  struct Case {
    std::int16_t home, away;
    TReferee* referee;
    std::string caption;
  } cases[] = {
      {8, 8, nullptr, "Tendência do Árbitro"_cp},
      {15, 2, &referee, "Jorge Carvalhal"},
      {2, 15, nullptr, "Tendência do Árbitro"_cp},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.home - c.away);
    game->HomeFavour = c.home;
    game->AwayFavour = c.away;
    // With no referee set, the window falls back to its general caption instead of a name.
    game->Referee = c.referee;
    ScopedModalHandler handler([&](Form& form) {
      auto& dlg = dynamic_cast<TRefereeAidDlg&>(form);
      EXPECT_EQ(dlg.Caption(), c.caption);
      EXPECT_EQ(dlg.textHomeTeam.Caption(), "Leões"_cp);
      EXPECT_EQ(dlg.textHomeTeam.Color(), clNavy);
      EXPECT_EQ(dlg.gaugeHomeAid.Progress(), c.home);
      EXPECT_EQ(dlg.gaugeAwayAid.Progress(), c.away);
      // The bottoms of the pans hang 60 pixels below the beam's ends.
      const int tilt = 3 * (c.home - c.away);
      // Rows grow downwards, so the favoured side hangs lower. For 15 against 2 the tilt is 39:
      // the home pan ends at row 154 and the away pan at 76. Equal favour leaves both at 115.
      EXPECT_TRUE(ColourNear(dlg.Canvas(), 65, 115 + tilt, clBlack));
      EXPECT_TRUE(ColourNear(dlg.Canvas(), 265, 115 - tilt, clBlack));
      // Eight pixels higher the same column must not be black, which shows that the match above is
      // a thin edge at the right height and not part of a larger black area.
      EXPECT_FALSE(ColourNear(dlg.Canvas(), 65, 115 - 8 + tilt, clBlack));
      if (c.home == 15) SaveTestScreenshot(dlg, "referee_aid");
      dlg.OKBtn.Click();
    });
    ClubUi().ShowRefereeAid(*game);
  }
}

TEST_F(ClubWindowsTest, StadiumRingsFillStandByStand) {
  // Left edges of rings 1, 2 and 3 at mid height; the top of ring 2.
  struct Case {
    // Stands fill one ring before the next begins. Six stands reach the left edge of ring 1, the
    // seventh appears at the top of ring 2, and with fourteen the left edge of ring 2 is there
    // while that of ring 3 is still empty.
    std::uint8_t size;
    bool ring1, ring2, ring3, ring2Top;
  } cases[] = {
      {1, false, false, false, false}, {6, true, false, false, false},
      {7, true, false, false, true},   {14, true, true, false, true},
      {24, true, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    club->Stadium.Size = c.size;
    ScopedModalHandler handler([&](Form& form) {
      auto& dlg = dynamic_cast<TstadiumDlg&>(form);
      // As shown: the paint box lies 8 pixels in from the client's corner.
      const TBitmap shown = dlg.Snapshot();
      // Takes paint box coordinates and adds the box's offset of 8 to reach the same point in the
      // snapshot of the whole window.
      const auto near = [&](int x, int y) {
        return ColourNear(shown, x + 8, y + 8, kStandOutline);
      };
      EXPECT_EQ(near(72, 120), c.ring1);
      EXPECT_EQ(near(44, 120), c.ring2);
      EXPECT_EQ(near(16, 120), c.ring3);
      EXPECT_EQ(near(166, 32), c.ring2Top);
      // This point stays green at every size, so no stand may be painted over it.
      EXPECT_EQ(shown.Pixel(166 + 8, 80 + 8), clGreen);
      if (c.size == 7) SaveTestScreenshot(dlg, "stadium");
      dlg.BitBtn1.Click();
    });
    club->Stadium.ShowStadiumDialog(*club, false);
  }
}

TEST_F(ClubWindowsTest, ConstructionNeedsLeaveCashAndRoom) {
  // With five stands the next one is the sixth, which still costs the first tier's price. Exactly
  // that much cash is enough and one unit less is not; at 24 stands no amount of cash helps.
  const std::int32_t tier1 = StandPrice(1);
  struct Case {
    std::uint8_t size;
    std::int32_t cash;
    bool mayBuild, enabled;
  } cases[] = {
      {5, tier1, true, true},
      {5, tier1 - 1, true, false},
      {24, INT32_MAX, true, false},
      {5, INT32_MAX, false, false},
  };
  for (const Case& c : cases) {
    // The size is a uint8_t, which a stream would print as a character, hence the int.
    SCOPED_TRACE(testing::Message() << int{c.size} << " " << c.cash);
    club->Stadium.Size = c.size;
    club->Cash = c.cash;
    ScopedModalHandler handler([&](Form& form) {
      auto& dlg = dynamic_cast<TstadiumDlg&>(form);
      EXPECT_EQ(dlg.constructBtn.Enabled(), c.enabled);
      // The loan button depends on the permission to build alone, not on cash or room: it is
      // visible even at 24 stands.
      EXPECT_EQ(dlg.loanBtn.Visible(), c.mayBuild);
      EXPECT_FALSE(dlg.labelWarning.Visible());
      dlg.BitBtn1.Click();
    });
    club->Stadium.ShowStadiumDialog(*club, c.mayBuild);
  }
}

TEST_F(ClubWindowsTest, BuildingTheSixthStandPaysTheFirstTierThenShowsTheSecond) {
  club->Stadium.Size = 5;
  const std::int32_t tier1 = StandPrice(1);
  const std::int32_t tier2 = StandPrice(2);
  // If both tiers cost the same, the checks on the label and the remaining cash could not tell
  // which one was charged.
  ASSERT_NE(tier1, tier2);
  // Enough for exactly one stand of each tier: after the first purchase tier2 is left, so the
  // build button must still be enabled.
  club->Cash = tier1 + tier2;
  ScopedModalHandler handler([&](Form& form) {
    auto& dlg = dynamic_cast<TstadiumDlg&>(form);
    // Each stand holds 5000 seats, so five give 25000 and the sixth makes 30000.
    EXPECT_EQ(dlg.textCapacity.Caption(), "25000 lugares");
    dlg.constructBtn.Click();
    EXPECT_EQ(dlg.textCapacity.Caption(), "30000 lugares");
    EXPECT_EQ(dlg.labelBenchPrice.Caption(),
              "Preço de uma bancada com\n5000 lugares: "_cp + MoneyToWords(tier2));
    EXPECT_TRUE(dlg.labelWarning.Visible());
    EXPECT_TRUE(dlg.constructBtn.Enabled());
    SaveTestScreenshot(dlg, "stadium_built");
    dlg.BitBtn1.Click();
  });
  club->Stadium.ShowStadiumDialog(*club, true);
  EXPECT_EQ(club->Stadium.Size, 6);
  EXPECT_EQ(club->Cash, tier2);
  // Spending is booked as a negative amount in the account for stand building.
  EXPECT_EQ(club->Accounts[static_cast<std::size_t>(AccountIndex(StandBuilding))], -tier1);
}

TEST_F(ClubWindowsTest, LoanFromTheStadiumLetsTheClubBuild) {
  club->Stadium.Size = 5;
  club->Cash = 0;
  ScopedModalHandler handler([&](Form& form) {
    // Clicking loanBtn opens the loan window while the stadium is still open, so this handler is
    // entered again for it. The pointer cast gives null for that form, and the reference cast
    // further down throws if it is some other window.
    if (auto* stadium = dynamic_cast<TstadiumDlg*>(&form)) {
      EXPECT_FALSE(stadium->constructBtn.Enabled());
      stadium->loanBtn.Click();
      // The stadium must read the club's cash again once the loan window closes. One loan step is
      // enough here for a first-tier stand.
      EXPECT_TRUE(stadium->constructBtn.Enabled()) << "the cash from the loan was not shown";
      stadium->BitBtn1.Click();
      return;
    }
    auto& loan = dynamic_cast<TloanDlg&>(form);
    loan.borrowBtn.Click();
    loan.closeBtn.Click();
  });
  club->Stadium.ShowStadiumDialog(*club, true);
  EXPECT_EQ(club->Cash, Step());
  EXPECT_EQ(club->Debt, Step());
}

TEST_F(ClubWindowsTest, BorrowingStopsAtTheLimitSetOnOpening) {
  // The click counts below rest on a limit of six steps, so the test stops here if the formulas
  // give another figure.
  ASSERT_EQ(CreditLimit(*club), 6 * Step());
  ScopedModalHandler handler([&](Form& form) {
    auto& dlg = dynamic_cast<TloanDlg&>(form);
    EXPECT_EQ(dlg.borrowBtn.Caption(), MoneyToWords(Step()));
    EXPECT_EQ(dlg.payBtn.Caption(), MoneyToWords(Step()));
    EXPECT_FALSE(dlg.payBtn.Enabled());
    // Two clicks more than the limit allows; the last two must change nothing, which leaves debt
    // and cash at six steps each.
    for (int i = 0; i < 8; ++i) dlg.borrowBtn.Click();
    EXPECT_FALSE(dlg.borrowBtn.Enabled());
    EXPECT_EQ(dlg.textLoan.Caption(), MoneyToWords(6 * Step()));
    EXPECT_EQ(dlg.textInterest.Caption(), MoneyToWords(InterestPerMatch(6 * Step())));
    EXPECT_EQ(dlg.textMoney.Caption(), MoneyToWords(6 * Step()));
    SaveTestScreenshot(dlg, "loan");
    // Repaying one step takes it from both debt and cash, leaving five of each, and reopens room
    // to borrow.
    dlg.payBtn.Click();
    EXPECT_TRUE(dlg.borrowBtn.Enabled());
    dlg.closeBtn.Click();
  });
  ClubUi().RunLoan(*club);
  EXPECT_EQ(club->Debt, 5 * Step());
  EXPECT_EQ(club->Cash, 5 * Step());
}

// Both buttons read the loan step; their glyphs tell them apart: a green
// arrow on the one that borrows, a red one on the one that repays.
TEST_F(ClubWindowsTest, LoanButtonsShowWhichWayTheMoneyGoes) {
  // Two steps of debt lie below the limit of six, and the cash covers a repayment, so both buttons
  // are enabled and their glyphs can be compared.
  club->Debt = 2 * Step();
  club->Cash = 10 * Step();
  ScopedModalHandler handler([&](Form& form) {
    auto& dlg = dynamic_cast<TloanDlg&>(form);
    ASSERT_TRUE(dlg.borrowBtn.Enabled() && dlg.payBtn.Enabled());
    EXPECT_EQ(dlg.borrowBtn.Caption(), dlg.payBtn.Caption());
    const TBitmap shot = dlg.Snapshot();
    const auto count = [&](const Control& button, TColor color) {
      int pixels = 0;
      const TRect rect = button.BoundsRect();
      for (int y = rect.Top; y < rect.Bottom; ++y)
        for (int x = rect.Left; x < rect.Right; ++x) pixels += shot.Pixel(x, y) == color;
      return pixels;
    };
    // The exact size of the arrow is left open, but a single pixel of the other button's colour
    // fails the test.
    EXPECT_GT(count(dlg.borrowBtn, clGreen), 10);
    EXPECT_EQ(count(dlg.borrowBtn, clRed), 0);
    EXPECT_GT(count(dlg.payBtn, clRed), 10);
    EXPECT_EQ(count(dlg.payBtn, clGreen), 0);
    SaveTestScreenshot(dlg, "loan_both_ways");
    dlg.closeBtn.Click();
  });
  ClubUi().RunLoan(*club);
}

TEST_F(ClubWindowsTest, LoanButtonsFollowDebtAndCash) {
  // Repaying needs debt and more cash than one step: Step() + 1 allows it, exactly Step() does
  // not. Borrowing stops because eight steps of debt exceed the limit of six.
  struct Case {
    std::int32_t debt, cash;
    bool borrow, pay;
  } cases[] = {
      {0, 10 * Step(), true, false},
      // Above the bank's limit: no more borrowing, repaying still allowed.
      {8 * Step(), Step() + 1, false, true},
      {8 * Step(), Step(), false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.debt << " " << c.cash);
    club->Debt = c.debt;
    club->Cash = c.cash;
    ScopedModalHandler handler([&](Form& form) {
      auto& dlg = dynamic_cast<TloanDlg&>(form);
      EXPECT_EQ(dlg.borrowBtn.Enabled(), c.borrow);
      EXPECT_EQ(dlg.payBtn.Enabled(), c.pay);
      dlg.closeBtn.Click();
    });
    ClubUi().RunLoan(*club);
  }
}

TEST_F(ClubWindowsTest, BalanceShowsFourteenRowsInTheClubColours) {
  club->Accounts[0] = 1234000;
  club->LastSeasonAccounts[0] = 99000;
  TThreeBalances balances;
  // The balances hold pointers to the club's own accounts, so the club has to outlive the window.
  balances.Current = &club->Accounts;
  balances.LastSeason = &club->LastSeasonAccounts;
  ScopedModalHandler handler([&](Form& form) {
    auto& dlg = dynamic_cast<TbalanceDlg&>(form);
    // The caption is the club's long name, not the short one it was created with; background and
    // font take its two colours.
    EXPECT_EQ(dlg.Caption(), "Clube dos Leões"_cp);
    EXPECT_EQ(dlg.Color(), clNavy);
    EXPECT_EQ(dlg.ListBoxBalance.Font().Color(), clWhite);
    // Only one account was filled in for each season, yet the list must have all its rows.
    EXPECT_EQ(dlg.ListBoxBalance.Items().Count(), TThreeBalances::kRows);
    SaveTestScreenshot(dlg, "balance");
    dlg.OKBtn.Click();
  });
  ClubUi().ShowBalance(*club, balances);
}

}  // namespace
