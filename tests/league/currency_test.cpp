/*
 * Checks the currency table and the sums that depend on the currency in play, such as amounts in
 * words, ticket and stand prices, player values and credit. These functions take no currency
 * argument, so a test first builds a `FreshGame` with an index into `CurrencyTable`, and the
 * function reads the choice from the game's state. Expected values are exact, which pins the
 * rounding, the price steps and the byte layout of saved records.
 */
#include "league/currency.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "foundation/settings.h"
#include "foundation/utilities.h"
#include "league/fresh_game.h"
#include "league/price_formulas.h"
#include "league/stadium.h"
#include "platform/binary_file.h"
#include "platform/cp1252.h"
#include "platform/file_error.h"

namespace {

constexpr int kEscudos = 0, kEuros = 1, kDollars = 2;

struct WordsCase {
  int currency;
  std::int32_t amount;
  const char* words;
};

TEST(MoneyToWords, WritesEveryAmountInPortuguese) {
  // Thousands are cut, not rounded: 2999 gives 2. A single thousand is written as plain "mil",
  // while 500 still gives "0 mil". The "de" form needs an exact number of millions, so 1000400
  // becomes "1 milhão e 0 mil contos".
  const WordsCase cases[] = {
      {kEscudos, 0, "zero"},
      {kEscudos, 1500, "mil contos"},
      {kEscudos, 2999, "2 mil contos"},
      {kEscudos, 500, "0 mil contos"},
      {kEscudos, 1000000, "um milhão de contos"_cp},
      {kEscudos, 1500000, "1 milhão e 500 mil contos"_cp},
      {kEscudos, 1000400, "1 milhão e 0 mil contos"_cp},
      {kEscudos, 3000000, "3 milhões de contos"_cp},
      {kEscudos, 3250000, "3 milhões e 250 mil contos"_cp},
      {kEscudos, -2000, "neg. 2 mil contos"},
      {kEuros, 15000000, "15 milhões de euros"_cp},
      {kDollars, 2000, "2 mil dólares"_cp},
      // Negating the most negative amount would overflow 32 bits.
      {kEscudos, std::numeric_limits<std::int32_t>::min(), "neg. 2147 milhões e 483 mil contos"_cp},
      {kEscudos, std::numeric_limits<std::int32_t>::max(), "2147 milhões e 483 mil contos"_cp},
  };
  for (const WordsCase& c : cases) {
    FreshGame game(c.currency);
    EXPECT_EQ(MoneyToWords(c.amount), c.words) << c.amount;
  }
}

TEST(CurrencyRecord, StoresItsFieldsAtTheirOffsets) {
  // Each text takes 21 bytes, a length and 20 characters, so the three texts start at 0, 21 and 42
  // and the numbers at 63. Integers are stored low byte first.
  const auto bytes = CurrencyTable[kEscudos].ToBytes();
  ASSERT_EQ(bytes.size(), 101u);
  EXPECT_EQ(bytes[0], 16);  // "Escudos (contos)"
  EXPECT_EQ(std::string(bytes.begin() + 1, bytes.begin() + 17), "Escudos (contos)");
  for (int i = 17; i < 21; ++i) EXPECT_EQ(bytes[i], 0) << "padding " << i;
  EXPECT_EQ(bytes[21], 7);  // " contos"
  EXPECT_EQ(bytes[42], 5);  // " esc."
  // LoanStep 100000 = 0x000186A0 at 63, DisplayFactor 1000 = 0x03E8 at 75.
  EXPECT_EQ(bytes[63], 0xA0);
  EXPECT_EQ(bytes[64], 0x86);
  EXPECT_EQ(bytes[65], 0x01);
  EXPECT_EQ(bytes[75], 0xE8);
  EXPECT_EQ(bytes[76], 0x03);
  // TicketStep 0.5 as an 80-bit real: mantissa 8000..., exponent 0x3FFE.
  EXPECT_EQ(bytes[98], 0x80);
  EXPECT_EQ(bytes[99], 0xFE);
  EXPECT_EQ(bytes[100], 0x3F);
}

TEST(CurrencyRecord, EveryCurrencyReadsBackAsWritten) {
  for (const TCurrencyRecord& currency : CurrencyTable) {
    BinaryFile out = BinaryFile::CreateWrite("jogo.t98");
    currency.SaveToFile(out);
    BinaryFile in = BinaryFile::FromBytes("jogo.t98", out.Bytes());
    EXPECT_EQ(TCurrencyRecord::LoadFromFile(in), currency) << currency.Name;
  }
}

TEST(CurrencyRecord, RefusesAShortRecordAndCutsOverlongTexts) {
  const auto bytes = CurrencyTable[kEuros].ToBytes();
  BinaryFile shortFile = BinaryFile::FromBytes("jogo.t98", {bytes.begin(), bytes.end() - 1});
  EXPECT_THROW(TCurrencyRecord::LoadFromFile(shortFile), FileError);

  auto damaged = bytes;
  // Byte 0 is the name's length. 200 is more than the field's 20 characters, so the reader has to
  // cut it there or run into the next field.
  damaged[0] = 200;
  EXPECT_EQ(TCurrencyRecord::FromBytes(damaged.data()).Name.size(), 20u);
}

struct TicketCase {
  int currency;
  std::int16_t meanSkill;
  std::int16_t cupGame;
  long double meanPriceIndex;
  long double price;
};

// The price falls as the index rises, 64 at 0.1 against 20 at 1.0, and counting lower indexes as
// 0.1 stops it growing further. A cup game turns 20 into 30. Expected prices are multiples of 0.5,
// which binary floating point holds exactly, so plain equality works.
TEST(TicketPrice, FollowsSkillIndexCupAndStep) {
  const TicketCase cases[] = {
      {kEuros, 25, 0, 1.0L, 20.0L},
      {kEuros, 25, 1, 1.0L, 30.0L},
      // 0.05 counts as 0.1: v = 126.49, h = 126, p = 63 and 31.5 steps round to 32.
      {kEuros, 25, 0, 0.05L, 64.0L},
      {kEuros, 25, 0, 0.1L, 64.0L},
      // v = 9.6, h = 10, p = 5: 2.5 steps round to the even 2.
      {kEuros, 6, 0, 1.0L, 4.0L},
      // No skill: half a money unit, then the step.
      {kEuros, 0, 0, 1.0L, 2.0L},
      {kDollars, 0, 0, 1.0L, 2.0L},
      // Escudos keep halves of the unit.
      {kEscudos, 25, 0, 1.0L, 5.0L},
      {kEscudos, 0, 1, 1.0L, 0.5L},
      {kEscudos, 3, 0, 4.0L, 0.5L},
  };
  for (const TicketCase& c : cases) {
    FreshGame game(c.currency);
    EXPECT_EQ(TicketPrice(c.meanSkill, c.cupGame, c.meanPriceIndex), c.price)
        << c.currency << " " << c.meanSkill << " " << c.cupGame;
  }
}

TEST(StandPrice, IsAWholeNumberOfFiftyThousands) {
  FreshGame game(kEscudos);
  EXPECT_EQ(StandPrice(1), 50000);   // Round(1.4)
  EXPECT_EQ(StandPrice(2), 100000);  // Round(1.98)
  EXPECT_EQ(StandPrice(3), 100000);  // Round(2.425)
  // `StandPrice` takes no inflation argument but reads this global. The rounded count falls to 0
  // here, and the floor of one unit keeps the price at 50000.
  InflationLevel = 0.5L;
  EXPECT_EQ(StandPrice(1), 50000);  // Round(0.35) = 0, floored
}

TEST(StandPrice, FollowsTheStadiumsTier) {
  FreshGame game(kEuros);  // tiers 1, 2, 3: Round(5.6), Round(7.92), Round(9.70)
  const struct {
    std::uint8_t size;
    std::int32_t price;
  } cases[] = {{1, 300000}, {5, 300000}, {6, 400000}, {13, 400000}, {14, 500000}, {23, 500000}};
  // The sizes sit on both sides of each tier's edge: 5 and 6, 13 and 14. Rounded counts of 6, 8
  // and 10 times 50000 give the three prices.
  for (const auto& c : cases) {
    TStadium stadium;
    stadium.Size = c.size;
    EXPECT_EQ(stadium.EnlargePrice(), c.price) << int{c.size};
  }
}

TEST(InterestPerMatch, IsFivePercentRoundedHalfToEven) {
  EXPECT_EQ(InterestPerMatch(0), 0);
  EXPECT_EQ(InterestPerMatch(1000000), 50000);
  EXPECT_EQ(InterestPerMatch(10), 0);  // 0.5
  EXPECT_EQ(InterestPerMatch(30), 2);  // 1.5
  EXPECT_EQ(InterestPerMatch(-30), -2);
}

TEST(PlayerBaseValue, WeighsSkillAndTraits) {
  FreshGame game(kEscudos);
  TTeam* club = FreshGame::NewClub("Vilarinho");
  TPlayer* best = FreshGame::NewPlayer(*club, Midfielder, 1);
  best->Temperament = 0;
  best->InjuryProneness = 0;
  best->PenaltyAbility = 10;
  EXPECT_EQ(PlayerBaseValue(*best), 4800);  // 1 x 2.0 x 1.2 x 2000

  // The other extreme of skill and traits: 58.469 x 2.0 x 0.62 x 2000 = 145004.
  TPlayer* worst = FreshGame::NewPlayer(*club, Defender, 50);
  worst->Temperament = 5;
  worst->InjuryProneness = 10;
  worst->PenaltyAbility = 1;
  // 50^1.04 = 58.469..., factor 0.62.
  EXPECT_EQ(PlayerBaseValue(*worst), 145004);
}

// The table gives exactly what Power gives, inside its range and beyond it.
TEST(SkillPowers, AreExactlyPower) {
  const SkillPowers powers(1.04L);
  // The comparison is exact, so a table filled by another route than `Power`, such as repeated
  // multiplication, could fail in the last bit.
  for (std::int32_t n = 0; n <= 52; ++n) EXPECT_EQ(powers(n), Power(n, 1.04L)) << n;
  EXPECT_EQ(SkillPower(37), Power(37, 1.04L));
}

TEST(CreditLimit, IsWholeLoanStepsAndNeverZero) {
  FreshGame game(kEuros);
  TTeam* club = FreshGame::NewClub("Vilarinho");
  FreshGame::NewPlayer(*club, Goalkeeper, 30);
  FreshGame::NewPlayer(*club, Forward, 30);
  club->Form = 1.0L;
  EXPECT_EQ(CreditLimit(*club), 4500000);  // 4 800 000 down to whole steps of 500 000
  // One loan step is the least a club gets while a currency is set, so zero form still gives
  // 500000.
  club->Form = 0.0L;
  EXPECT_EQ(CreditLimit(*club), 500000);
  Game().CurrentCurrency = TCurrencyRecord{};  // no currency chosen
  EXPECT_EQ(CreditLimit(*club), 0);
}

}  // namespace
