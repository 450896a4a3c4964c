/*
 * Builds a club's squad by seeded random draws: first the positions, then the foreign players, the
 * stars and finally the names. Each club starts a fresh generator, but the set of used names is
 * shared by all squads and by TakeName. The order of those calls therefore affects which names are
 * refused, and names to be kept free must be taken before the squads are made.
 */
#include "tools/squad_maker.h"

#include <array>
#include <numeric>

#include "foundation/nationality.h"
#include "platform/random.h"
#include "tools/input_file.h"

namespace {

constexpr std::uint64_t kSeed = 19980401;
// A name of 19 characters still shows the star mark within 20.
constexpr std::size_t kLongestName = TPlayerAttr::kNameCapacity - 1;
// A limit on the draws for one name, so that exhausted lists end in an error and not in an endless
// loop.
constexpr int kAttempts = 10000;
// Chances, in percent, of a squad having 0, 1, 2 ... 5 foreign players.
constexpr std::array<int, 6> kForeignChances = {30, 30, 22, 12, 5, 1};

// The FNV-1a hash, written out because std::hash may differ between libraries. The cast to
// unsigned char gives the same result whether or not char is signed.
std::uint64_t HashOf(const std::string& text) {
  std::uint64_t hash = 14695981039346656037ull;
  for (const char c : text) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ull;
  }
  return hash;
}

int DrawForeignCount(RandomGenerator& random) {
  int roll = random.Random(100);
  for (std::size_t count = 0; count < kForeignChances.size(); ++count) {
    // A roll of 65 becomes 35, then 5, then -17, which gives two foreign players. The chances must
    // add up to 100 for the table to hold true percentages.
    roll -= kForeignChances[count];
    if (roll < 0) return static_cast<int>(count);
  }
  return 0;
}

int DrawStarCount(int level, RandomGenerator& random) {
  if (level >= 15) return 1 + random.Random(2);
  if (level >= 8) return random.Random(2);
  return random.Random(4) == 0 ? 1 : 0;
}

template <typename T>
const T& Pick(const std::vector<T>& items, RandomGenerator& random) {
  // The list must not be empty. The reference returned leads into it.
  return items[static_cast<std::size_t>(random.Random(static_cast<std::int32_t>(items.size())))];
}

// The first `count` items of a random order of 0 .. size - 1.
std::vector<std::size_t> DrawPlaces(std::vector<std::size_t> places, int count,
                                    RandomGenerator& random) {
  // A shuffle that stops after `count` places: each step swaps in one of the items not yet chosen,
  // so no place is drawn twice.
  for (std::size_t i = 0; i < places.size() && static_cast<int>(i) < count; ++i) {
    const auto j =
        i + static_cast<std::size_t>(random.Random(static_cast<std::int32_t>(places.size() - i)));
    std::swap(places[i], places[j]);
  }
  places.resize(std::min(places.size(), static_cast<std::size_t>(count)));
  return places;
}

}  // namespace

// Only a reference is kept, so the inputs must outlive the maker.
SquadMaker::SquadMaker(const DataInputs& inputs) : inputs_(inputs) {}

std::vector<TPlayerAttr> SquadMaker::MakeSquad(const ClubInput& club) {
  RandomGenerator random(kSeed ^ HashOf(club.fileName));

  // Goalkeepers, defenders, midfielders, forwards.
  std::array<int, 4> counts = {2, 5 + random.Random(2), 5 + random.Random(2), 3 + random.Random(2)};
  // The smallest draw is 2 + 5 + 5 + 3 = 15, and one more defender or midfielder makes it 16.
  if (std::accumulate(counts.begin(), counts.end(), 0) < 16) ++counts[1 + random.Random(2)];

  std::vector<TPlayerAttr> squad;
  for (std::uint8_t position = 0; position < counts.size(); ++position)
    for (int i = 0; i < counts[position]; ++i) {
      squad.emplace_back().Position = position;
      squad.back().Country = club.country;
    }

  std::vector<std::size_t> everyone(squad.size()), attackers;
  std::iota(everyone.begin(), everyone.end(), 0);
  // Only midfielders and forwards can become stars.
  for (std::size_t i = 0; i < squad.size(); ++i)
    if (squad[i].Position >= 2) attackers.push_back(i);

  for (std::size_t place : DrawPlaces(everyone, DrawForeignCount(random), random))
    squad[place].Country = ForeignCountry(club.country, random);
  for (std::size_t place : DrawPlaces(attackers, DrawStarCount(club.level, random), random))
    squad[place].Star = 1;
  // Names come last because each is drawn from the lists of the player's final country.
  for (TPlayerAttr& player : squad) player.SetName(DrawName(player.Country, random));
  return squad;
}

const SquadMaker::Candidates& SquadMaker::CandidatesFor(const std::string& country) {
  auto [found, added] = candidates_.try_emplace(country);
  // The lists are filled once for each country and then reused. Countries with a relation other
  // than 1 or 2 are left out.
  if (added)
    for (const CountryInput& other : inputs_.countries) {
      const int relation = NationalityRelation(other.code, country);
      if (relation == 1) found->second.sameGroup.push_back(other.code);
      if (relation == 2) found->second.foreign.push_back(other.code);
    }
  return found->second;
}

std::string SquadMaker::ForeignCountry(const std::string& clubCountry, RandomGenerator& random) {
  const Candidates& candidates = CandidatesFor(clubCountry);
  if (candidates.sameGroup.empty() && candidates.foreign.empty())
    throw InputError("no country can give foreign players to " + clubCountry);
  // When both lists have entries, each is chosen half the time, whatever its length.
  if (!candidates.sameGroup.empty() && (candidates.foreign.empty() || random.Random(2) == 0))
    return Pick(candidates.sameGroup, random);
  return Pick(candidates.foreign, random);
}

std::string SquadMaker::DrawName(const std::string& country, RandomGenerator& random) {
  // A country without name lists makes at() throw std::out_of_range.
  const NameLists& lists = inputs_.names.at(country);
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    const std::string& first = Pick(lists.first, random);
    const std::string& last = Pick(lists.last, random);
    if (first == last) continue;
    std::string name = first + " " + last;
    // A first name of 11 characters and a last name of 9 make 21, too long, so the initial form
    // with 12 is used. It can still be too long or reserved, hence the check after it.
    if (name.size() > kLongestName) name = first.substr(0, 1) + ". " + last;
    if (name.size() > kLongestName || inputs_.reservedNames.contains(name)) continue;
    // The insertion both tests and claims the name.
    if (used_.insert(name).second) return name;
  }
  throw InputError("too few names for the players of " + country);
}
