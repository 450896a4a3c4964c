#pragma once

// The whole game, run once from the main window's first mouse movement: a
// saved game continued or a new one built, then season after season until
// the player quits. Every window it needs is a GameUi call.

// Runs the game until the player quits or the start is abandoned. A failed
// file transfer ends it with FileError.
void RunGame();
// The rounds FirstRound to 14 of the season, then its end; when the player
// quit, the options are written back instead.
void PlaySeason();
// A new season: every club back in the cup, the divisions' tables and
// fixtures new, the season's counters and the resume marks cleared.
void StartSeason();
// The first career line of every club's coach, at the end of a new game.
void AddCareerStartEvents();
// The game options, the currency and the saved game's name back to the
// settings file.
void WriteOptions();
