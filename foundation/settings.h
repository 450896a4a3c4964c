#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/ini_file.h"

// The settings file torv98.ini, shared by both programs. Every key is read
// with its default, so a missing file or key is never an error.

// The settings file, opened by LoadSettings for the whole run.
extern std::unique_ptr<IniFile> SettingsIni;
// The data folder: the folder of the program file, base of every data path.
extern std::string DataDirectory;
// The editor's new-team wizard is running.
extern bool WizardRunning;

// [Options], named like their keys (`sound` lives with the beep).
extern bool informTransfers;
extern bool viewRedCardEvents;
extern bool viewInjuryEvents;
extern bool viewComputerPenalties;
extern bool halfTimeSubstitutions;
// 1 every round, 2 every third round, otherwise only at the first round.
extern std::int16_t saveGameWhen;
// 0 never, 1 when human coaches are involved, 2 always.
extern std::int16_t viewPsychologicalLashes;
extern std::int16_t viewGetTeams;
// The match speed, 1 to 6.
extern std::int16_t gameTimeProfile;

// Game values that multiply prices.
extern long double InflationLevel;
extern long double EconomyFactor;

// The first 50 bytes of every team file.
inline constexpr std::array<std::uint8_t, 50> TeamFileHeader = {'T', 'V', 0x61};

// The version both programs are compiled as, and the build stamp that records
// it in the data folder when [System] author is set.
inline constexpr char CompiledVersion[] = "0.192";
inline constexpr char BuildStampFileName[] = "compvers";

// Every write below leaves the file as it was when it fails: the person is
// told the first time in a run (StartSettingsRun begins one), and the run goes
// on with the values in memory.
void StartSettingsRun();

// Writes [System] directory := the folder of the program file.
void RecordProgramFolder();
// Opens SettingsIni, makes the program folder the data folder and the current
// folder, and reads the options both programs take at start-up.
void LoadSettings();
// Game defaults, LoadSettings, build stamp.
void InitSettingsUnit();

// The options the game reads when play starts; a gameTimeProfile outside
// 1..6 reads as 2.
void ReadGameOptions();
// What the game writes when play ends.
void WriteGameOptions(const std::string& currencyName, const std::string& lastGame);
// The saved game and the currency last played with; empty by default.
std::string ReadLastGame();
std::string ReadLastCurrency();

// The country code chosen for an unknown code; the code itself when none was.
std::string ReadNacSubstitution(const std::string& code);
void WriteNacSubstitution(const std::string& code, const std::string& substitute);
