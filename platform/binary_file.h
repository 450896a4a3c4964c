#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"
#include "platform/real48.h"

// The untyped binary file of the data files and the saved game: little-endian
// fields, read and written explicitly in file order.
//
// Reading loads the whole file at once; every read past its end throws
// FileError naming the file. Writing assembles the bytes in memory; Commit
// puts them on disk atomically (temporary file, flush, sync, rename, folder
// sync), so a failed write leaves the old file as it was.
class BinaryFile {
 public:
  // Opens an existing file for reading; throws FileError when it cannot, and
  // refuses a file of more than `maxSize` bytes (the most its format allows)
  // before reading it.
  static BinaryFile OpenRead(const std::string& path, std::size_t maxSize = kAnyFileSize);
  // The same without throwing, for routines that test the open themselves.
  static std::optional<BinaryFile> TryOpenRead(const std::string& path,
                                               std::size_t maxSize = kAnyFileSize);
  // Only the first `count` bytes of a file of at most `maxSize` bytes, for a
  // listing that shows what a file begins with; reading beyond them fails as
  // at the end of a short file.
  static BinaryFile OpenHead(const std::string& path, std::size_t count, std::size_t maxSize);
  // Reads from bytes already in memory (fuzzing, fixtures); `name` is what
  // error texts call the file.
  static BinaryFile FromBytes(std::string name, std::vector<std::uint8_t> bytes);
  // Starts a new file; nothing reaches the disk before Commit.
  static BinaryFile CreateWrite(const std::string& path);

  const std::string& Path() const { return path_; }
  const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
  std::size_t Position() const { return pos_; }
  std::size_t Size() const { return bytes_.size(); }
  bool AtEnd() const { return pos_ >= bytes_.size(); }
  void Seek(std::size_t position);  // throws FileError beyond the end

  void ReadBytes(void* destination, std::size_t count);
  std::uint8_t ReadU8();
  std::int8_t ReadI8();
  std::int16_t ReadI16();
  std::uint16_t ReadU16();
  std::int32_t ReadI32();
  Real48 ReadReal48();
  long double ReadReal80();

  void WriteBytes(const void* source, std::size_t count);
  void WriteU8(std::uint8_t value);
  void WriteI8(std::int8_t value);
  void WriteI16(std::int16_t value);
  void WriteU16(std::uint16_t value);
  void WriteI32(std::int32_t value);
  void WriteReal48(Real48 value);
  void WriteReal80(long double value);

  // Writes the assembled bytes to Path() atomically; throws FileError.
  void Commit();
  // The same, answering the outcome instead of throwing.
  bool TryCommit();

 private:
  BinaryFile(std::string path, std::vector<std::uint8_t> bytes, bool writing);
  void Need(std::size_t count);  // throws FileError when fewer bytes are left

  std::string path_;
  std::vector<std::uint8_t> bytes_;
  std::size_t pos_ = 0;
  bool writing_ = false;
};
