#pragma once

#include <cstdint>
#include <string>

class TPlayer;

// The texts of a player's details that the auction and the squad window show.

// "Suspenso por " or "Lesionado por " followed by "1 jogo" or "n jogos".
std::string AbsenceText(const char* what, std::int16_t matches);
// The name of his temperament; empty for a value that names none.
std::string TemperamentName(const TPlayer& player);
