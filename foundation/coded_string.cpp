/*
 * Codes and decodes the texts of the data files and moves them to and from a BinaryFile as a
 * length byte and that many coded bytes. The doubly coded pair runs the same transform once more
 * around the single one, so reading undoes writing step by step.
 */
#include "foundation/coded_string.h"

#include "platform/binary_file.h"
#include "platform/file_error.h"
#include "platform/text.h"

namespace {
constexpr std::size_t kShortStringCapacity = 255;

// The running sum is seeded by the length byte.
unsigned char LengthByte(const std::string& text) {
  return static_cast<unsigned char>(text.size());
}
}  // namespace

// Each byte becomes its sum with the coded byte before it, modulo 256. "AB" (65, 66) has length 2,
// so it becomes 2 + 65 = 67 and 67 + 66 = 133.
void EncodeString(std::string& text) {
  unsigned char previous = LengthByte(text);
  for (char& c : text) {
    previous = static_cast<unsigned char>(static_cast<unsigned char>(c) + previous);
    c = static_cast<char>(previous);
  }
}

void DecodeString(std::string& text) {
  // Downwards, so every step still sees the coded byte before it.
  for (std::size_t i = text.size(); i > 0; --i) {
    // The first byte has none before it and uses the length. 67, 133 goes back as 133 - 67 = 66,
    // then 67 - 2 = 65.
    const unsigned char before =
        i == 1 ? LengthByte(text) : static_cast<unsigned char>(text[i - 2]);
    text[i - 1] = static_cast<char>(static_cast<unsigned char>(text[i - 1]) - before);
  }
}

void WriteCodedString(BinaryFile& file, const std::string& text) {
  // Cut before coding: the seed must equal the length byte that is written.
  std::string coded = text.substr(0, kShortStringCapacity);
  EncodeString(coded);
  file.WriteU8(LengthByte(coded));
  file.WriteBytes(coded.data(), coded.size());
}

std::string ReadCodedString(BinaryFile& file, std::size_t capacity) {
  std::string text(file.ReadU8(), '\0');
  file.ReadBytes(text.data(), text.size());
  DecodeString(text);
  return CutToCapacity(text, capacity);
}

void WriteDoublyCodedString(BinaryFile& file, const std::string& text) {
  std::string once = text.substr(0, kShortStringCapacity);
  EncodeString(once);
  WriteCodedString(file, once);
}

std::string ReadDoublyCodedString(BinaryFile& file, std::size_t capacity) {
  // The second decoding is seeded by the full length, so cut only after it.
  std::string text = ReadCodedString(file);
  DecodeString(text);
  return CutToCapacity(text, capacity);
}

std::optional<std::string> ReadListFileHeader(BinaryFile& file) {
  try {
    return ReadDoublyCodedString(file);
  } catch (const FileError&) {
    // Callers compare the result with the header they expect, so a file that ends early fails like
    // one with a wrong header.
    return std::nullopt;
  }
}
