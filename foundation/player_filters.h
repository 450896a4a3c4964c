#pragma once

#include <string_view>

class TPlayerAttr;

// Tests a team check counts players with.

// `what` 0 to 3: plays in that position; kOutfieldPositions: an outfield
// player (positions 1 to 3); kAnyPosition: every player; anything else: none.
inline constexpr int kOutfieldPositions = 21;
inline constexpr int kAnyPosition = 5;
bool IsPlayerInPosition(const TPlayerAttr& player, int what);
// Foreign to a club of `clubCountry`: neither its country nor one of its group.
bool IsForeignPlayer(const TPlayerAttr& player, std::string_view clubCountry);
