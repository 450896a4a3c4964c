/*
 * Reads the text files of an input folder into one DataInputs and checks them on the way, so the
 * first bad entry stops the reading with an error. The steps build on each other: countries come
 * before whatever names a country code, the palette before flags and clubs, and the reserved names
 * before referees and clubs. Texts are converted to Windows-1252 before they are measured,
 * compared or stored. Faults in a line are reported through InputFile::Fail, which the code relies
 * on never to return; faults of a whole file or a missing entry are thrown as InputError.
 */
#include "tools/data_inputs.h"

#include <algorithm>
#include <stdexcept>

#include "foundation/data_folder.h"
#include "platform/files.h"
#include "platform/text.h"
#include "tools/input_file.h"
#include "tools/palette.h"

namespace {

// These limits count characters after the conversion to Windows-1252, where each takes one byte.
constexpr std::size_t kCountryNameCapacity = 20;
constexpr std::size_t kRefereeNameCapacity = 40;
constexpr std::size_t kLongNameCapacity = 40;
constexpr std::size_t kShortNameCapacity = 20;
constexpr std::size_t kCoachNameCapacity = 20;
// Enough names for a foreign player of every country to sound right.
constexpr std::size_t kFewestNames = 8;

// Serves a single Read: the palette and the data gathered so far are members, so that later steps
// can check against earlier ones.
class Reader {
 public:
  explicit Reader(std::string folder) : folder_(std::move(folder)) {}

  DataInputs Read() {
    palette_ = Palette::Read(Path("colours.txt"));
    ReadCountries();
    data_.bosman = ReadGroup("bosman.txt");
    data_.plop = ReadGroup("plop.txt");
    ReadReservedNames();
    ReadFlags();
    ReadNames();
    ReadReferees();
    ReadClubs();
    // data_ is a member, so it would be copied without the explicit move. The reader is left
    // without its data and must not be used again.
    return std::move(data_);
  }

 private:
  std::string Path(const std::string& name) const { return JoinPath(folder_, name); }

  // Looks at the countries gathered so far. ReadCountries can therefore use it to find duplicates,
  // and before that step no code is known.
  bool Known(const std::string& code) const {
    return std::any_of(data_.countries.begin(), data_.countries.end(),
                       [&](const CountryInput& country) { return country.code == code; });
  }

  // A text of 1 to `capacity` characters of Windows-1252.
  std::string Text(const InputFile& file, const InputLine& line, const std::string& utf8,
                   std::size_t capacity, const char* what) const {
    // The length is taken after the conversion, since an accented letter has two bytes in UTF-8
    // but one in Windows-1252: "José" counts as 4, not 5. The message quotes the UTF-8 text as it
    // was typed.
    std::string text = file.ModelText(line, utf8);
    if (text.empty() || text.size() > capacity)
      file.Fail(line, std::string(what) + " \"" + utf8 + "\" must have 1 to " +
                          std::to_string(capacity) + " characters");
    return text;
  }

  std::string PersonName(const InputFile& file, const InputLine& line, const std::string& utf8,
                         std::size_t capacity, const char* what) const {
    std::string name = Text(file, line, utf8, capacity, what);
    // Both sides have been through ModelText, so like is compared with like. Only an exact match
    // of the whole name counts, including case.
    if (data_.reservedNames.contains(name))
      file.Fail(line, "\"" + utf8 + "\" is the name of a real person");
    return name;
  }

  std::string KnownCode(const InputFile& file, const InputLine& line,
                        const std::string& code) const {
    if (!Known(code)) file.Fail(line, "unknown country code \"" + code + "\"");
    return code;
  }

  void ReadCountries() {
    const InputFile file = InputFile::Read(Path("countries.txt"));
    for (const InputLine& line : file.Lines()) {
      // Without a blank, find gives npos and the whole line becomes the code. The name is then
      // empty, and Text refuses it.
      const std::string code = line.text.substr(0, line.text.find(' '));
      if (!IsPlainCountryCode(code))
        file.Fail(line, "a code of three characters A-Z, 0-9 comes first");
      const std::string name =
          Text(file, line, Trim(line.text.substr(code.size())), kCountryNameCapacity, "the name");
      if (Known(code)) file.Fail(line, "code " + code + " listed twice");
      if (std::any_of(data_.countries.begin(), data_.countries.end(),
                      [&](const CountryInput& c) { return c.name == name; }))
        file.Fail(line, "the name of " + code + " is listed twice");
      // The order of the lines is kept and later decides the order of the clubs too.
      data_.countries.push_back({code, name});
    }
  }

  std::vector<std::string> ReadGroup(const std::string& fileName) const {
    const InputFile file = InputFile::Read(Path(fileName));
    std::vector<std::string> members;
    for (const InputLine& line : file.Lines()) {
      // The whole line is taken as the code, so any further text on it makes the code unknown.
      const std::string code = KnownCode(file, line, line.text);
      if (std::find(members.begin(), members.end(), code) != members.end())
        file.Fail(line, code + " listed twice");
      members.push_back(code);
    }
    return members;
  }

  void ReadReservedNames() {
    const InputFile file = InputFile::Read(Path("reserved_names.txt"));
    for (const InputLine& line : file.Lines())
      data_.reservedNames.insert(file.ModelText(line, line.text));
  }

  void ReadFlags() {
    const InputFile file = InputFile::Read(Path("flags.txt"));
    for (const InputLine& line : file.Lines()) {
      const std::size_t colon = line.text.find(':');
      if (colon == std::string::npos) file.Fail(line, "expected <CODE>: <elements>");
      const std::string code = KnownCode(file, line, Trim(line.text.substr(0, colon)));
      if (data_.flags.contains(code)) file.Fail(line, "a second flag for " + code);
      // Parse sees only the text of the design, so its complaint is caught here and reported again
      // with the line it belongs to.
      try {
        data_.flags.emplace(code, FlagDesign::Parse(line.text.substr(colon + 1), palette_));
      } catch (const std::invalid_argument& fault) {
        file.Fail(line, fault.what());
      }
    }
    // The loop above has refused unknown codes and second flags. With this check each country has
    // exactly one flag.
    for (const CountryInput& country : data_.countries)
      if (!data_.flags.contains(country.code))
        throw InputError(file.Path() + ": no flag for " + country.code);
  }

  void ReadNames() {
    const std::string folder = Path("names");
    for (const std::string& entry : ListFolder(folder, "*.txt")) {
      const InputFile file = InputFile::Read(JoinPath(folder, entry));
      // Drops the four characters of ".txt": "ABC.txt" has 7, and the first 3 are the code.
      const std::string code = entry.substr(0, entry.size() - 4);
      if (!Known(code)) throw InputError(file.Path() + ": no country has the code " + code);
      NameLists& lists = data_.names[code];
      for (const InputLine& line : file.Lines()) {
        const std::size_t colon = line.text.find(':');
        // A line without a colon gets an empty kind and fails on the next line. That must happen
        // before colon + 1 is used, because npos + 1 wraps to 0 and the whole line would pass as
        // names.
        const std::string kind = colon == std::string::npos ? "" : line.text.substr(0, colon);
        if (kind != "first" && kind != "last") file.Fail(line, "expected first: or last:");
        // A kind may appear on several lines; their names are added to the same list.
        std::vector<std::string>& list = kind == "first" ? lists.first : lists.last;
        for (const std::string& name : SplitFields(line.text.substr(colon + 1), ','))
          list.push_back(Text(file, line, name, kCoachNameCapacity, "the name"));
      }
      // Counted after the whole file is read, and for each list by itself: 8 first names and 7
      // last names are refused. A name given twice counts twice.
      if (lists.first.size() < kFewestNames || lists.last.size() < kFewestNames)
        throw InputError(file.Path() + ": fewer than " + std::to_string(kFewestNames) +
                         " first or last names");
    }
    for (const CountryInput& country : data_.countries)
      if (!data_.names.contains(country.code))
        throw InputError(folder + ": no names for " + country.code);
  }

  void ReadReferees() {
    const InputFile file = InputFile::Read(Path("referees.txt"));
    std::set<std::string> seen;
    for (const InputLine& line : file.Lines()) {
      // Split as in ReadCountries: a line with only a code leaves an empty name, which Text
      // refuses.
      const std::string code = KnownCode(file, line, line.text.substr(0, line.text.find(' ')));
      const std::string name = PersonName(file, line, Trim(line.text.substr(code.size())),
                                          kRefereeNameCapacity, "the name");
      // The name alone must be unique, so two referees may not share one even if their countries
      // differ.
      if (!seen.insert(name).second) file.Fail(line, "a second referee of that name");
      data_.referees.push_back({code, name});
    }
  }

  void ReadClubs() {
    const std::string folder = Path("clubs");
    // Clubs are gathered by country first, because the files arrive in the order of the folder
    // listing.
    std::map<std::string, std::vector<ClubInput>> byCountry;
    // Declared outside the loop over the files, so both names must be unique across all countries.
    // For file names this matters because WriteTeams puts all teams into one folder.
    std::set<std::string> fileNames, shortNames;
    for (const std::string& entry : ListFolder(folder, "*.txt")) {
      const InputFile file = InputFile::Read(JoinPath(folder, entry));
      const std::string code = entry.substr(0, entry.size() - 4);
      if (!Known(code)) throw InputError(file.Path() + ": no country has the code " + code);
      for (const InputLine& line : file.Lines()) {
        ClubInput club = Club(file, line, code);
        // Found case-insensitively, so FC1 and fc1 would be one file.
        if (!fileNames.insert(UpperCase1252(club.fileName)).second)
          file.Fail(line, "file name " + club.fileName + " taken by another club");
        if (!shortNames.insert(club.shortName).second)
          file.Fail(line, "short name taken by another club");
        byCountry[code].push_back(std::move(club));
      }
    }
    // Puts the clubs in the order of countries.txt, and within a country in the order of its
    // lines, whatever the listing gave. A country without clubs gets an empty list here and is
    // accepted, unlike one without a flag or names.
    for (const CountryInput& country : data_.countries)
      for (ClubInput& club : byCountry[country.code]) data_.clubs.push_back(std::move(club));
  }

  // Checks what one line can show by itself; clashes with other clubs are left to ReadClubs.
  ClubInput Club(const InputFile& file, const InputLine& line, const std::string& code) const {
    const std::vector<std::string> fields = SplitFields(line.text, '|');
    // The fields are reached by fixed index below, so the count has to be right first.
    if (fields.size() != 7)
      file.Fail(line, "expected file | long name | short name | text | fill | level | coach");
    ClubInput club;
    club.country = code;
    club.fileName = fields[0];
    // WriteTeams builds a path from this name, so it is held to letters and digits, with no
    // separators or dots.
    if (!IsPlainFileName(club.fileName))
      file.Fail(line, "the file name must have 1 to 8 characters A-Z, a-z, 0-9");
    club.longName = Text(file, line, fields[1], kLongNameCapacity, "the long name");
    club.shortName = Text(file, line, fields[2], kShortNameCapacity, "the short name");
    club.textColour = StandardColour(file, line, fields[3]);
    club.fillColour = StandardColour(file, line, fields[4]);
    club.level = file.WholeNumber(line, fields[5]);
    if (club.level < 1 || club.level > 20) file.Fail(line, "the level must be 1 to 20");
    // Goes through PersonName and not Text, so a coach, like a referee, cannot bear a reserved
    // name.
    club.coach = PersonName(file, line, fields[6], kCoachNameCapacity, "the coach's name");
    return club;
  }

  Rgb StandardColour(const InputFile& file, const InputLine& line, const std::string& name) const {
    const std::optional<Rgb> colour = palette_.FindStandard(name);
    // The dereference below depends on Fail not returning, as an empty optional has no value to
    // give.
    if (!colour) file.Fail(line, "\"" + name + "\" is not a colour of the [standard] section");
    return *colour;
  }

  std::string folder_;
  Palette palette_;
  DataInputs data_;
};

}  // namespace

DataInputs DataInputs::Read(const std::string& folder) { return Reader(folder).Read(); }
