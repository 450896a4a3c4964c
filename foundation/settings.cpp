/*
 * Moves the program's options between global variables and the ini file behind SettingsIni. The
 * BoolKey and IntKey constants pair a key name with its default, and the same default initialises
 * the matching global and answers a read that finds nothing. Writes go through WriteSetting, which
 * turns a file error into one message per run, while the build stamp bypasses it and lets its
 * error travel up. LoadSettings has to run before the other reads and writes, because it creates
 * SettingsIni; RecordProgramFolder is the exception and opens the file for itself.
 */
#include "foundation/settings.h"

#include <cstdlib>
#include <limits>
#include <vector>

#include "foundation/speed_table.h"
#include "foundation/utilities.h"
#include "platform/error_message.h"
#include "platform/event.h"
#include "platform/file_error.h"
#include "platform/files.h"
#include "platform/text.h"

namespace {
constexpr char kSystem[] = "System";
constexpr char kOptions[] = "Options";
constexpr char kNacSubstitutions[] = "Nac Substitutions";

constexpr char kDirectory[] = "directory";
constexpr char kLastGame[] = "lastGame";
constexpr char kAuthor[] = "author";
constexpr char kCurrency[] = "currency";

// A key and its default are kept together so that the initial value of a global and the fallback
// of its later read cannot drift apart.
struct BoolKey {
  const char* name;
  bool defaultValue;
};
struct IntKey {
  const char* name;
  std::int16_t defaultValue;
};

constexpr BoolKey kInformTransfers{"informTransfers", true};
constexpr BoolKey kViewRedCardEvents{"viewRedCardEvents", false};
constexpr BoolKey kViewInjuryEvents{"viewInjuryEvents", false};
constexpr BoolKey kViewComputerPenalties{"viewComputerPenalties", true};
constexpr BoolKey kSound{"sound", true};
constexpr BoolKey kHalfTimeSubstitutions{"halfTimeSubstitutions", true};
constexpr IntKey kSaveGameWhen{"saveGameWhen", 2};
constexpr IntKey kViewPsychologicalLashes{"viewPsychologicalLashes", 1};
constexpr IntKey kViewGetTeams{"viewGetTeams", 1};
constexpr IntKey kGameTimeProfile{"gameTimeProfile", 2};

// Set once a failed settings write has been told in this run.
bool failedWriteTold = false;

// A settings write that fails leaves the file as it was: the person is told
// the first time in the run, and the run goes on with the values in memory.
template <typename Write>
void WriteSetting(Write write) {
  // Catches FileError and nothing else, so any other exception from the write still reaches the
  // caller.
  try {
    write();
  } catch (const FileError& error) {
    if (failedWriteTold) return;
    // Set before the message is shown, so a further write that fails while the message is up stays
    // silent.
    failedWriteTold = true;
    ShowError(ErrorMessage::RunTime(error));
  }
}

bool Read(const BoolKey& key) {
  return SettingsIni->ReadBool(kOptions, key.name, key.defaultValue);
}

// A value that does not fit the option reads as its default, like one that is
// not a number.
std::int16_t Read(const IntKey& key) {
  // Read as 32 bits first, so that an oversized number can be recognised before it is narrowed.
  // For saveGameWhen, 40000 exceeds 32767 and gives the default 2 instead of wrapping to a
  // negative value.
  const std::int32_t value = SettingsIni->ReadInteger(kOptions, key.name, key.defaultValue);
  if (value < std::numeric_limits<std::int16_t>::min() ||
      value > std::numeric_limits<std::int16_t>::max())
    return key.defaultValue;
  return static_cast<std::int16_t>(value);
}

void Write(const BoolKey& key, bool value) {
  WriteSetting([&] { SettingsIni->WriteBool(kOptions, key.name, value); });
}

void Write(const IntKey& key, std::int16_t value) {
  WriteSetting([&] { SettingsIni->WriteInteger(kOptions, key.name, value); });
}

// The key is a std::string rather than a constant, because the country code substitutions use the
// code itself as the key.
void WriteText(const char* section, const std::string& key, const std::string& value) {
  WriteSetting([&] { SettingsIni->WriteString(section, key, value); });
}

// Narrows the 16-bit check of Read to the speeds that exist. The result later numbers a speed, and
// SpeedTable throws outside 1 to kSpeedCount, so 0 or 7 in the file gives 2 here, while 6 is kept.
std::int16_t ReadGameTimeProfile() {
  const std::int16_t profile = Read(kGameTimeProfile);
  return profile < 1 || profile > kSpeedCount ? kGameTimeProfile.defaultValue : profile;
}

// Builds a small C++ header around CompiledVersion. The version is pasted in without quotes as the
// value of a double, giving "compiledVersion = 0.192;", so it has to remain a valid floating-point
// literal: a form with two dots would not compile where the stamp is included. DataDirectory must
// already be set.
void WriteBuildStamp() {
  const std::string text =
      "// compvers: the version the programs were compiled as.\n"
      "#ifndef COMPVERS_H\n"
      "#define COMPVERS_H\n"
      "inline constexpr double compiledVersion = " +
      std::string(CompiledVersion) +
      ";\n"
      "#endif\n";
  AtomicWriteFile(JoinPath(DataDirectory, BuildStampFileName),
                  std::vector<std::uint8_t>(text.begin(), text.end()));
}
}  // namespace

// Null until LoadSettings runs; the read and write helpers dereference it without a check.
std::unique_ptr<IniFile> SettingsIni;
std::string DataDirectory = ".";
bool WizardRunning = false;

// These hold the defaults from static initialisation on, so code that runs before LoadSettings or
// ReadGameOptions sees usable values.
bool informTransfers = kInformTransfers.defaultValue;
bool viewRedCardEvents = kViewRedCardEvents.defaultValue;
bool viewInjuryEvents = kViewInjuryEvents.defaultValue;
bool viewComputerPenalties = kViewComputerPenalties.defaultValue;
bool halfTimeSubstitutions = kHalfTimeSubstitutions.defaultValue;
std::int16_t saveGameWhen = kSaveGameWhen.defaultValue;
std::int16_t viewPsychologicalLashes = kViewPsychologicalLashes.defaultValue;
std::int16_t viewGetTeams = kViewGetTeams.defaultValue;
std::int16_t gameTimeProfile = kGameTimeProfile.defaultValue;

long double InflationLevel = 2.0L;
long double EconomyFactor = 1.0L;

void StartSettingsRun() { failedWriteTold = false; }

void RecordProgramFolder() {
  const std::string folder = ProgramFolder();
  // Without a program folder there is nothing to record and no base for the data paths, so the
  // process ends at once with status 1.
  if (folder.empty()) std::exit(1);
  // A local IniFile is used because this step runs at start-up before LoadSettings has created
  // SettingsIni.
  IniFile file(SettingsFilePath());
  WriteSetting([&] { file.WriteString(kSystem, kDirectory, Utf8ToCp1252(folder)); });
}

// The data folder is the program's own folder, not the value read back from
// [System] directory: another installation may have recorded its folder there.
void LoadSettings() {
  // Has to come first, since each Read below goes through SettingsIni.
  SettingsIni = std::make_unique<IniFile>(SettingsFilePath());
  DataDirectory = ProgramFolder();
  SetCurrentFolder(DataDirectory);
  // A subset of the options. The match speed, the half-time substitutions, the lashes and the
  // teams option keep their previous values until ReadGameOptions. In turn, informTransfers and
  // sound are read here and not there.
  informTransfers = Read(kInformTransfers);
  viewRedCardEvents = Read(kViewRedCardEvents);
  viewInjuryEvents = Read(kViewInjuryEvents);
  viewComputerPenalties = Read(kViewComputerPenalties);
  saveGameWhen = Read(kSaveGameWhen);
  sound = Read(kSound);
}

void InitSettingsUnit() {
  InflationLevel = 2.0L;
  EconomyFactor = 1.0L;
  WizardRunning = false;
  LoadSettings();
  // Comes after LoadSettings, which supplies both SettingsIni for the test and DataDirectory for
  // the path. The default false means that an installation without the key writes no stamp.
  if (SettingsIni->ReadBool(kSystem, kAuthor, false)) WriteBuildStamp();
}

// Reads several options a second time, so a change made in the file since start-up takes effect
// when play starts and replaces the value in memory.
void ReadGameOptions() {
  gameTimeProfile = ReadGameTimeProfile();
  viewRedCardEvents = Read(kViewRedCardEvents);
  viewInjuryEvents = Read(kViewInjuryEvents);
  saveGameWhen = Read(kSaveGameWhen);
  halfTimeSubstitutions = Read(kHalfTimeSubstitutions);
  viewPsychologicalLashes = Read(kViewPsychologicalLashes);
  viewGetTeams = Read(kViewGetTeams);
  viewComputerPenalties = Read(kViewComputerPenalties);
}

// Each value is a separate write, so one that fails does not stop those after it. informTransfers
// and sound are not among them, and their keys stay as they are in the file.
void WriteGameOptions(const std::string& currencyName, const std::string& lastGame) {
  Write(kViewRedCardEvents, viewRedCardEvents);
  Write(kViewInjuryEvents, viewInjuryEvents);
  Write(kHalfTimeSubstitutions, halfTimeSubstitutions);
  Write(kViewComputerPenalties, viewComputerPenalties);
  WriteText(kOptions, kCurrency, currencyName);
  Write(kGameTimeProfile, gameTimeProfile);
  Write(kSaveGameWhen, saveGameWhen);
  Write(kViewPsychologicalLashes, viewPsychologicalLashes);
  Write(kViewGetTeams, viewGetTeams);
  WriteText(kSystem, kLastGame, lastGame);
}

std::string ReadLastGame() { return SettingsIni->ReadString(kSystem, kLastGame, ""); }

std::string ReadLastCurrency() { return SettingsIni->ReadString(kOptions, kCurrency, ""); }

std::string ReadNacSubstitution(const std::string& code) {
  // The code serves as both key and default, so a code without an entry comes back unchanged and
  // the caller needs no test for "not found".
  return SettingsIni->ReadString(kNacSubstitutions, code, code);
}

void WriteNacSubstitution(const std::string& code, const std::string& substitute) {
  WriteText(kNacSubstitutions, code, substitute);
}
