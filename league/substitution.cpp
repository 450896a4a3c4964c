/*
 * Decides who may replace whom during a match and carries the change out. MayComeOn only answers,
 * while MakeSubstitution changes the players and the club without checking anything.
 * AutoSubstitute picks its own pair from the squad, in squad order, and goes straight to
 * MakeSubstitution.
 */
#include "league/substitution.h"

#include "league/game_lists.h"
#include "league/player.h"
#include "league/team.h"

namespace {
// The first bench player in squad order who is a goalkeeper exactly when
// `goalkeeper` says so.
TPlayer* FirstOnBench(const TListOfPlayers& squad, bool goalkeeper) {
  for (const Handle item : squad.Handles()) {
    auto* player = static_cast<TPlayer*>(item);
    if (player != nullptr && player->MatchStatus == Substitute &&
        player->IsGoalkeeper() == goalkeeper)
      return player;
  }
  return nullptr;
}

TPlayer* LastOnPitch(const TListOfPlayers& squad) {
  const auto& players = squad.Handles();
  for (auto item = players.rbegin(); item != players.rend(); ++item) {
    auto* player = static_cast<TPlayer*>(*item);
    if (player != nullptr && player->MatchStatus == OnPitch) return player;
  }
  return nullptr;
}
}  // namespace

bool MayComeOn(const TTeam& club, const TPlayer& out, const TPlayer& in,
               SubstitutionReason reason) {
  const bool injured = reason == PlayerInjured;
  if (club.SubstitutionsLeft <= 0 || in.MatchStatus != Substitute ||
      (out.MatchStatus != OnPitch && !injured))
    return false;
  if (out.IsGoalkeeper() == in.IsGoalkeeper()) return true;
  if (reason == GoalkeeperSentOff) return in.IsGoalkeeper();
  // An outfield player may thus replace an injured goalkeeper. The reverse stays barred, since a
  // goalkeeper coming off the bench is himself found there.
  return injured && FirstOnBench(club.Squad, true) == nullptr;
}

void MakeSubstitution(TTeam& club, TPlayer& out, TPlayer& in) {
  // Both statuses must change before ComputeLineStrength, which sums the players on the pitch.
  // NotSelected rather than Substitute keeps the outgoing player from passing MayComeOn again.
  out.MatchStatus = NotSelected;
  in.MatchStatus = OnPitch;
  ++in.CareerGames;
  --club.SubstitutionsLeft;
  club.ComputeLineStrength();
}

// An injured player is replaced only by his own kind, and a sent-off outfield player by nobody:
// both pointers then stay null and the answer is false.
bool TTeam::AutoSubstitute(TPlayer& player, AutoSubstituteMode mode) {
  if (SubstitutionsLeft <= 0) return false;
  TPlayer* incoming = nullptr;
  TPlayer* outgoing = nullptr;
  if (mode == ReplaceInjured) {
    incoming = FirstOnBench(Squad, player.IsGoalkeeper());
    outgoing = &player;
  } else if (mode == ReplaceSentOff && player.IsGoalkeeper()) {
    // A goalkeeper comes on for the last player on the pitch.
    incoming = FirstOnBench(Squad, true);
    if (incoming != nullptr) outgoing = LastOnPitch(Squad);
  }
  if (incoming == nullptr || outgoing == nullptr) return false;
  MakeSubstitution(*this, *outgoing, *incoming);
  return true;
}
