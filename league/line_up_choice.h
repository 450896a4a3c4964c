#pragma once

#include <array>
#include <cstdint>

class TTeam;

// The line-up a human coach picks on the preparation screen. The players
// carry it in their MatchStatus; these rules set and check it.

// A formation of the screen's menu: one goalkeeper and these outfield lines.
struct Formation {
  const char* Caption;  // "3-3-4"
  std::int16_t Defenders;
  std::int16_t Midfielders;
  std::int16_t Forwards;
};
// The twelve formations in menu order ("3-3-4" to "6-4-0").
extern const std::array<Formation, 12> Formations;

// The squad has a fit goalkeeper and enough fit players for every line.
bool FormationAvailable(const TTeam& club, const Formation& formation);

// Whether the line-up may play: no injured, suspended or sold player selected,
// exactly one goalkeeper on the pitch, every fit outfield player up to ten on
// the pitch, at most five substitutes. Sets SubstitutionsLeft to the
// substitutes, at most three, whatever the answer.
bool CheckSelection(TTeam& club);

// A new line-up by wanted numbers per position: nobody selected, the squad
// shuffled so that equals are drawn at random, SelectLineUp, and the squad
// back in PlayerOrder.
void SelectPlayers(TTeam& club, std::int16_t goalkeepers, std::int16_t defenders,
                   std::int16_t midfielders, std::int16_t forwards, bool bench);
void SelectFormation(TTeam& club, const Formation& formation);
// "Melhores": a goalkeeper and the ten best outfield players, whatever their
// positions, and the bench.
void SelectBest(TTeam& club);
// "Automático": a core in every line (three of a line of four or more, one
// fewer than the line's players otherwise), filled up with the best.
void SelectAutomatic(TTeam& club);
// The core of a line of `players` squad players.
std::int16_t LineCore(int players);
