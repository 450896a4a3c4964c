#include <gtest/gtest.h>

#include <string>

#include "platform/cp1252.h"

namespace {

// Made at compile time, and usable where a literal was.
static_assert("ã"_cp[0] == '\xE3' && sizeof("ã"_cp) == 2);
constexpr const char* kTableEntry = "Época"_cp;

// The literal gives exactly the bytes the escapes it replaced gave.
TEST(Cp1252Literal, GivesTheWindows1252BytesOfItsText) {
  const struct {
    std::string converted;
    std::string bytes;
  } cases[] = {
      {"Cartões"_cp,
       "Cart\xF5"
       "es"},
      {"ÀÁÇÉÍÓÚÃÕàáçéíóúãõêüÿ"_cp,
       "\xC0\xC1\xC7\xC9\xCD\xD3\xDA\xC3\xD5\xE0\xE1\xE7\xE9\xED\xF3\xFA\xE3\xF5\xEA\xFC\xFF"},
      {"1ª 2º · ´ –"_cp, "1\xAA 2\xBA \xB7 \xB4 \x96"},
      {"€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•—˜™š›œžŸ"_cp,
       "\x80\x82\x83\x84\x85\x86\x87\x88\x89\x8A\x8B\x8C\x8E\x91\x92\x93\x94\x95\x97\x98\x99\x9A"
       "\x9B\x9C\x9E\x9F"},
      {"\x02\x78Época\t"_cp, "\x02\x78\xC9poca\t"},
      {kTableEntry, "\xC9poca"},
      {""_cp, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(c.converted, c.bytes);
  EXPECT_EQ(sizeof("Cartões"_cp), sizeof("Cart\xF5"
                                         "es"));
}

}  // namespace
