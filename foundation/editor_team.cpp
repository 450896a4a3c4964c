/*
 * Keeps the team the editor has open: reads and writes its file, describes its players as list
 * rows and finds what stops it from being saved. A file holds the team record, then the counted
 * players, then the coach, and loading and saving must keep to that same order. The player list is
 * held twice, as plain handles in items_ and as owners in owned_, so a change to one needs the
 * matching change to the other. CantSaveReasons collects bits, which CantSaveReasonList turns into
 * texts.
 */
#include "foundation/editor_team.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "foundation/country.h"
#include "foundation/list_row.h"
#include "foundation/nationality.h"
#include "platform/binary_file.h"
#include "platform/cp1252.h"
#include "platform/text.h"

namespace {

constexpr std::size_t kRowCapacity = 255;
constexpr std::size_t kCodeCapacity = 3;
constexpr std::uint8_t kLowestLevel = 1;
constexpr std::uint8_t kHighestLevel = 20;
constexpr int kFewestPlayers = 14;
constexpr int kMostPlayers = 20;
constexpr int kFewestOutfield = 10;
constexpr int kMostForeign = 5;

// The cast is unchecked: the handle must not be null and must point to a TEditorPlayer.
const TEditorPlayer& PlayerOf(Handle item) { return static_cast<const TEditorPlayer&>(*item); }

// Empty for the team's own country, "* " and the name for a country of its
// group, the name for a foreign one, the code in brackets for an unknown one.
std::string NationalityText(const std::string& code, const std::string& teamCode) {
  const TCountry* country = FindCountry(FindBy::Code, code);
  if (country == nullptr) return "(" + code + ")";
  switch (NationalityRelation(code, teamCode)) {
    case 0:
      return "";
    case 1:
      return "* " + country->Name.str();
    default:
      return country->Name;
  }
}

}  // namespace

std::string EditorPositionLetter(std::uint8_t position) {
  return position < kPositions ? std::string(1, PositionLetters[position]) : "?";
}

std::string PositionName(std::uint8_t position) {
  return position < PositionNames.size() ? PositionNames[position] : "?";
}

// The length in the top byte keeps every code apart, even one holding a
// zero byte.
std::int32_t CountryExtra(std::string_view code) {
  code = code.substr(0, std::min(code.size(), kCodeCapacity));
  std::uint32_t extra = static_cast<std::uint32_t>(code.size()) << 24;
  // The first character takes the lowest byte, so "POR" becomes 0x03524F50. Going through an
  // unsigned byte keeps a character above 127 from spreading its sign over the other bytes.
  for (std::size_t i = 0; i < code.size(); ++i)
    extra |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(code[i])) << (8 * i);
  return static_cast<std::int32_t>(extra);
}

std::string CountryOfExtra(std::int32_t extra) {
  // Unsigned, so that the shift by 24 brings in zeros and not copies of the sign bit.
  const auto bits = static_cast<std::uint32_t>(extra);
  // The cap at 3 keeps the shifts below within 32 bits, even for a number that CountryExtra did
  // not make.
  const std::size_t length = std::min<std::size_t>(bits >> 24, kCodeCapacity);
  std::string code;
  for (std::size_t i = 0; i < length; ++i) code += static_cast<char>((bits >> (8 * i)) & 0xFF);
  return code;
}

// The cells follow the order of the tests below, whatever the combination of column bits. Only the
// nationality cell uses `extra`, to compare the player's country with the team's.
std::string TEditorPlayer::DescribeEx(std::int32_t columns, std::int32_t extra) const {
  const auto wanted = [columns](std::int32_t column) { return (columns & column) != 0; };
  std::string row;
  if (wanted(EditorColPositionLetter)) AppendCell(row, 15, EditorPositionLetter(Attr.Position));
  if (wanted(EditorColName)) AppendCell(row, MarkBoldOn, 120, Attr.DisplayName());
  if (wanted(EditorColCountryCode)) AppendCell(row, 25, Attr.Country.str());
  if (wanted(EditorColNationality))
    AppendCell(row, 100, NationalityText(Attr.Country, CountryOfExtra(extra)));
  if (wanted(EditorColPositionName)) AppendCell(row, 100, PositionName(Attr.Position));
  return CutToCapacity(row, kRowCapacity);
}

TEditorPlayer& TListOfEditorPlayers::Player(int index) const {
  const Handle item = Items(index);
  if (item == nullptr) throw std::out_of_range("Entrada vazia na lista de jogadores");
  return static_cast<TEditorPlayer&>(*item);
}

TEditorPlayer& TListOfEditorPlayers::Append(std::unique_ptr<TEditorPlayer> player) {
  // Taken before the move, which leaves `player` null.
  TEditorPlayer& added = *player;
  // The owner is stored before the handle is listed, so items_ never gets a player that nobody
  // owns.
  owned_.push_back(std::move(player));
  Add(&added);
  return added;
}

// The owner that TakeOut returns is dropped at once, which destroys the player; the caller's
// reference is dead afterwards.
void TListOfEditorPlayers::Delete(TEditorPlayer& player) { TakeOut(player); }

std::unique_ptr<TEditorPlayer> TListOfEditorPlayers::TakeOut(TEditorPlayer& player) {
  const auto owner = std::find_if(owned_.begin(), owned_.end(),
                                  [&](const auto& held) { return held.get() == &player; });
  if (owner == owned_.end()) throw std::invalid_argument("O jogador não pertence a esta lista"_cp);
  // Moved out first, since erasing an owner that still held the player would destroy him.
  std::unique_ptr<TEditorPlayer> taken = std::move(*owner);
  owned_.erase(owner);
  // Compares addresses only and removes every entry with this one, so no handle to the player
  // stays behind.
  std::erase(items_, static_cast<Handle>(&player));
  return taken;
}

// Both containers must change hands together, or each list would show players the other one owns.
// The players themselves do not move in memory, so references to them stay valid.
void TListOfEditorPlayers::Swap(TListOfEditorPlayers& other) noexcept {
  items_.swap(other.items_);
  owned_.swap(other.owned_);
}

void TListOfEditorPlayers::LoadFromFile(BinaryFile& file) {
  const std::int16_t count = file.ReadI16();
  for (std::int16_t i = 0; i < count; ++i) {
    auto player = std::make_unique<TEditorPlayer>();
    player->LoadFromFile(file);
    Append(std::move(player));
  }
}

void TListOfEditorPlayers::SaveToFile(BinaryFile& file) {
  Pack();
  // Tested before the cast below, which would turn 32768 into -32768, a count that LoadFromFile
  // reads as no players.
  if (Count() > std::numeric_limits<std::int16_t>::max())
    throw std::length_error("Jogadores a mais para um ficheiro de equipa");
  file.WriteI16(static_cast<std::int16_t>(Count()));
  for (int i = 0; i < Count(); ++i) Player(i).SaveToFile(file);
}

std::vector<std::string> CantSaveReasonList(std::int32_t reasons) {
  std::vector<std::string> texts;
  // Bit n picks text n, so the table must stay in the order of the CantSave constants. Reasons of
  // 33 (bits 0 and 5) give the texts for the missing name and the missing goalkeeper; bits above 8
  // are ignored.
  for (std::size_t bit = 0; bit < CantSaveReasonTexts.size(); ++bit)
    if ((reasons & (1 << bit)) != 0) texts.emplace_back(CantSaveReasonTexts[bit]);
  return texts;
}

void TEditorTeam::LoadFromFile(BinaryFile& file) {
  TEditorTeam read;
  read.Attr.LoadFromFile(file);
  read.Players.LoadFromFile(file);
  read.Coach.LoadFromFile(file);
  TakeFrom(read);
}

void TEditorTeam::SaveToFile(BinaryFile& file) {
  Attr.SaveToFile(file);
  Players.SaveToFile(file);
  Coach.SaveToFile(file);
}

std::int32_t TEditorTeam::CantSaveReasons() {
  const int goalkeepers = Players.CountThat([](Handle p) { return IsPlayerInPosition(p, 0); });
  const int outfield =
      Players.CountThat([](Handle p) { return IsPlayerInPosition(p, kOutfieldPositions); });
  const std::string country = Attr.Country;
  const int foreign = Players.CountThat([&](Handle p) { return IsForeignPlayer(p, country); });
  // Adds up the two position counts and not the list's entries, so a player matched by neither
  // test is left out. Three goalkeepers and ten outfield players make 13: enough outfield players,
  // yet one short of the fewest allowed.
  const int total = goalkeepers + outfield;

  // The tests do not exclude one another, so one call reports all the reasons that apply.
  std::int32_t reasons = 0;
  if (total < kFewestPlayers) reasons |= CantSaveTooFewPlayers;
  if (total > kMostPlayers) reasons |= CantSaveTooManyPlayers;
  if (foreign > kMostForeign) reasons |= CantSaveTooManyForeign;
  if (goalkeepers == 0) reasons |= CantSaveNoGoalkeeper;
  if (outfield < kFewestOutfield) reasons |= CantSaveTooFewOutfield;
  if (Attr.LongName.empty() || Attr.ShortName.empty()) reasons |= CantSaveNoName;
  // Without a loaded country list no country can be confirmed, and the team counts as having none.
  // The null test must come first.
  if (!Countries || !Countries->Exists(country)) reasons |= CantSaveNoCountry;
  if (Attr.Level < kLowestLevel || Attr.Level > kHighestLevel) reasons |= CantSaveNoLevel;
  if (Coach.Attr.Name.empty()) reasons |= CantSaveNoCoach;
  return reasons;
}

std::vector<std::string> TEditorTeam::CheckTeam() { return CantSaveReasonList(CantSaveReasons()); }

// The two records are copied, but the player list cannot be, so it is swapped. `read` ends up with
// the old players and destroys them when it goes; references to them must not be kept across a
// load.
void TEditorTeam::TakeFrom(TEditorTeam& read) {
  Attr = read.Attr;
  Players.Swap(read.Players);
  Coach = read.Coach;
}

bool IsPlayerInPosition(Handle player, std::int32_t position) {
  return IsPlayerInPosition(PlayerOf(player).Attr, position);
}

bool IsForeignPlayer(Handle player, std::string_view clubCountry) {
  return IsForeignPlayer(PlayerOf(player).Attr, clubCountry);
}
