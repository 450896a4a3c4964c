#pragma once

class TCoach;
class TPlayer;
class TTeam;

// The windows of squads and coaches that the game's GameUi and the other
// windows open: the squad window, the player search, the observed players
// and the coach manager. Each window is made at start-up and kept in its
// global.
class SquadUi {
 public:
  // The squad window of `club` with `player` selected (nil for none), seen
  // by `viewer`, the club of the coach who looks; nil only looks.
  void RunSquad(TTeam& club, TPlayer* player, TTeam* viewer);
  // Answer a player whose club the coach wants to see, or nil.
  TPlayer* ShowObservedPlayers(TCoach& coach);
  TPlayer* FindPlayer(TTeam& viewer);
  void RunCoachManager();
};
