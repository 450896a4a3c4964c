/*
 * Words a player's absence and his temperament for display; a temperament outside the name table
 * gives an empty text instead of an index past its end.
 */
#include "screens/player_texts.h"

#include "league/player.h"

std::string AbsenceText(const char* what, std::int16_t matches) {
  return std::string(what) + (matches == 1 ? "1 jogo" : std::to_string(matches) + " jogos");
}

std::string TemperamentName(const TPlayer& player) {
  const auto temperament = static_cast<std::size_t>(player.Temperament);
  return player.Temperament >= 0 && temperament < TemperamentNames.size()
             ? TemperamentNames[temperament]
             : "";
}
