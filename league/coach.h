#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "foundation/team_file_records.h"
#include "foundation/tor_object.h"
#include "league/game_lists.h"

class BinaryFile;
class TPlayer;
class TTeam;

// The management options of a human coach, one byte each.
enum CoachOption : int {
  ComputerSalariesNational = 0,  // 1: the computer manages his national players' salaries
  ComputerSalariesGroup = 1,     // 1: ... of his foreigners of the same country group
  ComputerSalariesForeign = 2,   // 1: ... of his other foreigners
  AuctionPurchases = 3,          // 0 offers for all, 1 not for the weaker, 2 no purchases
  HiddenOffers = 4,              // 1: his offers are hidden from the other coaches
};
using CoachOptions = std::array<std::uint8_t, 5>;
inline constexpr CoachOptions kDefaultCoachOptions = {0, 0, 0, 1, 0};

// Columns of the coach's row. With the sign bit set a human coach's name is
// not bold.
enum CoachColumn : std::uint32_t {
  CoachColName = 0x1,
  CoachColClub = 0x2,
  CoachColPoints = 0x4,
  CoachColHoliday = 0x10,
  CoachColTitles = 0x20,
  CoachColNeverBold = 0x80000000u,
};

// Observed players beyond this many open the observed-players window.
inline constexpr int kMaxObservedPlayers = 15;

// A coach of a running game, run by the computer or by a person.
class TCoach : public TTorObject {
 public:
  // Takes the next object id; a computer coach with an empty name.
  TCoach();
  // Reads a coach record of a saved game with its career lines into a new
  // coach of the game; keeps the stored id; Observed starts empty.
  static TCoach* LoadFromFile(BinaryFile& file);
  void SaveToFile(BinaryFile& file) const;

  std::string Describe(std::int32_t columns) const override;

  // Shows the career lines in the object list window, the last one selected.
  void ShowHistory();
  // A person takes this coach's decisions: human and not on holiday.
  bool IsActiveHuman() const;
  // The coach profile window, which edits Options; true when closed with OK.
  bool ShowProfile();

  // Appends the player; beyond 15 observed players runs the observed-players
  // window and answers its choice (a player whose club is to be shown), else nil.
  TPlayer* ObservePlayer(TPlayer* player);
  void UnobservePlayer(TPlayer* player);
  bool IsObserved(const TPlayer* player) const;
  TPlayer* ShowObservedPlayers();

  // After a result: the club must sack him.
  bool MustSackCoach(const TTeam& club) const;
  // He takes the club's job; an active human with a club is asked.
  bool AcceptsOffer(TTeam& club);

  std::int16_t Id = 0;
  std::uint8_t OnHoliday = 0;
  std::uint8_t Human = 0;
  TCoachAttr Attr;
  std::int16_t MatchesManaged = 0;  // at his present club, at most 32767
  std::int32_t Points = 0;          // ranking points
  TTorLimitedList History{100};     // TCoachEvent lines, oldest dropped
  std::int16_t LeagueTitles = 0;
  std::int16_t CupTitles = 0;
  CoachOptions Options = kDefaultCoachOptions;
  TListOfPlayers Observed;

 private:
  struct LoadTag {};
  explicit TCoach(LoadTag) {}
};
