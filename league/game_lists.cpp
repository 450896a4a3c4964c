/*
 * Reads and writes the club and coach lists of a saved game and answers simple questions about
 * clubs and players. The club sections share one layout through ReadClubs and WriteClubs, which
 * differ only in the function that handles a single club: a whole record or just its id. Progress
 * is shown after each item. Ids are resolved in the running game, so its clubs must be loaded
 * before the lists that refer to them.
 */
#include "league/game_lists.h"

#include <algorithm>
#include <array>

#include "league/coach.h"
#include "league/game_state.h"
#include "league/game_ui.h"
#include "league/player.h"
#include "league/team.h"
#include "platform/binary_file.h"

namespace {
// A count, then `readClub` for each club; the progress window follows.
template <class ReadClub>
void ReadClubs(BinaryFile& file, TListOfTeams& clubs, ReadClub readClub) {
  // Clubs are appended to what the list already holds; a count of zero or less reads nothing.
  const std::int16_t count = file.ReadI16();
  for (int i = 0; i < count; ++i) {
    clubs.Add(readClub());
    ShowFilePosition(file);
  }
}

template <class WriteClub>
void WriteClubs(BinaryFile& file, const TListOfTeams& clubs, WriteClub writeClub) {
  // The count must equal the number of records that follow, or the reader loses its place.
  // ClubCount and ForEachItem both leave out null items: 20 items with one null write 19 and then
  // 19 clubs.
  file.WriteI16(clubs.ClubCount());
  ForEachItem<const TTeam>(clubs, [&](const TTeam& club) {
    writeClub(club);
    ShowFilePosition(file);
  });
}
}  // namespace

void TListOfTeams::LoadFromFile(BinaryFile& file) {
  ReadClubs(file, *this, [&file] { return TTeam::LoadFromFile(file); });
}

void TListOfTeams::SaveToFile(BinaryFile& file) const {
  WriteClubs(file, *this, [&file](const TTeam& club) { club.SaveToFile(file); });
}

void TListOfTeams::LoadIdsFromFile(BinaryFile& file) {
  // An unknown id still adds a null item, so the clubs after it keep their positions.
  ReadClubs(file, *this, [&file] { return FindTeam(LookUp::ById, file.ReadI16()); });
}

void TListOfTeams::SaveIdsToFile(BinaryFile& file) const {
  WriteClubs(file, *this, [&file](const TTeam& club) { file.WriteI16(club.Id); });
}

std::int16_t TListOfTeams::ClubCount() const {
  return static_cast<std::int16_t>(Count() -
                                   std::count(Handles().begin(), Handles().end(), nullptr));
}

TTeam* TListOfTeams::Teams(int index) const { return static_cast<TTeam*>(Items(index)); }

std::int16_t TListOfTeams::CountActiveHumans() {
  return CountThat(
      [](Handle item) { return TTeam::IsActiveHumanTeam(static_cast<const TTeam*>(item)); });
}

bool TListOfPlayers::HasFitPlayers(std::int16_t goalkeepers, std::int16_t defenders,
                                   std::int16_t midfielders, std::int16_t forwards) const {
  std::array<int, kPositions> fit{};
  ForEachItem<const TPlayer>(*this, [&fit](const TPlayer& player) {
    // The position is checked before it is used as an index, so a value outside the array is left
    // out of the counts.
    if (player.IsFit() && player.Attr.Position < kPositions) ++fit[player.Attr.Position];
  });
  // Each position must suffice by itself: fit counts of 2, 3, 6 and 3 fail a demand for 1, 4, 4
  // and 2, because spare midfielders do not stand in for a defender.
  return fit[Goalkeeper] >= goalkeepers && fit[Defender] >= defenders &&
         fit[Midfielder] >= midfielders && fit[Forward] >= forwards;
}

TPlayer* TListOfPlayers::Players(int index) const {
  if (index >= Count()) return nullptr;
  return static_cast<TPlayer*>(Items(index));
}

void TListOfCoaches::LoadFromFile(BinaryFile& file) {
  const std::int16_t count = file.ReadI16();
  for (int i = 0; i < count; ++i) {
    Add(TCoach::LoadFromFile(file));
    ShowFilePosition(file);
  }
}

void TListOfCoaches::SaveToFile(BinaryFile& file) const {
  // Unlike the club lists, this one must hold no null item: Count() includes every item and the
  // loop dereferences each.
  file.WriteI16(static_cast<std::int16_t>(Count()));
  for (const Handle item : Handles()) {
    static_cast<const TCoach*>(item)->SaveToFile(file);
    ShowFilePosition(file);
  }
}

TCoach* TListOfCoaches::Coaches(int index) const { return static_cast<TCoach*>(Items(index)); }
