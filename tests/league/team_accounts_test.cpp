/*
 * Checks a club's money: bookings, wages, interest, loans and the balance sheet made from three
 * seasons' totals. Book changes the cash and, for a category that has one, a total in the
 * AccountBlock; wages and interest show up in both as well. Cash and totals are 32-bit values,
 * while the sheet adds in 64 bits, and several cases sit on the edges where that matters.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "league/currency.h"
#include "league/team.h"
#include "league/three_balances.h"
#include "league_test_support.h"
#include "platform/cp1252.h"

namespace {

class AccountsTest : public LeagueTest {};

TEST_F(AccountsTest, BookChangesCashAndTheCategorysTotal) {
  struct Case {
    std::int16_t category;
    std::int32_t amount;
    int index;  // -1: no account
  };
  // Categories 1 to 3 go to totals 0 to 2, and 21 to 24 to totals 3 to 6. The others, among them
  // the neighbours 0, 4, 20 and 25, move the cash and no total.
  const Case cases[] = {{1, 500, 0},  {2, 700, 1},  {3, 900, 2},  {21, -300, 3},
                        {22, -40, 4}, {23, -60, 5}, {24, -80, 6}, {5, 1000, -1},
                        {0, -1, -1},  {4, 2, -1},   {20, 3, -1},  {25, 4, -1}};
  for (const Case& k : cases) {
    TTeam club;
    club.Cash = 10000;
    club.Book(k.category, k.amount);
    EXPECT_EQ(club.Cash, 10000 + k.amount) << k.category;
    // The whole block is compared, so an amount booked to a second total fails too.
    AccountBlock expected{};
    if (k.index >= 0) expected[static_cast<std::size_t>(k.index)] = k.amount;
    EXPECT_EQ(club.Accounts, expected) << k.category;
  }
}

// Sums wrap around instead of stopping at the limit: the largest value plus 1 becomes the
// smallest, in cash and total alike.
TEST_F(AccountsTest, CashAndTotalsWrapAtThirtyTwoBits) {
  TTeam club;
  club.Cash = std::numeric_limits<std::int32_t>::max();
  club.Accounts[1] = std::numeric_limits<std::int32_t>::max();
  club.Book(PlayerSales, 1);
  EXPECT_EQ(club.Cash, std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(club.Accounts[1], std::numeric_limits<std::int32_t>::min());
  // The loan step of a damaged saved game cannot be negated in 32 bits.
  Game().CurrentCurrency.LoanStep = std::numeric_limits<std::int32_t>::min();
  club.Debt = 0;
  // 0 - (-2147483648) is one above the largest 32-bit value and wraps back to -2147483648.
  club.Repay();
  EXPECT_EQ(club.Debt, std::numeric_limits<std::int32_t>::min());
}

TEST_F(AccountsTest, WagesInterestAndLoanSteps) {
  Game().CurrentCurrency = CurrencyTable[0];  // loan steps of 100000
  TTeam* club = MakeClub("Alfa");
  for (int i = 0; i < club->Squad.Count(); ++i) club->Players(i)->Salary = 1000 + i;
  club->Players(3)->BuyerId = 99;  // sold, not paid by the seller
  // 14 players at 1000, plus 0 + 1 + ... + 13 = 91, less the 1003 of sold player 3: 13088.
  const std::int32_t bill = 14 * 1000 + 91 - 1003;
  EXPECT_EQ(club->WageBill(), bill);
  club->Cash = 0;
  club->PayWages();
  EXPECT_EQ(club->Cash, -bill);
  EXPECT_EQ(club->Accounts[4], -bill);

  club->PayInterest();  // no debt, no interest
  EXPECT_EQ(club->Accounts[6], 0);
  club->Borrow();
  club->Borrow();
  EXPECT_EQ(club->Debt, 200000);
  EXPECT_EQ(club->Cash, 200000 - bill);
  // Interest on 200000 comes to 10000, or 5%. It is paid from the cash and leaves the debt alone.
  club->PayInterest();
  EXPECT_EQ(club->Accounts[6], -10000);
  // Takes one loan step of 100000 off both debt and cash.
  club->Repay();
  EXPECT_EQ(club->Debt, 100000);
  EXPECT_EQ(club->Cash, 100000 - bill - 10000);

  // A bill beyond 32 bits is capped, never turned into an income.
  for (int i = 0; i < 3; ++i) club->Players(i)->Salary = std::numeric_limits<std::int32_t>::max();
  // The three largest salaries alone make 6 442 450 941.
  EXPECT_EQ(club->WageBill(), std::numeric_limits<std::int32_t>::max());
}

TEST_F(AccountsTest, ResetFinancesClearsANegativeCashOnly) {
  TTeam club;
  club.Cash = -5000;
  club.Debt = 300000;
  club.ResetFinances();
  EXPECT_EQ(club.Cash, 0);
  EXPECT_EQ(club.Debt, 300000);
  club.Cash = 7000;
  club.ResetFinances();
  EXPECT_EQ(club.Cash, 7000);
}

TEST_F(AccountsTest, BalanceSheetRows) {
  // Indexes 0 to 2 are income and 3 to 6 expenses: 1 200 000 + 300 000 = 1 500 000, and -450 000 -
  // 1 234 567 - 100 000 - 5 000 = -1 789 567, which leaves a balance of -289 567.
  const AccountBlock current = {1200000, 300000, 0, -450000, -1234567, -100000, -5000};
  const AccountBlock last = {1, 2, 3, 4, 5, 6, 7};
  // Two of the smallest values add up to -4 294 967 296, which a 32-bit sum would turn into 0.
  const AccountBlock earlier = {std::numeric_limits<std::int32_t>::min(),
                                std::numeric_limits<std::int32_t>::min(),
                                0,
                                0,
                                0,
                                0,
                                0};
  TThreeBalances sheet;
  // The sheet holds pointers, so the blocks have to live as long as it is asked for rows.
  sheet.Current = &current;
  sheet.LastSeason = &last;
  sheet.EarlierSeason = &earlier;
  struct Case {
    std::int32_t row;
    std::string text;
  };
  // Text that begins with a digit or a letter from A to F stands in a literal of its own after a
  // hex escape, which would otherwise take it in: the B of Bilhetes would become part of the
  // number. Rows -1 and 14, just outside the sheet, give an empty text.
  const Case cases[] = {
      {0,
       "\x02\x78Época\t"
       "\x06\x5A"
       "1998\t"
       "\x06\x5A"
       "1997\t"
       "\x06\x5A"
       "1996\t"_cp},
      {1,
       "\x02\x78Receitas\t"
       "\x5A \t"
       "\x5A \t"
       "\x5A \t"},
      {2,
       "\x78"
       "Bilhetes\t"
       "\x06\x5A"
       "1 200 000\t"
       "\x06\x5A"
       "1\t"
       "\x06\x5A"
       "-2 147 483 648\t"},
      // Wages stand before players bought.
      {6,
       "\x78Salários\t"
       "\x06\x5A"
       "-1 234 567\t"
       "\x06\x5A"
       "5\t"
       "\x06\x5A"
       "0\t"_cp},
      {7,
       "\x78Jogadores comprados\t"
       "\x06\x5A"
       "-450 000\t"
       "\x06\x5A"
       "4\t"
       "\x06\x5A"
       "0\t"},
      {10,
       "\x78 \t"
       "\x5A \t"
       "\x5A \t"
       "\x5A \t"},
      // Totals are added in 64 bits.
      {11,
       "\x78Total de receitas\t"
       "\x06\x5A"
       "1 500 000\t"
       "\x06\x5A"
       "6\t"
       "\x06\x5A"
       "-4 294 967 296\t"},
      {12,
       "\x78Total de despesas\t"
       "\x06\x5A"
       "-1 789 567\t"
       "\x06\x5A"
       "22\t"
       "\x06\x5A"
       "0\t"},
      {13,
       "\x78Saldo\t"
       "\x06\x5A"
       "-289 567\t"
       "\x06\x5A"
       "28\t"
       "\x06\x5A"
       "-4 294 967 296\t"},
      {14, ""},
      {-1, ""},
  };
  for (const Case& k : cases) EXPECT_EQ(sheet.DescribeEx(k.row, 1998), k.text) << k.row;

  // A season without its block gives no cell at all.
  sheet.EarlierSeason = nullptr;
  EXPECT_EQ(sheet.DescribeEx(0, 1998),
            "\x02\x78Época\t"
            "\x06\x5A"
            "1998\t"
            "\x06\x5A"
            "1997\t"_cp);
}

}  // namespace
