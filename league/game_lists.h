#pragma once

#include <cstdint>
#include <string_view>

#include "foundation/tor_object.h"

class BinaryFile;
enum GameKind : std::uint8_t;  // league/game.h
class TCoach;
class TPlayer;
class TTeam;

// Calls action(T&) for every item of the list that is not nil, in list
// order, without packing the list.
template <class T, class Action>
void ForEachItem(const TTorList& list, Action action) {
  for (const Handle item : list.Handles())
    if (item != nullptr) action(*static_cast<T*>(item));
}

// The clubs of a list (all clubs, the cup, a division). Items are club handles
// shared with the list of all clubs; the list owns none of them.
class TListOfTeams : public TTorList {
 public:
  // The sections of the saved game: a signed 16-bit count, then the clubs,
  // each a whole club record (the clubs of the game, read as new clubs) or
  // its id (the cup, turned into the handles of the list of all clubs, nil
  // when no club has that id). A nil item left by an unknown id is not
  // written. The readers throw FileError on a short or damaged file.
  void LoadFromFile(BinaryFile& file);
  void SaveToFile(BinaryFile& file) const;
  void LoadIdsFromFile(BinaryFile& file);
  void SaveIdsToFile(BinaryFile& file) const;
  // The clubs of the list, nil items left out.
  std::int16_t ClubCount() const;

  // Throws std::out_of_range outside the list.
  TTeam* Teams(int index) const;
  // Clubs whose coach is a human not on holiday; packs the list.
  std::int16_t CountActiveHumans();
  // Appends to the day's games, at one ticket price for all: a caption row
  // when `header` is not empty, then `count` games (half the list when 0),
  // the club at 2g at home against the one at 2g + 1.
  void MakeGames(GameKind kind, std::string_view caption, std::string_view header,
                 std::int16_t count);
};

// The weights of TListOfPlayers::PickWeighted.
enum PickWeight : std::int16_t {
  SkillWeight = 1,
  ScorerWeight = 2,  // position squared, skill and penalty ability; goalkeepers 0
  TemperamentWeight = 3,
  InjuryPronenessWeight = 4,
};
// The filters of TListOfPlayers::PickWeighted; any other passes nobody.
enum PickFilter : std::int16_t { OnPitchOnly = 1 };

// Players of a squad, of a coach's observed list or of the whole game.
// Players are saved with their clubs; the list itself is not.
class TListOfPlayers : public TTorList {
 public:
  // Each position's count of players neither injured nor suspended reaches
  // its wanted number (0 or less is always met).
  bool HasFitPlayers(std::int16_t goalkeepers, std::int16_t defenders, std::int16_t midfielders,
                     std::int16_t forwards) const;
  // Nil at or beyond the end; a negative index throws std::out_of_range.
  TPlayer* Players(int index) const;
  // A player passing `filter`, drawn by the weight `mode` gives him among
  // the weights of the whole list; nil when the draw falls on a player who
  // does not pass, or every weight is 0.
  TPlayer* PickWeighted(PickWeight mode, PickFilter filter) const;
};

// Every coach of the game, employed or not, computer or human.
class TListOfCoaches : public TTorList {
 public:
  // A signed 16-bit count, then that many coach records (new coaches).
  void LoadFromFile(BinaryFile& file);
  void SaveToFile(BinaryFile& file) const;

  // Throws std::out_of_range outside the list.
  TCoach* Coaches(int index) const;
};
