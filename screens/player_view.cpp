/*
 * Words an absence counted in matches and puts a country's flag into an image.
 */
#include "screens/player_view.h"

#include <optional>

#include "foundation/country_flag.h"
#include "platform/file_error.h"
#include "platform/image.h"

std::string AbsenceText(std::string_view what, std::int16_t matches) {
  return std::string(what) + (matches == 1 ? "1 jogo" : std::to_string(matches) + " jogos");
}

void ShowFlag(Image& image, std::string_view code) {
  // Hidden before the lookup, so a missing picture cannot leave the flag of the country shown
  // before.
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
