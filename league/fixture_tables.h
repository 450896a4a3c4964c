#pragma once

#include <array>
#include <cstdint>

// The pairings of a league division of eight clubs over its 14 rounds, keyed
// by a club's index in its division at the start of the season.
constexpr int kClubsPerDivision = 8;
constexpr int kLeagueRounds = 14;

using FixtureTable = std::array<std::array<std::int8_t, kLeagueRounds>, kClubsPerDivision>;

// Row i: the slot (1 to 8) of club i in each round's pairing order; the clubs
// sorted by slot play first against second, third against fourth, and so on,
// the first of each pair at home.
inline constexpr FixtureTable RoundSlotTable = {{
    {3, 4, 5, 8, 2, 6, 7, 4, 3, 6, 7, 1, 5, 8},
    {1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2},
    {4, 5, 8, 1, 7, 3, 6, 3, 6, 7, 2, 8, 4, 5},
    {5, 8, 2, 7, 6, 4, 3, 6, 7, 1, 8, 5, 3, 4},
    {8, 1, 7, 6, 3, 5, 4, 7, 2, 8, 5, 4, 6, 3},
    {2, 7, 6, 3, 4, 8, 5, 1, 8, 5, 4, 3, 7, 6},
    {7, 6, 3, 4, 5, 1, 8, 8, 5, 4, 3, 6, 2, 7},
    {6, 3, 4, 5, 8, 7, 2, 5, 4, 3, 6, 7, 8, 1},
}};

// Row i, column r: the opponent of club i in round r + 1 is the club at index
// |v| mod 8; club i plays away when v is negative.
inline constexpr FixtureTable OpponentTable = {{
    {2, -7, 5, -3, -1, -4, 6, -2, 7, -5, 3, 1, 4, -6},
    {5, -4, 3, -2, 8, -6, 7, -5, 4, -3, 2, -8, 6, -7},
    {-8, 6, -4, 1, 7, 3, -5, 8, -6, 4, -1, -7, -3, 5},
    {7, -5, -1, 8, -6, -2, 4, -7, 5, 1, -8, 6, 2, -4},
    {-6, 1, 2, -7, 5, 8, -3, 6, -1, -2, 7, -5, -8, 3},
    {-1, 3, -8, 6, -4, -7, 2, 1, -3, 8, -6, 4, 7, -2},
    {4, -2, 7, -5, 3, 1, -8, -4, 2, -7, 5, -3, -1, 8},
    {-3, 8, -6, 4, -2, 5, -1, 3, -8, 6, -4, 2, -5, 1},
}};

// The index in its division of the opponent that OpponentTable entry v names.
constexpr int OpponentIndex(std::int8_t v) { return (v < 0 ? -v : v) % kClubsPerDivision; }
