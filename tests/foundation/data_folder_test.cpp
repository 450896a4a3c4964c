/*
 * Pins down which strings may become part of a path and which files count as team files. The two
 * name checks are tried on tables of accepted and refused strings. The folder walk runs on real
 * files in a temporary folder, first without and then with the team subfolder.
 */
#include "foundation/data_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/cp1252.h"
#include "platform/files.h"
#include "platform/temp_folder.h"

namespace {

// One rule for every name that becomes a file name: team files, saved games
// and the generator's club files.
TEST(DataFolder, OnlyOneToEightLettersAndDigitsMayBecomeAFileName) {
  struct Case {
    std::string name;
    bool plain;
  };
  // The last name holds a zero byte and is built with its length, so a check that stopped at the
  // zero would see just "A" and wrongly accept it.
  for (const Case& c : std::vector<Case>{{"A", true},
                                         {"ALVORADA", true},
                                         {"FC1906", true},
                                         {"alvorada", true},
                                         {"Jogo1998", true},
                                         {"z9", true},
                                         {"", false},
                                         {"ALVORADAS", false},
                                         {"AB CD", false},
                                         {"../EQ", false},
                                         {"A.B", false},
                                         {"a/b", false},
                                         {"ÉVORA"_cp, false},
                                         {std::string("A\0B", 3), false}}) {
    EXPECT_EQ(IsPlainFileName(c.name), c.plain) << c.name;
  }
}

TEST(DataFolder, OnlyThreeCapitalsOrDigitsMayBecomeACountryCodeOfAPath) {
  for (const char* code : {"POR", "ESP", "A1B", "007"}) EXPECT_TRUE(IsPlainCountryCode(code));
  for (const char* code : {"", "PO", "PORT", "por", "P/R", "..", "P R"})
    EXPECT_FALSE(IsPlainCountryCode(code)) << code;
}

TEST(DataFolder, TeamFilesAreWalkedInNameOrderWhateverTheCase) {
  TempFolder data;
  EXPECT_TRUE(TeamFilePaths(data.Path()).empty()) << "no team folder";
  MakeFolder(data / "equipas");
  // Written out of order on purpose. "d.tvt.bak" holds the extension but does not end in it, so it
  // must not be listed.
  for (const char* name : {"b.TVT", "A.tvt", "c.tvt", "C.eq", "notes.txt", "d.tvt.bak"})
    AtomicWriteFile(data / ("equipas/" + std::string(name)), {1});
  EXPECT_EQ(TeamFilePaths(data.Path()),
            (std::vector<std::string>{data / "equipas/A.tvt", data / "equipas/b.TVT",
                                      data / "equipas/c.tvt"}));
  // The second argument replaces the default extension, so the same folder now gives just the old
  // file.
  EXPECT_EQ(TeamFilePaths(data.Path(), kOldTeamFileExtension),
            std::vector<std::string>{data / "equipas/C.eq"});
}

}  // namespace
