#pragma once

#include <cstdint>
#include <string>

class BinaryFile;
class TCoach;
class TPlayer;
class TStadium;
class TTeam;
class TTorList;
class TTorObject;

// Every decision a person takes and every window the engine must show goes
// through this one interface. The game registers its windows at start-up;
// tests register scripted answers. Each operation names its window.
class GameUi {
 public:
  virtual ~GameUi() = default;

  // The object list window: one row per item of `list`. Answers the item
  // chosen by a double click (flag 4), else nil.
  virtual TTorObject* ShowObjectList(const std::string& title, std::int32_t columns,
                                     std::int32_t extra, std::int32_t flags, TTorList& list) = 0;
  // The coach profile window, which edits the coach's options; true on OK.
  virtual bool RunCoachProfile(TCoach& coach) = 0;
  // The observed-players window; answers a player whose club is to be shown,
  // or nil. It lets the coach go on only with 15 observed players or fewer.
  virtual TPlayer* ShowObservedPlayers(TCoach& coach) = 0;
  // The stadium window of a club; mayBuild allows building a stand.
  virtual void ShowStadium(TTeam& club, TStadium& stadium, bool mayBuild) = 0;

  // The progress window of loading, saving and building a league.
  virtual void SetProgress(std::int32_t position) = 0;
};

// The registered interface; throws std::logic_error when none is.
GameUi& Ui();
// Registers `ui` (not owned); nullptr unregisters.
void SetGameUi(GameUi* ui);
// Moves the progress window to the position reached in `file`.
void ShowFilePosition(const BinaryFile& file);
