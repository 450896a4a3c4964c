/*
 * Checks the records of past titles, careers, coach changes, results and transfers: the row they
 * describe themselves with, or their bytes in a saved game. A row is one string of cells that end
 * in a tab, with control bytes before the text. Clubs, coaches and players are held as ids and
 * looked up when the row is built, so a record can outlive what it names. The lists of winners and
 * transfers have a fixed limit and drop the oldest record beyond it.
 */
#include "league/history.h"

#include <gtest/gtest.h>

#include <string>

#include "league_test_support.h"
#include "platform/cp1252.h"

using namespace std::string_literals;

namespace {

// Alfa's coach is left to the computer and Beta's is human, so the two show rows without and with
// the bold mark \x02.
class HistoryTest : public LeagueTest {
 protected:
  HistoryTest() {
    alfa = MakeClub("Alfa");
    beta = MakeClub("Beta");
    alfa->Coach->Attr.Name = "Jesus";
    beta->Coach->Attr.Name = "Mourinho";
    beta->Coach->Human = 1;
  }
  TTeam* alfa;
  TTeam* beta;
};

TEST_F(HistoryTest, CoachChangeRows) {
  const std::int16_t computer = alfa->Coach->Id, human = beta->Coach->Id;
  struct Case {
    TLash lash;
    std::string row;
  };
  // The ids pick the sentence: coach and club with a last argument of 1 give the sacking, with 0
  // an exchange, a coach without a club the hiring, and coach id 0 an empty cell. The s suffix
  // keeps the length, so the zero byte inside does not end the text.
  const Case cases[] = {
      {TLash(computer, alfa->Id, 1),
       "\x00"
       "Jesus foi despedido do Alfa\t"s},
      {TLash(0, alfa->Id, 0), "\x00\t"s},
      {TLash(human, 0, 0), "\x02\x00Para o seu lugar foi contratado Mourinho\t"s},
      {TLash(computer, beta->Id, 0), "\x00Troca com Jesus (Beta)\t"s},
  };
  for (const Case& k : cases) EXPECT_EQ(k.lash.Describe(0), k.row);
}

TEST_F(HistoryTest, CareerLineRowsByKind) {
  // Split because a hex escape takes in the hex digits that follow: \x1E1998 would be one escape.
  const std::string year =
      "\x1E"
      "1998\t";
  struct Case {
    CoachEventKind kind;
    std::string line;
  };
  // The three titles are bold by their kind alone, as the record names no coach. The value 11 has
  // no text, so its row ends after the year.
  const Case cases[] = {
      {HiredAfterSacking,
       "\x00"
       "Contratado pelo Beta\t"s},
      {SackedWithoutClub,
       "\x00"
       "Despedido\t"s},
      {LeagueChampion, "\x02\x00VENCEDOR DO CAMPEONATO\t"s},
      {CupWinner, "\x02\x00"s + "VENCEDOR DA TAÇA\t"_cp},
      {JoinedAsHuman, "\x00Ingresso no Beta\t"s},
      {ExchangedDown,
       "\x00"
       "Despromovido para o Beta\t"s},
      {ExchangedUp, "\x00Promovido para o Beta\t"s},
      {LeagueAndCup,
       "\x02\x00"
       "DOBRADINHA\t"s},
      {SecondPlace,
       "\x50"
       "2º lugar\t"_cp},
      {ThirdPlace,
       "\x50"
       "3º lugar\t"_cp},
      {static_cast<CoachEventKind>(11), ""},
  };
  for (const Case& k : cases)
    EXPECT_EQ(TCoachEvent(k.kind, 1998, beta->Id).Describe(0), year + k.line) << int{k.kind};
  // A club that is gone leaves the name empty.
  EXPECT_EQ(TCoachEvent(HiredAfterSacking, 1998, 999).Describe(0), year +
                                                                       "\x00"
                                                                       "Contratado pelo \t"s);
}

TEST_F(HistoryTest, HonoursRowsBoldForAHumanCoach) {
  const std::string year =
      "\x1E"
      "1998\t";
  EXPECT_EQ(TTeamEvent(LeagueTitle, 1998, alfa->Coach->Id).Describe(0),
            year +
                "\x50"
                "Campeonato\t\x00Jesus\t"s);
  // The bold mark is written once, ahead of the title's cell, and the coach's cell has none of its
  // own.
  EXPECT_EQ(TTeamEvent(CupTitle, 1998, beta->Coach->Id).Describe(0),
            year + "\x02\x50" + "Taça\t"_cp + "\x00Mourinho\t"s);
  // Coach id 0 leaves out the coach's cell.
  EXPECT_EQ(TTeamEvent(LeagueThird, 1998, 0).Describe(0), year +
                                                              "\x50"
                                                              "3º lugar\t"_cp);
  // With no text for the kind the bold mark opens the coach's cell.
  EXPECT_EQ(TTeamEvent(static_cast<TeamEventKind>(9), 1998, beta->Coach->Id).Describe(0),
            year + "\x02\x00Mourinho\t"s);
}

TEST_F(HistoryTest, WinnersRowShowsAHumanCoachInBold) {
  TLastWinners winners;
  winners.Year = 1998;
  winners.ChampionId = beta->Id;
  winners.ChampionCoachId = beta->Coach->Id;
  // No club has id 999, so that cell shows one space, while the coach beside it is looked up by
  // his own id and still shows.
  winners.CupWinnerId = 999;
  winners.CupWinnerCoachId = alfa->Coach->Id;
  EXPECT_EQ(winners.Describe(0),
            "\x28"
            "1998\t"
            "\x04\x78"
            "Beta\t"
            "\x02\x82Mourinho\t"
            "\x04\x78 \t"
            "\x82Jesus\t");
}

TEST_F(HistoryTest, TransferRowIsBlueForADirectPurchase) {
  TPlayer* player = alfa->Players(11);
  player->Attr.SetName("Rui");
  player->Attr.Position = Forward;
  player->Attr.Country = "BRA";
  TLastTransfer transfer;
  transfer.DirectPurchase = 1;
  transfer.PlayerId = player->Id;
  transfer.Skill = 31;
  transfer.BuyerId = beta->Id;
  transfer.Price = 1250000;
  EXPECT_EQ(transfer.Describe(0),
            "\xFC\x0F"
            "A\t"
            "\x78Rui\t"
            "\x19"
            "BRA\t"
            "\x06\x14"
            "31\t"
            "\x06\x50"
            "1 250 000\t"
            "\xB4"
            "Beta\t");
  transfer.DirectPurchase = 0;
  // An unknown player empties position, name, country and skill, although the record still holds
  // skill 31. The price needs no look-up and stays.
  transfer.PlayerId = 999;
  transfer.BuyerId = 999;
  EXPECT_EQ(transfer.Describe(0),
            "\x0F \t"
            "\x78 \t"
            "\x19 \t"
            "\x06\x14 \t"
            "\x06\x50"
            "1 250 000\t"
            "\xB4 \t");
}

TEST_F(HistoryTest, LastResultKeepsOneEntryPerOpponent) {
  TListOfLastResults results;
  // The second result against Beta overwrites the first, 2:0 from 1998, instead of adding an
  // entry.
  results.SetResult(1998, *beta, 2, 0);
  results.SetResult(1999, *beta, 1, 3);
  results.SetResult(1999, *alfa, 4, 4);
  ASSERT_EQ(results.Count(), 2);
  const TLastResult* last = results.FindByOpponent(*beta);
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->Year, 1999);
  EXPECT_EQ(last->GoalsFor, 1);
  EXPECT_EQ(last->GoalsAgainst, 3);
  TTeam stranger;
  EXPECT_EQ(results.FindByOpponent(stranger), nullptr);
}

TEST_F(HistoryTest, WinnersAndTransfersSectionsReadBackThroughTheirLimits) {
  TTorLimitedList winners(20);
  // 21 seasons, 1990 to 2010, go into a list of 20, so 1990 is dropped and 1991 becomes the first.
  for (int season = 0; season < 21; ++season) {
    auto* record = Game().New<TLastWinners>();
    record->Year = static_cast<std::int16_t>(1990 + season);
    record->ChampionId = alfa->Id;
    record->CupWinnerCoachId = beta->Coach->Id;
    winners.Add(record);
  }
  ASSERT_EQ(winners.Count(), 20);
  const auto saved = Written([&winners](BinaryFile& file) { WriteLastWinners(file, winners); });
  // A 16-bit count, then 20 records of five 16-bit numbers: the year and four ids.
  EXPECT_EQ(saved.size(), 2u + 20 * 10);
  TTorLimitedList read(20);
  BinaryFile file = BinaryFile::FromBytes("saved.t98", saved);
  ReadLastWinners(file, read);
  EXPECT_TRUE(file.AtEnd());
  ASSERT_EQ(read.Count(), 20);
  EXPECT_EQ(static_cast<TLastWinners*>(read.Items(0))->Year, 1991);
  EXPECT_EQ(Written([&read](BinaryFile& out) { WriteLastWinners(out, read); }), saved);
  // The next season drops the oldest.
  read.Add(Game().New<TLastWinners>());
  EXPECT_EQ(static_cast<TLastWinners*>(read.Items(0))->Year, 1992);
  ExpectEveryCutFails(saved, [](BinaryFile& cut) {
    TTorLimitedList list(20);
    ReadLastWinners(cut, list);
  });

  TTorLimitedList transfers(50);
  for (int i = 0; i < 3; ++i) {
    auto* record = Game().New<TLastTransfer>();
    record->PlayerId = alfa->Players(i)->Id;
    record->BuyerId = beta->Id;
    // -70000 needs a sign and more than 16 bits, so a price cut short would not read back the
    // same.
    record->Price = -70000 + i;
    record->Skill = 12;
    record->HumanBuyer = 1;
    record->DirectPurchase = static_cast<std::uint8_t>(i % 2);
    transfers.Add(record);
  }
  const auto savedTransfers =
      Written([&transfers](BinaryFile& out) { WriteLastTransfers(out, transfers); });
  // 12 bytes a record: two ids of 2, price 4, skill 2 and two flags of 1.
  EXPECT_EQ(savedTransfers.size(), 2u + 3 * 12);
  TTorLimitedList readTransfers(50);
  BinaryFile in = BinaryFile::FromBytes("saved.t98", savedTransfers);
  ReadLastTransfers(in, readTransfers);
  EXPECT_EQ(Written([&readTransfers](BinaryFile& out) { WriteLastTransfers(out, readTransfers); }),
            savedTransfers);
  ExpectEveryCutFails(savedTransfers, [](BinaryFile& cut) {
    TTorLimitedList list(50);
    ReadLastTransfers(cut, list);
  });
}

// Bytes that differ show order and width: the year 0x01020304 comes out as 4, 3, 2, 1, low byte
// first. A changed layout would make existing saved games unreadable.
TEST_F(HistoryTest, RecordLayoutsAreFixed) {
  // Honours and career lines: kind, year, id; last result: year, opponent, goals.
  EXPECT_EQ(Written([](BinaryFile& f) { TTeamEvent(Double, 0x01020304, 0x0506).SaveToFile(f); }),
            (std::vector<std::uint8_t>{3, 4, 3, 2, 1, 6, 5}));
  // The year is signed and 32 bits wide: -1 becomes four 0xFF bytes.
  EXPECT_EQ(Written([](BinaryFile& f) { TCoachEvent(LeagueAndCup, -1, 2).SaveToFile(f); }),
            (std::vector<std::uint8_t>{8, 0xFF, 0xFF, 0xFF, 0xFF, 2, 0}));
  // 1998 is 0x07CE, here in four bytes; the goals take one byte each.
  EXPECT_EQ(Written([](BinaryFile& f) { TLastResult(1998, 7, 3, 1).SaveToFile(f); }),
            (std::vector<std::uint8_t>{0xCE, 0x07, 0, 0, 7, 0, 3, 1}));
  TLastTransfer transfer;
  transfer.PlayerId = 1;
  transfer.BuyerId = 2;
  transfer.Price = 0x030405;
  transfer.Skill = 4;
  transfer.HumanBuyer = 1;
  transfer.DirectPurchase = 0;
  EXPECT_EQ(Written([&transfer](BinaryFile& f) { transfer.SaveToFile(f); }),
            (std::vector<std::uint8_t>{1, 0, 2, 0, 5, 4, 3, 0, 4, 0, 1, 0}));
  ExpectEveryCutFails(std::vector<std::uint8_t>{3, 4, 3, 2, 1, 6, 5},
                      [](BinaryFile& f) { TTeamEvent::LoadFromFile(f); });
  ExpectEveryCutFails(std::vector<std::uint8_t>{0xCE, 0x07, 0, 0, 7, 0, 3, 1},
                      [](BinaryFile& f) { TLastResult::LoadFromFile(f); });
}

}  // namespace
