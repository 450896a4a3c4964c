#pragma once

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
