/*
 * Holds one open team and a queue of player moves whose ownership passes between pending_ and
 * delivered_, while movedOut_ keeps plain pointers that own nothing. MovePlayer queues a player,
 * ExecuteTransfers hands over those bound for the open file, TeamSaved makes both final, and
 * DropTeam undoes what was not saved. Sequence numbers keep the queue in order of age.
 */
#include "editor/editor_session.h"

#include <algorithm>

#include "editor/team_file_names.h"

void TEditorSession::OpenTeam(std::unique_ptr<TEditorTeam> team, std::string file, bool modified) {
  DropTeam();
  team_ = std::move(team);
  file_ = std::move(file);
  modified_ = modified;
}

void TEditorSession::TeamSaved(std::string file) {
  file_ = std::move(file);
  modified_ = false;
  movedOut_.clear();
  delivered_.clear();
}

void TEditorSession::DropTeam() {
  for (const TPlayerTransfer* move : movedOut_) {
    // Erasing the entry also destroys the player it owns.
    std::erase_if(pending_, [move](const auto& transfer) { return transfer.get() == move; });
  }
  movedOut_.clear();
  // A returned transfer goes back by its age: with 2 and 5 waiting, number 3 lands between them.
  for (auto& arrival : delivered_) InsertPending(std::move(arrival));
  delivered_.clear();
  team_.reset();
  file_.clear();
  modified_ = false;
}

// Needs an open team, and `player` must be one of its players.
void TEditorSession::MovePlayer(TEditorPlayer& player, std::string_view toTeam,
                                std::string toFile) {
  auto transfer = std::make_unique<TPlayerTransfer>();
  transfer->FromTeam = team_->Attr.ShortName.str();
  transfer->ToTeam = toTeam;
  transfer->ToFile = std::move(toFile);
  transfer->Player = team_->Players.TakeOut(player);
  transfer->Sequence = nextSequence_++;
  // Taken before the move below empties `transfer`. The address stays good when pending_ grows,
  // since only the owning pointers are moved.
  movedOut_.push_back(transfer.get());
  pending_.push_back(std::move(transfer));
  modified_ = true;
}

std::vector<std::string> TEditorSession::ExecuteTransfers() {
  std::vector<std::string> arrived;
  if (!team_ || file_.empty()) return arrived;
  for (auto transfer = pending_.begin(); transfer != pending_.end();) {
    if (!SameFile((*transfer)->ToFile, file_)) {
      ++transfer;
      continue;
    }
    arrived.push_back((*transfer)->Player->Attr.DisplayName());
    // The team gets the original player and the transfer keeps a new one with the same attributes,
    // so edits made in the team do not reach the copy that a drop would queue again.
    auto asArrived = std::make_unique<TEditorPlayer>();
    asArrived->Attr = (*transfer)->Player->Attr;
    team_->Players.Append(std::move((*transfer)->Player));
    (*transfer)->Player = std::move(asArrived);
    delivered_.push_back(std::move(*transfer));
    transfer = pending_.erase(transfer);
    modified_ = true;
  }
  return arrived;
}

void TEditorSession::CancelOldestTransfer() {
  if (pending_.empty()) return;
  // Must come before the erase, which destroys the transfer this pointer names.
  ForgetMove(pending_.front().get());
  pending_.erase(pending_.begin());
}

void TEditorSession::DropAllTransfers() {
  movedOut_.clear();
  pending_.clear();
}

// Back among the pending transfers at the place of its age.
void TEditorSession::InsertPending(std::unique_ptr<TPlayerTransfer> transfer) {
  const auto place = std::find_if(pending_.begin(), pending_.end(), [&](const auto& other) {
    return other->Sequence > transfer->Sequence;
  });
  pending_.insert(place, std::move(transfer));
}

void TEditorSession::ForgetMove(const TPlayerTransfer* transfer) {
  std::erase(movedOut_, transfer);
}
