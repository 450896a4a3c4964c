/*
 * Checks how TEditorSession carries players between teams, without any window. The session holds
 * the current team and a list of pending transfers, each bound to the path of its destination
 * file. A move runs through OpenTeam, MovePlayer, TeamSaved and DropTeam for the source, then
 * OpenTeam, ExecuteTransfers and TeamSaved for the destination. DropTeam without TeamSaved before
 * it takes back what that team did. The teams are built in memory and the paths serve only as
 * keys.
 */
#include "editor/editor_session.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/temp_folder.h"

namespace {

// The caller owns the team until OpenTeam takes it over. Players keep the order given.
std::unique_ptr<TEditorTeam> Team(const std::string& shortName,
                                  const std::vector<std::string>& players) {
  auto team = std::make_unique<TEditorTeam>();
  team->Attr.ShortName = shortName;
  for (const std::string& name : players) {
    auto player = std::make_unique<TEditorPlayer>();
    player->Attr.SetName(name);
    team->Players.Append(std::move(player));
  }
  return team;
}

std::vector<std::string> Names(const TEditorTeam& team) {
  std::vector<std::string> names;
  for (int i = 0; i < team.Players.Count(); ++i)
    names.push_back(team.Players.Player(i).Attr.PlainName());
  return names;
}

// Oldest transfer first, which is also the order of delivery.
std::vector<std::string> PendingNames(const TEditorSession& session) {
  std::vector<std::string> names;
  for (const auto& transfer : session.PendingTransfers())
    names.push_back(transfer->Player->Attr.PlainName());
  return names;
}

// Teams A (Ana, Rui), B and C in files of their own.
class SessionTest : public testing::Test {
 protected:
  // Declared ahead of the paths because members are initialised in this order and the paths are
  // built from it.
  TempFolder folder;
  std::string fileA = folder / "A.tvt";
  std::string fileB = folder / "B.tvt";
  std::string fileC = folder / "C.tvt";

  // Opens A and moves `player` to B.
  void MoveFromAToB(const std::string& player) {
    session.OpenTeam(Team("A", {"Ana", "Rui"}), fileA, false);
    TEditorTeam& a = *session.CurrentTeam();
    for (int i = 0; i < a.Players.Count(); ++i)
      if (a.Players.Player(i).Attr.PlainName() == player) {
        // Returns at once, since the move takes the player out of the list being looped over.
        session.MovePlayer(a.Players.Player(i), "B", fileB);
        return;
      }
    FAIL() << "no player " << player;
  }

  TEditorSession session;
};

TEST_F(SessionTest, AMoveIsDeliveredByTheDestinationsFileWhateverItsNameIsNow) {
  MoveFromAToB("Rui");
  EXPECT_TRUE(session.TeamModified());
  EXPECT_EQ(Names(*session.CurrentTeam()), std::vector<std::string>{"Ana"});
  // Saving first makes the move final for A. Without it DropTeam would take the transfer back.
  session.TeamSaved(fileA);
  session.DropTeam();

  // Another file with the destination's old name receives nothing.
  session.OpenTeam(Team("B", {}), fileC, false);
  // The short name matches but the path does not, and the path decides.
  EXPECT_TRUE(session.ExecuteTransfers().empty());
  EXPECT_FALSE(session.TeamModified());
  // The destination, renamed since, receives him.
  session.OpenTeam(Team("BETA", {"Ze"}), fileB, false);
  EXPECT_EQ(session.ExecuteTransfers(), std::vector<std::string>{"Rui"});
  EXPECT_EQ(Names(*session.CurrentTeam()), (std::vector<std::string>{"Ze", "Rui"}));
  EXPECT_TRUE(session.TeamModified());
  EXPECT_TRUE(session.PendingTransfers().empty());
}

TEST_F(SessionTest, DiscardingTheSourceTakesItsMovesBack) {
  MoveFromAToB("Rui");
  session.DropTeam();  // not saved: A's file still holds Rui
  // Keeping the transfer would put Rui in both A's file and B's.
  EXPECT_TRUE(session.PendingTransfers().empty());
  EXPECT_EQ(session.CurrentTeam(), nullptr);
}

TEST_F(SessionTest, DiscardingADestinationPutsItsArrivalsBackAsTheyCameInTheirOrder) {
  MoveFromAToB("Ana");
  session.TeamSaved(fileA);
  session.DropTeam();
  session.OpenTeam(Team("C", {"Teo"}), fileC, false);
  session.MovePlayer(session.CurrentTeam()->Players.Player(0), "B", fileB);
  session.TeamSaved(fileC);
  session.DropTeam();
  // Two transfers from different sources now wait for the same file.
  ASSERT_EQ(PendingNames(session), (std::vector<std::string>{"Ana", "Teo"}));

  session.OpenTeam(Team("B", {"Ze"}), fileB, false);
  // B now holds Ze, Ana and Teo, so index 1 below is Ana.
  session.ExecuteTransfers();
  TEditorTeam& b = *session.CurrentTeam();
  b.Players.Player(1).Attr.SetName("Ana Maria");  // changed after arrival
  // And moved on to C: taking that move back must not make him twice.
  session.MovePlayer(b.Players.Player(1), "C", fileC);
  // B was not saved, so its move to C is undone and both arrivals become pending again.
  session.DropTeam();

  // Ana is back once, under the name she came with and ahead of Teo; the change to Ana Maria went
  // with the discarded team.
  EXPECT_EQ(PendingNames(session), (std::vector<std::string>{"Ana", "Teo"}));
  session.OpenTeam(Team("B", {"Ze"}), fileB, false);
  session.ExecuteTransfers();
  EXPECT_EQ(Names(*session.CurrentTeam()), (std::vector<std::string>{"Ze", "Ana", "Teo"}));
}

TEST_F(SessionTest, ASavedTeamKeepsItsMovesAndArrivals) {
  MoveFromAToB("Rui");
  session.TeamSaved(fileA);
  session.DropTeam();
  session.OpenTeam(Team("B", {}), fileB, false);
  session.ExecuteTransfers();
  // Saving settles the arrivals: the DropTeam that follows no longer puts Rui back among the
  // pending.
  session.TeamSaved(fileB);
  EXPECT_FALSE(session.TeamModified());
  session.DropTeam();
  EXPECT_TRUE(session.PendingTransfers().empty());
}

TEST_F(SessionTest, CancellingTheOldestTransferDropsOnlyIt) {
  MoveFromAToB("Ana");
  // With Ana gone, index 0 is now Rui, so the list holds Ana for B and then Rui for C.
  session.MovePlayer(session.CurrentTeam()->Players.Player(0), "C", fileC);
  session.TeamSaved(fileA);
  session.CancelOldestTransfer();
  EXPECT_EQ(PendingNames(session), std::vector<std::string>{"Rui"});
}

}  // namespace
