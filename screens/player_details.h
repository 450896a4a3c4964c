#pragma once

#include <string_view>

class Image;
class Label;
class TPlayer;

// The labels of a player's details that the auction and the squad window
// both show.
struct PlayerDetailLabels {
  Label& Behaviour;
  Label& SeasonGoals;
  Label& GamesPlayed;
  Label& Goals;
  Label& RedCards;
  Label& Injuries;
  Label& Suspended;
  Label& Injured;
};

// His temperament, goals and career in plain decimal; "Suspenso por " and
// "Lesionado por " with "1 jogo" or "n jogos", shown only while they last.
void ShowPlayerDetails(const TPlayer& player, const PlayerDetailLabels& labels);

// Shows the flag of the country `code` in `image`, or hides the image when
// the country has no flag picture or it does not open.
void ShowFlag(Image& image, std::string_view code);
