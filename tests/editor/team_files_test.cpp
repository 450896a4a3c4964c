/*
 * Checks how a team and its file find each other: the file name proposed when saving, the rows a
 * listing gives and the path a name leads to. The last two run on real files in an EQUIPAS folder
 * made afresh for each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "editor/team_file_names.h"
#include "editor/team_listing.h"
#include "editor_test_support.h"
#include "foundation/data_folder.h"
#include "platform/binary_file.h"
#include "platform/cp1252.h"

namespace {

TEST(TeamFileNames, TheSaveQuestionProposesTheFilesNameWithoutFolderOrExtension) {
  EXPECT_EQ(ProposedTeamFileName("/data/EQUIPAS/ALVORADA.tvt"), "ALVORADA");
  EXPECT_EQ(ProposedTeamFileName("/data/EQUIPAS/ribeira.eq"), "RIBEIRA");
  // The name starts after the last folder separator and ends at its first dot, so da.ta does not
  // count and GIL.BAK.tvt gives GIL.
  EXPECT_EQ(ProposedTeamFileName("/da.ta/EQUIPAS/GIL.BAK.tvt"), "GIL");
  EXPECT_EQ(ProposedTeamFileName(""), "");
}

class TeamListing : public EditorTest {};

TEST_F(TeamListing, EveryFileIsItsOwnRowAndUnreadableFilesAreLeftOut) {
  const std::string first = WriteTeam("FIRST", FixtureTeam("BENAVILA"));
  const std::string second = WriteTeam("SECOND", FixtureTeam("BENAVILA"));
  const std::string other = WriteTeam("OTHER", FixtureTeam("ACADEMICA"));
  // Cut inside its names, then one of a single byte: both skipped, the
  // listing goes on after them.
  std::vector<std::uint8_t> bytes = ReadWholeFile(other);
  bytes.resize(55);
  AtomicWriteFile(TeamPath("BROKEN"), bytes);
  AtomicWriteFile(TeamPath("AAA"), {1});

  const std::vector<TTeamRow> rows = ListTeams(kFormatTorvalo98);
  // Rows go by team name, not file name: OTHER.tvt holds ACADEMICA and comes first.
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].Name, "ACADEMICA");
  EXPECT_EQ(rows[0].File, other);
  EXPECT_EQ(rows[1].Name, "BENAVILA");
  EXPECT_EQ(rows[2].Name, "BENAVILA");
  EXPECT_NE(rows[1].File, rows[2].File);
  EXPECT_EQ(rows[1].File, first);
}

TEST_F(TeamListing, AnExistingFileIsFoundWhateverItsCase) {
  WriteTeam("gil", FixtureTeam("GIL VICENTE"));
  EXPECT_EQ(TeamFilePath("GIL"), TeamPath("gil"));
  // No file has this name, so the path keeps the case asked for.
  EXPECT_EQ(TeamFilePath("NEW"), TeamPath("NEW"));
}

}  // namespace
