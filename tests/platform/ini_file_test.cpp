/*
 * Tests the settings file by comparing what IniFile reads with the exact bytes it leaves on disk.
 * Each fixture test starts with a fresh folder and no file at path_; SetContents puts a prepared
 * file there and Contents reads it back raw, without going through IniFile. Reads never fail here
 * but fall back to the caller's default, while a write that cannot be done throws FileError. The
 * last test checks how the path of the file is derived from the environment.
 */
#include "platform/ini_file.h"
#include "platform/cp1252.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>

#include "platform/file_error.h"
#include "platform/file_faults.h"
#include "platform/files.h"
#include "platform/temp_folder.h"

namespace {

class IniFileTest : public testing::Test {
 protected:
  // Binary mode and a whole-buffer copy keep line ends and blank lines as they are, so comparisons
  // cover the file's layout too.
  std::string Contents() const {
    std::ifstream in(path_, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  void SetContents(const std::string& text) const {
    std::ofstream(path_, std::ios::binary) << text;
  }

  TempFolder folder_;
  const std::string path_ = folder_ / "torv98.ini";
};

TEST_F(IniFileTest, MissingFileOrKeyGivesTheDefaultAndTheFirstWriteCreatesIt) {
  const IniFile ini(path_);
  EXPECT_EQ(ini.ReadString("System", "directory", "."), ".");
  EXPECT_EQ(ini.ReadInteger("Options", "saveGameWhen", 2), 2);
  EXPECT_TRUE(ini.ReadBool("Options", "sound", true));
  EXPECT_FALSE(FileExists(path_));

  IniFile(path_).WriteString("System", "directory", "/opt/torvalo");
  EXPECT_EQ(Contents(), "[System]\ndirectory=/opt/torvalo\n");
  // The file exists by now, made through another object, but lacks this key, so the default still
  // applies.
  EXPECT_EQ(ini.ReadString("System", "lastGame", "none"), "none");
}

// A read-only file shows whether a write was attempted.
TEST_F(IniFileTest, AValueTheFileHoldsIsNotWrittenAgain) {
  SetContents("[System]\ndirectory = /opt/torvalo\n");
  MakeReadOnly(path_);
  IniFile ini(path_);
  // The section and key differ in case and the file has blanks around the equals sign, yet the
  // value is the same, so no write is tried. The next call has a new value and runs into the
  // read-only mode.
  EXPECT_NO_THROW(ini.WriteString("system", "Directory", "/opt/torvalo"));
  EXPECT_THROW(ini.WriteString("System", "directory", "/opt/outro"), FileError);
  EXPECT_EQ(Contents(), "[System]\ndirectory = /opt/torvalo\n");
}

TEST_F(IniFileTest, TwoObjectsOnOneFileSeeEachOthersWrites) {
  IniFile a(path_);
  IniFile b(path_);
  a.WriteInteger("Options", "gameTimeProfile", 5);
  // An object may not answer from values it read earlier: each has to notice what the other wrote.
  EXPECT_EQ(b.ReadInteger("Options", "gameTimeProfile", 2), 5);
  b.WriteInteger("Options", "gameTimeProfile", 6);
  EXPECT_EQ(a.ReadInteger("Options", "gameTimeProfile", 2), 6);
}

TEST_F(IniFileTest, SectionsAndKeysIgnoreCase) {
  IniFile ini(path_);
  ini.WriteString("Nac Substitutions", "xyz", "POR");
  EXPECT_EQ(ini.ReadString("NAC SUBSTITUTIONS", "XYZ", ""), "POR");
  ini.WriteString("nac substitutions", "XyZ", "ESP");
  // The second write replaces the value in place and keeps the spelling the section and key were
  // first written with.
  EXPECT_EQ(Contents(), "[Nac Substitutions]\nxyz=ESP\n");
}

TEST_F(IniFileTest, BooleansAreOneAndZeroAndReadAsAnyNonZeroInteger) {
  IniFile ini(path_);
  ini.WriteBool("Options", "sound", false);
  ini.WriteBool("Options", "viewRedCardEvents", true);
  EXPECT_EQ(Contents(), "[Options]\nsound=0\nviewRedCardEvents=1\n");
  EXPECT_FALSE(ini.ReadBool("Options", "sound", true));
  ini.WriteInteger("Options", "sound", -7);
  EXPECT_TRUE(ini.ReadBool("Options", "sound", false));
}

TEST_F(IniFileTest, ValuesThatAreNotDecimalNumbersReadAsTheDefault) {
  SetContents(
      "[Options]\na=12abc\nb=\nc=0x10\nd= -3 \ne=+4\nf=99999999999\ng=yes\nh=-2147483648\n");
  const IniFile ini(path_);
  // The default 9 differs from every valid number in the file, so it marks a refusal. Trailing
  // letters, an empty value, hexadecimal and a number beyond 32 bits are refused; blanks around
  // the number and a plus sign are accepted, and so is the smallest 32-bit value.
  const struct {
    const char* key;
    std::int32_t expected;
  } cases[] = {{"a", 9}, {"b", 9}, {"c", 9},         {"d", -3},    {"e", 4},
               {"f", 9}, {"g", 9}, {"h", INT32_MIN}, {"absent", 9}};
  for (const auto& c : cases) EXPECT_EQ(ini.ReadInteger("Options", c.key, 9), c.expected) << c.key;
  // Asked with both defaults, because a single one could not tell a fallback from a value read out
  // of "yes".
  EXPECT_TRUE(ini.ReadBool("Options", "g", true));
  EXPECT_FALSE(ini.ReadBool("Options", "g", false));
  EXPECT_EQ(ini.ReadString("Options", "b", "x"), "");  // present but empty is not missing
}

TEST_F(IniFileTest, WritingOneKeyKeepsEverythingElse) {
  SetContents(
      "; made by hand\n[System]\ndirectory = /data\n\n[Options]\nsound=1\n\n[Other]\nk=v\n");
  IniFile ini(path_);
  // The existing line keeps its own spelling, "sound", and changes only its value. The new
  // lastGame goes below the last entry of its section, before the blank line, and the unknown
  // section is added at the end after a blank line of its own.
  ini.WriteInteger("options", "SOUND", 0);
  ini.WriteString("System", "lastGame", "JOGO1");
  ini.WriteString("New", "key", "v");
  EXPECT_EQ(Contents(),
            "; made by hand\n[System]\ndirectory = /data\nlastGame=JOGO1\n\n[Options]\nsound=0\n\n"
            "[Other]\nk=v\n\n[New]\nkey=v\n");
  EXPECT_EQ(ini.ReadString("system", "DIRECTORY", ""), "/data");
}

TEST_F(IniFileTest, ALineBreakInAValueCannotAddKeysOrSections) {
  IniFile ini(path_);
  ini.WriteString("Nac Substitutions", "XYZ", "P\nOR\r\n[System]\ndirectory=/elsewhere");
  EXPECT_EQ(ini.ReadString("System", "directory", "none"), "none");
  // Each line-break character becomes one blank, so the pair \r\n leaves two before the bracket,
  // and the whole text stays a single value.
  EXPECT_EQ(ini.ReadString("Nac Substitutions", "XYZ", ""), "P OR  [System] directory=/elsewhere");
}

TEST_F(IniFileTest, Windows1252InMemoryAndUtf8OnDisk) {
  IniFile ini(path_);
  ini.WriteString("Options", "currency", "Escudo Português"_cp);
  // The ê is one byte in memory and the two bytes C3 AA in the file; reading turns it back.
  EXPECT_EQ(Contents(), "[Options]\ncurrency=Escudo Portugu\xC3\xAAs\n");
  EXPECT_EQ(ini.ReadString("Options", "currency", ""), "Escudo Português"_cp);
}

TEST_F(IniFileTest, WriteCreatesTheFolderAndFailsLoudly) {
  IniFile nested(folder_ / "config/deep/torv98.ini");
  nested.WriteBool("System", "author", true);
  EXPECT_TRUE(nested.ReadBool("System", "author", false));

  MakeFolder(path_);  // a folder in the way of the file
  EXPECT_THROW(IniFile(path_).WriteInteger("Options", "saveGameWhen", 1), FileError);
  // Reading treats a folder at the path like a missing file and gives the default.
  EXPECT_EQ(IniFile(path_).ReadInteger("Options", "saveGameWhen", 2), 2);
}

TEST(SettingsFilePath, FollowsXdgConfigHomeElseHomeConfig) {
  // Copied into a string because the setenv calls below may invalidate what getenv returned.
  const std::string savedXdg = std::getenv("XDG_CONFIG_HOME") ? std::getenv("XDG_CONFIG_HOME") : "";
  const char* home = std::getenv("HOME");
  setenv("XDG_CONFIG_HOME", "/tmp/cfg", 1);
  EXPECT_EQ(SettingsFilePath(), "/tmp/cfg/torv98.ini");
  if (home != nullptr) {
    // An empty variable must count like an unset one, so both are tried and have to give the same
    // path under the home folder.
    setenv("XDG_CONFIG_HOME", "", 1);
    EXPECT_EQ(SettingsFilePath(), std::string(home) + "/.config/torv98.ini");
    unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(SettingsFilePath(), std::string(home) + "/.config/torv98.ini");
  }
  // A variable that was unset comes back empty, which gives the same settings path.
  setenv("XDG_CONFIG_HOME", savedXdg.c_str(), 1);
}

}  // namespace
