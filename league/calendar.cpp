/*
 * Builds a club's league rounds from a table, slots cup games in among them, and turns fixtures
 * into list rows and file records. The running game creates or adopts the entries, and the
 * calendar holds just pointers to them. Negative GoalsFor marks a fixture as unplayed, and that
 * one test decides where a cup game goes and how much of a row is shown.
 */
#include "league/calendar.h"

#include <memory>
#include <stdexcept>

#include "foundation/list_row.h"
#include "league/fixture_tables.h"
#include "league/game_state.h"
#include "league/record_io.h"
#include "league/team.h"
#include "platform/binary_file.h"
#include "platform/cp1252.h"
#include "platform/files.h"

namespace {
constexpr std::int32_t kRed = 0x0000FF, kBlue = 0xFF0000, kWhite = 0xFFFFFF;
// The string's closing zero is not a venue: 4 bytes less 1 leaves 3, so valid venues are 0 to 2.
constexpr std::int16_t kVenues = sizeof(VenueLetters) - 1;

const char* DecisionText(std::uint8_t decision) {
  switch (decision) {
    case AfterExtraTime:
      return "  a. p.";
    case WonOnPenalties:
      return "  v. pen.";
    case LostOnPenalties:
      return "  d. pen.";
    // Normal time and a byte outside the enum both end here, since loading does not check
    // Decision.
    default:
      return " ";
  }
}
}  // namespace

TCalendarEntry* TCalendarEntry::LoadFromFile(BinaryFile& file) {
  auto entry = std::make_unique<TCalendarEntry>();
  entry->OpponentId = file.ReadI16();
  entry->Venue = file.ReadI16();
  entry->GoalsFor = file.ReadI16();
  entry->GoalsAgainst = file.ReadI16();
  entry->Attendance = file.ReadI32();
  entry->CupGame = file.ReadU8();
  entry->Decision = file.ReadU8();
  entry->Round = file.ReadI16();
  // Describe indexes VenueLetters with Venue, so a value outside it must stop here; the throw also
  // frees the entry, which the game has not adopted yet.
  if (entry->Venue < 0 || entry->Venue >= kVenues)
    throw ErrorNaming("Jogo do calendário inválido no ficheiro "_cp, file.Path());
  return Game().Adopt(std::move(entry));
}

void TCalendarEntry::SaveToFile(BinaryFile& file) const {
  file.WriteI16(OpponentId);
  file.WriteI16(Venue);
  file.WriteI16(GoalsFor);
  file.WriteI16(GoalsAgainst);
  file.WriteI32(Attendance);
  file.WriteU8(CupGame);
  file.WriteU8(Decision);
  file.WriteI16(Round);
}

std::string TCalendarEntry::Describe(std::int32_t) const {
  const TTeam* opponent = FindTeam(LookUp::ById, OpponentId);
  std::string row;
  if (opponent == nullptr) return row;
  AppendCell(row, MarkRightGap, 20, Round > 0 ? std::to_string(Round) : " ");
  AppendCell(row, 120, opponent->Attr.ShortName.str());
  AppendCell(row, 15, std::string(1, VenueLetters[Venue]));
  // An unplayed fixture ends after the venue, so its -1 goals are not shown.
  if (!Played()) return row;
  AppendCell(row, MarkRight, 15, std::to_string(GoalsFor));
  AppendCell(row, MarkRight, 10, ":");
  AppendCell(row, MarkRight, 15, std::to_string(GoalsAgainst));
  AppendCell(row, 30, DecisionText(Decision));
  AppendCell(row, MarkRightGap, 70, std::to_string(Attendance));
  return row;
}

std::int32_t TCalendarEntry::TextColor() const {
  if (Venue == kVenueHome) return kWhite;
  return CupGame == 1 ? kRed : kBlue;
}

std::int32_t TCalendarEntry::FillColor() const {
  // A neutral venue takes the away colours.
  if (Venue != kVenueHome) return kWhite;
  return CupGame == 1 ? kRed : kBlue;
}

void TCalendar::LoadFromFile(BinaryFile& file) {
  Clear();
  ReadRecords<TCalendarEntry>(file, *this);
}

void TCalendar::SaveToFile(BinaryFile& file) const {
  file.WriteI16(static_cast<std::int16_t>(Count()));
  for (Handle item : items_) static_cast<const TCalendarEntry*>(item)->SaveToFile(file);
}

void TCalendar::BuildLeague(const TListOfTeams& divisionTeams, int index) {
  // Checked before Clear, so a bad index leaves the present fixtures in place.
  if (index < 0 || index >= kClubsPerDivision) throw std::out_of_range("Lugar fora da divisão"_cp);
  Clear();
  for (int round = 1; round <= kLeagueRounds; ++round) {
    // The sign carries the venue: a negative value means away, and any other keeps the entry's
    // default of home.
    const std::int8_t v = OpponentTable[index][round - 1];
    auto* entry = Game().New<TCalendarEntry>();
    entry->OpponentId = divisionTeams.Teams(OpponentIndex(v))->Id;
    entry->Round = static_cast<std::int16_t>(round);
    if (v < 0) entry->Venue = kVenueAway;
    Add(entry);
  }
}

void TCalendar::AddCupGame(const TTeam& opponent, std::uint8_t venue) {
  auto* entry = Game().New<TCalendarEntry>();
  entry->OpponentId = opponent.Id;
  entry->CupGame = 1;
  entry->Venue = venue;
  // With rounds 1 to 3 played and no cup games yet, the new game goes in at index 3, ahead of
  // round 4.
  if (TCalendarEntry* next = FirstUnplayed())
    Insert(IndexOf(next), entry);
  else
    Add(entry);
}

TCalendarEntry* TCalendar::FirstUnplayed() const {
  for (Handle item : items_) {
    auto* entry = static_cast<TCalendarEntry*>(item);
    if (entry != nullptr && !entry->Played()) return entry;
  }
  return nullptr;
}

TCalendarEntry* TCalendar::Entries(int index) const {
  return static_cast<TCalendarEntry*>(Items(index));
}
