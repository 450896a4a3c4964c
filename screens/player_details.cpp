/*
 * Fills in the labels that describe one player and shows a country's flag in an image. The labels
 * arrive as references to the calling window's own controls, so captions and visibility change
 * there at once and nothing is kept here.
 */
#include "screens/player_details.h"

#include <cstdint>
#include <optional>
#include <string>

#include "foundation/country_flag.h"
#include "league/player.h"
#include "platform/file_error.h"
#include "platform/image.h"
#include "platform/label.h"

namespace {
// `what` brings its own trailing blank: 1 gives "Suspenso por 1 jogo", 3 gives "Suspenso por 3
// jogos", and 0 takes the plural too.
std::string AbsenceText(const char* what, std::int16_t matches) {
  return std::string(what) + (matches == 1 ? "1 jogo" : std::to_string(matches) + " jogos");
}

std::string TemperamentName(const TPlayer& player) {
  // A negative value becomes a huge index in this cast; the tests below turn it and values past
  // the table's end into an empty name.
  const auto temperament = static_cast<std::size_t>(player.Temperament);
  return player.Temperament >= 0 && temperament < TemperamentNames.size()
             ? TemperamentNames[temperament]
             : "";
}
}  // namespace

void ShowPlayerDetails(const TPlayer& player, const PlayerDetailLabels& labels) {
  labels.Behaviour.SetCaption(TemperamentName(player));
  labels.SeasonGoals.SetCaption(std::to_string(player.SeasonGoals));
  labels.GamesPlayed.SetCaption(std::to_string(player.CareerGames));
  labels.Goals.SetCaption(std::to_string(player.CareerGoals));
  labels.RedCards.SetCaption(std::to_string(player.CareerRedCards));
  labels.Injuries.SetCaption(std::to_string(player.CareerInjuries));
  labels.Suspended.SetCaption(AbsenceText("Suspenso por ", player.Suspension));
  labels.Suspended.SetVisible(player.Suspension > 0);
  labels.Injured.SetCaption(AbsenceText("Lesionado por ", player.Injury));
  labels.Injured.SetVisible(player.Injury > 0);
}

void ShowFlag(Image& image, std::string_view code) {
  image.SetVisible(false);
  const std::optional<std::string> flag = FlagFileName(code);
  if (!flag) return;
  try {
    image.LoadFromFile(*flag);
    image.SetVisible(true);
  } catch (const FileError&) {
    // A picture that does not open shows no flag.
  }
}
