#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class BinaryFile;
class TGame;
class TListOfCoaches;
class TTeam;

// The saved game JOGOS/<name>.t98 in the data folder: the header, then every
// list of the game in a fixed order, each section naming only objects of the
// sections before it.

// The file of a plain name (IsPlainFileName, an existing file under another
// case included); throws FileError for any other name, so a typed name never
// reaches outside JOGOS.
std::string SavedGamePath(std::string_view name);
// The names of the saved games in JOGOS, in folder order; files whose name
// could not have been typed are left out.
std::vector<std::string> ListSavedGames();
// The text the saved-game dialog shows for a saved game, read without the
// rest of the file; nothing when the file cannot be read that far or is
// larger than a saved game can be.
std::optional<std::string> ReadSavedGameDescription(std::string_view name);

// The human coaches' names in list order ("A", "A e B", "A, B e C"), a
// carriage return, then the date and, except at midnight itself, the time.
std::string SavedGameDescription(const TListOfCoaches& coaches, const std::tm& when);

// Writes the running game, after `description`, to the bytes of `file`, in
// memory: only the file's Commit can fail.
void WriteSavedGame(BinaryFile& file, const std::string& description);
// Reads a saved game into the running game, which must be freshly made, and
// sets the price levels. Throws FileError on a short or damaged file, or on
// a game that breaks a rule every game keeps (league/game_invariants.h),
// with the price levels untouched.
void ReadSavedGame(BinaryFile& file);

// Saves the running game under its SavedGameName during the preparation of
// `club` for `match`, so that the file resumes there: ResumeTeamId names the
// club and LeagueDayDone says whether the match is a cup match (the round's
// league day is then played). The file is replaced only once every byte is
// on disk; then SavedThisRound is set and ResumeTeamId cleared. Throws
// FileError when it cannot, leaving the old file and both marks as they were.
void SaveGame(const TTeam& club, const TGame& match);
// Loads the saved game `name` into a new game that replaces the running one
// only once the whole file was read and checked; throws FileError otherwise
// (a file larger than a saved game can be is refused unread), leaving the
// running game as it was.
void LoadSavedGame(std::string_view name);
