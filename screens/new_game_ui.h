#pragma once

#include <cstddef>
#include <string>

// The windows that open a game, which the game's GameUi forwards to: the
// saved-game dialog, the country selection, the currency and the human
// players. The first and the last are kept in their globals; the country
// selection and the currency serve once and are destroyed.
class NewGameUi {
 public:
  bool RunSelectGame(std::string& name);
  bool SelectCountries();
  std::size_t ChooseCurrency();
  void GetHumanPlayers();
};
