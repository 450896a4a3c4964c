/*
 * Pins the byte format of coded strings and the rules for reading it back. A string is a length
 * byte and that many coded bytes, each the sum, modulo 256, of the length and the text so far; the
 * doubly coded form runs the same sum again over the coded bytes.
 */
#include "foundation/coded_string.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/binary_file.h"
#include "platform/file_error.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Written(void (*write)(BinaryFile&, const std::string&), const std::string& text) {
  BinaryFile file = BinaryFile::CreateWrite("memory.bin");
  write(file, text);
  return file.Bytes();
}

TEST(CodedStringTest, WorkedExamples) {
  // From length 3: 03+61=64, 64+62=C6, C6+63=129, kept as 29. The second form then sums 03+64=67,
  // 67+C6=12D, kept as 2D, and 2D+29=56.
  EXPECT_EQ(Written(WriteCodedString, "abc"), (Bytes{0x03, 0x64, 0xC6, 0x29}));
  EXPECT_EQ(Written(WriteDoublyCodedString, "abc"), (Bytes{0x03, 0x67, 0x2D, 0x56}));
  EXPECT_EQ(Written(WriteCodedString, ""), Bytes{0x00});
  EXPECT_EQ(Written(WriteDoublyCodedString, ""), Bytes{0x00});
  // The length seeds the sum: "a" and "ab" differ in their first coded byte.
  EXPECT_EQ(Written(WriteCodedString, "a"), (Bytes{0x01, 0x62}));
}

TEST(CodedStringTest, EveryLengthAndByteRoundTripsInBothForms) {
  for (std::size_t length = 0; length <= 255; ++length) {
    std::string text;
    // 37 is odd, so 256 steps pass before a value repeats: at length 255 no byte occurs twice.
    for (std::size_t i = 0; i < length; ++i) text += static_cast<char>((i * 37 + length) % 256);

    std::string inMemory = text;
    EncodeString(inMemory);
    DecodeString(inMemory);
    EXPECT_EQ(inMemory, text);

    BinaryFile out = BinaryFile::CreateWrite("memory.bin");
    WriteCodedString(out, text);
    WriteDoublyCodedString(out, text);
    ASSERT_EQ(out.Size(), 2 * (1 + length));
    BinaryFile in = BinaryFile::FromBytes("memory.bin", out.Bytes());
    EXPECT_EQ(ReadCodedString(in), text) << length;
    EXPECT_EQ(ReadDoublyCodedString(in), text) << length;
    EXPECT_TRUE(in.AtEnd());
  }
}

TEST(CodedStringTest, WritingLeavesTheCallersTextAndCutsAt255) {
  const std::string text(300, '\xE9');
  const Bytes bytes = Written(WriteCodedString, text);
  EXPECT_EQ(text, std::string(300, '\xE9'));
  // One length byte counts to 255 at most, so 300 characters become 1 + 255 bytes.
  ASSERT_EQ(bytes.size(), 256u);
  EXPECT_EQ(bytes[0], 255);
}

// A text longer than its field is read whole and cut, so the next field is
// read from its own place.
TEST(CodedStringTest, ReadingIntoASmallFieldKeepsTheFollowingFieldsInPlace) {
  BinaryFile out = BinaryFile::CreateWrite("memory.bin");
  WriteCodedString(out, "Ribeirense Clube");
  WriteDoublyCodedString(out, "Portugal");
  out.WriteU8(0x2A);
  BinaryFile in = BinaryFile::FromBytes("memory.bin", out.Bytes());
  EXPECT_EQ(ReadCodedString(in, 3), "Rib");
  EXPECT_EQ(ReadDoublyCodedString(in, 3), "Por");
  EXPECT_EQ(in.ReadU8(), 0x2A);
}

TEST(CodedStringTest, AFileEndingInsideAStringIsAFileError) {
  // The first has no length byte; the second promises three bytes and holds two.
  for (const Bytes& bytes : {Bytes{}, Bytes{0x03, 0x64, 0xC6}}) {
    BinaryFile in = BinaryFile::FromBytes("country.txe", bytes);
    EXPECT_THROW(ReadCodedString(in), FileError);
  }
}

}  // namespace
