#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "foundation/settings.h"
#include "league/currency.h"
#include "league/game_state.h"
#include "league/player.h"
#include "league/team.h"

// A new empty game in a currency of the table at inflation level 2.0, the
// running game and the price level being put back afterwards.
class FreshGame {
 public:
  explicit FreshGame(int currency = 0) : previous_(ReplaceGame(std::make_unique<GameState>())) {
    Game().CurrentCurrency = CurrencyTable[static_cast<std::size_t>(currency)];
    savedInflation_ = InflationLevel;
    InflationLevel = 2.0L;
  }
  ~FreshGame() {
    ReplaceGame(std::move(previous_));
    InflationLevel = savedInflation_;
  }
  FreshGame(const FreshGame&) = delete;
  FreshGame& operator=(const FreshGame&) = delete;

  // A club of the game, in the list of all clubs.
  static TTeam* NewClub(std::string_view shortName, std::string_view country = "POR") {
    TTeam* club = Game().New<TTeam>();
    club->Attr.ShortName = shortName;
    club->Attr.Country = country;
    Game().AllTeams.Add(club);
    return club;
  }

  // A fit, unselected player joining the club's squad.
  static TPlayer* NewPlayer(TTeam& club, std::uint8_t position, std::int16_t skill) {
    TPlayer* player = Game().New<TPlayer>();
    player->Attr.Position = position;
    player->Skill = skill;
    club.AddPlayer(player);
    Game().AllPlayers.Add(player);
    return player;
  }

 private:
  std::unique_ptr<GameState> previous_;
  long double savedInflation_ = 0;
};
