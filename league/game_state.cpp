/*
 * Holds the running game and implements its id counter, its look-ups and the release of records
 * that have left every list. Game() reaches the current state and ReplaceGame swaps in another,
 * handing the old one to the caller. Look-ups scan the lists in order. FreeDroppedRecords gathers
 * the handles still listed, puts them in a hash set and destroys the records that are not in it.
 */
#include "league/game_state.h"

#include <bit>
#include <functional>
#include <limits>
#include <stdexcept>

#include "foundation/settings.h"
#include "league/calendar.h"
#include "league/coach.h"
#include "league/division.h"
#include "league/game.h"
#include "league/player.h"
#include "league/team.h"
#include "platform/cp1252.h"

namespace {
// Built on first use, so there is a game even before InitLeagueModel runs. It never becomes null,
// because ReplaceGame refuses a null game.
std::unique_ptr<GameState>& RunningGame() {
  static std::unique_ptr<GameState> game = std::make_unique<GameState>();
  return game;
}

// The records some list holds, as a set of addresses with open addressing:
// a season end asks it tens of thousands of times.
class HeldRecords {
 public:
  // At most half the slots are ever taken, so every probe ends.
  explicit HeldRecords(const std::vector<const TTorObject*>& records)
      : slots_(std::bit_ceil(2 * records.size() + 2), nullptr),
        shift_(std::numeric_limits<std::size_t>::digits - std::countr_zero(slots_.size())) {
    // For 100 records the table has bit_ceil(202) = 256 slots, and with a 64-bit size_t the shift
    // is 64 - 8 = 56, leaving an 8-bit slot number. With no records there are still two slots, so
    // a look-up finds an empty one.
    for (const TTorObject* record : records) Add(record);
  }

  bool Contains(const TTorObject* record) const {
    // Probes the following slots, wrapping at the end. An empty slot proves absence, since Add
    // would have used it and nothing is ever removed.
    for (std::size_t slot = Slot(record); slots_[slot] != nullptr; slot = (slot + 1) & Mask())
      if (slots_[slot] == record) return true;
    return false;
  }

 private:
  void Add(const TTorObject* record) {
    // Null marks a free slot, so it cannot be stored. A repeated record stops at its own slot and
    // takes no second one.
    if (record == nullptr) return;
    std::size_t slot = Slot(record);
    while (slots_[slot] != nullptr && slots_[slot] != record) slot = (slot + 1) & Mask();
    slots_[slot] = record;
  }
  // Works as a wrap-around mask because the size is a power of two.
  std::size_t Mask() const { return slots_.size() - 1; }
  // Fibonacci hashing: the top bits of the address times 2^64 / golden ratio.
  std::size_t Slot(const TTorObject* record) const {
    constexpr std::uint64_t kSpread = 0x9E3779B97F4A7C15ull;
    return static_cast<std::size_t>((std::hash<const TTorObject*>{}(record)*kSpread) >> shift_);
  }

  // Must stay declared before shift_, whose initialiser reads this table's size; members are
  // initialised in declaration order.
  std::vector<const TTorObject*> slots_;
  int shift_;
};

bool SquadHoldsPlayerId(const TTeam& team, std::int32_t id) {
  for (Handle item : team.Squad.Handles())
    if (item != nullptr && static_cast<const TPlayer*>(item)->Id == id) return true;
  return false;
}
}  // namespace

GameState& Game() { return *RunningGame(); }

std::unique_ptr<GameState> ReplaceGame(std::unique_ptr<GameState> game) {
  if (!game) throw std::invalid_argument("Falta o jogo que substitui o jogo em curso");
  // After the swap `game` holds the old state. A caller that drops the result destroys it, and
  // every handle into it dangles.
  std::swap(game, RunningGame());
  return game;
}

void InitLeagueModel() {
  ReplaceGame(std::make_unique<GameState>());
  viewGetTeams = 1;
}

std::int16_t GameState::NextObjectId() {
  // Ids are positive and must fit the 16 bits the files store them in.
  if (NextId < 1 || NextId == std::numeric_limits<std::int16_t>::max())
    throw std::overflow_error(
        "O jogo não pode criar mais objectos: os números de identificação "
        "esgotaram-se"_cp);
  // The last id given out is 32766; the counter then rests at 32767 and each further call throws,
  // so it never overflows.
  return NextId++;
}

std::size_t GameState::FreeDroppedRecords() {
  // May gather nulls and repeats, which HeldRecords tolerates. Any new list that holds dropped
  // records must be added here, or its records are freed while still listed.
  std::vector<const TTorObject*> handles;
  const auto hold = [&handles](const TTorList& list) {
    handles.insert(handles.end(), list.Handles().begin(), list.Handles().end());
  };
  hold(LastWinners);
  hold(LastTransfers);
  hold(Lashes);
  if (DayGames != nullptr) {
    hold(*DayGames);
    // Events are kept only through a match in the day's list, so a match that has left it releases
    // its events in the same pass.
    ForEachItem<const TGame>(*DayGames, [&hold](const TGame& game) { hold(game.Events); });
  }
  // Goes through every club the game owns, not AllTeams, so a club outside that list keeps its
  // records too.
  for (const TTeam* club : clubs_) {
    hold(club->Events);
    hold(*club->Calendar);
  }
  for (const TCoach* coach : coaches_) hold(coach->History);
  const HeldRecords held(handles);
  // Erasing the unique_ptr destroys the record, and erase_if answers how many went.
  return std::erase_if(records_, [&held](const std::unique_ptr<TTorObject>& record) {
    return !held.Contains(record.get());
  });
}

TTeam* GameState::FindTeam(LookUp kind, std::int32_t id) {
  // Wraps each test with the null check, so the tests below can take a club by reference.
  const auto find = [this](auto test) {
    return static_cast<TTeam*>(AllTeams.FirstThat([&test](Handle item) {
      return item != nullptr && test(*static_cast<const TTeam*>(item));
    }));
  };
  switch (kind) {
    case LookUp::ById:
      return find([id](const TTeam& team) { return team.Id == id; });
    case LookUp::ByCoachId:
      // A club may be without a coach, and is then passed over.
      return find(
          [id](const TTeam& team) { return team.Coach != nullptr && team.Coach->Id == id; });
    case LookUp::ByPlayerId:
      return find([id](const TTeam& team) { return SquadHoldsPlayerId(team, id); });
    default:
      return nullptr;
  }
}

TPlayer* GameState::FindPlayer(LookUp kind, std::int32_t id) {
  if (kind != LookUp::ById) return nullptr;
  return static_cast<TPlayer*>(AllPlayers.FirstThat([id](Handle item) {
    return item != nullptr && static_cast<const TPlayer*>(item)->Id == id;
  }));
}

TCoach* GameState::FindCoach(LookUp kind, std::int32_t id) {
  if (kind != LookUp::ById) return nullptr;
  return static_cast<TCoach*>(Coaches.FirstThat(
      [id](Handle item) { return item != nullptr && static_cast<const TCoach*>(item)->Id == id; }));
}

TReferee* GameState::FindReferee(LookUp kind, std::int32_t id) {
  // The referee list is null until a game is built or loaded; the look-up then finds nobody.
  if (kind != LookUp::ById || Referees == nullptr) return nullptr;
  return static_cast<TReferee*>(Referees->FirstThat([id](Handle item) {
    return item != nullptr && static_cast<const TReferee*>(item)->Id == id;
  }));
}

// The id is the club's, not the division's: each division's clubs are searched until one has it.
TDivision* GameState::FindDivisionOfTeam(LookUp kind, std::int32_t id) {
  if (kind != LookUp::ById || Divisions == nullptr) return nullptr;
  return static_cast<TDivision*>(Divisions->FirstThat([id](Handle item) {
    if (item == nullptr) return false;
    for (const Handle club : static_cast<const TDivision*>(item)->Teams.Handles())
      if (club != nullptr && static_cast<const TTeam*>(club)->Id == id) return true;
    return false;
  }));
}
