/*
 * Checks the list of referees: reading it from its text file, saving one referee, and choosing one
 * for a match. The file tests write their own referee.txe into a test folder and look at the
 * messages shown and at StartAborted. The choosing tests depend on order, because each successful
 * choice takes its referee out of the free ones for the calls that follow.
 */
#include "league/referee.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/country.h"
#include "foundation/country_test_support.h"
#include "league/fresh_game.h"
#include "league/team.h"
#include "platform/binary_file.h"
#include "platform/cp1252.h"
#include "platform/file_error.h"

namespace {

class RefereeFile : public ::testing::Test {
 protected:
  void WriteRefereeFile(const std::vector<std::string>& entries, const char* name = "referee.txe") {
    // The first entry is the header that the loader checks; the rest are referees, a country code
    // followed by a name.
    WriteListFile(world.folder / name, entries);
  }

  CountryWorld world;
  FreshGame game;
  TListOfReferees referees;
};

TEST_F(RefereeFile, ReadsCodeAndNameOfEveryEntry) {
  const std::string longName(45, 'x');
  WriteRefereeFile({"Referee", "POR João Pinto"_cp, "ES", "", "FRA " + longName});
  ASSERT_TRUE(referees.LoadFromRefereeFile());
  ASSERT_EQ(referees.Count(), 3);
  EXPECT_EQ(referees.Referees(0)->Attr.Country, "POR");
  EXPECT_EQ(referees.Referees(0)->Attr.Name, "João Pinto"_cp);
  // An entry with nothing after its code still makes a referee, with an empty name.
  EXPECT_EQ(referees.Referees(1)->Attr.Country, "ES");
  EXPECT_EQ(referees.Referees(1)->Attr.Name, "");
  // Names are cut to 40 characters, so 5 of the 45 are dropped.
  EXPECT_EQ(referees.Referees(2)->Attr.Name, longName.substr(0, 40));
  // The referees are the first objects of a new game.
  EXPECT_EQ(referees.Referees(0)->Id, 1);
  EXPECT_EQ(referees.Referees(2)->Id, 3);
  EXPECT_EQ(referees.Referees(2)->Free, 1);
  EXPECT_FALSE(StartAborted);
  EXPECT_TRUE(world.messages.shown.empty());
}

// The loader looks for "referee.txe" and must find the file written in capitals.
TEST_F(RefereeFile, IsFoundWhateverTheCaseOfItsName) {
  WriteRefereeFile({"Referee", "POR Pinto"}, "REFEREE.TXE");
  EXPECT_TRUE(referees.LoadFromRefereeFile());
  EXPECT_EQ(referees.Count(), 1);
}

TEST_F(RefereeFile, AnUnusableFileIsToldAndAbortsTheStart) {
  // The case without a file has to come first, because the later ones leave a file in the folder.
  // The header, unlike the file's name, must match in case: "referee" is refused.
  const struct {
    std::vector<std::string> entries;  // none: no file at all
    const char* caption;
  } cases[] = {
      {{}, "Ficheiro não encontrado"_cp},
      {{"referee", "POR Pinto"}, "Ficheiro inválido"_cp},
      {{"Country", "POR Pinto"}, "Ficheiro inválido"_cp},
  };
  for (const auto& c : cases) {
    if (!c.entries.empty()) WriteRefereeFile(c.entries);
    // StartAborted is global and stays set after a failure, so it is cleared for each case.
    StartAborted = false;
    world.messages.shown.clear();
    EXPECT_FALSE(referees.LoadFromRefereeFile()) << c.caption;
    EXPECT_TRUE(StartAborted);
    EXPECT_EQ(referees.Count(), 0);
    ASSERT_EQ(world.messages.shown.size(), 1u);
    EXPECT_EQ(world.messages.shown[0].first, c.caption);
    EXPECT_EQ(world.messages.shown[0].second, "referee.txe");
  }
  // A file that ends before its header is complete is invalid too.
  BinaryFile file = BinaryFile::CreateWrite(world.folder / "referee.txe");
  file.WriteU8(7);
  file.Commit();
  world.messages.shown.clear();
  EXPECT_FALSE(referees.LoadFromRefereeFile());
  EXPECT_EQ(world.messages.shown.at(0).first, "Ficheiro inválido"_cp);
}

// The header is intact here, so the file is not reported as invalid with a message; the missing
// last byte surfaces as an exception from the reader.
TEST_F(RefereeFile, AnEntryCutShortIsAFileError) {
  WriteRefereeFile({"Referee", "POR Pinto"});
  BinaryFile file = BinaryFile::OpenRead(world.folder / "referee.txe");
  std::vector<std::uint8_t> bytes = file.Bytes();
  ASSERT_FALSE(bytes.empty());
  bytes.pop_back();
  BinaryFile cut = BinaryFile::CreateWrite(world.folder / "referee.txe");
  cut.WriteBytes(bytes.data(), bytes.size());
  cut.Commit();
  EXPECT_THROW(referees.LoadFromRefereeFile(), FileError);
}

TEST_F(RefereeFile, RecordReadsBackWithItsIdAndShowsTheCountry) {
  TReferee* referee = Game().New<TReferee>("Jorge Carvalhal", "POR");
  referee->Free = 0;
  BinaryFile out = BinaryFile::CreateWrite("jogo.t98");
  referee->SaveToFile(out);
  // The bytes come straight from the writer's buffer, so nothing has to be committed to disk.
  BinaryFile in = BinaryFile::FromBytes("jogo.t98", out.Bytes());
  const TReferee* read = TReferee::LoadFromFile(in);
  EXPECT_TRUE(in.AtEnd());
  EXPECT_EQ(read->Id, referee->Id);
  EXPECT_EQ(read->Free, 0);
  EXPECT_EQ(read->Attr.Name, "Jorge Carvalhal");
  EXPECT_EQ(read->NameWithCountry(), "Jorge Carvalhal (Portugal)");
  // The row starts with a zero byte, built as a one-character string because a literal would end
  // at it.
  EXPECT_EQ(read->Describe(0), std::string(1, '\0') + "Jorge Carvalhal (Portugal)\t");

  const TReferee unknown("Zeca", "XYZ");
  // A code that the country table does not know leaves the name alone, without empty brackets.
  EXPECT_EQ(unknown.NameWithCountry(), "Zeca");

  BinaryFile cut = BinaryFile::FromBytes("jogo.t98", {out.Bytes().begin(), out.Bytes().end() - 1});
  EXPECT_THROW(TReferee::LoadFromFile(cut), FileError);
}

class ChoosingReferees : public ::testing::Test {
 protected:
  // One referee per code, in this order, all free.
  void Officials(std::initializer_list<const char*> codes) {
    for (const char* code : codes) referees.Add(Game().New<TReferee>(code, code));
  }
  // Each call has a side effect: the referee returned is no longer free, so repeated calls walk
  // down the list of preferences.
  std::string Chosen(const TTeam& home, const TTeam& away) {
    const TReferee* referee = referees.ChooseReferee(home, away);
    return referee == nullptr ? "none" : referee->Attr.Country.str();
  }

  // Declared before the clubs because members are built in this order and the clubs need a running
  // game.
  FreshGame game;
  TListOfReferees referees;
  TTeam* vilarinho = FreshGame::NewClub("Vilarinho", "POR");
  TTeam* braga = FreshGame::NewClub("Braga", "POR");
  TTeam* betis = FreshGame::NewClub("Betis", "ESP");
};

TEST_F(ChoosingReferees, PrefersTheClubsOwnCountryThenAThirdOne) {
  Officials({"ESP", "FRA", "POR", "POR"});
  EXPECT_EQ(Chosen(*vilarinho, *braga), "POR");
  // Among equals the first in the list is taken, here index 2, although the Spanish and French
  // referees stand before him.
  EXPECT_EQ(referees.Referees(2)->Free, 0);
  EXPECT_EQ(Chosen(*vilarinho, *braga), "POR");
  // Both clubs are Portuguese, so Spain counts as a third country here; in a game against Betis it
  // would be barred.
  EXPECT_EQ(Chosen(*vilarinho, *braga), "ESP");  // no Portuguese referee left
  EXPECT_EQ(Chosen(*vilarinho, *braga), "FRA");
  EXPECT_EQ(Chosen(*vilarinho, *braga), "none");
}

TEST_F(ChoosingReferees, NeverGivesAClubsOwnCountryToAnInternationalGame) {
  Officials({"POR", "ESP", "POR"});
  EXPECT_EQ(Chosen(*vilarinho, *betis), "none");
  // A choice that finds nobody must leave all referees free for other matches.
  for (Handle item : referees.Handles()) EXPECT_EQ(static_cast<TReferee*>(item)->Free, 1);
  Officials({"ITA"});
  // The clubs are swapped, so the rule is checked with either country at home.
  EXPECT_EQ(Chosen(*betis, *vilarinho), "ITA");
}

}  // namespace
