/*
 * Moves little-endian fields between a caller and a byte vector that stands for the whole file.
 * Opening fills the vector from disk or memory, and creating starts it empty in write mode. Reads
 * and writes share one position, which moves forward by the size of each field. Reads go through
 * Need, so a failed one leaves the position where it was; writes end in WriteBytes, which grows
 * the vector. Disk is touched again only by Commit, which hands over the full vector whatever the
 * position.
 */
#include "platform/binary_file.h"

#include <cstring>
#include <utility>

#include "platform/file_error.h"
#include "platform/files.h"

BinaryFile::BinaryFile(std::string path, std::vector<std::uint8_t> bytes, bool writing)
    : path_(std::move(path)), bytes_(std::move(bytes)), writing_(writing) {}

BinaryFile BinaryFile::OpenRead(const std::string& path, std::size_t maxSize) {
  return BinaryFile(path, ReadWholeFile(path, maxSize), false);
}

std::optional<BinaryFile> BinaryFile::TryOpenRead(const std::string& path, std::size_t maxSize) {
  try {
    // Only FileError becomes an empty result; other exceptions, such as running out of memory,
    // still reach the caller.
    return OpenRead(path, maxSize);
  } catch (const FileError&) {
    return std::nullopt;
  }
}

BinaryFile BinaryFile::OpenHead(const std::string& path, std::size_t count, std::size_t maxSize) {
  return BinaryFile(path, ReadFileHead(path, count, maxSize), false);
}

BinaryFile BinaryFile::FromBytes(std::string name, std::vector<std::uint8_t> bytes) {
  return BinaryFile(std::move(name), std::move(bytes), false);
}

BinaryFile BinaryFile::CreateWrite(const std::string& path) { return BinaryFile(path, {}, true); }

void BinaryFile::Seek(std::size_t position) {
  // A position equal to the size is allowed. Nothing may put pos_ beyond the size, because Need
  // subtracts the two as unsigned numbers.
  if (position > bytes_.size()) throw writing_ ? WriteError(path_) : ReadError(path_);
  pos_ = position;
}

void BinaryFile::Need(std::size_t count) {
  // Comparing with the bytes left avoids pos_ + count, which could wrap for a huge count. With 10
  // bytes and pos_ at 8, a count of 2 passes and 3 throws.
  if (count > bytes_.size() - pos_) throw ReadError(path_);
}

void BinaryFile::ReadBytes(void* destination, std::size_t count) {
  Need(count);
  // An empty vector may have a null data pointer, which memcpy must not be given even for zero
  // bytes.
  if (count > 0) std::memcpy(destination, bytes_.data() + pos_, count);
  pos_ += count;
}

std::uint8_t BinaryFile::ReadU8() {
  Need(1);
  return bytes_[pos_++];
}

std::int8_t BinaryFile::ReadI8() { return static_cast<std::int8_t>(ReadU8()); }

std::uint16_t BinaryFile::ReadU16() {
  Need(2);
  const auto value = static_cast<std::uint16_t>(bytes_[pos_] | (bytes_[pos_ + 1] << 8));
  pos_ += 2;
  return value;
}

std::int16_t BinaryFile::ReadI16() { return static_cast<std::int16_t>(ReadU16()); }

std::int32_t BinaryFile::ReadI32() {
  Need(4);
  std::uint32_t value = 0;
  // Goes from the highest byte down, in unsigned arithmetic so that no shift touches a sign bit:
  // FE FF FF FF becomes 0xFFFFFFFE, then -2.
  for (int i = 3; i >= 0; --i) value = (value << 8) | bytes_[pos_ + static_cast<std::size_t>(i)];
  pos_ += 4;
  return static_cast<std::int32_t>(value);
}

Real48 BinaryFile::ReadReal48() {
  Need(6);
  const Real48 value = Real48::FromBytes(bytes_.data() + pos_);
  pos_ += 6;
  return value;
}

long double BinaryFile::ReadReal80() {
  Need(10);
  const long double value = DecodeReal80(bytes_.data() + pos_);
  pos_ += 10;
  return value;
}

void BinaryFile::WriteBytes(const void* source, std::size_t count) {
  if (!writing_) throw WriteError(path_);
  // Grows only when the write runs past the end; after a Seek back, the write replaces bytes in
  // place and keeps those behind it.
  if (pos_ + count > bytes_.size()) bytes_.resize(pos_ + count);
  if (count > 0) std::memcpy(bytes_.data() + pos_, source, count);
  pos_ += count;
}

void BinaryFile::WriteU8(std::uint8_t value) { WriteBytes(&value, 1); }

void BinaryFile::WriteI8(std::int8_t value) { WriteU8(static_cast<std::uint8_t>(value)); }

void BinaryFile::WriteU16(std::uint16_t value) {
  const std::uint8_t bytes[2] = {static_cast<std::uint8_t>(value),
                                 static_cast<std::uint8_t>(value >> 8)};
  WriteBytes(bytes, sizeof bytes);
}

void BinaryFile::WriteI16(std::int16_t value) { WriteU16(static_cast<std::uint16_t>(value)); }

void BinaryFile::WriteI32(std::int32_t value) {
  const auto bits = static_cast<std::uint32_t>(value);
  std::uint8_t bytes[4];
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<std::uint8_t>(bits >> (8 * i));
  WriteBytes(bytes, sizeof bytes);
}

void BinaryFile::WriteReal48(Real48 value) {
  const auto bytes = value.ToBytes();
  WriteBytes(bytes.data(), bytes.size());
}

void BinaryFile::WriteReal80(long double value) {
  const auto bytes = EncodeReal80(value);
  WriteBytes(bytes.data(), bytes.size());
}

void BinaryFile::Commit() {
  if (!writing_) throw WriteError(path_);
  AtomicWriteFile(path_, bytes_);
}

bool BinaryFile::TryCommit() {
  try {
    Commit();
    return true;
  } catch (const FileError&) {
    return false;
  }
}
