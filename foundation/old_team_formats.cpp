#include "foundation/old_team_formats.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <memory>
#include <string_view>

#include "foundation/data_folder.h"
#include "foundation/editor_team.h"
#include "foundation/nationality.h"
#include "foundation/settings.h"
#include "platform/binary_file.h"
#include "platform/file_error.h"
#include "platform/files.h"
#include "platform/text.h"

namespace {

constexpr std::size_t kCheckedLength = 5;  // from here on an old string ends in a check byte
constexpr char kFailedCheck[] = "  ";
constexpr std::size_t kCodeLength = 3;
constexpr std::size_t kMostOldPlayers = std::numeric_limits<std::int16_t>::max();

constexpr std::size_t kDosNameLength = 14;
constexpr std::size_t kDosPlayerNameLength = 16;
constexpr std::size_t kDosPositionLength = 3;
constexpr std::size_t kDosCoachLength = 20;
constexpr int kDosBlockLines = 20;
constexpr int kDosPlayers = 16;
constexpr std::int32_t kDosLevelBlocks = 32;  // the level falls to 1 over this many blocks

// Rounds numerator / denominator (denominator > 0) to the nearest whole
// number, halves to the even one.
std::int64_t RoundHalfEven(std::int64_t numerator, std::int64_t denominator) {
  std::int64_t quotient = numerator / denominator;
  std::int64_t remainder = numerator % denominator;
  if (remainder < 0) {
    --quotient;
    remainder += denominator;
  }
  if (2 * remainder > denominator || (2 * remainder == denominator && quotient % 2 != 0))
    ++quotient;
  return quotient;
}

std::string ReadOldText(BinaryFile& file) {
  std::string text;
  ReadOldString(file, text);
  DecodeOldString(text);
  return text;
}

// A level text that is not a whole number reads as 0, a level the team check
// refuses until one is chosen.
std::int32_t WholeNumber(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return 0;
  text = text.substr(first, text.find_last_not_of(' ') + 1 - first);
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

struct OldPlayerTexts {
  std::string name, country, position;
};

// Every text of an .eq file, before anything is made of them.
struct OldTeamTexts {
  std::string team, coach, country, level;
  std::vector<OldPlayerTexts> players;
};

OldTeamTexts ReadOldTeamTexts(BinaryFile& file) {
  OldTeamTexts texts;
  texts.team = ReadOldText(file);
  texts.coach = ReadOldText(file);
  texts.country = ReadOldText(file);
  texts.level = ReadOldText(file);
  while (!file.AtEnd()) {
    // More than a team file can state: no .eq file the old editor wrote.
    if (texts.players.size() == kMostOldPlayers) throw ReadError(file.Path());
    OldPlayerTexts& player = texts.players.emplace_back();
    player.name = ReadOldText(file);
    player.country = ReadOldText(file);
    player.position = ReadOldText(file);
  }
  return texts;
}

std::string KnownCode(std::string_view code, std::string_view subject) {
  std::string known = CutToCapacity(code, kCodeLength);
  NormaliseNationality(known, subject);
  return known;
}

void BuildOldTeam(const OldTeamTexts& texts, TEditorTeam& team) {
  team.Attr.ShortName = texts.team;
  team.Attr.LongName = team.Attr.ShortName.str();
  team.Coach.Attr.Name = texts.coach;
  team.Attr.Country = KnownCode(texts.country, team.Attr.ShortName);
  team.Attr.Level = OldTeamLevel(WholeNumber(texts.level));
  for (const OldPlayerTexts& read : texts.players) {
    auto player = std::make_unique<TEditorPlayer>();
    player->Attr.SetName(read.name);
    player->Attr.Country = KnownCode(read.country, player->Attr.DisplayName());
    // The old format keeps the position as a character of code 0 to 3.
    if (!read.position.empty()) player->Attr.Position = static_cast<std::uint8_t>(read.position[0]);
    team.Players.Append(std::move(player));
  }
}

std::string TeamFolderFile(std::string_view name) {
  const std::string folder = TeamFolderPath();
  return DataPath(folder, name);
}

// A text file as the DOS program wrote it: lines end in CR LF (a lone CR or
// LF is taken too) and Ctrl-Z ends the file.
class DosTextFile {
 public:
  explicit DosTextFile(std::string path)
      : path_(std::move(path)), bytes_(ReadWholeFile(path_, kMaxDosTextFileSize)) {
    end_ = std::find(bytes_.begin(), bytes_.end(), kEndOfFile) - bytes_.begin();
  }

  bool AtEnd() const { return pos_ >= end_; }

  // Up to `count` characters of the current line.
  std::string Read(std::size_t count) {
    std::string text;
    while (text.size() < count && !AtLineEnd()) text += static_cast<char>(bytes_[pos_++]);
    return text;
  }

  // Past the end of the current line.
  void NextLine() {
    while (!AtLineEnd()) ++pos_;
    if (AtEnd()) return;
    if (bytes_[pos_++] == '\r' && !AtEnd() && bytes_[pos_] == '\n') ++pos_;
  }

  void SkipLines(int count) {
    for (int i = 0; i < count && !AtEnd(); ++i) NextLine();
  }

  // A line the block must have; throws FileError when the file ends first.
  void RequireLine() const {
    if (AtEnd()) throw ReadError(path_);
  }

  // A whole number after blanks and line ends; what follows it on its line
  // is left for NextLine. Throws FileError when there is none.
  std::int32_t ReadWholeNumber() {
    while (!AtEnd() && IsSpace(bytes_[pos_])) ++pos_;
    if (!AtEnd() && bytes_[pos_] == '+') ++pos_;
    std::string token;
    while (!AtLineEnd() && !IsSpace(bytes_[pos_])) token += static_cast<char>(bytes_[pos_++]);
    const char* last = token.data() + token.size();
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(token.data(), last, value);
    if (error != std::errc() || end != last) throw ReadError(path_);
    return value;
  }

  const std::string& Path() const { return path_; }

 private:
  static constexpr std::uint8_t kEndOfFile = 0x1A;

  static bool IsSpace(std::uint8_t c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
  bool AtLineEnd() const { return AtEnd() || bytes_[pos_] == '\r' || bytes_[pos_] == '\n'; }

  std::string path_;
  std::vector<std::uint8_t> bytes_;
  std::size_t end_ = 0;
  std::size_t pos_ = 0;
};

// A colour number of the file; anything outside 0 to 15 is a damaged file.
std::int32_t ReadDosColour(DosTextFile& file) {
  const std::int32_t number = file.ReadWholeNumber();
  file.NextLine();
  if (number < 0 || number >= static_cast<std::int32_t>(DosColours.size()))
    throw ReadError(file.Path());
  return DosColours[static_cast<std::size_t>(number)];
}

std::uint8_t DosPosition(std::string_view field) {
  constexpr std::string_view kLetters = "gdma";
  const std::size_t position = field.empty() ? std::string_view::npos : kLetters.find(field[0]);
  return position == std::string_view::npos ? 0 : static_cast<std::uint8_t>(position);
}

// The rest of a block whose name line has been read up to its country code.
void ReadDosBlock(DosTextFile& file, std::string_view name, std::int32_t block, TEditorTeam& team) {
  team.Attr.ShortName = CapitalizeName(name);
  team.Attr.Country = file.Read(kCodeLength);
  file.NextLine();
  team.Attr.ForeColor = ReadDosColour(file);
  team.Attr.BackColor = ReadDosColour(file);
  team.Attr.Level = DosTeamLevel(block);
  for (int i = 0; i < kDosPlayers; ++i) {
    file.RequireLine();
    auto player = std::make_unique<TEditorPlayer>();
    player->Attr.SetName(CapitalizeName(file.Read(kDosPlayerNameLength)));
    player->Attr.Position = DosPosition(file.Read(kDosPositionLength));
    player->Attr.Country = file.Read(kCodeLength);
    file.NextLine();
    team.Players.Append(std::move(player));
  }
}

// Line `block` + 1 of treinad.tv2, one coach per team in the order of the
// blocks; empty when the file cannot be read or is shorter.
std::string DosCoach(std::int32_t block) {
  try {
    DosTextFile file(TeamFolderFile(kDosCoachesFile));
    file.SkipLines(block);
    return CapitalizeName(file.Read(kDosCoachLength));
  } catch (const FileError&) {
    return "";
  }
}

}  // namespace

void ReadOldString(BinaryFile& file, std::string& text) {
  const std::size_t length = 255 - file.ReadU8();
  std::string bytes(length, '\0');
  file.ReadBytes(bytes.data(), length);
  text = std::move(bytes);
}

void DecodeOldString(std::string& text) {
  const auto stored = [&text](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
  if (text.size() < kCheckedLength) {
    for (char& c : text) c = static_cast<char>(255 - static_cast<std::uint8_t>(c));
    return;
  }
  // The first character is stored as it is and takes no part in the check.
  std::string plain(1, text[0]);
  std::uint8_t sum = 0;
  for (std::size_t i = 1; i + 1 < text.size(); ++i) {
    const auto character = static_cast<std::uint8_t>(255 - stored(i) - stored(i - 1));
    plain += static_cast<char>(character);
    sum = static_cast<std::uint8_t>(sum + character);
  }
  text = sum == stored(text.size() - 1) ? plain : kFailedCheck;
}

std::uint8_t OldTeamLevel(std::int32_t n) {
  return static_cast<std::uint8_t>(RoundHalfEven(std::int64_t{n} * 20, 50));
}

std::uint8_t DosTeamLevel(std::int32_t block) {
  const std::int64_t level =
      RoundHalfEven((kDosLevelBlocks - std::int64_t{block}) * 20, kDosLevelBlocks);
  return static_cast<std::uint8_t>(std::max<std::int64_t>(1, level));
}

// A file cut short is refused as a whole: no team is made of a part of it,
// and no country is asked for.
void TEditorTeam::ImportOldTeamFile(BinaryFile& file) {
  OldTeamTexts texts;
  try {
    texts = ReadOldTeamTexts(file);
  } catch (const FileError&) {
    throw ErrorNaming("Erro a abrir o ficheiro ", file.Path());
  }
  TEditorTeam read;
  BuildOldTeam(texts, read);
  TakeFrom(read);
}

void TEditorTeam::ImportDosTeam(std::string_view name) {
  DosTextFile file(TeamFolderFile(kDosTeamsFile));
  for (std::int32_t block = 0; !file.AtEnd(); ++block) {
    const std::string found = file.Read(kDosNameLength);
    if (found != name) {
      file.SkipLines(kDosBlockLines);
      continue;
    }
    TEditorTeam read;
    ReadDosBlock(file, found, block, read);
    read.Coach.Attr.Name = DosCoach(block);
    TakeFrom(read);
    return;
  }
}

std::vector<std::string> ListDosTeams() {
  DosTextFile file(TeamFolderFile(kDosTeamsFile));
  std::vector<std::string> names;
  while (!file.AtEnd()) {
    names.push_back(file.Read(kDosNameLength));
    file.SkipLines(kDosBlockLines);
  }
  return names;
}

std::string CapitalizeName(std::string_view text) {
  std::string result;
  bool wordStart = true;
  for (const char c : text) {
    const char upper = UpperCase1252(c);
    const char lower = LowerCase1252(c);
    if (upper != lower) {
      result += wordStart ? upper : lower;
      wordStart = false;
    } else if ((c == ' ' || c == '.') && !wordStart) {
      result += ' ';
      wordStart = true;
    }
  }
  while (!result.empty() && result.back() == ' ') result.pop_back();
  return result;
}
