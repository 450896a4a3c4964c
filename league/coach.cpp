/*
 * Keeps a coach's record in a running game: it is read from and written to the saved game, shown
 * as a list row whose cells the caller picks by bits, and linked to the players he observes.
 * Windows are opened through Ui(), and his club is looked up by his Id instead of being stored
 * here.
 */
#include "league/coach.h"

#include "foundation/list_row.h"
#include "league/game_state.h"
#include "league/game_ui.h"
#include "league/history.h"
#include "league/player.h"
#include "league/record_io.h"
#include "league/team.h"
#include "platform/binary_file.h"
#include "platform/cp1252.h"

namespace {
// Shows the career lines with the last one selected.
constexpr std::int32_t kSelectLastRow = 16;
}  // namespace

TCoach::TCoach() : Id(Game().NextObjectId()) {}

TCoach* TCoach::LoadFromFile(BinaryFile& file) {
  // The tag constructor takes no new object id, because the stored one is read next; it is
  // private, which rules out make_unique. Until Adopt, the local pointer frees the coach if a read
  // throws.
  auto coach = std::unique_ptr<TCoach>(new TCoach(LoadTag{}));
  TCoach& c = *coach;
  c.Id = file.ReadI16();
  c.Attr.LoadFromFile(file);
  c.Human = file.ReadU8();
  c.OnHoliday = file.ReadU8();
  c.MatchesManaged = file.ReadI16();
  c.Points = file.ReadI32();
  c.LeagueTitles = file.ReadI16();
  c.CupTitles = file.ReadI16();
  for (std::uint8_t& option : c.Options) option = file.ReadU8();
  ReadRecords<TCoachEvent>(file, c.History);
  return Game().Adopt(std::move(coach));
}

// Must write in the order LoadFromFile reads: Human goes before OnHoliday, unlike their
// declaration.
void TCoach::SaveToFile(BinaryFile& file) const {
  file.WriteI16(Id);
  Attr.SaveToFile(file);
  file.WriteU8(Human);
  file.WriteU8(OnHoliday);
  file.WriteI16(MatchesManaged);
  file.WriteI32(Points);
  file.WriteI16(LeagueTitles);
  file.WriteI16(CupTitles);
  for (const std::uint8_t option : Options) file.WriteU8(option);
  WriteRecords<TCoachEvent>(file, History);
}

std::string TCoach::Describe(std::int32_t columns) const {
  // Unsigned, because CoachColNeverBold is the sign bit of the signed argument.
  const auto bits = static_cast<std::uint32_t>(columns);
  const auto has = [bits](std::uint32_t bit) { return (bits & bit) != 0; };
  std::string row;
  if (has(CoachColName)) {
    const bool bold = Human != 0 && !has(CoachColNeverBold);
    AppendCell(row, bold ? MarkBoldOn : MarkNone, 130, Attr.Name.str());
  }
  if (has(CoachColClub)) {
    AppendCell(row, 180, ShortNameOr(FindTeam(LookUp::ByCoachId, Id), " "));
  }
  if (has(CoachColTitles)) {
    // Three cells form a sum: 2 league titles and 1 cup title read "2 + 1 = 3".
    AppendCell(row, MarkRightGap, 20, std::to_string(LeagueTitles) + " + ");
    AppendCell(row, MarkRightGap, 20, std::to_string(CupTitles) + " = ");
    AppendCell(row, MarkRightGap, 20, std::to_string(LeagueTitles + CupTitles));
  }
  if (has(CoachColPoints)) AppendCell(row, MarkRightGap, 40, std::to_string(Points));
  if (has(CoachColHoliday)) {
    if (OnHoliday != 0)
      AppendCell(row, 80, "férias"_cp);
    else
      AppendCell(row, 0, " ");
  }
  return row;
}

void TCoach::ShowHistory() { Ui().ShowObjectList(Attr.Name.str(), 0, 0, kSelectLastRow, History); }

bool TCoach::IsActiveHuman() const { return Human != 0 && OnHoliday == 0; }

bool TCoach::ShowProfile() { return Ui().RunCoachProfile(*this); }

TPlayer* TCoach::ObservePlayer(TPlayer* player) {
  Observed.Add(player);
  // The player is added first, so with 15 already listed the 16th goes in and then opens the
  // window.
  if (Observed.Count() > kMaxObservedPlayers) return ShowObservedPlayers();
  return nullptr;
}

void TCoach::UnobservePlayer(TPlayer* player) {
  Observed.Remove(player);
  Observed.Pack();
}

// Compares addresses, so another object with the same data does not match.
bool TCoach::IsObserved(const TPlayer* player) const {
  for (const Handle item : Observed.Handles())
    if (item == player) return true;
  return false;
}

TPlayer* TCoach::ShowObservedPlayers() { return Ui().ShowObservedPlayers(*this); }
