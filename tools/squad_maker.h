#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "foundation/team_file_records.h"
#include "tools/data_inputs.h"

class RandomGenerator;

// Makes the squads of the default clubs from the name lists: 16 to 18
// players, two goalkeepers, five or six defenders and midfielders, three or
// four forwards; a few foreign players, some of them from the club's
// nationality group; a few stars. Every club draws from its own generator,
// seeded from a constant and its file name, so the squads stay the same from
// build to build.
//
// Nationality groups are those of the country lists in memory (Countries,
// BosmanCountries, PlopCountries), so they must be loaded first.
class SquadMaker {
 public:
  explicit SquadMaker(const DataInputs& inputs);

  // A name nobody may be given again (coaches, referees).
  void TakeName(const std::string& name) { used_.insert(name); }

  std::vector<TPlayerAttr> MakeSquad(const ClubInput& club);

 private:
  struct Candidates {
    std::vector<std::string> sameGroup;
    std::vector<std::string> foreign;
  };

  const Candidates& CandidatesFor(const std::string& country);
  std::string ForeignCountry(const std::string& clubCountry, RandomGenerator& random);
  // A first and a last name of that country that nobody has and that is
  // no real person's; short enough to show the star mark.
  std::string DrawName(const std::string& country, RandomGenerator& random);

  const DataInputs& inputs_;
  std::set<std::string> used_;
  std::map<std::string, Candidates> candidates_;
};
