/*
 * Builds a new game from the team and referee files and seats the human coaches. Clubs are loaded
 * from the highest level down, and their place in AllTeams then decides both division and
 * strength, so loading must come before AssignDivisions and SetTeamStrengths. Strength in turn
 * sets skills, wages, cash and stadium size. Too few or too many clubs, or too few referees, are
 * told to the person and set QuitGame. AssignHumanCoach needs the finished divisions, as it picks
 * a club from the fourth.
 */
#include "league/new_game.h"

#include <algorithm>
#include <ctime>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "foundation/country.h"
#include "foundation/data_folder.h"
#include "foundation/settings.h"
#include "foundation/team_file_records.h"
#include "league/coach.h"
#include "league/division.h"
#include "league/fixture_tables.h"
#include "league/game.h"
#include "league/game_state.h"
#include "league/game_ui.h"
#include "league/player.h"
#include "league/referee.h"
#include "league/rounding.h"
#include "league/team.h"
#include "league/transfers.h"
#include "platform/binary_file.h"
#include "platform/cp1252.h"
#include "platform/error_message.h"
#include "platform/file_error.h"
#include "platform/files.h"
#include "platform/random.h"

namespace {

constexpr std::uint8_t kTopLevel = 20;
constexpr int kFourthDivision = 3;
// The human coaches draw among places 2 to 7 of the fourth division.
constexpr int kLastHumanPlace = 7;
constexpr int kHumanPlaces = 6;

// A team file found in EQUIPAS with the attributes it begins with.
struct TeamFileEntry {
  // Kept because the file is opened a second time, by ReadClub, if the club is chosen.
  std::string path;
  TTeamAttr attr;
};

void ReportUnreadableTeam(const FileError& error) { Ui().ShowError(ErrorMessage::RunTime(error)); }

// Every team file's attributes, read once; a file whose attributes cannot be
// read is told and left out.
std::vector<TeamFileEntry> ReadTeamAttributes() {
  std::vector<TeamFileEntry> entries;
  for (const std::string& path : TeamFilePaths()) {
    TeamFileEntry entry{path, {}};
    try {
      BinaryFile file = BinaryFile::OpenRead(entry.path, kMaxTeamFileSize);
      // A failure to open and a failure to read end in the same handler, so only entries with
      // complete attributes reach the list.
      entry.attr.LoadFromFile(file);
    } catch (const FileError& error) {
      ReportUnreadableTeam(error);
      continue;
    }
    entries.push_back(std::move(entry));
  }
  return entries;
}

// A club of the game read from the team file, or nil (told to the person)
// when the file cannot be read or is refused.
TTeam* ReadClub(const std::string& path) {
  try {
    BinaryFile file = BinaryFile::OpenRead(path, kMaxTeamFileSize);
    TTeam* club = Game().New<TTeam>();
    club->ReadTeamFile(file);
    return club;
  } catch (const FileError& error) {
    ReportUnreadableTeam(error);
    return nullptr;
  }
}

std::int32_t CurrentYear() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // The C library counts tm_year from 1900, so 124 stands for 2024.
  return local.tm_year + 1900;
}

// The season needs eight clubs in every league division and two in the
// pool; the cup cannot take more than 128.
bool LeagueSizeIsPlayable() {
  const int clubs = Game().AllTeams.Count();
  if (clubs < kMinClubs) {
    Ui().ShowError(ErrorMessage::Program("São necessárias "_cp + std::to_string(kMinClubs) +
                                         " equipas para poder jogar"));
    return false;
  }
  if (clubs > kMaxClubs) {
    Ui().ShowError(ErrorMessage::Program("O Torvalo só comporta "_cp + std::to_string(kMaxClubs) +
                                         " equipas"));
    return false;
  }
  return true;
}

// Every match of a day needs its own referee.
bool EnoughReferees() {
  // Half the clubs plus one: 40 clubs need 21 referees.
  if (Game().Referees->Count() >= Game().AllTeams.Count() / 2 + 1) return true;
  Ui().ShowError(ErrorMessage::Program("Não há árbitros suficientes (referee.txe)"_cp));
  return false;
}

std::int32_t StartMoney(std::int16_t strength) {
  // The first factor is 64 bits wide, so the whole product is too. A currency with a large unit
  // then ends at the 32-bit maximum instead of overflowing.
  const std::int64_t money =
      std::int64_t{strength} * StartMoneyBase * Game().CurrentCurrency.MoneyUnit;
  return static_cast<std::int32_t>(
      std::min<std::int64_t>(money, std::numeric_limits<std::int32_t>::max()));
}

void SetClubStrength(TTeam& club, std::int16_t strength) {
  ForEachItem<TPlayer>(club.Squad, [&club, strength](TPlayer& player) {
    // Skills spread up to 3 either side of the strength, within 1 to 50. Strength 49 draws from 46
    // to 52, and anything above 50 becomes 50. The wage is worked out afterwards, from the player
    // with his new skill.
    player.Skill = static_cast<std::int16_t>(std::clamp(strength + 3 - Random(7), 1, 50));
    player.Salary = WageDemand(club.PriceIndex, player);
  });
  club.Cash = StartMoney(strength);
  club.StartingCash = club.Cash;
  // Strength 49 gives 14.7, rounded to 15. Strength 1 would round to 0, so the size is raised to
  // 1.
  club.Stadium.Size = static_cast<std::uint8_t>(std::max(1, Round(strength * 0.3L)));
}

}  // namespace

// Seeding is kept apart: BuildNewGame itself draws from whatever state the random generator is in.
void NewGame() {
  Randomize();
  BuildNewGame();
}

void BuildNewGame() {
  GameState& game = Game();
  game.Divisions = game.New<TListOfDivisions>();
  game.Divisions->CreateDefault();
  game.Referees = game.New<TListOfReferees>();
  if (!game.Referees->LoadFromRefereeFile()) return;
  game.DayGames = game.New<TListOfGames>();

  LoadTeamFiles();
  game.AllPlayers.Pack();
  if (!LeagueSizeIsPlayable()) {
    game.QuitGame = 1;
    return;
  }
  game.SeasonYear = CurrentYear();
  AssignDivisions();
  SetTeamStrengths();
  // Runs over the pool as well as the league divisions, and only after SetTeamStrengths has given
  // the clubs their cash.
  for (int i = 0; i < TListOfDivisions::kDivisions; ++i)
    game.Divisions->Divisions(i)->ComputeMoneyReference();
  if (!EnoughReferees()) game.QuitGame = 1;
}

void EndGame() { ReplaceGame(std::make_unique<GameState>()); }

void LoadTeamFiles() {
  const std::vector<TeamFileEntry> entries = ReadTeamAttributes();
  Ui().OpenProgress("A iniciar o jogo...", kTopLevel);
  // The loop stops when the level reaches 0, so a file with a level outside 1 to 20 is never
  // loaded.
  for (std::uint8_t level = kTopLevel; level >= 1; --level) {
    Ui().SetProgress(kTopLevel - level);
    for (const TeamFileEntry& entry : entries) {
      if (entry.attr.Level != level) continue;
      TCountry* country = FindCountry(FindBy::Code, entry.attr.Country.str());
      // TeamCount is used as the number of places the country has left, so its strongest clubs
      // take them first. With 2 places and clubs of levels 18, 15 and 12, the last stays out.
      if (country == nullptr || !country->Selected || country->TeamCount == 0) continue;
      if (TTeam* club = ReadClub(entry.path)) {
        // Counted down only after a successful read, so an unreadable file leaves its place to the
        // next club.
        --country->TeamCount;
        Game().AllTeams.Add(club);
      }
    }
  }
  Ui().CloseProgress();
}

void AssignDivisions() {
  TListOfTeams& clubs = Game().AllTeams;
  for (int place = 0; place < clubs.Count(); ++place) {
    // With eight clubs to a division, places 0 to 7 go to the first and 8 to 15 to the second.
    // From place 32 on the minimum holds the index at the pool.
    const int division = std::min(place / kClubsPerDivision, TListOfDivisions::kLeagueDivisions);
    Game().Divisions->Divisions(division)->Teams.Add(clubs.Teams(place));
  }
}

// Strength falls in a straight line with the place, counted from 0: place 0 gets 49 and place 16
// gets 24. The lower limit of 5 holds for places 28 to 32, and later ones get 1.
std::int16_t StrengthOfPlace(int place) {
  if (place > 4 * kClubsPerDivision) return 1;
  const std::int32_t a = Round((1.0L - place / 4.0L / 8.0L) * 50.0L);
  return static_cast<std::int16_t>(std::max(a - 1, 5));
}

void SetTeamStrengths() {
  TListOfTeams& clubs = Game().AllTeams;
  for (int place = 0; place < clubs.Count(); ++place)
    SetClubStrength(*clubs.Teams(place), StrengthOfPlace(place));
}

TTeam* AssignHumanCoach(std::string_view name) {
  if (name.empty()) return nullptr;
  const TDivision& fourth = *Game().Divisions->Divisions(kFourthDivision);
  // Reads the coach without a check, so each of these clubs must already have one.
  const auto takenByHuman = [&fourth](int place) {
    return fourth.TeamAt(place)->Coach->Human != 0;
  };
  bool anyFree = false;
  for (int place = kLastHumanPlace - kHumanPlaces + 1; place <= kLastHumanPlace; ++place)
    anyFree = anyFree || !takenByHuman(place);
  // Without this exit the draw below would never end once humans hold all six places.
  if (!anyFree) return nullptr;

  int place = 0;
  do {
    // Random gives 0 to 5, hence places 7 down to 2. A taken place is simply drawn again.
    place = kLastHumanPlace - Random(kHumanPlaces);
  } while (takenByHuman(place));
  TTeam* club = fourth.TeamAt(place);
  TCoach* coach = Game().New<TCoach>();
  coach->Human = 1;
  coach->Attr.Name = name;
  club->Coach = coach;
  Game().Coaches.Add(coach);
  return club;
}

std::array<TTeam*, kHumanPlayers> DrawHumanTeams(
    const std::array<std::string, kHumanPlayers>& names) {
  std::array<TTeam*, kHumanPlayers> clubs{};
  // Names are handled in order, so each draw sees the clubs already given away. An empty name, or
  // a lack of free places, leaves a null entry in that row.
  for (int row = 0; row < kHumanPlayers; ++row)
    clubs[static_cast<std::size_t>(row)] = AssignHumanCoach(names[static_cast<std::size_t>(row)]);
  return clubs;
}
