/*
 * Tests the file functions against real files and folders, made afresh by each test in a
 * TempFolder. They cover finding and listing names without regard to case, replacing a file as a
 * whole or not at all, limits on what is read, and the program's and current folders. Failures are
 * provoked for real, through a size limit, a folder in the way or a cleared write bit, and must
 * arrive as FileError. The AtomicWrite tests also check that no other entry is left beside the
 * target.
 */
#include "platform/files.h"
#include "platform/cp1252.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/file_error.h"
#include "platform/file_faults.h"
#include "platform/temp_folder.h"

namespace {

// Creates the file or replaces its contents; the stream is closed at the end of the statement, so
// the text is on file when the call returns. The folder must already exist.
void Touch(const std::string& path, const std::string& text = "") {
  std::ofstream(path, std::ios::binary) << text;
}

std::vector<std::uint8_t> BytesOf(const std::string& text) {
  return std::vector<std::uint8_t>(text.begin(), text.end());
}

TEST(FindPath, MatchesEveryComponentWithoutCase) {
  TempFolder folder;
  MakeFolder(folder / "EQUIPAS/sub");
  Touch(folder / "EQUIPAS/sub/POR.bmp");
  EXPECT_EQ(FindPath(folder.Path(), "equipas/SUB/por.BMP"), folder / "EQUIPAS/sub/POR.bmp");
  EXPECT_EQ(FindPath(folder.Path(), "Equipas"), folder / "EQUIPAS");
  EXPECT_EQ(FindPath(folder.Path(), "equipas/none.bmp"), std::nullopt);
  EXPECT_EQ(FindPath(folder / "absent", "x"), std::nullopt);
}

// "a.TXT" is there as written and wins over its two variants. "a.txt" matches none exactly but all
// three without case, so the first in byte order is taken: capitals sort before small letters,
// which puts A.TXT ahead of A.txt and a.TXT.
TEST(FindPath, ExactMatchWinsThenTheFirstInOrder) {
  TempFolder folder;
  for (const char* name : {"a.TXT", "A.txt", "A.TXT"}) Touch(folder / name);
  EXPECT_EQ(FindPath(folder.Path(), "a.TXT"), folder / "a.TXT");
  EXPECT_EQ(FindPath(folder.Path(), "a.txt"), folder / "A.TXT");
}

TEST(ListFolder, MatchesPatternsWithoutCaseAndSortsWithTotalOrder) {
  TempFolder folder;
  for (const char* name : {"b.TVT", "a.tvt", "C.tvt", "A.tvt", "x.dat", "README", "ab.tvt"})
    Touch(folder / name);
  MakeFolder(folder / "sub.tvt");
  using Names = std::vector<std::string>;
  // Names are ordered without case, and names equal that way by their bytes, so A.tvt comes before
  // a.tvt and the result never depends on the order the disk gives.
  EXPECT_EQ(ListFolder(folder.Path(), "*.tvt"),
            (Names{"A.tvt", "a.tvt", "ab.tvt", "b.TVT", "C.tvt"}));
  // The third argument lets folders into the list; without it sub.tvt is left out although its
  // name matches.
  EXPECT_EQ(ListFolder(folder.Path(), "*.TVT", true),
            (Names{"A.tvt", "a.tvt", "ab.tvt", "b.TVT", "C.tvt", "sub.tvt"}));
  EXPECT_EQ(ListFolder(folder.Path(), "?.tvt"), (Names{"A.tvt", "a.tvt", "b.TVT", "C.tvt"}));
  // "*.*" matches names without a dot too, so README is one of the seven files, and "readme.*"
  // finds it as well.
  EXPECT_EQ(ListFolder(folder.Path(), "*.*").size(), 7u);
  EXPECT_EQ(ListFolder(folder.Path(), "readme.*"), (Names{"README"}));
  EXPECT_EQ(ListFolder(folder.Path(), "*"), ListFolder(folder.Path(), "*.*"));
  EXPECT_TRUE(ListFolder(folder / "absent", "*").empty());
}

class AtomicWrite : public testing::Test {
 protected:
  // Nothing but the target itself may be left in the folder.
  void ExpectOnlyTarget() {
    // Folders are listed too, so this also holds in the rename test, where the target itself is a
    // folder.
    EXPECT_EQ(ListFolder(folder_.Path(), "*", true), std::vector<std::string>{"game.t98"});
  }
  // Must stay declared before path_, which is built from it; members are initialised in the order
  // of their declaration.
  TempFolder folder_;
  const std::string path_ = folder_ / "game.t98";
};

TEST_F(AtomicWrite, CreatesAndReplaces) {
  AtomicWriteFile(path_, BytesOf("first"));
  AtomicWriteFile(path_, BytesOf("second"));
  EXPECT_EQ(ReadWholeFile(path_), BytesOf("second"));
  ExpectOnlyTarget();
}

// A write that fails half-way (here: beyond the file-size limit, which even
// root obeys) leaves the old file byte for byte and no temporary file.
TEST_F(AtomicWrite, FailedWriteKeepsTheOldFile) {
  AtomicWriteFile(path_, BytesOf("old contents"));
  // Crossing the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets the
  // write fail with an error that can be reported, so this has to come before the limit is set.
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit oldLimit{};
  getrlimit(RLIMIT_FSIZE, &oldLimit);
  rlimit small = oldLimit;
  // Only the soft limit is lowered, since a process may raise that again up to its hard limit. The
  // 1000 bytes below do not fit in 100.
  small.rlim_cur = 100;
  setrlimit(RLIMIT_FSIZE, &small);
  EXPECT_THROW(AtomicWriteFile(path_, std::vector<std::uint8_t>(1000, 'x')), FileError);
  setrlimit(RLIMIT_FSIZE, &oldLimit);
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_EQ(ReadWholeFile(path_), BytesOf("old contents"));
  ExpectOnlyTarget();
}

TEST_F(AtomicWrite, FailedRenameLeavesNoTemporaryFile) {
  MakeFolder(path_);  // a folder where the file should go
  try {
    AtomicWriteFile(path_, BytesOf("data"));
    FAIL() << "no FileError";
  } catch (const FileError& error) {
    // The message names the file the caller asked for, not a temporary one.
    EXPECT_EQ(error.what(), "Erro de escrita no ficheiro " + path_);
  }
  ExpectOnlyTarget();
  // A missing parent folder is an error here; the write does not create it.
  EXPECT_THROW(AtomicWriteFile(folder_ / "absent/x", BytesOf("data")), FileError);
}

// Root may write any file; what the person set is the owner's write bit.
TEST_F(AtomicWrite, AFileItsOwnerMayNotWriteIsNeverReplaced) {
  AtomicWriteFile(path_, BytesOf("kept"));
  // Renaming over a file needs write permission on its folder, not on the file, so a replacement
  // would succeed unless the file's own mode is looked at first.
  MakeReadOnly(path_);
  try {
    AtomicWriteFile(path_, BytesOf("replaced"));
    FAIL() << "no FileError";
  } catch (const FileError& error) {
    EXPECT_EQ(error.what(), "Erro de escrita no ficheiro " + path_);
  }
  EXPECT_EQ(ReadWholeFile(path_), BytesOf("kept"));
  ExpectOnlyTarget();
}

// A reader refuses a file larger than its format allows before reading it,
// and a listing reads only the head of a file.
TEST(Files, ReadersRefuseFilesAboveTheirLimitUnread) {
  TempFolder folder;
  const std::string huge = folder / "huge.tvt";
  // The shift is done in off_t because 3 << 30 is 3221225472, more than a 32-bit int holds.
  MakeHugeFile(huge, off_t{3} << 30);
  const std::string tooLarge = "Tamanho inválido do ficheiro "_cp + huge;
  for (const auto& read : {std::function<void()>([&] { ReadWholeFile(huge, 1 << 20); }),
                           std::function<void()>([&] { ReadFileHead(huge, 10, 1 << 20); })}) {
    try {
      read();
      FAIL() << "no FileError";
    } catch (const FileError& error) {
      EXPECT_EQ(error.what(), tooLarge);
    }
  }
  const std::string small = folder / "small";
  Touch(small, "abcdef");
  // The arguments are the bytes wanted and the largest size allowed. Asking for more than the file
  // has gives the whole file, and a size equal to the limit passes: 6 bytes are read with a limit
  // of 6 and refused with 5.
  EXPECT_EQ(ReadFileHead(small, 3, 6), BytesOf("abc"));
  EXPECT_EQ(ReadFileHead(small, 10, 6), BytesOf("abcdef"));
  EXPECT_EQ(ReadWholeFile(small, 6), BytesOf("abcdef"));
  EXPECT_THROW(ReadWholeFile(small, 5), FileError);
  EXPECT_EQ(FileSize(huge), std::uintmax_t{3} << 30);
  EXPECT_EQ(FileSize(folder.Path()), std::nullopt);
}

TEST(Files, ReadWholeFileRefusesFoldersAndMissingFiles) {
  TempFolder folder;
  EXPECT_THROW(ReadWholeFile(folder.Path()), FileError);
  EXPECT_THROW(ReadWholeFile(folder / "none"), FileError);
  EXPECT_FALSE(FileExists(folder.Path()));
  EXPECT_TRUE(FolderExists(folder.Path()));
}

TEST(Files, ProgramAndCurrentFolders) {
  EXPECT_EQ(std::filesystem::path(ProgramFilePath()).filename(), "test_platform");
  EXPECT_EQ(ProgramFolder(), std::filesystem::path(ProgramFilePath()).parent_path().string());

  TempFolder folder;
  const std::string before = CurrentFolder();
  SetCurrentFolder(folder.Path());
  // The temporary folder may be reached through a symbolic link, while the system reports the
  // resolved path, so the expected side is resolved too.
  EXPECT_EQ(std::filesystem::path(CurrentFolder()), std::filesystem::canonical(folder.Path()));
  // The current folder belongs to the whole process, so it is put back for the tests that follow.
  SetCurrentFolder(before);
  try {
    SetCurrentFolder(folder / "absent");
    FAIL() << "no FileError";
  } catch (const FileError& error) {
    EXPECT_EQ(error.what(), "Erro ao abrir a pasta " + (folder / "absent"));
  }
}

TEST(Files, MakeFolderCreatesParentsAndRefusesAFile) {
  TempFolder folder;
  MakeFolder(folder / "a/b/c");
  EXPECT_TRUE(FolderExists(folder / "a/b/c"));
  Touch(folder / "file");
  EXPECT_THROW(MakeFolder(folder / "file"), FileError);
}

}  // namespace
