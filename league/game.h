#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/bounded_text.h"
#include "foundation/tor_object.h"
#include "league/game_event.h"
#include "league/match_row.h"

class BinaryFile;
class TPlayer;
class TReferee;
class TTeam;

enum GameKind : std::uint8_t { LeagueGame = 0, CupGameKind = 1, CaptionRow = 2 };

// Why a substitution window opens for a club of a match.
enum SubstitutionReason : std::int16_t {
  ClubClicked = 1,    // the club's name was clicked on the match-day window
  PlayerInjured = 2,  // the forced substitution of the injured player
  GoalkeeperSentOff = 3,
  SubstitutionBreak = 4,  // half time, or the start of extra time
};

// The rows of the match-day window, a page of them at a time.
inline constexpr int kRowsPerPage = 20;

// One match of the current match day, or a caption row heading a division's
// block of matches.
class TGame : public TTorObject {
 public:
  // A match gets its attendance (which moves the home stadium's occupancy)
  // and a free referee with his favours; a cup match also enters both clubs'
  // calendars. A caption row has neither club.
  TGame(GameKind kind, TTeam* home, TTeam* away, std::string_view caption, long double ticketPrice);

  // A caption row gives its caption; a match "home - away" for columns 0
  // and the home club alone for columns 1.
  std::string Describe(std::int32_t columns) const override;
  std::int32_t TextColor() const override;
  std::int32_t FillColor() const override;

  // Reads a game record of the saved game into a new game of the running
  // game, clubs and referee looked up by id (0 for none), with no events.
  // Throws FileError on a short file or an unknown kind.
  static TGame* LoadFromFile(BinaryFile& file);
  void SaveToFile(BinaryFile& file) const;

  bool HasClubs() const { return Home != nullptr && Away != nullptr; }
  bool IsDraw() const;
  void ComputeAttendance();

  // The pre-match step of the home club, then (unless the person quit) of
  // the away club; nothing for a caption row.
  void PrepareTeams(std::int16_t round);
  // Books the result of a match: gate money, calendars, the league table or
  // the cup, coach points and sackings, form, wages and interest, absences,
  // the last result; frees the referee. Clears both clubs, so a finished row
  // books nothing again.
  void Finish();
  // The substitution window of the club of `side`, for `reason`; the injured
  // player goes to the forced substitution.
  void NotifyHuman(GameSide side, SubstitutionReason reason, TPlayer* player);

  // One minute of the match: a goal, else a red card, else an injury, else
  // (except in minutes 46 and 91) an annulment of the last minute's goal;
  // then the trend drift. True when an event happened; its row has been
  // shown already.
  bool RunMinute(std::int16_t minute);
  // The parts of a minute; each is true when its event happened.
  bool PlayMinute(std::int16_t minute);
  bool TryRedCard(std::int16_t minute);
  bool TryInjury(std::int16_t minute);
  bool TryAnnulGoal(std::int16_t minute);
  void NudgeTrends();

  // The row of this match on `page` of the match-day window (its place in
  // the day's list decides where); nothing for a row of another page, a
  // row that is not in the list or a finished match.
  RowPicture DrawRow(std::int16_t page, int screenWidth, int screenHeight) const;

  BoundedText<40> Caption;
  GameKind Kind = LeagueGame;
  TTeam* Home = nullptr;
  TTeam* Away = nullptr;
  long double TicketPrice = 0;
  std::int32_t Attendance = 0;
  TTorList Events;  // TGameEvent, in the order they happened
  TReferee* Referee = nullptr;
  std::int16_t HomeFavour = 0;  // includes the home bonus of 2
  std::int16_t AwayFavour = 0;
  std::uint8_t ExtraTime = 0;

 private:
  TTeam* Club(GameSide side) const { return side == HomeSide ? Home : Away; }
  TGameEvent* LastEvent() const;
  bool EitherCoachActiveHuman() const;
  // Records the event and shows it on the match-day screen.
  void AddEvent(GameSide side, std::int16_t minute, GameEventKind kind, const TPlayer& player);
  // A player sent off or injured: the event, and his replacement by the
  // person or by the computer.
  void LosePlayer(GameSide side, std::int16_t minute, GameEventKind kind, TPlayer& player);
  void FinishLeagueMatch();
  void FinishCupMatch();

  struct LoadTag {};
  explicit TGame(LoadTag) {}
};

// The matches of a match day.
class TListOfGames : public TTorList {
 public:
  // The match-day section of the saved game: a signed 16-bit count, then the
  // game records. Throws FileError on a short or damaged file.
  void LoadFromFile(BinaryFile& file);
  void SaveToFile(BinaryFile& file) const;

  // Throws std::out_of_range outside the list.
  TGame* Games(int index) const;
  // Prepares the clubs of every match in list order until the person quits.
  void PrepareAll(std::int16_t round);
  // Minute 90 of a cup day: every decided match is finished and leaves the
  // list; the level ones go to extra time.
  void EndOfRegularTime();
};
