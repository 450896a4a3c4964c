/*
 * Keeps the league's divisions: stores and loads them, adjusts their clubs' price indexes, pairs
 * the clubs of a round and passes development levels to the clubs. PrepareRound sorts a division's
 * clubs and hands them to MakeGames, which pairs neighbours and adds the games to the game's
 * shared DayGames, so that list must exist by then. Divisions are stored with club ids only, so
 * the clubs have to be loaded first.
 */
#include "league/division.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>

#include "foundation/utilities.h"
#include "league/coach.h"
#include "league/game.h"
#include "league/game_state.h"
#include "league/game_ui.h"
#include "league/price_formulas.h"
#include "league/record_io.h"
#include "league/referee.h"
#include "league/rounding.h"
#include "league/sort_orders.h"
#include "league/team.h"
#include "platform/binary_file.h"
#include "platform/cp1252.h"
#include "platform/files.h"

namespace {

constexpr std::int16_t kTopLevel = 52;
// Seven places of 2 make one step of 14, so the eighth club of a division develops at the level of
// the first club of the next: 52 - 14 = 38.
constexpr std::int16_t kLevelStep = 14;
constexpr std::int16_t kPlaceStep = 2;
constexpr long double kLowestPriceIndexTarget = 0.1L;
constexpr long double kPriceIndexWeight = 0.9L;
constexpr std::size_t kNameField = decltype(TDivision::Name)::kCapacity;

// Division i of the league is "<i + 1>ª Divisão".
std::string DefaultName(int index) {
  return index == TListOfDivisions::kLeagueDivisions ? "Distrital"
                                                     : std::to_string(index + 1) + "ª Divisão"_cp;
}

// A stored sum of money saturates at the 32-bit bounds instead of wrapping.
std::int32_t SaturatedInt32(std::int64_t sum) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(
      sum, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

TDivision* TDivision::LoadFromFile(BinaryFile& file) {
  // Held by the unique_ptr until Adopt, so a read that throws frees the half-read division.
  auto division = std::make_unique<TDivision>();
  division->MoneyReference = file.ReadI32();
  division->Level = file.ReadI16();
  const std::uint8_t length = file.ReadU8();
  char name[kNameField];
  file.ReadBytes(name, kNameField);
  division->Name = std::string_view(name, std::min<std::size_t>(length, kNameField));
  const std::int16_t count = file.ReadI16();
  // The id is read even when no club has it, which keeps the file position right; that club is
  // left out and the division comes out shorter.
  for (std::int16_t i = 0; i < count; ++i)
    if (TTeam* club = FindTeam(LookUp::ById, file.ReadI16())) division->Teams.Add(club);
  return Game().Adopt(std::move(division));
}

void TDivision::SaveToFile(BinaryFile& file) const {
  file.WriteI32(MoneyReference);
  file.WriteI16(Level);
  char name[kNameField] = {};
  std::memcpy(name, Name.str().data(), Name.size());
  file.WriteU8(static_cast<std::uint8_t>(Name.size()));
  file.WriteBytes(name, kNameField);
  // The loader reads exactly this many ids, so the count has to match the clubs written after it.
  file.WriteI16(Teams.ClubCount());
  ForEachItem<TTeam>(Teams, [&file](const TTeam& club) { file.WriteI16(club.Id); });
}

void TDivision::NewSeason(bool inLeague) {
  ForEachItem<TTeam>(Teams,
                     [this, inLeague](TTeam& club) { club.NewSeason(*this, &club, inLeague); });
}

void TDivision::PrepareRound(std::int16_t round) {
  std::int64_t computerCash = 0;
  ForEachItem<TTeam>(Teams, [&computerCash](const TTeam& club) {
    if (club.Coach == nullptr || club.Coach->Human == 0) computerCash += club.Cash;
  });
  // Without a yardstick the price indexes stay where they are.
  if (MoneyReference != 0) {
    // Computer clubs holding 1000000 together against a reference of 800000 give a target of 1.25;
    // a negative total gives 0.1.
    const long double target =
        std::max(static_cast<long double>(computerCash) / MoneyReference, kLowestPriceIndexTarget);
    ForEachItem<TTeam>(
        Teams, [target](TTeam& club) { Smooth(club.PriceIndex, kPriceIndexWeight, target); });
  }
  // The sort has to come first, since MakeGames pairs positions 0 and 1, 2 and 3, and so on. The
  // count of 0 asks for all pairs, four for eight clubs.
  SortList(Teams, RoundSlotOrder);
  Teams.MakeGames(LeagueGame, std::to_string(round) + "ª Jornada"_cp, Name.str(), 0);
}

void TDivision::DevelopPlayers() {
  // An empty slot still uses up its place, so the clubs after it keep the level of their position.
  for (int i = 0; i < Teams.Count(); ++i)
    if (TTeam* club = Teams.Teams(i))
      club->DevelopPlayers(static_cast<std::int16_t>(Level - kPlaceStep * i));
}

void TDivision::ComputeMoneyReference() {
  // Added in 64 bits: eight clubs with 400000000 each make 3200000000, which is then stored as
  // 2147483647.
  std::int64_t sum = 0;
  ForEachItem<TTeam>(Teams, [&sum](const TTeam& club) { sum += club.Cash; });
  MoneyReference = SaturatedInt32(sum);
}

void TListOfDivisions::CreateDefault() {
  Clear();
  for (int i = 0; i < kDivisions; ++i) {
    auto* division = Game().New<TDivision>();
    division->Name = DefaultName(i);
    division->Level = static_cast<std::int16_t>(kTopLevel - kLevelStep * i);
    Add(division);
  }
}

void TListOfDivisions::LoadFromFile(BinaryFile& file) {
  Clear();
  if (file.ReadI16() != kDivisions)
    throw ErrorNaming("Número de divisões inválido no ficheiro "_cp, file.Path());
  for (int i = 0; i < kDivisions; ++i) {
    TDivision* division = TDivision::LoadFromFile(file);
    // The fixtures pair exactly eight clubs of a league division.
    if (i < kLeagueDivisions && division->Teams.Count() != kClubsPerDivision)
      throw ErrorNaming("Divisão inválida no ficheiro "_cp, file.Path());
    Add(division);
    ShowFilePosition(file);
  }
}

void TListOfDivisions::SaveToFile(BinaryFile& file) const { WriteRecords<TDivision>(file, *this); }

void TListOfDivisions::DevelopPlayers() {
  // The division behind the league's own is left out.
  for (int i = 0; i < kLeagueDivisions; ++i) Divisions(i)->DevelopPlayers();
}

TDivision* TListOfDivisions::Divisions(int index) const {
  return static_cast<TDivision*>(Items(index));
}

void TListOfTeams::MakeGames(GameKind kind, std::string_view caption, std::string_view header,
                             std::int16_t count) {
  if (Game().DayGames == nullptr) throw std::logic_error("Não há jornada para os jogos"_cp);
  // A club id of a damaged saved game may have left a nil item.
  Pack();
  const int clubs = Count();
  // Nothing to pair: no mean to take and no game to make.
  if (clubs == 0) return;
  if (Game().Referees != nullptr) ShuffleList(*Game().Referees);
  int skills = 0;
  long double priceIndexes = 0.0L;
  for (int i = 0; i < clubs; ++i) {
    skills += Teams(i)->AverageSkill();
    priceIndexes += Teams(i)->PriceIndex;
  }
  // The means cover all clubs of the list, also those that get no game, and the one price from
  // them goes to every game added here.
  const auto meanSkill = static_cast<std::int16_t>(Round(static_cast<long double>(skills) / clubs));
  const long double price = TicketPrice(meanSkill, kind, priceIndexes / clubs);
  // Seven clubs make three games and the last one stays unpaired; a count above the number of
  // pairs is cut to it.
  const int games = count == 0 ? clubs / 2 : std::min<int>(count, clubs / 2);
  TListOfGames& dayGames = *Game().DayGames;
  // The header travels in the same list as a TGame created without clubs, ahead of the games it
  // introduces.
  if (!header.empty()) dayGames.Add(Game().New<TGame>(CaptionRow, nullptr, nullptr, header, price));
  for (int g = 0; g < games; ++g)
    dayGames.Add(Game().New<TGame>(kind, Teams(2 * g), Teams(2 * g + 1), caption, price));
}
