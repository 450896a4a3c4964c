#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class Image;

// Pieces the windows that show a player or a club share.

// "Suspenso por 1 jogo", "Lesionado por 3 jogos": `what` ends with a blank.
std::string AbsenceText(std::string_view what, std::int16_t matches);

// Shows the flag of the country `code` in `image`, or hides the image when
// the country has no flag picture or it does not open.
void ShowFlag(Image& image, std::string_view code);
