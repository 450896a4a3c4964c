/*
 * Writes the running game to one file and builds a game back from it. WriteSavedGame and
 * ReadSavedGame have to go through the same sections in the same order, because the file carries
 * no section marks and later sections look up objects by id. All of them work on whatever Game()
 * returns, so LoadSavedGame installs an empty GameState before reading and puts the former one
 * back if anything throws. SaveGame sets the resume marks before the write, since the header is
 * taken from them.
 */
#include "league/saved_game.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>

#include "foundation/coded_string.h"
#include "foundation/data_folder.h"
#include "foundation/settings.h"
#include "league/coach.h"
#include "league/division.h"
#include "league/game.h"
#include "league/game_invariants.h"
#include "league/game_state.h"
#include "league/game_ui.h"
#include "league/history.h"
#include "league/player.h"
#include "league/referee.h"
#include "league/team.h"
#include "platform/binary_file.h"
#include "platform/cp1252.h"
#include "platform/file_error.h"
#include "platform/files.h"

namespace {

constexpr std::int16_t kRounds = 14;
// Object ids are 16-bit, so a game holds fewer than 32768 objects, and no
// object's record with its limited history reaches 2 KB.
constexpr std::size_t kMaxSavedGameSize = std::size_t{32768} * 2048;
// The description that begins the file: a length byte and its characters.
constexpr std::size_t kDescriptionSize = 256;

[[noreturn]] void DamagedSavedGame(const BinaryFile& file) {
  throw ErrorNaming("Jogo gravado inválido no ficheiro "_cp, file.Path());
}

void Require(bool holds, const BinaryFile& file) {
  if (!holds) DamagedSavedGame(file);
}

std::string SavedGamesFolder() { return DataFilePath(kSavedGameFolder); }

// No names give an empty text, and a single name stands alone without a separator.
std::string JoinNames(const std::vector<std::string>& names) {
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) text += i + 1 == names.size() ? " e " : ", ";
    text += names[i];
  }
  return text;
}

// The two levels are kept aside while the rest of the file is read, because they live outside
// GameState and putting the former game back would not restore them.
struct PriceLevels {
  long double Inflation = 0;
  long double Economy = 0;
};

// ReadGameHeader reads these fields in this order and with these widths; a change here must be
// made there too, and makes existing files unreadable.
void WriteGameHeader(BinaryFile& file, const std::string& description) {
  const GameState& game = Game();
  WriteDoublyCodedString(file, description);
  file.WriteI16(game.CurrentRound);
  file.WriteI16(game.ResumeTeamId);
  file.WriteU8(game.LeagueDayDone);
  file.WriteI16(game.NextId);
  file.WriteI32(game.SeasonYear);
  file.WriteReal80(InflationLevel);
  file.WriteReal80(EconomyFactor);
  game.CurrentCurrency.SaveToFile(file);
}

// The round is kept in CurrentRound as well as in FirstRound, so that a
// loaded game saves the same header again.
PriceLevels ReadGameHeader(BinaryFile& file) {
  GameState& game = Game();
  // The description is read only to move past it to the round.
  ReadDoublyCodedString(file);
  game.FirstRound = file.ReadI16();
  game.CurrentRound = game.FirstRound;
  game.ResumeTeamId = file.ReadI16();
  game.LeagueDayDone = file.ReadU8();
  game.NextId = file.ReadI16();
  game.SeasonYear = file.ReadI32();
  PriceLevels levels;
  levels.Inflation = file.ReadReal80();
  levels.Economy = file.ReadReal80();
  game.CurrentCurrency = TCurrencyRecord::LoadFromFile(file);
  Require(game.FirstRound >= 1 && game.FirstRound <= kRounds, file);
  // The lower bound on NextId also refuses an id counter that has run over into negative numbers.
  Require(game.LeagueDayDone <= 1 && game.NextId >= 1, file);
  return levels;
}

// Writes one group per coach who observes somebody: his id, the number of players, then their ids.
// Coach 7 observing players 12 and 31 gives 7, 2, 12, 31, and a 0 after the last group.
void WriteObservedPlayers(BinaryFile& file) {
  ForEachItem<TCoach>(Game().Coaches, [&file](const TCoach& coach) {
    std::int16_t count = 0;
    // Counted by the same walk that writes the ids below, so the count cannot differ from the ids
    // that follow it.
    ForEachItem<TPlayer>(coach.Observed, [&count](const TPlayer&) { ++count; });
    if (count == 0) return;
    file.WriteI16(coach.Id);
    file.WriteI16(count);
    ForEachItem<TPlayer>(coach.Observed,
                         [&file](const TPlayer& player) { file.WriteI16(player.Id); });
  });
  file.WriteI16(0);
}

// Only groups the writer makes are taken: a known coach, at least one known
// player, and a terminating 0.
void ReadObservedPlayers(BinaryFile& file) {
  for (std::int16_t coachId = file.ReadI16(); coachId != 0; coachId = file.ReadI16()) {
    // The coach and his players are looked up in the game being loaded, so the coaches and the
    // clubs with their squads must have been read already.
    TCoach* coach = FindCoach(LookUp::ById, coachId);
    const std::int16_t count = file.ReadI16();
    // The test for an empty Observed list refuses a second group for the same coach.
    Require(coach != nullptr && coach->Observed.Count() == 0 && count > 0, file);
    for (int i = 0; i < count; ++i) {
      TPlayer* player = FindPlayer(LookUp::ById, file.ReadI16());
      Require(player != nullptr, file);
      coach->Observed.Add(player);
    }
  }
}

// New objects take ids from NextId on, so it must lie above every stored id.
std::int16_t HighestId(const GameState& game) {
  // Starting at 0 lets a game without objects pass with any NextId from 1 up.
  std::int16_t highest = 0;
  const auto raise = [&highest](std::int16_t id) { highest = std::max(highest, id); };
  ForEachItem<TCoach>(game.Coaches, [&](const TCoach& coach) { raise(coach.Id); });
  ForEachItem<TReferee>(*game.Referees, [&](const TReferee& referee) { raise(referee.Id); });
  ForEachItem<TTeam>(game.AllTeams, [&](const TTeam& club) { raise(club.Id); });
  ForEachItem<TPlayer>(game.AllPlayers, [&](const TPlayer& player) { raise(player.Id); });
  return highest;
}

// The stored ids name objects of the game, and the game keeps the rules
// every game the engine plays keeps.
void CheckGame(const BinaryFile& file) {
  const GameState& game = Game();
  Require(game.CupTeams.ClubCount() == game.CupTeams.Count(), file);
  // A ResumeTeamId of 0 means that no club's preparation is to be reopened; any other value must
  // name a loaded club.
  Require(game.ResumeTeamId == 0 || FindTeam(LookUp::ById, game.ResumeTeamId) != nullptr, file);
  Require(HighestId(game) < game.NextId, file);
  Require(ClubListsHold(game) && ResumeMarksFitTheDay(game), file);
}

// Closes the progress window however the work ends.
class ProgressWindow {
 public:
  ProgressWindow(const std::string& caption, std::size_t maximum) {
    // The window takes a signed 32-bit maximum, so a larger size is held at INT32_MAX instead of
    // turning negative.
    Ui().OpenProgress(caption,
                      static_cast<std::int32_t>(std::min<std::size_t>(maximum, INT32_MAX)));
  }
  ~ProgressWindow() { Ui().CloseProgress(); }
  ProgressWindow(const ProgressWindow&) = delete;
  ProgressWindow& operator=(const ProgressWindow&) = delete;
};

std::tm LocalNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // localtime_r fills the caller's own structure, where localtime would share one static buffer.
  localtime_r(&now, &local);
  return local;
}

// The running game in the file at `path`, replaced only once every byte is
// on disk.
void WriteSavedGameFile(const std::string& path) {
  // The size of the new file is not known yet, so the old file's size serves as the maximum, or 0
  // on a first save.
  const ProgressWindow progress("A gravar o jogo...", FileSize(path).value_or(0));
  BinaryFile file = BinaryFile::CreateWrite(path);
  WriteSavedGame(file, SavedGameDescription(Game().Coaches, LocalNow()));
  // A first save may find no JOGOS folder yet.
  if (!FolderExists(SavedGamesFolder())) MakeFolder(SavedGamesFolder());
  // Last on purpose: an exception in any step above leaves the old file in place.
  file.Commit();
}

}  // namespace

std::string SavedGamePath(std::string_view name) {
  if (!IsPlainFileName(name))
    throw FileError("Nome de jogo gravado inválido: \""_cp + std::string(name) + "\"");
  return DataPath(SavedGamesFolder(), std::string(name) + kSavedGameExtension);
}

std::vector<std::string> ListSavedGames() {
  std::vector<std::string> names;
  for (const std::string& file : FilesWithExtension(SavedGamesFolder(), kSavedGameExtension)) {
    // Cuts at the last dot only, so a name with a dot in it stays whole: "a.b.t98" becomes "a.b".
    const std::string name = file.substr(0, file.rfind('.'));
    if (IsPlainFileName(name)) names.push_back(name);
  }
  return names;
}

std::optional<std::string> ReadSavedGameDescription(std::string_view name) {
  if (!IsPlainFileName(name)) return std::nullopt;
  // A damaged, oversized or vanished file becomes an empty answer here, so one bad file does not
  // stop a caller that goes through the whole list.
  try {
    BinaryFile file =
        BinaryFile::OpenHead(SavedGamePath(name), kDescriptionSize, kMaxSavedGameSize);
    return ReadListFileHeader(file);
  } catch (const FileError&) {
    return std::nullopt;
  }
}

std::string SavedGameDescription(const TListOfCoaches& coaches, const std::tm& when) {
  std::vector<std::string> names;
  ForEachItem<TCoach>(coaches, [&names](const TCoach& coach) {
    // Coaches run by the computer are left out of the description.
    if (coach.Human != 0) names.push_back(coach.Attr.Name.str());
  });
  char date[32];
  std::strftime(date, sizeof date, "%d-%m-%Y", &when);
  std::string text = JoinNames(names) + "\r" + date;
  // The time is left out only when hours, minutes and seconds are all 0; half a minute past
  // midnight still shows " 00:00".
  if (when.tm_hour != 0 || when.tm_min != 0 || when.tm_sec != 0) {
    char time[16];
    std::strftime(time, sizeof time, " %H:%M", &when);
    text += time;
  }
  return text;
}

void WriteSavedGame(BinaryFile& file, const std::string& description) {
  const GameState& game = Game();
  WriteGameHeader(file, description);
  ShowFilePosition(file);
  // The players are saved with their clubs.
  game.Coaches.SaveToFile(file);
  ShowFilePosition(file);
  game.Referees->SaveToFile(file);
  ShowFilePosition(file);
  game.AllTeams.SaveToFile(file);
  // Only ids are written, because the clubs themselves are already in the AllTeams section just
  // before.
  game.CupTeams.SaveIdsToFile(file);
  game.Divisions->SaveToFile(file);
  ShowFilePosition(file);
  game.DayGames->SaveToFile(file);
  ShowFilePosition(file);
  // Has to come after both the coaches and the clubs, as its ids are resolved against them on
  // reading.
  WriteObservedPlayers(file);
  WriteLastWinners(file, game.LastWinners);
  WriteLastTransfers(file, game.LastTransfers);
  ShowFilePosition(file);
}

void ReadSavedGame(BinaryFile& file) {
  GameState& game = Game();
  const PriceLevels levels = ReadGameHeader(file);
  ShowFilePosition(file);
  game.Coaches.LoadFromFile(file);
  ShowFilePosition(file);
  // These lists are held by pointer and a fresh GameState is filled here, so each is made by the
  // game before its section is read.
  game.Referees = game.New<TListOfReferees>();
  game.Referees->LoadFromFile(file);
  ShowFilePosition(file);
  game.AllTeams.LoadFromFile(file);
  game.CupTeams.LoadIdsFromFile(file);
  game.Divisions = game.New<TListOfDivisions>();
  game.Divisions->LoadFromFile(file);
  ShowFilePosition(file);
  game.DayGames = game.New<TListOfGames>();
  game.DayGames->LoadFromFile(file);
  ShowFilePosition(file);
  ReadObservedPlayers(file);
  ReadLastWinners(file, game.LastWinners);
  ReadLastTransfers(file, game.LastTransfers);
  ShowFilePosition(file);
  // Bytes left over mean that some section was read with the wrong length, even if each value
  // looked valid.
  Require(file.AtEnd(), file);
  CheckGame(file);

  // The file does not hold this mark. Setting it keeps the automatic save from writing the same
  // round again right after loading.
  game.SavedThisRound = 1;
  // Set after the last check that can throw, so a refused file leaves the levels of the running
  // game alone.
  InflationLevel = levels.Inflation;
  EconomyFactor = levels.Economy;
}

void SaveGame(const TTeam& club, const TGame& match) {
  Ui().Pause(1);
  GameState& game = Game();
  const std::string path = SavedGamePath(game.SavedGameName.str());
  // Copies of both marks, taken before they change, for the way back if the write fails.
  const std::int16_t resumeTeamId = game.ResumeTeamId;
  const std::uint8_t leagueDayDone = game.LeagueDayDone;
  game.ResumeTeamId = club.Id;
  // Any match that is not a league match is prepared after the round's league day, so the file
  // says 1 for it and 0 for a league match.
  game.LeagueDayDone = match.Kind != LeagueGame ? 1 : 0;
  try {
    WriteSavedGameFile(path);
  } catch (...) {
    // A caller that tells the person and plays on must find the marks as
    // they were, or the rest of the day would be passed over.
    game.ResumeTeamId = resumeTeamId;
    game.LeagueDayDone = leagueDayDone;
    throw;
  }
  game.SavedThisRound = 1;
  // The club's mark is meant for the file alone and is taken back in the running game, while
  // LeagueDayDone keeps the value set above.
  game.ResumeTeamId = 0;
}

void LoadSavedGame(std::string_view name) {
  // Opened before the running game is touched, so a bad name or a missing file throws with nothing
  // to undo.
  BinaryFile file = BinaryFile::OpenRead(SavedGamePath(name), kMaxSavedGameSize);
  const ProgressWindow progress("A carregar o jogo...", file.Size());
  auto loaded = std::make_unique<GameState>();
  // Set by hand because the file does not hold its own name; SaveGame builds its path from it.
  loaded->SavedGameName = name;
  // The readers fill the game that Game() returns, so the new one has to be in place first. The
  // former game is held here until the load has succeeded.
  std::unique_ptr<GameState> running = ReplaceGame(std::move(loaded));
  try {
    ReadSavedGame(file);
  } catch (...) {
    // Puts the former game back and drops the half-filled one.
    ReplaceGame(std::move(running));
    throw;
  }
}
