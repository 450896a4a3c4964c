/*
 * Checks that start-up and the option functions carry values between the settings file and global
 * variables, with defaults for missing or bad keys, and that the team file header and the speed
 * table hold their fixed values. The variables outlive a test, so several tests first give them
 * values unlike the expected ones and then call the code that must replace them. InitSharedUnits
 * loads the start-up options, while ReadGameOptions and WriteGameOptions handle a set that partly
 * overlaps with them.
 */
#include "foundation/settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "foundation/speed_table.h"
#include "foundation/unit_start_up.h"
#include "foundation/utilities.h"
#include "platform/cp1252.h"
#include "platform/files.h"
#include "platform/ini_file.h"

namespace {

// Every test starts without a settings file and leaves the current folder
// as it found them. The build stamp lands in the program's folder, which every
// test program shares, so only the one test below writes or removes it.
class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::remove(SettingsFilePath().c_str());
    // InitSharedUnits moves the current folder to the program's, so the old one is kept for
    // TearDown.
    folder_ = CurrentFolder();
  }
  void TearDown() override {
    std::remove(SettingsFilePath().c_str());
    SetCurrentFolder(folder_);
  }
  static IniFile File() { return IniFile(SettingsFilePath()); }
  static std::string StampPath() { return JoinPath(ProgramFolder(), "compvers"); }

  std::string folder_;
};

TEST_F(SettingsTest, StartWithoutASettingsFile) {
  sound = false;
  InflationLevel = 5.0L;
  WizardRunning = true;

  InitSharedUnits();

  EXPECT_EQ(DataDirectory, ProgramFolder());
  // canonical resolves links and dots, so two spellings of one folder compare equal.
  EXPECT_EQ(std::filesystem::canonical(CurrentFolder()),
            std::filesystem::canonical(ProgramFolder()));
  // The start also records the folder in the file, although the data folder is not taken from
  // there.
  EXPECT_EQ(File().ReadString("System", "directory", "."), ProgramFolder());
  EXPECT_TRUE(sound);
  EXPECT_TRUE(informTransfers);
  EXPECT_TRUE(viewComputerPenalties);
  EXPECT_FALSE(viewRedCardEvents);
  EXPECT_FALSE(viewInjuryEvents);
  EXPECT_EQ(saveGameWhen, 2);
  EXPECT_EQ(InflationLevel, 2.0L);
  EXPECT_EQ(EconomyFactor, 1.0L);
  EXPECT_FALSE(WizardRunning);
}

// Another installation may have recorded its own folder: the data folder is
// always the running program's.
TEST_F(SettingsTest, TheDataFolderIsTheProgramsOwnNotTheRecordedOne) {
  File().WriteString("System", "directory", "/elsewhere");
  LoadSettings();
  EXPECT_EQ(DataDirectory, ProgramFolder());
}

TEST_F(SettingsTest, StartUpReadsTheBasicOptionsFromTheFile) {
  IniFile file = File();
  file.WriteBool("Options", "sound", false);
  file.WriteBool("Options", "informTransfers", false);
  file.WriteBool("Options", "viewRedCardEvents", true);
  file.WriteInteger("Options", "saveGameWhen", 1);
  // A flag stored as the text 1 must read as true.
  file.WriteString("Options", "viewInjuryEvents", "1");
  InitSharedUnits();
  EXPECT_FALSE(sound);
  EXPECT_FALSE(informTransfers);
  EXPECT_TRUE(viewRedCardEvents);
  EXPECT_TRUE(viewInjuryEvents);
  EXPECT_EQ(saveGameWhen, 1);
}

TEST_F(SettingsTest, GameTimeProfileOutsideTheSpeedsReadsAsTwo) {
  struct Case {
    const char* text;
    std::int16_t expected;
  };
  // Valid profiles are 1 to 6, the rows of the speed table. 65537 cut to 16 bits would be 1, so
  // the range has to be checked on the full number before it is narrowed.
  const Case cases[] = {{"0", 2},   {"7", 2}, {"-1", 2}, {"65537", 2},
                        {"abc", 2}, {"1", 1}, {"6", 6}};
  LoadSettings();
  for (const Case& k : cases) {
    File().WriteString("Options", "gameTimeProfile", k.text);
    // 4 is not among the expected values, so a read that leaves the variable alone is noticed.
    gameTimeProfile = 4;
    ReadGameOptions();
    EXPECT_EQ(gameTimeProfile, k.expected) << k.text;
  }
}

TEST_F(SettingsTest, GameOptionsRoundTripAndLeaveTheStartUpKeysAlone) {
  LoadSettings();
  // Nothing is stored yet, so this read gives the defaults.
  ReadGameOptions();
  EXPECT_TRUE(halfTimeSubstitutions);
  EXPECT_EQ(viewPsychologicalLashes, 1);
  EXPECT_EQ(viewGetTeams, 1);
  EXPECT_EQ(gameTimeProfile, 2);

  viewRedCardEvents = true;
  viewInjuryEvents = true;
  halfTimeSubstitutions = false;
  viewComputerPenalties = false;
  gameTimeProfile = 5;
  saveGameWhen = 3;
  viewPsychologicalLashes = 0;
  viewGetTeams = 2;
  sound = false;
  WriteGameOptions("Euro", "LIGA1");

  // Each option checked below gets a value other than the one just written, so only a real read
  // can bring it back.
  viewRedCardEvents = viewInjuryEvents = false;
  halfTimeSubstitutions = viewComputerPenalties = true;
  gameTimeProfile = saveGameWhen = viewPsychologicalLashes = viewGetTeams = 1;
  ReadGameOptions();
  EXPECT_TRUE(viewRedCardEvents);
  EXPECT_TRUE(viewInjuryEvents);
  EXPECT_FALSE(halfTimeSubstitutions);
  EXPECT_FALSE(viewComputerPenalties);
  EXPECT_EQ(gameTimeProfile, 5);
  EXPECT_EQ(saveGameWhen, 3);
  EXPECT_EQ(viewPsychologicalLashes, 0);
  EXPECT_EQ(viewGetTeams, 2);
  EXPECT_EQ(ReadLastCurrency(), "Euro");
  EXPECT_EQ(ReadLastGame(), "LIGA1");

  // sound and informTransfers are never written: the next start has sound on.
  EXPECT_EQ(File().ReadString("Options", "sound", "absent"), "absent");
  EXPECT_EQ(File().ReadString("Options", "informTransfers", "absent"), "absent");
  InitSharedUnits();
  EXPECT_TRUE(sound);
}

TEST_F(SettingsTest, NacSubstitutionDefaultsToTheCodeItself) {
  LoadSettings();
  // A code without a substitute comes back unchanged, so the caller cannot tell it from one mapped
  // to itself.
  EXPECT_EQ(ReadNacSubstitution("XYZ"), "XYZ");
  WriteNacSubstitution("XYZ", "POR");
  EXPECT_EQ(ReadNacSubstitution("XYZ"), "POR");
  EXPECT_EQ(File().ReadString("Nac Substitutions", "XYZ", ""), "POR");
}

TEST_F(SettingsTest, OnlyAnAuthorGetsTheBuildStampAtEveryStart) {
  // A stamp left by an earlier run would hide whether this start wrote one.
  std::remove(StampPath().c_str());
  InitSharedUnits();
  EXPECT_FALSE(FileExists(StampPath()));

  File().WriteBool("System", "author", true);
  // The stamp is removed at the end of each round, so the second start has to write it anew.
  for (int start = 0; start < 2; ++start) {
    InitSharedUnits();
    const std::vector<std::uint8_t> bytes = ReadWholeFile(StampPath());
    const std::string text(bytes.begin(), bytes.end());
    EXPECT_NE(text.find("compiledVersion = 0.192;"), std::string::npos);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 5);
    std::remove(StampPath().c_str());
  }
}

TEST(TeamFileHeaderTest, IsTvThenVersionThenZeros) {
  // ASSERT, since the reads below would run past a shorter header.
  ASSERT_EQ(TeamFileHeader.size(), 50u);
  EXPECT_EQ(TeamFileHeader[0], 'T');
  EXPECT_EQ(TeamFileHeader[1], 'V');
  EXPECT_EQ(TeamFileHeader[2], 0x61);
  for (std::size_t i = 3; i < TeamFileHeader.size(); ++i) EXPECT_EQ(TeamFileHeader[i], 0) << i;
}

TEST(SpeedTableTest, HoldsTheSixSpeeds) {
  InitSpeedTable();
  const TSpeedRecord expected[] = {
      {"Lento", 100, 1000, 200},         {"Médio"_cp, 100, 800, 150},
      {"Rápido"_cp, 100, 600, 100},      {"Super-rápido"_cp, 100, 400, 125},
      {"Rapidíssimo "_cp, 100, 250, 50}, {"Ultrassónico"_cp, 50, 50, 0},
  };
  // The table's rows are numbered from 1, expected from 0.
  for (int speed = 1; speed <= 6; ++speed) {
    const TSpeedRecord& record = SpeedTable[speed];
    const TSpeedRecord& want = expected[speed - 1];
    EXPECT_EQ(record.Name, want.Name) << speed;
    EXPECT_EQ(record.NoHumanInterval, want.NoHumanInterval) << speed;
    EXPECT_EQ(record.OneHumanInterval, want.OneHumanInterval) << speed;
    EXPECT_EQ(record.PerExtraHumanInterval, want.PerExtraHumanInterval) << speed;
  }
  // The trailing space belongs to the name, and in code page 1252 the í is one byte: 11 letters
  // and the space make 12.
  EXPECT_EQ(SpeedTable[5].Name.size(), 12u);
  EXPECT_THROW(SpeedTable[0], std::out_of_range);
  EXPECT_THROW(SpeedTable[7], std::out_of_range);
}

TEST(SpeedTableTest, SetSpeedCutsTheNameToTwentyCharacters) {
  // The table is shared by the whole test program, so the row is put back for the tests that run
  // later.
  const TSpeedRecord saved = SpeedTable[3];
  SetSpeed(3, std::string(25, 'x'), 1, 2, 3);
  EXPECT_EQ(SpeedTable[3].Name, std::string(20, 'x'));
  SpeedTable[3] = saved;
}

}  // namespace
