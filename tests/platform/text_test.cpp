/*
 * Pins down the conversion between Windows-1252 bytes and UTF-8, and the case, cutting and
 * comparison helpers that work on such strings.
 */
#include "platform/text.h"

#include <gtest/gtest.h>

namespace {

TEST(Cp1252, AllBytesRoundTripThroughUtf8) {
  std::string all;
  // The counter is an int because an unsigned char could not reach 256 to end the loop. Byte 0 is
  // included, so the conversions must go by length and not stop at a NUL.
  for (int byte = 0; byte < 256; ++byte) all += static_cast<char>(byte);
  const std::string utf8 = Cp1252ToUtf8(all);
  EXPECT_EQ(Utf8ToCp1252(utf8), all);
  for (int byte = 0; byte < 256; ++byte) {
    const char c = static_cast<char>(byte);
    EXPECT_EQ(UnicodeToCp1252(Cp1252ToUnicode(c)), c) << byte;
  }
}

TEST(Cp1252, KnownCodePoints) {
  const struct {
    unsigned char byte;
    const char* utf8;
  } cases[] = {
      {'A', "A"},         {0x80, "\u20AC"},   {0x81, "\xC2\x81"}, {0x8D, "\xC2\x8D"},
      {0x8F, "\xC2\x8F"}, {0x90, "\xC2\x90"}, {0x9D, "\xC2\x9D"}, {0x92, "\u2019"},
      {0x9F, "\u0178"},   {0xA0, "\u00A0"},   {0xE9, "\u00E9"},   {0xFF, "\u00FF"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Cp1252ToUtf8(std::string(1, static_cast<char>(c.byte))), c.utf8) << int{c.byte};
    EXPECT_EQ(Utf8ToCp1252(c.utf8), std::string(1, static_cast<char>(c.byte))) << int{c.byte};
  }
}

TEST(Cp1252, OutsideCharactersAndMalformedUtf8BecomeQuestionMarks) {
  EXPECT_EQ(Utf8ToCp1252("a\u4E2Db\U0001F600c"), "a?b?c");
  EXPECT_EQ(Utf8ToCp1252("\xC3"), "?");            // cut short
  EXPECT_EQ(Utf8ToCp1252("\xC0\xA9"), "??");       // overlong
  EXPECT_EQ(Utf8ToCp1252("\xED\xA0\x80"), "???");  // surrogate
  // 0xE9 announces a three-byte sequence, but 't' cannot continue it, so only the lead byte
  // becomes a mark and the 't' is kept.
  EXPECT_EQ(Utf8ToCp1252("\xE9t\xE9"), "?t?");     // Windows-1252 mistaken for UTF-8
  EXPECT_EQ(Utf8ToCp1252("Jo\xC3\xA3o"), "Jo\xE3o");
}

TEST(Cp1252, CaseOfEveryLetter) {
  // No single offset links the cases: 0xC0 and 0xE0 are 0x20 apart, 0x8A and 0x9A 0x10, 0x9F and
  // 0xFF 0x60.
  const struct {
    unsigned char upper;
    unsigned char lower;
  } pairs[] = {{'A', 'a'},   {'Z', 'z'},   {0xC0, 0xE0}, {0xC7, 0xE7}, {0xD6, 0xF6}, {0xD8, 0xF8},
               {0xDE, 0xFE}, {0x8A, 0x9A}, {0x8C, 0x9C}, {0x8E, 0x9E}, {0x9F, 0xFF}};
  for (const auto& p : pairs) {
    EXPECT_EQ(UpperCase1252(static_cast<char>(p.lower)), static_cast<char>(p.upper))
        << int{p.lower};
    EXPECT_EQ(LowerCase1252(static_cast<char>(p.upper)), static_cast<char>(p.lower))
        << int{p.upper};
  }
  // Not letters, or no single-byte partner: × ÷ ß µ ª º and digits stay.
  for (int c : {0xD7, 0xF7, 0xDF, 0xB5, 0xAA, 0xBA, int{'1'}, int{'@'}, int{'['}, 0x83}) {
    // 0xD7 and 0xF7 lie 0x20 apart among the accented letters, so a plain range test would turn
    // one into the other. '@' and '[' border 'A' to 'Z'.
    EXPECT_EQ(UpperCase1252(static_cast<char>(c)), static_cast<char>(c)) << c;
    EXPECT_EQ(LowerCase1252(static_cast<char>(c)), static_cast<char>(c)) << c;
  }
  EXPECT_EQ(UpperCase1252("S\xE3o Jo\xE3o"), "S\xC3O JO\xC3O");
  EXPECT_EQ(LowerCase1252("\xC1GUIA"), "\xE1guia");
}

TEST(Cp1252, CutToCapacity) {
  EXPECT_EQ(CutToCapacity("Alvorada", 3), "Alv");
  EXPECT_EQ(CutToCapacity("Alvorada", 20), "Alvorada");
  EXPECT_EQ(CutToCapacity("Alvorada", 0), "");
}

TEST(SameText, ComparesEveryByte) {
  EXPECT_TRUE(SameText("POR", "POR"));
  EXPECT_TRUE(SameText("", ""));
  EXPECT_FALSE(SameText("POR", "PRT"));
  EXPECT_FALSE(SameText("POR", "ESP"));
  EXPECT_FALSE(SameText("POR", "PO"));
  EXPECT_FALSE(SameText("", "P"));
}

}  // namespace
