#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "editor/player_transfer.h"
#include "foundation/editor_team.h"

// What the editor works on: the open team with its file, and the players on
// their way to other team files.
//
// No move duplicates or loses a player. A pending transfer is delivered only
// into its destination's own file; when a team is dropped with changes not
// saved, the moves made from it are taken back (its file still holds those
// players) and the players it received wait again for their delivery.
class TEditorSession {
 public:
  TEditorSession() = default;
  TEditorSession(const TEditorSession&) = delete;
  TEditorSession& operator=(const TEditorSession&) = delete;

  TEditorTeam* CurrentTeam() const { return team_.get(); }
  // The current team's file; empty when it has none yet.
  const std::string& CurrentTeamFile() const { return file_; }
  bool TeamModified() const { return modified_; }
  void MarkModified() { modified_ = true; }

  // Makes `team` the current team, read from `file` (or to be saved there),
  // in place of the one open before, which is dropped.
  void OpenTeam(std::unique_ptr<TEditorTeam> team, std::string file, bool modified);
  // The current team has been written to `file`: its moves and arrivals are
  // final.
  void TeamSaved(std::string file);
  // Closes the current team; what was not saved is taken back.
  void DropTeam();

  const std::vector<std::unique_ptr<TPlayerTransfer>>& PendingTransfers() const { return pending_; }
  // Takes `player` out of the current team into a new pending transfer to
  // the team `toTeam` of the file `toFile`.
  void MovePlayer(TEditorPlayer& player, std::string_view toTeam, std::string toFile);
  // Delivers into the current team, in the order they were made, the
  // transfers whose destination is its file; answers the display names of
  // the players delivered.
  std::vector<std::string> ExecuteTransfers();
  // Destroys the oldest pending transfer and its player.
  void CancelOldestTransfer();
  // Destroys every pending transfer (the end of the run).
  void DropAllTransfers();

 private:
  void InsertPending(std::unique_ptr<TPlayerTransfer> transfer);
  void ForgetMove(const TPlayerTransfer* transfer);

  std::unique_ptr<TEditorTeam> team_;
  std::string file_;
  bool modified_ = false;
  std::vector<std::unique_ptr<TPlayerTransfer>> pending_;
  // The pending transfers made from the current team since it was opened or
  // saved.
  std::vector<const TPlayerTransfer*> movedOut_;
  // The transfers delivered into the current team since then, each with a
  // copy of its player as he arrived.
  std::vector<std::unique_ptr<TPlayerTransfer>> delivered_;
  std::uint32_t nextSequence_ = 1;
};
