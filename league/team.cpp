/*
 * Builds a club from a team file or a saved game, writes it back, and keeps its squad counters,
 * season row and form display. A new club is constructed with an id and a coach and then filled by
 * ReadTeamFile; a saved one is constructed empty, and LoadFromFile reads both. Either way its
 * players end up in the squad and in the game's list of all players. NewSeason then resets the
 * results and, for a league club, derives slots and calendar from its place in the division.
 */
#include "league/team.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <vector>

#include "foundation/list_row.h"
#include "foundation/nationality.h"
#include "foundation/team_file.h"
#include "league/calendar.h"
#include "league/coach.h"
#include "league/division.h"
#include "league/fixture_tables.h"
#include "league/game_state.h"
#include "league/player.h"
#include "league/record_io.h"
#include "league/rounding.h"
#include "league/transfers.h"
#include "platform/binary_file.h"
#include "platform/cp1252.h"
#include "platform/file_error.h"
#include "platform/files.h"
#include "platform/text.h"

namespace {
// The squad counters are single bytes.
constexpr std::size_t kMaxSquadFromTeamFile = std::numeric_limits<std::uint8_t>::max();

[[noreturn]] void DamagedClub(const BinaryFile& file) {
  throw ErrorNaming("Equipa inválida no ficheiro "_cp, file.Path());
}

void ReadBlock(BinaryFile& file, AccountBlock& block) {
  for (std::int32_t& total : block) total = file.ReadI32();
}

void WriteBlock(BinaryFile& file, const AccountBlock& block) {
  for (const std::int32_t total : block) file.WriteI32(total);
}
}  // namespace

// Members are initialised in the order the class declares them, so Id is drawn before the coach is
// created. Moving Coach above Id in the class would swap their numbers.
TTeam::TTeam()
    : Id(Game().NextObjectId()),
      Coach(Game().New<TCoach>()),
      Calendar(std::make_unique<TCalendar>()) {}

// Draws no id and creates no coach, since LoadFromFile takes both from the record.
TTeam::TTeam(LoadTag) : Calendar(std::make_unique<TCalendar>()) {}

// Defined here because unique_ptr needs the complete TCalendar to delete it, and the header only
// declares that class.
TTeam::~TTeam() = default;

TTeamFile ReadGameTeamFile(BinaryFile& file) {
  TTeamFile teamFile;
  teamFile.LoadFromFile(file);
  if (teamFile.Players.size() < kMinSquadFromTeamFile)
    throw FileError("A equipa do ficheiro " + Utf8ToCp1252(file.Path()) + " tem menos de " +
                    std::to_string(kMinSquadFromTeamFile) + " jogadores");
  if (teamFile.Players.size() > kMaxSquadFromTeamFile) DamagedClub(file);
  // The position later indexes the four PositionCounts in AddPlayer.
  for (const TPlayerAttr& attr : teamFile.Players)
    if (attr.Position >= kPositions) DamagedClub(file);
  if (teamFile.Team.Level < kLowestTeamLevel || teamFile.Team.Level > kHighestTeamLevel)
    DamagedClub(file);
  return teamFile;
}

void TTeam::ReadTeamFile(BinaryFile& file) {
  // Everything is checked before the club is touched, so a refused file leaves it as it was.
  const TTeamFile teamFile = ReadGameTeamFile(file);
  PriceIndex = 1.0L;
  // Must come before the players are added: AddPlayer compares each player's country with the
  // club's.
  Attr = teamFile.Team;
  for (const TPlayerAttr& attr : teamFile.Players) {
    TPlayer* player = Game().New<TPlayer>();
    player->Attr = attr;
    player->SetTraitsFromName();
    AddPlayer(player);
    Game().AllPlayers.Add(player);
  }
  Coach->Attr = teamFile.Coach;
  Game().Coaches.Add(Coach);
  Form = 1.0L;
}

TTeam* TTeam::LoadFromFile(BinaryFile& file) {
  // Until Adopt takes it over, the club belongs to this pointer and is destroyed if a read throws.
  auto club = std::unique_ptr<TTeam>(new TTeam(LoadTag{}));
  TTeam& c = *club;
  c.Id = file.ReadI16();
  c.Attr.LoadFromFile(file);
  c.Wins = file.ReadI16();
  c.Draws = file.ReadI16();
  c.Losses = file.ReadI16();
  c.GoalsFor = file.ReadI16();
  c.GoalsAgainst = file.ReadI16();
  c.Points = file.ReadI16();
  for (std::int8_t& slot : c.RoundSlots) slot = file.ReadI8();
  c.OutOfCup = file.ReadU8();
  ReadBlock(file, c.Accounts);
  c.SubstitutionsLeft = file.ReadI16();
  c.MatchGoals = file.ReadI16();
  for (std::int16_t& strength : c.LineStrength) strength = file.ReadI16();
  c.AnnulledGoals = file.ReadI16();
  c.Form = file.ReadReal48();
  c.Coach = Game().FindCoach(LookUp::ById, file.ReadI16());
  ReadBlock(file, c.LastSeasonAccounts);
  ReadBlock(file, c.EarlierSeasonAccounts);
  c.Debt = file.ReadI32();
  c.Cash = file.ReadI32();
  c.StartingCash = file.ReadI32();
  c.PriceIndex = file.ReadReal80();
  for (std::uint8_t& count : c.PositionCounts) count = file.ReadU8();
  c.ForeignCount = file.ReadU8();
  c.SquadSize = file.ReadU8();
  c.LeagueTitles = file.ReadI16();
  c.CupTitles = file.ReadI16();
  c.PendingArrivals = file.ReadI16();
  c.PendingForeignArrivals = file.ReadI16();
  // Every club has a coach: the whole game reads it.
  if (c.Id < 1 || c.Coach == nullptr) DamagedClub(file);

  // The squad is filled directly and not through AddPlayer, because the counters were already read
  // above and would otherwise count everybody twice.
  ReadRecords<TPlayer>(file, c.Squad);
  ReadRecords<TTeamEvent>(file, c.Events);
  ReadRecords<TLastResult>(file, c.LastResults);
  c.Calendar->LoadFromFile(file);
  c.Stadium = TStadium(file);

  // Only a club read whole joins the game with its players.
  for (const Handle player : c.Squad.Handles()) Game().AllPlayers.Add(player);
  return Game().Adopt(std::move(club));
}

// Order and width of the fields must match LoadFromFile exactly. The record carries no field
// names, so a field changed on one side only shifts everything read after it.
void TTeam::SaveToFile(BinaryFile& file) const {
  file.WriteI16(Id);
  Attr.SaveToFile(file);
  file.WriteI16(Wins);
  file.WriteI16(Draws);
  file.WriteI16(Losses);
  file.WriteI16(GoalsFor);
  file.WriteI16(GoalsAgainst);
  file.WriteI16(Points);
  for (const std::int8_t slot : RoundSlots) file.WriteI8(slot);
  file.WriteU8(OutOfCup);
  WriteBlock(file, Accounts);
  file.WriteI16(SubstitutionsLeft);
  file.WriteI16(MatchGoals);
  for (const std::int16_t strength : LineStrength) file.WriteI16(strength);
  file.WriteI16(AnnulledGoals);
  file.WriteReal48(Form);
  file.WriteI16(Coach != nullptr ? Coach->Id : 0);
  WriteBlock(file, LastSeasonAccounts);
  WriteBlock(file, EarlierSeasonAccounts);
  file.WriteI32(Debt);
  file.WriteI32(Cash);
  file.WriteI32(StartingCash);
  file.WriteReal80(PriceIndex);
  for (const std::uint8_t count : PositionCounts) file.WriteU8(count);
  file.WriteU8(ForeignCount);
  file.WriteU8(SquadSize);
  file.WriteI16(LeagueTitles);
  file.WriteI16(CupTitles);
  file.WriteI16(PendingArrivals);
  file.WriteI16(PendingForeignArrivals);

  WriteRecords<TPlayer>(file, Squad);
  WriteRecords<TTeamEvent>(file, Events);
  WriteRecords<TLastResult>(file, LastResults);
  Calendar->SaveToFile(file);
  Stadium.SaveToFile(file);
}

// The columns are bits that combine, and cells follow the order of the tests below: 0x12 gives the
// short name and then the debt.
std::string TTeam::Describe(std::int32_t columns) const {
  const auto has = [columns](std::int32_t bit) { return (columns & bit) != 0; };
  std::string row;
  if (has(TeamColLongName)) AppendCell(row, MarkBoldOn, 180, Attr.LongName.str());
  if (has(TeamColShortName)) AppendCell(row, MarkBoldOn, 120, Attr.ShortName.str());
  if (has(TeamColPoints)) AppendCell(row, MarkRightGap, 30, std::to_string(Points));
  if (has(TeamColLeagueRow)) {
    AppendCell(row, 120, Attr.ShortName.str());
    AppendCell(row, MarkRight, 20, std::to_string(Wins));
    AppendCell(row, MarkRight, 20, std::to_string(Draws));
    AppendCell(row, MarkRight, 20, std::to_string(Losses));
    AppendCell(row, MarkRight, 30, std::to_string(GoalsFor));
    AppendCell(row, MarkRight, 10, ":");
    AppendCell(row, MarkRight, 15, std::to_string(GoalsAgainst));
    AppendCell(row, MarkRight, 30, std::to_string(Points));
  }
  if (has(TeamColDebt)) AppendCell(row, MarkRightGap, 80, std::to_string(Debt));
  if (has(TeamColCash)) AppendCell(row, MarkRightGap, 100, std::to_string(Cash));
  return row;
}

void TTeam::AddPlayer(TPlayer* player) {
  Squad.Add(player);
  ++PositionCounts.at(player->Attr.Position);
  // Nationality is relative to this club, so it is worked out anew whenever a player joins.
  player->Nationality =
      static_cast<std::uint8_t>(NationalityRelation(player->Attr.Country, Attr.Country));
  if (player->Nationality == Foreign) ++ForeignCount;
  ++SquadSize;
}

// Undoes AddPlayer from the position and nationality the player holds now, so neither may change
// while he is in the squad. In a transfer the seller must remove him before the buyer adds him: if
// he is foreign to the seller but not to the buyer, adding first overwrites Nationality and the
// seller's ForeignCount stays one too high.
void TTeam::RemovePlayer(TPlayer* player) {
  Squad.Remove(player);
  Squad.Pack();
  --PositionCounts.at(player->Attr.Position);
  if (player->Nationality == Foreign) --ForeignCount;
  --SquadSize;
}

void TTeam::NewSeason(TDivision& division, TTeam* ownHandle, bool inLeague) {
  // The oldest block is overwritten first; in the opposite order the season just ended would land
  // in both blocks and the one before it would be lost.
  EarlierSeasonAccounts = LastSeasonAccounts;
  LastSeasonAccounts = Accounts;
  Wins = Draws = Losses = GoalsFor = GoalsAgainst = Points = 0;
  RoundSlots = {};
  OutOfCup = 0;
  Accounts = {};
  if (!inLeague) {
    Calendar->Clear();
    return;
  }
  // The place in the division picks both the row of round slots and the calendar, so the
  // division's list must be filled and in order before this call.
  const int index = division.Teams.IndexOf(ownHandle);
  if (index < 0 || index >= kClubsPerDivision)
    throw std::out_of_range("A equipa não tem lugar na sua divisão"_cp);
  RoundSlots = RoundSlotTable[static_cast<std::size_t>(index)];
  BuildCalendar(index, division.Teams);
}

std::int16_t TTeam::AverageSkill() const {
  std::int32_t sum = 0;
  int count = 0;
  ForEachItem<const TPlayer>(Squad, [&](const TPlayer& player) {
    sum += player.Skill;
    ++count;
  });
  if (count == 0) return 0;
  // Dividing as long double keeps the fraction for Round: skills 7, 8 and 8 give 23 / 3 = 7.67, so
  // 8, where integer division would give 7.
  return static_cast<std::int16_t>(Round(static_cast<long double>(sum) / count));
}

TPlayer* TTeam::Players(int index) const { return static_cast<TPlayer*>(Squad.Items(index)); }

void TTeam::BuildCalendar(int index, TListOfTeams& divisionTeams) {
  Calendar->BuildLeague(divisionTeams, index);
}

std::int32_t TTeam::FormLevel() const {
  // A form of 1.26 gives 12.6 and so level 13; 2.3 gives 23, which is cut to 20.
  return std::clamp(Round(Form.Value() * 10.0L), 0, kHighestFormLevel);
}

std::int32_t TTeam::FormColor() const {
  // Both bounds belong to the lower band: a form of exactly 1.25 is still fair, as is the 1.0 a
  // new club starts with.
  if (Form.Value() > 1.25L) return kFormGood;
  if (Form.Value() <= 0.65L) return kFormBad;
  return kFormFair;
}

void TTeam::ResetFinances() {
  ForEachItem<TPlayer>(Squad, [this](TPlayer& player) {
    // Salaries only ever fall here: 900 against a demand of 700 becomes 700, while 500 stays 500.
    // The debt is left alone.
    player.Salary = std::min(player.Salary, WageDemand(PriceIndex, player));
  });
  if (Cash < 0) Cash = 0;
}

// Static so that it can be asked about a missing club, which counts as not run by a person.
bool TTeam::IsActiveHumanTeam(const TTeam* club) {
  return club != nullptr && club->Coach != nullptr && club->Coach->IsActiveHuman();
}
