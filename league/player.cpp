/*
 * Creates, loads and saves players, derives their traits from their names and builds their list
 * rows. A new player draws an id from the running game, while a loaded one keeps the id in its
 * record and joins the game once its values are checked. LoadFromFile and SaveToFile share one
 * record layout and must change together.
 */
#include "league/player.h"

#include "foundation/list_row.h"
#include "foundation/utilities.h"
#include "league/game_state.h"
#include "league/team.h"
#include "platform/binary_file.h"
#include "platform/cp1252.h"
#include "platform/files.h"

const std::array<const char*, 6> TemperamentNames = {"Fair play", "Cordeirinho", "Cavalheiro",
                                                     "Caneleiro", "Caceteiro",   "Sarrafeiro"};
const std::array<const char*, 6> TemperamentCodes = {"FP", "Cor", "Cav", "Can", "Cac", "Sar"};

namespace {

// The largest whole number whose square is at most n. Counting up is enough here, as the caller
// passes 0 to 35.
int IntegerSquareRoot(int n) {
  int root = 0;
  while ((root + 1) * (root + 1) <= n) ++root;
  return root;
}

[[noreturn]] void DamagedPlayer(const BinaryFile& file) {
  throw ErrorNaming("Jogador inválido no ficheiro "_cp, file.Path());
}
}  // namespace

TPlayer::TPlayer() : Id(Game().NextObjectId()) {}

TPlayer* TPlayer::LoadFromFile(BinaryFile& file) {
  // The LoadTag constructor takes no new object id. Until Adopt, the unique_ptr owns the player,
  // so an exception on the way frees him.
  auto player = std::unique_ptr<TPlayer>(new TPlayer(LoadTag{}));
  TPlayer& p = *player;
  // The reads follow the order and widths of the writes in SaveToFile; one field out of step would
  // shift those after it.
  p.Id = file.ReadI16();
  p.Attr.LoadFromFile(file);
  p.Skill = file.ReadI16();
  p.Trend = file.ReadI16();
  p.MatchGoals = file.ReadI16();
  p.MatchStatus = file.ReadI16();
  p.SaleTried = file.ReadI16();
  p.SeasonGoals = file.ReadI16();
  p.MovedThisSeason = file.ReadU8();
  p.Suspension = file.ReadI16();
  p.Temperament = file.ReadI16();
  p.Injury = file.ReadI16();
  p.InjuryProneness = file.ReadI16();
  p.PenaltyAbility = file.ReadI16();
  p.Salary = file.ReadI32();
  p.Nationality = file.ReadU8();
  p.BuyerId = file.ReadI16();
  p.CareerGames = file.ReadI32();
  p.CareerGoals = file.ReadI32();
  p.CareerInjuries = file.ReadI32();
  p.CareerRedCards = file.ReadI32();
  // These index the position counters and the temperament texts.
  if (p.Id < 1 || p.Attr.Position >= kPositions || p.Temperament < 0 ||
      p.Temperament >= static_cast<int>(TemperamentCodes.size()) || p.Nationality > Foreign)
    DamagedPlayer(file);
  return Game().Adopt(std::move(player));
}

void TPlayer::SaveToFile(BinaryFile& file) const {
  file.WriteI16(Id);
  Attr.SaveToFile(file);
  file.WriteI16(Skill);
  file.WriteI16(Trend);
  file.WriteI16(MatchGoals);
  file.WriteI16(MatchStatus);
  file.WriteI16(SaleTried);
  file.WriteI16(SeasonGoals);
  file.WriteU8(MovedThisSeason);
  file.WriteI16(Suspension);
  file.WriteI16(Temperament);
  file.WriteI16(Injury);
  file.WriteI16(InjuryProneness);
  file.WriteI16(PenaltyAbility);
  file.WriteI32(Salary);
  file.WriteU8(Nationality);
  file.WriteI16(BuyerId);
  file.WriteI32(CareerGames);
  file.WriteI32(CareerGoals);
  file.WriteI32(CareerInjuries);
  file.WriteI32(CareerRedCards);
}

void TPlayer::SetTraitsFromName() {
  // Sums the name's bytes. The cast to unsigned keeps accented letters positive, since a negative
  // sum would give negative remainders below. Equal names in the same position get equal traits.
  int h = 0;
  for (const char c : Attr.DisplayName()) h += static_cast<unsigned char>(c);
  // The remainder 0 to 35 has a root of 0 to 5, so the result stays within the temperament tables.
  // Low values are likelier: 25 to 35 give 0, but just remainder 0 gives 5. A sum of 1000 leaves
  // 28, root 5, temperament 0.
  Temperament = static_cast<std::int16_t>(5 - IntegerSquareRoot(h % 36));
  PenaltyAbility = static_cast<std::int16_t>(h % 10 + 1);
  const bool attacker = Attr.Position == Midfielder || Attr.Position == Forward;
  // Needs the ability set just above, so it must follow it.
  Attr.Star = PenaltyAbility >= 8 && attacker ? 1 : 0;
  // Defenders move two steps up and wrap round: 3 becomes 5, 4 becomes 0.
  if (Attr.Position == Defender) Temperament = static_cast<std::int16_t>((Temperament + 2) % 6);
  InjuryProneness = static_cast<std::int16_t>(h % 11);
}

// The player keeps no pointer to his club, so the squad is looked up by his id at each call.
TTeam* TPlayer::Team() const { return FindTeam(LookUp::ByPlayerId, Id); }

std::string TPlayer::DescribeEx2(std::int32_t columns, std::int32_t /*extra*/,
                                 std::int32_t extra2) const {
  // The cells follow the order of the code below, not that of the bits in columns.
  const auto has = [columns](std::int32_t bit) { return (columns & bit) != 0; };
  std::string row;
  if (has(PlayerColMatchStatus)) {
    const char mark = MatchStatus == OnPitch      ? MarkBullet
                      : MatchStatus == Substitute ? MarkMinus
                                                  : ' ';
    AppendCell(row, 20, std::string(1, mark));
  }
  // This cell is added even without its bit, as a blank.
  AppendCell(row, 0, has(PlayerColRule) ? std::string(1, MarkRule) : " ");
  if (has(PlayerColPosition)) AppendCell(row, 15, std::string(1, PositionLetter(Attr.Position)));
  if (has(PlayerColName)) AppendCell(row, MarkBoldOn, 120, Attr.DisplayName());
  if (has(PlayerColSeasonGoals)) AppendCell(row, MarkRightGap, 20, std::to_string(SeasonGoals));
  if (has(PlayerColCareerGoals)) AppendCell(row, MarkRightGap, 20, std::to_string(CareerGoals));
  if (has(PlayerColClub)) {
    if (const TTeam* club = Team()) AppendCell(row, MarkBoldOff, 140, club->Attr.ShortName.str());
  }
  if (has(PlayerColSkill)) AppendCell(row, MarkRightGap, 20, std::to_string(Skill));
  if (has(PlayerColSuspended)) AppendCell(row, 10, Suspension > 0 ? " S" : " ");
  if (has(PlayerColInjured)) AppendCell(row, 10, Injury > 0 ? " L" : " ");
  if (has(PlayerColNationality)) {
    const std::string& code = Attr.Country.str();
    // A compatriot shows a blank, a player of the same group a star before his country code, a
    // foreigner the bare code.
    AppendCell(row, 25,
               Nationality == SameCountry ? " "
               : Nationality == SameGroup ? "* " + code
                                          : code);
  }
  if (has(PlayerColCountry)) AppendCell(row, 25, Attr.Country.str());
  if (has(PlayerColAskingPrice)) {
    const TTeam* club = Team();
    // A player without a club has price 0, which is shown as a blank cell.
    const std::int32_t price =
        club != nullptr ? club->AskingPrice(*this, FindTeam(LookUp::ById, extra2)) : 0;
    if (price > 0)
      AppendCell(row, MarkRightGap, 80, FormatThousands(price, ' '));
    else
      AppendCell(row, 80, " ");
  }
  if (has(PlayerColSalary)) {
    AppendCell(row, MarkRightGap, 55, std::to_string(Salary));
    AppendCell(row, 10, MovedThisSeason != 0 ? "+" : " ");
  }
  if (has(PlayerColTemperament)) {
    // Guards the table index; a value outside 0 to 5 shows a blank.
    const bool known = Temperament >= 0 && Temperament < static_cast<int>(TemperamentCodes.size());
    AppendCell(row, 20, known ? TemperamentCodes[static_cast<std::size_t>(Temperament)] : " ");
  }
  return row;
}
