#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "tools/bmp_image.h"
#include "tools/flag_design.h"

// Every text below is model text (Windows-1252), checked against the
// capacity of the field it goes to.

struct CountryInput {
  std::string code;
  std::string name;
};

struct NameLists {
  std::vector<std::string> first;
  std::vector<std::string> last;
};

struct RefereeInput {
  std::string country;
  std::string name;
};

struct ClubInput {
  std::string country;
  std::string fileName;
  std::string longName;
  std::string shortName;
  Rgb textColour;
  Rgb fillColour;
  int level = 0;
  std::string coach;
};

// The inputs of the data folder, read from the text files of data/ and
// checked; InputError names the first fault and where it is.
struct DataInputs {
  static DataInputs Read(const std::string& folder);

  std::vector<CountryInput> countries;  // in the order of countries.txt
  std::vector<std::string> bosman;
  std::vector<std::string> plop;
  std::map<std::string, FlagDesign> flags;
  std::map<std::string, NameLists> names;
  std::vector<RefereeInput> referees;
  std::vector<ClubInput> clubs;         // country by country, in the order of the country list
  std::set<std::string> reservedNames;  // real people's names that nobody may get
};
