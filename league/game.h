#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/bounded_text.h"
#include "foundation/tor_object.h"

class TReferee;
class TTeam;

enum GameKind : std::uint8_t { LeagueGame = 0, CupGameKind = 1, CaptionRow = 2 };

// One match of the current match day, or a caption row heading a division's
// block of matches.
class TGame : public TTorObject {
 public:
  // A match gets its attendance (which moves the home stadium's occupancy)
  // and a free referee with his favours; a cup match also enters both clubs'
  // calendars. A caption row has neither club.
  TGame(std::uint8_t kind, TTeam* home, TTeam* away, std::string_view caption,
        long double ticketPrice);

  // A caption row gives its caption; a match "home - away" for columns 0
  // and the home club alone for columns 1.
  std::string Describe(std::int32_t columns) const override;
  std::int32_t TextColor() const override;
  std::int32_t FillColor() const override;

  bool HasClubs() const { return Home != nullptr && Away != nullptr; }
  bool IsDraw() const;
  void ComputeAttendance();

  BoundedText<40> Caption;
  std::uint8_t Kind = LeagueGame;
  TTeam* Home = nullptr;
  TTeam* Away = nullptr;
  long double TicketPrice = 0;
  std::int32_t Attendance = 0;
  TTorList Events;  // TGameEvent, in the order they happened
  TReferee* Referee = nullptr;
  std::int16_t HomeFavour = 0;  // includes the home bonus of 2
  std::int16_t AwayFavour = 0;
  std::uint8_t ExtraTime = 0;
};

// The matches of a match day.
class TListOfGames : public TTorList {
 public:
  // Throws std::out_of_range outside the list.
  TGame* Games(int index) const;
};
