/*
 * Checks the typed reads and writes of a binary file that is held in memory and reaches the disk
 * only on commit. Reads and writes share one position that each call advances, and Seek moves it.
 * Failures surface as a FileError naming the file, or as an empty or false result from the Try
 * variants.
 */
#include "platform/binary_file.h"

#include <gtest/gtest.h>

#include "platform/cp1252.h"
#include "platform/file_error.h"
#include "platform/files.h"
#include "platform/temp_folder.h"

namespace {

TEST(BinaryFile, WritesLittleEndianFieldsAndReadsThemBack) {
  TempFolder folder;
  const std::string path = folder / "fields.bin";
  BinaryFile out = BinaryFile::CreateWrite(path);
  out.WriteU8(0xAB);
  out.WriteI8(-2);
  out.WriteI16(-300);
  out.WriteU16(0xBEEF);
  out.WriteI32(-123456789);
  out.WriteReal48(3.0L);
  out.WriteReal80(1.0L);
  EXPECT_FALSE(FileExists(path));  // nothing reaches the disk before Commit
  out.Commit();

  // The fields follow each other without padding or tags, 26 bytes in all, low byte first: -300 is
  // 0xFED4 and is stored as D4 FE. A reader must therefore ask for the same types in the same
  // order.
  const std::vector<std::uint8_t> expected = {0xAB, 0xFE, 0xD4, 0xFE, 0xEF, 0xBE, 0xEB, 0x32, 0xA4,
                                              0xF8, 0x82, 0,    0,    0,    0,    0x40, 0,    0,
                                              0,    0,    0,    0,    0,    0x80, 0xFF, 0x3F};
  EXPECT_EQ(ReadWholeFile(path), expected);

  BinaryFile in = BinaryFile::OpenRead(path);
  EXPECT_EQ(in.ReadU8(), 0xAB);
  EXPECT_EQ(in.ReadI8(), -2);
  EXPECT_EQ(in.ReadI16(), -300);
  EXPECT_EQ(in.ReadU16(), 0xBEEF);
  EXPECT_EQ(in.ReadI32(), -123456789);
  EXPECT_EQ(in.ReadReal48().Value(), 3.0L);
  EXPECT_EQ(in.ReadReal80(), 1.0L);
  EXPECT_TRUE(in.AtEnd());
}

TEST(BinaryFile, SeekBackOverwritesInPlace) {
  BinaryFile out = BinaryFile::CreateWrite("count.bin");
  out.WriteI16(0);
  out.WriteU8(7);
  // Going back neither truncates nor inserts, so a count can be written as 0 and filled in later:
  // 00 00 07 becomes 01 00 07.
  out.Seek(0);
  out.WriteI16(1);
  EXPECT_EQ(out.Bytes(), (std::vector<std::uint8_t>{1, 0, 7}));
}

TEST(BinaryFile, ShortReadThrowsNamingTheFileAndConsumesNothing) {
  BinaryFile in = BinaryFile::FromBytes("EQUIPAS/POR.tvt", {1, 2, 3});
  in.ReadU8();
  try {
    // Two bytes are left and four are needed. The position must stay at 1, so that the ReadU16 at
    // the end still gets the bytes 2 and 3, low byte first.
    in.ReadI32();
    FAIL() << "no FileError";
  } catch (const FileError& error) {
    EXPECT_STREQ(error.what(), "Erro de leitura no ficheiro EQUIPAS/POR.tvt");
  }
  EXPECT_EQ(in.Position(), 1u);
  EXPECT_THROW(in.ReadReal48(), FileError);
  EXPECT_THROW(in.Seek(4), FileError);
  EXPECT_EQ(in.ReadU16(), 0x0302);
}

TEST(BinaryFile, MissingFileFailsToOpen) {
  TempFolder folder;
  const std::string path = folder / "none.t98";
  try {
    BinaryFile::OpenRead(path);
    FAIL() << "no FileError";
  } catch (const FileError& error) {
    EXPECT_EQ(error.what(), "Erro ao abrir o ficheiro " + path);
  }
  EXPECT_FALSE(BinaryFile::TryOpenRead(path).has_value());

  // Paths are UTF-8; the text shown is Windows-1252.
  try {
    // The two escapes are the UTF-8 bytes of one letter. The second ends before the "o" because
    // that is no hexadecimal digit.
    BinaryFile::OpenRead(folder / "Jo\xC3\xA3o.t98");
    FAIL() << "no FileError";
  } catch (const FileError& error) {
    EXPECT_EQ(error.what(), "Erro ao abrir o ficheiro " + folder.Path() + "/João.t98"_cp);
  }
}

TEST(BinaryFile, FailedCommitThrowsOrAnswersFalse) {
  TempFolder folder;
  // The folder does not exist, yet creating the file succeeds, since the disk is first touched on
  // commit. The object survives a failed TryCommit, so Commit can be tried on it again.
  BinaryFile out = BinaryFile::CreateWrite(folder / "missing/x.t98");
  out.WriteU8(1);
  EXPECT_FALSE(out.TryCommit());
  try {
    out.Commit();
    FAIL() << "no FileError";
  } catch (const FileError& error) {
    EXPECT_EQ(error.what(), "Erro de escrita no ficheiro " + (folder / "missing/x.t98"));
  }
}

}  // namespace
